/*
 * Sends purchase commands to the shell and passes each result to every registered listener.
 */
#include "platform/PurchaseMgr.h"

#include "platform/ShellCommand.h"

PurchaseMgr* PurchaseMgr::Instance() {
    static PurchaseMgr bridge;
    return &bridge;
}

bool PurchaseMgr::Reg(CPurchaseNotify* listener) {
    // insert reports false in second when the pointer is already in the set, so a listener gets
    // each result once.
    return listener != nullptr && m_listeners.insert(listener).second;
}

void PurchaseMgr::Unreg(CPurchaseNotify* listener) {
    m_listeners.erase(listener);
}

void PurchaseMgr::Purchase(const char* product) {
    if (product != nullptr) {
        ShellCommand::Send(ShellCommand::kPurchase, product);
    }
}

void PurchaseMgr::Restore() {
    ShellCommand::Send(ShellCommand::kCmd, "inapp.restore");
}

void PurchaseMgr::onPurchase(const char* product, int code) {
    if (product == nullptr) {
        return;
    }
    // A callback may unregister itself, which would invalidate the iterator of a loop over the
    // live set. One that registers during the walk is not in the copy and waits for the next
    // result.
    const std::set<CPurchaseNotify*> walk = m_listeners;
    for (CPurchaseNotify* listener : walk) {
        if (m_listeners.contains(listener)) {
            listener->onPurchase(product, code);
        }
    }
}
