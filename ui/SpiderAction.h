// The game's way to learn that an engine action has finished: a zero-length action whose stop
// calls a bound member (fund::BindMember0 or fund::BindMember1). Placed as the second step of
// a two-step sequence it runs the member in the frame in which the first step ends, and once
// more each time a sequence that encloses that one as its first step is stopped (see
// engine/actions/Sequence.h). Removing the node's actions early calls nothing. The bound
// object is not retained: run the sequence on that object or on a child of it.
#pragma once

#include "engine/actions/FiniteTimeAction.h"

template <class Callable>
class CSpiderAction : public engine::FiniteTimeAction {
public:
    static CSpiderAction* CreateInstance(const Callable& call) {
        return engine::autoreleased(new CSpiderAction(call));
    }

    void stop() override { m_call(); }

private:
    explicit CSpiderAction(const Callable& call) : m_call(call) {}

    Callable m_call;
};
