/*
 * Both factories end in one stored callable, which update runs.
 */
#include "engine/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function) {
    return autoreleased(new CallFunc(std::move(function)));
}

CallFunc* CallFunc::create(Ref* target, SEL_CallFunc selector) {
    return create([target, selector] { (target->*selector)(); });
}

void CallFunc::update(float) {
    // Calling an empty std::function would throw.
    if (m_function) {
        m_function();
    }
}

}  // namespace engine
