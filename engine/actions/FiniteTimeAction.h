// An action with a length in seconds: the base of the interval and instant actions, and of the
// game's own zero-length actions. Its start, step and done test are those of a plain action.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

class FiniteTimeAction : public Action {
public:
    float getDuration() const { return m_duration; }
    void setDuration(float seconds) { m_duration = seconds < 0 ? 0 : seconds; }

protected:
    float m_duration = 0;
};

}  // namespace engine
