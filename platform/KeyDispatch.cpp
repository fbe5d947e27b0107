/*
 * Passes each key to the listener list, which stops at the first taker.
 */
#include "platform/KeyDispatch.h"

KeyDispatch* KeyDispatch::Instance() {
    static KeyDispatch dispatch;
    return &dispatch;
}

void KeyDispatch::onKeyDown(int key) {
    m_listeners.Offer([key](KeyNotify* listener) { return listener->onKeyDown(key); });
}
