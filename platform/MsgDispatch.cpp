/*
 * Passes each shell message to the listener list, which stops at the first taker.
 */
#include "platform/MsgDispatch.h"

MsgDispatch* MsgDispatch::Instance() {
    static MsgDispatch dispatch;
    return &dispatch;
}

void MsgDispatch::onMessage(int a, int b, const std::string& text) {
    m_listeners.Offer([&](MsgNotify* listener) { return listener->onMessage(a, b, text); });
}
