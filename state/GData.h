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
    void SetLife(int lives) { SetClamped(life_, lives, 0, 100, &CGDataCallBack::OnLifeChanged); }
    void SetMoney(float gold);
    // A change of 0 does nothing; otherwise the sum goes through SetMoney.
    void AddMoney(float change) {
        if (change != 0.0f) {
            SetMoney(money_ + change);
        }
    }
    void SetJewel(int medals) {
        SetClamped(jewel_, medals, 0, 100, &CGDataCallBack::OnJewelChanged);
    }
    void SetEnergy(int energy) {
        SetClamped(energy_, energy, 0, 100000, &CGDataCallBack::OnEnergyChanged);
    }
    void SetCampaign(int campaign) {
        SetClamped(campaign_, campaign, 1, 7, &CGDataCallBack::OnCampaignChanged);
    }
    void SetBattle(int battle) {
        SetClamped(battle_, battle, 1, 8, &CGDataCallBack::OnBattleChanged);
    }
    void SetLevel(int level) { SetClamped(level_, level, 0, 2, &CGDataCallBack::OnLevelChanged); }
    void SetWave(int wave) { SetClamped(wave_, wave, 0, 10000000, &CGDataCallBack::OnWaveChanged); }
    // The game speed runs at 1 (normal) or 2 (fast); other values are held at those bounds.
    void SetAccRate(int rate) {
        SetClamped(accRate_, rate, 1, 2, &CGDataCallBack::OnAccRateChanged);
    }

    // Values told on every call.
    void SetTotalWave(int total) { Store(totalWave_, total, &CGDataCallBack::OnTotalWaveChanged); }
    void SetFirstPlay(bool first) { Store(firstPlay_, first, &CGDataCallBack::OnFirstPlayChanged); }
    void SetEnterBackGround(bool background) {
        Store(enterBackGround_, background, &CGDataCallBack::OnEnterBackGroundChanged);
    }
    void SetBattleEndFlag(bool ended) {
        Store(battleEnd_, ended, &CGDataCallBack::OnBattleEndFlagChanged);
    }

    // Flips told on every call; the handlers receive the new value (1 after the first flip).
    void ToggleMoneyBag() {
        Store(moneyBag_, moneyBag_ == 0 ? 1 : 0, &CGDataCallBack::OnMoneyBagChanged);
    }
    void ToggleGlRestore() { Store(glRestore_, !glRestore_, &CGDataCallBack::OnGlRestoreChanged); }
    void ToggleItemUpdate() {
        Store(itemUpdate_, itemUpdate_ == 0 ? 1 : 0, &CGDataCallBack::OnItemUpdateChanged);
    }

    int GetLife() const { return life_; }
    float GetMoney() const { return money_; }
    int GetJewel() const { return jewel_; }
    int GetEnergy() const { return energy_; }
    int GetCampaign() const { return campaign_; }
    int GetBattle() const { return battle_; }
    int GetLevel() const { return level_; }
    int GetWave() const { return wave_; }
    int GetAccRate() const { return accRate_; }
    int GetTotalWave() const { return totalWave_; }
    bool GetFirstPlay() const { return firstPlay_; }
    bool GetPurchaseData() const { return purchaseData_; }
    bool GetEnterBackGround() const { return enterBackGround_; }
    bool GetBattleEndFlag() const { return battleEnd_; }
    int GetMoneyBag() const { return moneyBag_; }
    bool GetGlRestore() const { return glRestore_; }
    int GetItemUpdate() const { return itemUpdate_; }

    // The summed skill bonus, stored and handed out as copies without notice.
    Item GetItem() const { return item_; }
    void SetItem(const Item& item) { item_ = item; }

    // The road entries of the loaded battle; the battle loader empties and refills the list.
    std::vector<Globaldef::Entry>& GetEntries() { return entries_; }
    const std::vector<Globaldef::Entry>& GetEntries() const { return entries_; }

    MapPos GetMapPos() const { return mapPos_; }
    void SetMapPos(float x, float y) { mapPos_ = MapPos{x, y}; }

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

    std::vector<Globaldef::Entry> entries_;
    Item item_;
    MapPos mapPos_;
    int life_ = 0;
    float money_ = 0.0f;
    int jewel_ = 0;
    int moneyBag_ = 0;
    int energy_ = 0;
    int campaign_ = 0;
    int battle_ = 0;
    int level_ = 0;
    int totalWave_ = 0;
    int wave_ = 0;
    int accRate_ = 0;
    bool firstPlay_ = false;
    bool purchaseData_ = false;
    bool enterBackGround_ = false;
    bool glRestore_ = false;
    std::uint8_t itemUpdate_ = 0;
    bool battleEnd_ = false;

    // Observers in joining order. An observer that leaves during a walk is set to null and
    // dropped when the outermost walk ends, so that no walk skips or repeats an observer.
    std::vector<CGDataCallBack*> observers_;
    int walking_ = 0;
    bool hasLeavers_ = false;
};

template <typename Arg, typename Field>
void CGData::Notify(void (CGDataCallBack::*handler)(Arg), const Field& field) {
    // Observers that join during the walk lie past its end.
    const std::size_t end = observers_.size();
    ++walking_;
    for (std::size_t i = 0; i < end; ++i) {
        if (CGDataCallBack* observer = observers_[i]) {
            (observer->*handler)(static_cast<Arg>(field));
        }
    }
    if (--walking_ == 0 && hasLeavers_) {
        DropLeavers();
    }
}
