// The selection ring of a tower: a translucent circle of the tower's range with a sell button on
// its left and an upgrade button on its right. The buttons tell the ring's callback (the tower
// manager), which carries the request out; they play no sound.
#pragma once

#include "ui/Circle.h"

namespace engine {
class Ref;
}

// What the ring's buttons ask for.
class CPropertyCallBack {
public:
    virtual ~CPropertyCallBack() = default;
    virtual void OnUpgrade() = 0;
    virtual void OnSell() = 0;
};

class CProperty : public CCircle {
public:
    // An autoreleased ring of the radius (board pixels) telling callback, which it does not own.
    static CProperty* CreateInstance(CPropertyCallBack* callback, int radius);

    virtual void OnUpgrade(engine::Ref* sender);
    virtual void OnSell(engine::Ref* sender);

    // Null makes the buttons do nothing.
    void SetCallBack(CPropertyCallBack* callback) { m_callback = callback; }

protected:
    CProperty(CPropertyCallBack* callback, int radius);

private:
    CPropertyCallBack* m_callback;
};
