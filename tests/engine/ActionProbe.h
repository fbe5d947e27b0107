// A zero-length action whose stop runs a callback and does nothing else, the way the game's
// finishing action works.
#pragma once

#include <functional>
#include <utility>

#include "engine/actions/FiniteTimeAction.h"

namespace enginetest {

class StopProbe : public engine::FiniteTimeAction {
public:
    static StopProbe* create(std::function<void()> onStop) {
        auto* p = new StopProbe;
        p->onStop_ = std::move(onStop);
        return engine::autoreleased(p);
    }
    void stop() override { onStop_(); }

private:
    std::function<void()> onStop_;
};

}  // namespace enginetest
