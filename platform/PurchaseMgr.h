// The purchase bridge: sends purchase requests (and offers a restore request) to the Java shell
// and hands every purchase result the shell reports to the registered listeners. It knows no
// products and judges no results.
#pragma once

#include <set>

// A listener of purchase results; code 0 is a completed purchase. The product id is valid only
// during the call. Listeners are not owned by the bridge.
class CPurchaseNotify {
public:
    virtual void onPurchase(const char* product, int code) = 0;

protected:
    ~CPurchaseNotify() = default;
};

class PurchaseMgr {
public:
    // The one bridge of the process, built on first use.
    static PurchaseMgr* Instance();

    // False for null or a listener already registered.
    bool Reg(CPurchaseNotify* listener);
    void Unreg(CPurchaseNotify* listener);

    // Sends "@purchase@" with the product id; nothing for a null id.
    void Purchase(const char* product);
    // Sends "@cmd@" with "inapp.restore".
    void Restore();

    // Tells every listener, in ascending address order, from a copy of the set taken first;
    // one removed meanwhile is skipped. A null product is ignored.
    void onPurchase(const char* product, int code);

private:
    PurchaseMgr() = default;

    std::set<CPurchaseNotify*> m_listeners;
};
