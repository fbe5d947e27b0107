// The message dispatcher: messages from the shell (two integers and a text) are offered to the
// registered listeners from the newest to the oldest until one handles it. The game registers
// no listener, so every message is dropped.
#pragma once

#include <string>

#include "platform/OfferList.h"

class MsgNotify {
public:
    // True when the listener handled the message.
    virtual bool onMessage(int a, int b, const std::string& text) = 0;

protected:
    ~MsgNotify() = default;
};

class MsgDispatch {
public:
    static MsgDispatch* Instance();

    // Appends the listener; false for null.
    bool Reg(MsgNotify* listener) { return m_listeners.Reg(listener); }
    void Unreg(MsgNotify* listener) { m_listeners.Unreg(listener); }
    void onMessage(int a, int b, const std::string& text);

private:
    OfferList<MsgNotify> m_listeners;
};
