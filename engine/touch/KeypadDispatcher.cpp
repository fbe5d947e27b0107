#include "engine/touch/KeypadDispatcher.h"

#include <algorithm>

#include "engine/touch/KeypadDelegate.h"

namespace engine {

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (delegate && std::find(delegates_.begin(), delegates_.end(), delegate) == delegates_.end()) {
        delegates_.push_back(delegate);
    }
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase(delegates_, delegate);
}

bool KeypadDispatcher::dispatchKeypadMessage(KeypadMessage message) {
    const std::vector<KeypadDelegate*> listeners = delegates_;
    for (KeypadDelegate* d : listeners) {
        if (std::find(delegates_.begin(), delegates_.end(), d) == delegates_.end()) {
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
