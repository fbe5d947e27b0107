// Tells keypad listeners about the back and menu keys, in the order they were added. A
// listener removed during a notification is not told afterwards; one added during it is told
// from the next notification on. Listeners are not owned.
#pragma once

#include <vector>

namespace engine {

class KeypadDelegate;

enum class KeypadMessage { kBack, kMenu };

class KeypadDispatcher {
public:
    // Adding a listener that is already there changes nothing.
    void addDelegate(KeypadDelegate* delegate);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates() { m_delegates.clear(); }
    // Tells every listener; the platform's answer is always true (the key was taken).
    bool dispatchKeypadMessage(KeypadMessage message);

private:
    std::vector<KeypadDelegate*> m_delegates;
};

}  // namespace engine
