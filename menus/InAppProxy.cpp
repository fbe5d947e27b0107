/*
 * Sells medal packs through the purchase bridge and books the results. Purchase sends a product id
 * out; the answer comes back through onPurchase, which looks the product up in m_products, credits
 * the saved money and marks it for saving before any dialog appears. Dialogs pass through
 * ShowDialog, which sends them at once or queues them until AllowDialogs(true).
 */
#include "menus/InAppProxy.h"

#include <algorithm>
#include <ctime>

#include "platform/ShellCommand.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

struct Pack {
    const char* id;
    float price;
    int medals;
};
constexpr Pack kPacks[] = {{"com.quarn.ironbulwark2.1", 0.99f, 40},
                           {"com.quarn.ironbulwark2.2", 1.99f, 100},
                           {"com.quarn.ironbulwark2.3", 3.99f, 250},
                           {"com.quarn.ironbulwark2.4", 9.99f, 800},
                           {"com.quarn.ironbulwark2.5", 19.99f, 2000}};

void Report(const std::string& id, const std::string& what) {
    ShellCommand::SendEvent({"inapp", id, what});
}

}  // namespace

std::string ProductInfo::GetDisplayInfo() const {
    std::string text;
    if (gold > 0) {
        text = std::to_string(gold) + " Gold";
    }
    if (jewel > 0) {
        text += (text.empty() ? "" : ", ") + std::to_string(jewel) + " Medals";
    }
    return text.empty() ? name : text;
}

CInAppProxy& CInAppProxy::Instance() {
    static CInAppProxy proxy;
    return proxy;
}

// The packs get no name and no gold, so GetDisplayInfo describes them by their medals alone, such
// as "40 Medals".
CInAppProxy::CInAppProxy() {
    PurchaseMgr::Instance()->Reg(this);
    for (const Pack& pack : kPacks) {
        ProductInfo product;
        product.currency = "US$";
        product.id = pack.id;
        product.price = pack.price;
        product.jewel = pack.medals;
        AddProduct(product);
    }
}

bool CInAppProxy::Purchase(const std::string& id) {
    if (IsPurchaseId(id)) {
        PurchaseMgr::Instance()->Purchase(id.c_str());
    }
    Report(id, "purchase");
    return true;
}

void CInAppProxy::onPurchase(const char* id, int code) {
    // A std::string must not be built from a null pointer, so a null id becomes an empty one.
    const std::string product = id != nullptr ? id : "";
    if (code == 0) {
        OnTransactionComplete(product);
    } else {
        OnTransactionFail(product);
    }
    Report(product, std::to_string(code));
}

void CInAppProxy::OnTransactionComplete(const std::string& id) {
    const ProductInfo* product = GetProduct(id);
    // Without a product there is no amount to credit, so the purchase mark and the dialog are left
    // out too.
    if (product == nullptr) {
        return;
    }
    CGStorageData& saved = CGStorageData::Instance();
    if (product->gold > 0) {
        saved.money.AddGold(product->gold);
    }
    if (product->jewel > 0) {
        saved.money.AddJewel(product->jewel);
    }
    saved.purchaseData.bytes[CPurchaseData::kPurchased] = 1;
    saved.SetDirty(true);
    CGData::Instance().ToggleMoneyBag();
    // Comes last: the credit is already booked when the dialog reaches the shell or the queue.
    ShowDialog(product->id, product->GetDisplayInfo() + ": PURCHASED");
}

void CInAppProxy::ShowDialog(const std::string& title, const std::string& text) {
    if (m_dialogsAllowed) {
        ShellCommand::Send(title.c_str(), text);
    } else {
        m_waitingDialogs.emplace_back(title, text);
    }
}

void CInAppProxy::AllowDialogs(bool allow) {
    m_dialogsAllowed = allow;
    if (!allow) {
        return;
    }
    // Taken first: the shell may report a purchase from inside a dialog's call.
    std::vector<std::pair<std::string, std::string>> waiting;
    // The swap empties the member, so a nested AllowDialogs cannot send these dialogs twice, and a
    // newly queued one cannot disturb the loop.
    waiting.swap(m_waitingDialogs);
    for (const auto& [title, text] : waiting) {
        ShellCommand::Send(title.c_str(), text);
    }
}

void CInAppProxy::OnTransactionFail(const std::string& /*id*/) {}

void CInAppProxy::OnTransactionRestore(const std::string& /*id*/) {}

bool CInAppProxy::IsPurchaseId(const std::string& id) {
    return id.find('.') != std::string::npos;
}

const ProductInfo* CInAppProxy::GetProduct(const std::string& id) const {
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&](const ProductInfo& p) { return p.id == id; });
    // Points into m_products, so adding or removing products may leave it dangling; use it at once
    // and do not keep it.
    return found != m_products.end() ? &*found : nullptr;
}

void CInAppProxy::DeleteProduct(const std::string& id) {
    const auto found = std::find_if(m_products.begin(), m_products.end(),
                                    [&](const ProductInfo& p) { return p.id == id; });
    if (found != m_products.end()) {
        m_products.erase(found);
    }
}

void CInAppProxy::ClearProducts() {
    // Registration happens only in the constructor, so after this call the object receives no more
    // results.
    PurchaseMgr::Instance()->Unreg(this);
    m_products.clear();
}

int CInAppProxy::GetDay() {
    // Counts whole days of 86400 seconds since the Unix epoch, so it changes at midnight UTC: day
    // 20000 gives 0 + 1 = 1, day 20249 gives 250, and day 20250 starts again at 1.
    return int(std::time(nullptr) / 86400 % 250) + 1;
}
