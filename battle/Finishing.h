// Sequences that call a member of a game object when an action ends: the action followed by a
// finishing action (CSpiderAction) bound to the member. Run them on the object or on a child of
// it, so that the object's removal with clean-up drops them before they could call it.
#pragma once

#include "engine/actions/Sequence.h"
#include "foundation/Fund.h"
#include "ui/SpiderAction.h"

template <class T>
engine::Sequence* ThenCall(engine::FiniteTimeAction* first, T* object, void (T::*member)()) {
    using Call = fund::BindMember0<T, void (T::*)()>;
    return engine::Sequence::create(first,
                                    CSpiderAction<Call>::CreateInstance(Call(object, member)));
}

// The member gets its own copy of argument.
template <class T, class A>
engine::Sequence* ThenCall(engine::FiniteTimeAction* first, T* object, void (T::*member)(const A&),
                           const A& argument) {
    using Call = fund::BindMember1<T, void (T::*)(const A&), A>;
    return engine::Sequence::create(
        first, CSpiderAction<Call>::CreateInstance(Call(object, member, argument)));
}
