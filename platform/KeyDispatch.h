// The key dispatcher: every key the shell reports is offered to the registered listeners from
// the newest to the oldest until one handles it. Scenes and message boxes register as they are
// built, so the back key reaches the topmost box first, else the newest scene.
#pragma once

#include "platform/OfferList.h"

class KeyNotify {
public:
    // True when the listener handled the key.
    virtual bool onKeyDown(int key) = 0;

protected:
    ~KeyNotify() = default;
};

class KeyDispatch {
public:
    static constexpr int kBackKey = 4;
    static constexpr int kMenuKey = 82;

    static KeyDispatch* Instance();

    // Appends the listener; false for null.
    bool Reg(KeyNotify* listener) { return m_listeners.Reg(listener); }
    // Removes the listener's first occurrence; nothing when it is absent.
    void Unreg(KeyNotify* listener) { m_listeners.Unreg(listener); }
    // Offers the key newest first (see OfferList for listeners that come and go meanwhile).
    void onKeyDown(int key);

private:
    OfferList<KeyNotify> m_listeners;
};
