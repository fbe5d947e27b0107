/*
 * Keeps an ordered list of distinct, non-null listeners and passes each key message along it,
 * allowing callbacks to add or remove listeners meanwhile.
 */
#include "engine/touch/KeypadDispatcher.h"

#include <algorithm>

#include "engine/touch/KeypadDelegate.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate &&
        std::find(m_delegates.begin(), m_delegates.end(), delegate) == m_delegates.end()) {
        m_delegates.push_back(delegate);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase(m_delegates, delegate);
}

bool KeypadDispatcher::dispatchKeypadMessage(KeypadMessage message) {
    // Walks a copy, because a change to m_delegates in a callback could invalidate iterators into
    // it.
    const std::vector<KeypadDelegate*> listeners = m_delegates;
    for (KeypadDelegate* d : listeners) {
        // An earlier callback may have removed this listener, so its pointer is looked up again
        // before it is used.
        if (std::find(m_delegates.begin(), m_delegates.end(), d) == m_delegates.end()) {
            continue;
        }
        if (message == KeypadMessage::kBack) {
            d->keyBackClicked();
        } else {
            d->keyMenuClicked();
        }
    }
    return true;
}

}  // namespace engine
