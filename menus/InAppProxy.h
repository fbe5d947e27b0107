// The in-app store's link to the platform's billing: the five medal packs it sells, purchase
// requests through the purchase bridge, and the results, which credit a completed purchase to
// the saved money at once. One object for the process, made by the scene manager's start-up
// right after the save is loaded; it listens to the purchase bridge from then on, so a result
// credits whatever screen is up. A completed purchase's dialog waits for a screen that may
// show one.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/PurchaseMgr.h"

struct ProductInfo {
    std::string name;
    std::string info;
    std::string currency;
    std::string id;
    float price = 0.0f;
    int gold = 0;
    int jewel = 0;  // medals

    void Reset() { *this = ProductInfo(); }
    // What the pack gives: "250 Medals", "10 Gold, 5 Medals"; the name when it gives nothing.
    std::string GetDisplayInfo() const;
};

class CInAppProxy : public CPurchaseNotify {
public:
    static CInAppProxy& Instance();

    // Registers with the purchase bridge and lists the five packs.
    CInAppProxy();
    CInAppProxy(const CInAppProxy&) = delete;
    CInAppProxy& operator=(const CInAppProxy&) = delete;

    // Asks the billing for the product when the id is one (it holds a "."), then reports the
    // request to analytics in every case. Always true.
    bool Purchase(const std::string& id);
    // A result from the shell: code 0 completes the purchase. Reported to analytics in every case.
    void onPurchase(const char* id, int code) override;
    // Credits the product's gold and medals, marks the purchase, saves, tells the screens and
    // shows the "PURCHASED" dialog, or keeps it for the next screen that may show one; nothing
    // for an id that is no product.
    void OnTransactionComplete(const std::string& id);
    // Whether the running screen may show a dialog (at first it may); allowing shows the
    // dialogs kept meanwhile, oldest first.
    void AllowDialogs(bool allow);
    bool DialogsAllowed() const { return m_dialogsAllowed; }
    void OnTransactionFail(const std::string& id);
    void OnTransactionRestore(const std::string& id);

    static bool IsPurchaseId(const std::string& id);
    // The product of exactly that id, or null.
    const ProductInfo* GetProduct(const std::string& id) const;
    const std::vector<ProductInfo>& GetProductInfos() const { return m_products; }
    void AddProduct(const ProductInfo& product) { m_products.push_back(product); }
    // Removes the first product of the id.
    void DeleteProduct(const std::string& id);
    // Stops listening to the bridge and forgets every product.
    void ClearProducts();
    // A number from 1 to 250 that changes once a day.
    static int GetDay();

private:
    void ShowDialog(const std::string& title, const std::string& text);

    std::vector<ProductInfo> m_products;
    bool m_dialogsAllowed = true;
    std::vector<std::pair<std::string, std::string>> m_waitingDialogs;  // title, text
};
