// The game's running state: the battle in progress, the player's selection, a few signal flags,
// the road entries, the summed skill bonus and the board's screen position. Nothing here is
// saved. Setters keep each value within its range and tell the observers synchronously, in the
// order they joined.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "content/Globaldef.h"
#include "content/Item.h"

// An observer of the hub. Every handler receives the value just set and does nothing by default,
// so an observer overrides only what it needs. Observers join in their constructor and leave in
// their destructor; the hub does not own them.
class CGDataCallBack {
public:
    virtual ~CGDataCallBack() {}
    virtual void OnMoneyBagChanged(int) {}
    virtual void OnMoneyChanged(float) {}
    virtual void OnJewelChanged(int) {}
    virtual void OnLifeChanged(int) {}
    virtual void OnWaveChanged(int) {}
    virtual void OnTotalWaveChanged(int) {}
    virtual void OnCampaignChanged(int) {}
    virtual void OnBattleChanged(int) {}
    virtual void OnLevelChanged(int) {}
    virtual void OnEnergyChanged(int) {}
    virtual void OnAccRateChanged(int) {}
    virtual void OnFirstPlayChanged(bool) {}
    virtual void OnPurchaseDataChanged(bool) {}
    virtual void OnEnterBackGroundChanged(bool) {}
    virtual void OnGlRestoreChanged(bool) {}
    virtual void OnItemUpdateChanged(int) {}
    virtual void OnBattleEndFlagChanged(bool) {}
};

class CGData {
public:
    // Where on the screen the board's lower-left corner lies.
    struct MapPos {
        float x = 0.0f;
        float y = 0.0f;
    };

    static CGData& Instance();

    CGData() = default;
    CGData(const CGData&) = delete;
    CGData& operator=(const CGData&) = delete;

    // Appends an observer unless it is in the list already; null is ignored. One that joins
    // during a notification is first called by the next one.
    void Join(CGDataCallBack* observer);
    // Removes an observer; the others keep their order. One that leaves during a notification is
    // not called again, also not by the notification that is running.
    void Leave(CGDataCallBack* observer);

    // Values told only when they change.
    void SetLife(int lives) { SetClamped(m_life, lives, 0, 100, &CGDataCallBack::OnLifeChanged); }
    void SetMoney(float gold);
    // A change of 0 does nothing; otherwise the sum goes through SetMoney.
    void AddMoney(float change) {
        if (change != 0.0f) {
            SetMoney(m_money + change);
        }
    }
    void SetJewel(int medals) {
        SetClamped(m_jewel, medals, 0, 100, &CGDataCallBack::OnJewelChanged);
    }
    void SetEnergy(int energy) {
        SetClamped(m_energy, energy, 0, 100000, &CGDataCallBack::OnEnergyChanged);
    }
    void SetCampaign(int campaign) {
        SetClamped(m_campaign, campaign, 1, 7, &CGDataCallBack::OnCampaignChanged);
    }
    void SetBattle(int battle) {
        SetClamped(m_battle, battle, 1, 8, &CGDataCallBack::OnBattleChanged);
    }
    void SetLevel(int level) { SetClamped(m_level, level, 0, 2, &CGDataCallBack::OnLevelChanged); }
    void SetWave(int wave) {
        SetClamped(m_wave, wave, 0, 10000000, &CGDataCallBack::OnWaveChanged);
    }
    // The game speed runs at 1 (normal) or 2 (fast); other values are held at those bounds.
    void SetAccRate(int rate) {
        SetClamped(m_accRate, rate, 1, 2, &CGDataCallBack::OnAccRateChanged);
    }

    // Values told on every call.
    void SetTotalWave(int total) { Store(m_totalWave, total, &CGDataCallBack::OnTotalWaveChanged); }
    void SetFirstPlay(bool first) {
        Store(m_firstPlay, first, &CGDataCallBack::OnFirstPlayChanged);
    }
    void SetEnterBackGround(bool background) {
        Store(m_enterBackGround, background, &CGDataCallBack::OnEnterBackGroundChanged);
    }
    void SetBattleEndFlag(bool ended) {
        Store(m_battleEnd, ended, &CGDataCallBack::OnBattleEndFlagChanged);
    }

    // Flips told on every call; the handlers receive the new value (1 after the first flip).
    void ToggleMoneyBag() {
        Store(m_moneyBag, m_moneyBag == 0 ? 1 : 0, &CGDataCallBack::OnMoneyBagChanged);
    }
    void ToggleGlRestore() {
        Store(m_glRestore, !m_glRestore, &CGDataCallBack::OnGlRestoreChanged);
    }
    void ToggleItemUpdate() {
        Store(m_itemUpdate, m_itemUpdate == 0 ? 1 : 0, &CGDataCallBack::OnItemUpdateChanged);
    }

    int GetLife() const { return m_life; }
    float GetMoney() const { return m_money; }
    int GetJewel() const { return m_jewel; }
    int GetEnergy() const { return m_energy; }
    int GetCampaign() const { return m_campaign; }
    int GetBattle() const { return m_battle; }
    int GetLevel() const { return m_level; }
    int GetWave() const { return m_wave; }
    int GetAccRate() const { return m_accRate; }
    int GetTotalWave() const { return m_totalWave; }
    bool GetFirstPlay() const { return m_firstPlay; }
    bool GetPurchaseData() const { return m_purchaseData; }
    bool GetEnterBackGround() const { return m_enterBackGround; }
    bool GetBattleEndFlag() const { return m_battleEnd; }
    int GetMoneyBag() const { return m_moneyBag; }
    bool GetGlRestore() const { return m_glRestore; }
    int GetItemUpdate() const { return m_itemUpdate; }

    // The summed skill bonus, stored and handed out as copies without notice.
    Item GetItem() const { return m_item; }
    void SetItem(const Item& item) { m_item = item; }

    // The road entries of the loaded battle; the battle loader empties and refills the list.
    std::vector<Globaldef::Entry>& GetEntries() { return m_entries; }
    const std::vector<Globaldef::Entry>& GetEntries() const { return m_entries; }

    MapPos GetMapPos() const { return m_mapPos; }
    void SetMapPos(float x, float y) { m_mapPos = MapPos{x, y}; }

private:
    // Calls handler on every observer in the list when the walk starts, passing the field as it
    // is at each call, so a handler that set the field again has its value passed on.
    template <typename Arg, typename Field>
    void Notify(void (CGDataCallBack::*handler)(Arg), const Field& field);

    template <typename Arg, typename Field>
    void Store(Field& field, std::type_identity_t<Field> value,
               void (CGDataCallBack::*handler)(Arg)) {
        field = value;
        Notify(handler, field);
    }

    void SetClamped(int& field, int value, int low, int high,
                    void (CGDataCallBack::*handler)(int)) {
        value = value < low ? low : (value > high ? high : value);
        if (value != field) {
            Store(field, value, handler);
        }
    }

    void DropLeavers();

    std::vector<Globaldef::Entry> m_entries;
    Item m_item;
    MapPos m_mapPos;
    int m_life = 0;
    float m_money = 0.0f;
    int m_jewel = 0;
    int m_moneyBag = 0;
    int m_energy = 0;
    int m_campaign = 0;
    int m_battle = 0;
    int m_level = 0;
    int m_totalWave = 0;
    int m_wave = 0;
    int m_accRate = 0;
    bool m_firstPlay = false;
    bool m_purchaseData = false;
    bool m_enterBackGround = false;
    bool m_glRestore = false;
    std::uint8_t m_itemUpdate = 0;
    bool m_battleEnd = false;

    // Observers in joining order. An observer that leaves during a walk is set to null and
    // dropped when the outermost walk ends, so that no walk skips or repeats an observer.
    std::vector<CGDataCallBack*> m_observers;
    int m_walking = 0;
    bool m_hasLeavers = false;
};

template <typename Arg, typename Field>
void CGData::Notify(void (CGDataCallBack::*handler)(Arg), const Field& field) {
    // Observers that join during the walk lie past its end.
    const std::size_t end = m_observers.size();
    ++m_walking;
    for (std::size_t i = 0; i < end; ++i) {
        if (CGDataCallBack* observer = m_observers[i]) {
            (observer->*handler)(static_cast<Arg>(field));
        }
    }
    if (--m_walking == 0 && m_hasLeavers) {
        DropLeavers();
    }
}
