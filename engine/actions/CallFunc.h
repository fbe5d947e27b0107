// Calls a function once: a plain callable, or a member of a target object. The target is not
// retained; whoever runs the action keeps it alive (typically by running it on that object).
#pragma once

#include <functional>

#include "engine/actions/ActionInstant.h"

namespace engine {

using SEL_CallFunc = void (Ref::*)();
#define callfunc_selector(_SELECTOR) static_cast<engine::SEL_CallFunc>(&_SELECTOR)

class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    static CallFunc* create(Ref* target, SEL_CallFunc selector);

    void update(float t) override;

private:
    explicit CallFunc(std::function<void()> function) : m_function(std::move(function)) {}

    std::function<void()> m_function;
};

}  // namespace engine
