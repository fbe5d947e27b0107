// A listener of the keypad's back and menu keys.
#pragma once

namespace engine {

class KeypadDelegate {
public:
    virtual void keyBackClicked() {}
    virtual void keyMenuClicked() {}

protected:
    ~KeypadDelegate() = default;
};

}  // namespace engine
