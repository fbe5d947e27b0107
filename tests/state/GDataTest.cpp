/*
 * Checks the hub of game values: what each setter stores, which observers it tells, and in what
 * order. A recording observer turns each notification into a line of text, so a test compares one
 * log with the exact sequence it expects. The setter table covers clamping and whether an
 * unchanged value is announced, and the single tests after it cover toggles, silent data and the
 * shared instance. The last group changes the list of observers, or sets values again, from inside
 * a handler, and pins down who is still called in the walk under way and in the next one.
 */
#include "state/GData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

// Writes "<tag><handler>=<value>" to a shared log for every handler, and runs an optional hook
// after logging a life change (the handler the re-entrancy cases use).
class Recorder : public CGDataCallBack {
public:
    // Joining in the constructor makes the order of declaration the order of calling. The hub and
    // the log are held by reference, so both must be declared before the recorder and outlive it.
    Recorder(CGData& hub, Log& log, std::string tag = "") : m_hub(hub), m_log(log), m_tag(tag) {
        m_hub.Join(this);
    }
    // Leaves even if a test has already taken the observer out, which works because the hub
    // ignores a second leave.
    ~Recorder() override { m_hub.Leave(this); }

    std::function<void(int)> onLife;

    void OnMoneyBagChanged(int v) override { Add("MoneyBag", v); }
    void OnMoneyChanged(float v) override { Add("Money", v); }
    void OnJewelChanged(int v) override { Add("Jewel", v); }
    void OnLifeChanged(int v) override {
        // The line is logged before the hook runs, so whatever the hook triggers appears after it.
        // The nested walks below depend on this order.
        Add("Life", v);
        if (onLife) {
            onLife(v);
        }
    }
    void OnWaveChanged(int v) override { Add("Wave", v); }
    void OnTotalWaveChanged(int v) override { Add("TotalWave", v); }
    void OnCampaignChanged(int v) override { Add("Campaign", v); }
    void OnBattleChanged(int v) override { Add("Battle", v); }
    void OnLevelChanged(int v) override { Add("Level", v); }
    void OnEnergyChanged(int v) override { Add("Energy", v); }
    void OnAccRateChanged(int v) override { Add("AccRate", v); }
    void OnFirstPlayChanged(bool v) override { Add("FirstPlay", v); }
    void OnPurchaseDataChanged(bool v) override { Add("PurchaseData", v); }
    void OnEnterBackGroundChanged(bool v) override { Add("EnterBackGround", v); }
    void OnGlRestoreChanged(bool v) override { Add("GlRestore", v); }
    void OnItemUpdateChanged(int v) override { Add("ItemUpdate", v); }
    void OnBattleEndFlagChanged(bool v) override { Add("BattleEndFlag", v); }

private:
    template <typename T>
    void Add(const char* handler, T value) {
        // Default stream formatting decides the expected texts: a bool prints as 0 or 1, and a
        // float has six significant digits, so 1000000 becomes 1e+06 while 42.5 stays as it is.
        std::ostringstream os;
        os << m_tag << handler << "=" << value;
        m_log.push_back(os.str());
    }

    CGData& m_hub;
    Log& m_log;
    std::string m_tag;
};

// One row of the table: bring a hub into a state, make one call, then compare the value read back
// and the notifications. An empty told list demands silence, not merely that nothing is checked.
struct SetterCase {
    const char* name;
    std::function<void(CGData&)> prepare;  // runs before the observer joins
    std::function<void(CGData&)> act;
    // Every getter is widened to double so that int, float and bool values share one column.
    std::function<double(const CGData&)> read;
    double stored;
    Log told;
};

double Life(const CGData& h) {
    return h.GetLife();
}
double Money(const CGData& h) {
    return h.GetMoney();
}
void Nothing(CGData&) {}

const float kNaN = std::numeric_limits<float>::quiet_NaN();

// The clamped value, not the argument, is what gets compared with the old one. On a new hub
// SetLife(-3) becomes 0, equals the stored 0 and tells nobody, while SetCampaign(0) becomes 1,
// differs from the initial 0 and is announced. NaN money counts as 0. The total wave, first play
// and battle end rows expect a notice although the value stays the same, and the total wave is not
// clamped either.
const SetterCase kSetterCases[] = {
    {"LifeBelowRangeOnNewHub", Nothing, [](CGData& h) { h.SetLife(-3); }, Life, 0, {}},
    {"LifeAboveRange", Nothing, [](CGData& h) { h.SetLife(250); }, Life, 100, {"Life=100"}},
    {"LifeUnchanged",
     [](CGData& h) { h.SetLife(7); },
     [](CGData& h) { h.SetLife(7); },
     Life,
     7,
     {}},
    {"MoneyAboveRange",
     Nothing,
     [](CGData& h) { h.SetMoney(2500000.0f); },
     Money,
     1000000,
     {"Money=1e+06"}},
    {"MoneyNegative",
     [](CGData& h) { h.SetMoney(30.0f); },
     [](CGData& h) { h.SetMoney(-1.0f); },
     Money,
     0,
     {"Money=0"}},
    {"MoneyNaN",
     [](CGData& h) { h.SetMoney(30.0f); },
     [](CGData& h) { h.SetMoney(kNaN); },
     Money,
     0,
     {"Money=0"}},
    {"MoneyNaNOnZero", Nothing, [](CGData& h) { h.SetMoney(kNaN); }, Money, 0, {}},
    {"AddMoneyZero",
     [](CGData& h) { h.SetMoney(30.0f); },
     [](CGData& h) { h.AddMoney(0.0f); },
     Money,
     30,
     {}},
    {"AddMoneyBelowZero",
     [](CGData& h) { h.SetMoney(30.0f); },
     [](CGData& h) { h.AddMoney(-50.0f); },
     Money,
     0,
     {"Money=0"}},
    {"AddMoney",
     [](CGData& h) { h.SetMoney(30.0f); },
     [](CGData& h) { h.AddMoney(12.5f); },
     Money,
     42.5,
     {"Money=42.5"}},
    {"JewelAboveRange",
     Nothing,
     [](CGData& h) { h.SetJewel(101); },
     [](const CGData& h) -> double { return h.GetJewel(); },
     100,
     {"Jewel=100"}},
    {"EnergyAboveRange",
     Nothing,
     [](CGData& h) { h.SetEnergy(100001); },
     [](const CGData& h) -> double { return h.GetEnergy(); },
     100000,
     {"Energy=100000"}},
    {"CampaignBelowRange",
     Nothing,
     [](CGData& h) { h.SetCampaign(0); },
     [](const CGData& h) -> double { return h.GetCampaign(); },
     1,
     {"Campaign=1"}},
    {"CampaignAboveRange",
     Nothing,
     [](CGData& h) { h.SetCampaign(9); },
     [](const CGData& h) -> double { return h.GetCampaign(); },
     7,
     {"Campaign=7"}},
    {"BattleBelowRange",
     Nothing,
     [](CGData& h) { h.SetBattle(0); },
     [](const CGData& h) -> double { return h.GetBattle(); },
     1,
     {"Battle=1"}},
    {"BattleAboveRange",
     Nothing,
     [](CGData& h) { h.SetBattle(12); },
     [](const CGData& h) -> double { return h.GetBattle(); },
     8,
     {"Battle=8"}},
    {"LevelBelowRangeOnNewHub",
     Nothing,
     [](CGData& h) { h.SetLevel(-1); },
     [](const CGData& h) -> double { return h.GetLevel(); },
     0,
     {}},
    {"LevelAboveRange",
     Nothing,
     [](CGData& h) { h.SetLevel(5); },
     [](const CGData& h) -> double { return h.GetLevel(); },
     2,
     {"Level=2"}},
    {"WavePastLimit",
     [](CGData& h) { h.SetWave(10000000); },
     [](CGData& h) { h.SetWave(h.GetWave() + 1); },
     [](const CGData& h) -> double { return h.GetWave(); },
     10000000,
     {}},
    {"AccRateFast",
     Nothing,
     [](CGData& h) { h.SetAccRate(2); },
     [](const CGData& h) -> double { return h.GetAccRate(); },
     2,
     {"AccRate=2"}},
    {"AccRateAboveRange",
     Nothing,
     [](CGData& h) { h.SetAccRate(5); },
     [](const CGData& h) -> double { return h.GetAccRate(); },
     2,
     {"AccRate=2"}},
    {"AccRateBelowRange",
     [](CGData& h) { h.SetAccRate(2); },
     [](CGData& h) { h.SetAccRate(0); },
     [](const CGData& h) -> double { return h.GetAccRate(); },
     1,
     {"AccRate=1"}},
    {"TotalWaveUnchanged",
     Nothing,
     [](CGData& h) { h.SetTotalWave(0); },
     [](const CGData& h) -> double { return h.GetTotalWave(); },
     0,
     {"TotalWave=0"}},
    {"TotalWaveNotClamped",
     Nothing,
     [](CGData& h) { h.SetTotalWave(-4); },
     [](const CGData& h) -> double { return h.GetTotalWave(); },
     -4,
     {"TotalWave=-4"}},
    {"FirstPlayUnchanged",
     Nothing,
     [](CGData& h) { h.SetFirstPlay(false); },
     [](const CGData& h) -> double { return h.GetFirstPlay(); },
     0,
     {"FirstPlay=0"}},
    {"EnterBackGround",
     Nothing,
     [](CGData& h) { h.SetEnterBackGround(true); },
     [](const CGData& h) -> double { return h.GetEnterBackGround(); },
     1,
     {"EnterBackGround=1"}},
    {"BattleEndUnchanged",
     [](CGData& h) { h.SetBattleEndFlag(false); },
     [](CGData& h) { h.SetBattleEndFlag(false); },
     [](const CGData& h) -> double { return h.GetBattleEndFlag(); },
     0,
     {"BattleEndFlag=0"}},
    {"ToggleMoneyBag",
     Nothing,
     [](CGData& h) { h.ToggleMoneyBag(); },
     [](const CGData& h) -> double { return h.GetMoneyBag(); },
     1,
     {"MoneyBag=1"}},
    {"ToggleGlRestore",
     Nothing,
     [](CGData& h) { h.ToggleGlRestore(); },
     [](const CGData& h) -> double { return h.GetGlRestore(); },
     1,
     {"GlRestore=1"}},
    {"ToggleItemUpdate",
     Nothing,
     [](CGData& h) { h.ToggleItemUpdate(); },
     [](const CGData& h) -> double { return h.GetItemUpdate(); },
     1,
     {"ItemUpdate=1"}},
};

class SetterTable : public testing::TestWithParam<SetterCase> {};

TEST_P(SetterTable, StoresClampedValueAndTellsObservers) {
    const SetterCase& c = GetParam();
    CGData hub;
    c.prepare(hub);
    Log log;
    // The observer joins after prepare, so the log holds only what act causes. It is declared
    // after the hub and the log and is therefore destroyed before them.
    Recorder observer(hub, log);
    c.act(hub);
    EXPECT_EQ(c.read(hub), c.stored);
    EXPECT_EQ(log, c.told);
}

// The row names become part of the test names, so they must be unique and made of letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(Hub, SetterTable, testing::ValuesIn(kSetterCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A new hub holds 0 even where the setters never store it: campaign and battle start at 1 once
// set, and so does the acceleration rate. Zero there means that nothing has been set yet.
TEST(Hub, NewHubHoldsZeroesAndEmptyLists) {
    CGData hub;
    EXPECT_EQ(hub.GetCampaign(), 0);
    EXPECT_EQ(hub.GetBattle(), 0);
    EXPECT_EQ(hub.GetAccRate(), 0);
    EXPECT_FALSE(hub.GetPurchaseData());
    EXPECT_TRUE(hub.GetEntries().empty());
    EXPECT_EQ(hub.GetMapPos().x, 0.0f);
    EXPECT_EQ(hub.GetMapPos().y, 0.0f);
    EXPECT_EQ(hub.GetItem().init_gold.value, 0.0f);
}

TEST(Hub, FlipsAlternateAndTellEveryCall) {
    CGData hub;
    Log log;
    Recorder observer(hub, log);
    // Three rounds give 1, 0, 1 for each toggle, so both directions are seen and the second change
    // to 1 is announced like the first.
    for (int i = 0; i < 3; ++i) {
        hub.ToggleMoneyBag();
        hub.ToggleGlRestore();
        hub.ToggleItemUpdate();
    }
    EXPECT_EQ(log, (Log{"MoneyBag=1", "GlRestore=1", "ItemUpdate=1", "MoneyBag=0", "GlRestore=0",
                        "ItemUpdate=0", "MoneyBag=1", "GlRestore=1", "ItemUpdate=1"}));
}

// These setters do not compare with the old value. A repeated SetTotalWave(5) gives two lines, and
// setting a flag to the false it already holds still gives one.
TEST(Hub, AlwaysNotifyingSettersTellRepeatedValues) {
    CGData hub;
    Log log;
    Recorder observer(hub, log);
    hub.SetTotalWave(5);
    hub.SetTotalWave(5);
    hub.SetBattleEndFlag(false);
    hub.SetBattleEndFlag(false);
    hub.SetFirstPlay(true);
    hub.SetFirstPlay(true);
    hub.SetEnterBackGround(false);
    EXPECT_EQ(log, (Log{"TotalWave=5", "TotalWave=5", "BattleEndFlag=0", "BattleEndFlag=0",
                        "FirstPlay=1", "FirstPlay=1", "EnterBackGround=0"}));
}

// These members have no handler in the observer interface, so a reader has to fetch them itself.
// The entries are changed through the reference that GetEntries returns, as the size of 1
// afterwards shows.
TEST(Hub, SkillBonusEntriesAndMapPositionChangeWithoutNotice) {
    CGData hub;
    Log log;
    Recorder observer(hub, log);
    Item bonus;
    bonus.init_gold = Unit(20, 10);
    hub.SetItem(bonus);
    bonus.init_gold.value = 99;  // the hub keeps its own copy
    hub.GetEntries().push_back(Globaldef::Entry{{1, 2}, {3, 4}, true});
    hub.SetMapPos(-12.5f, 40.0f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(hub.GetItem().init_gold.value, 20.0f);
    EXPECT_EQ(hub.GetItem().init_gold.percent, 10.0f);
    ASSERT_EQ(hub.GetEntries().size(), 1u);
    EXPECT_TRUE(hub.GetEntries()[0].fly);
    EXPECT_EQ(hub.GetMapPos().x, -12.5f);
    EXPECT_EQ(hub.GetMapPos().y, 40.0f);
}

// Comparing addresses shows that both calls return the same object, not two equal ones.
TEST(Hub, InstanceIsOneHub) {
    EXPECT_EQ(&CGData::Instance(), &CGData::Instance());
}

// Order of joining and leaving, outside any notification.
class HubObservers : public testing::Test {
protected:
    // As fixture members, the hub and the log outlive the recorders local to each test, whose
    // destructors still call Leave.
    CGData hub;
    Log log;
};

// With a doubled entry a.Life=3 would appear twice. Taking out b leaves the order of a and c as it
// was.
TEST_F(HubObservers, CalledInJoiningOrderEachOnce) {
    Recorder a(hub, log, "a."), b(hub, log, "b."), c(hub, log, "c.");
    hub.Join(&a);  // a second join keeps one entry
    hub.Leave(&b);
    hub.SetLife(3);
    EXPECT_EQ(log, (Log{"a.Life=3", "c.Life=3"}));
}

// Leaving gives up the place in the order, and joining again appends at the end, so a, b, c
// becomes b, c, a. Null is ignored by both calls and adds no entry.
TEST_F(HubObservers, RejoinedObserverIsCalledLast) {
    Recorder a(hub, log, "a."), b(hub, log, "b."), c(hub, log, "c.");
    hub.Leave(&a);
    hub.Join(&a);
    hub.Leave(nullptr);
    hub.Join(nullptr);
    hub.SetLife(3);
    EXPECT_EQ(log, (Log{"b.Life=3", "c.Life=3", "a.Life=3"}));
}

TEST_F(HubObservers, LeavingTwiceOrUnjoinedChangesNothing) {
    Recorder a(hub, log, "a."), b(hub, log, "b.");
    // The constructor has already joined this one, so the first Leave removes it and the second
    // finds nothing. Its destructor then leaves a third time.
    Recorder outsider(hub, log, "x.");
    hub.Leave(&outsider);
    hub.Leave(&outsider);
    hub.SetLife(1);
    EXPECT_EQ(log, (Log{"a.Life=1", "b.Life=1"}));
}

// Observers are given the value the hub holds when their turn comes, not the one that started the
// walk. That is why b never sees 50 and is told 20 twice.
TEST_F(HubObservers, HandlerSettingTheValueAgainIsSeenByLaterObservers) {
    Recorder a(hub, log, "a."), b(hub, log, "b.");
    a.onLife = [this](int v) {
        // Without this condition the handler would answer its own notification of 20 as well; with
        // it, the nesting stops after one level.
        if (v == 50) {
            hub.SetLife(20);
        }
    };
    hub.SetLife(50);
    // The inner walk (a, b at 20) ends before the outer one reaches b, which reads 20 again.
    EXPECT_EQ(log, (Log{"a.Life=50", "a.Life=20", "b.Life=20", "b.Life=20"}));
    EXPECT_EQ(hub.GetLife(), 20);
}

// A nested notification runs to its end before the outer one goes on. Here b hears of the battle
// end before it hears that life is 0, so a handler must not rely on having seen the cause first.
TEST_F(HubObservers, HandlerSettingAnotherValueNestsItsWalk) {
    Recorder a(hub, log, "a."), b(hub, log, "b.");
    a.onLife = [this](int v) {
        if (v == 0) {
            hub.SetBattleEndFlag(true);
        }
    };
    // A new hub already holds 0, so SetLife(0) alone would tell nobody. Going to 5 first makes the
    // drop to 0 a change.
    hub.SetLife(5);
    hub.SetLife(0);
    EXPECT_EQ(log, (Log{"a.Life=5", "b.Life=5", "a.Life=0", "a.BattleEndFlag=1",
                        "b.BattleEndFlag=1", "b.Life=0"}));
}

TEST_F(HubObservers, ObserverLeavingDuringWalkIsNotCalledAfterwards) {
    Recorder a(hub, log, "a."), b(hub, log, "b."), c(hub, log, "c.");
    // Takes out an observer whose turn is still to come. In the second walk the same call finds b
    // gone and does nothing.
    a.onLife = [this, &b](int) { hub.Leave(&b); };
    hub.SetLife(1);
    hub.SetLife(2);
    EXPECT_EQ(log, (Log{"a.Life=1", "c.Life=1", "a.Life=2", "c.Life=2"}));
}

// The current entry disappears under the walk. The c.Life=1 line shows that the next observer is
// not skipped when the list gets shorter.
TEST_F(HubObservers, ObserverLeavingItselfLetsTheWalkGoOn) {
    Recorder a(hub, log, "a."), b(hub, log, "b."), c(hub, log, "c.");
    b.onLife = [this, &b](int) { hub.Leave(&b); };
    hub.SetLife(1);
    hub.SetLife(2);
    EXPECT_EQ(log, (Log{"a.Life=1", "b.Life=1", "c.Life=1", "a.Life=2", "c.Life=2"}));
}

TEST_F(HubObservers, ObserverDestroyedDuringWalkIsNeverTouched) {
    Recorder a(hub, log, "a.");
    // Made with new so that the handler can end its life in the middle of the walk, which a local
    // object would not allow.
    auto* b = new Recorder(hub, log, "b.");
    Recorder c(hub, log, "c.");
    // The pointer is captured by reference, so setting it to null also changes the test's own
    // variable, and a further call would delete null, which does nothing.
    a.onLife = [&b](int) {
        delete b;  // leaves in its destructor
        b = nullptr;
    };
    hub.SetLife(1);
    a.onLife = nullptr;
    hub.SetLife(2);
    EXPECT_EQ(log, (Log{"a.Life=1", "c.Life=1", "a.Life=2", "c.Life=2"}));
}

TEST_F(HubObservers, ObserverJoiningDuringWalkIsCalledFromTheNextOne) {
    Recorder a(hub, log, "a.");
    Recorder b(hub, log, "b.");
    // The constructor joined b, so it has to leave first for the join inside the walk to be a real
    // one.
    hub.Leave(&b);
    a.onLife = [this, &b](int) { hub.Join(&b); };
    hub.SetLife(1);
    a.onLife = nullptr;
    hub.SetLife(2);
    EXPECT_EQ(log, (Log{"a.Life=1", "a.Life=2", "b.Life=2"}));
}

// Rejoining does not restore the turn in the walk under way: b is passed over at 1 and is called
// last at 2, after c.
TEST_F(HubObservers, ObserverLeavingAndRejoiningDuringWalkMovesToTheEnd) {
    Recorder a(hub, log, "a."), b(hub, log, "b."), c(hub, log, "c.");
    a.onLife = [this, &b](int) {
        hub.Leave(&b);
        hub.Join(&b);
    };
    hub.SetLife(1);
    // With the hook still set, b would leave and rejoin in the second walk too, and miss its turn
    // again.
    a.onLife = nullptr;
    hub.SetLife(2);
    EXPECT_EQ(log, (Log{"a.Life=1", "c.Life=1", "a.Life=2", "c.Life=2", "b.Life=2"}));
}

// The outer walk at 10 calls a, which starts an inner walk at 11. There b removes c, so the inner
// walk ends without it. The outer walk resumes with b, which reads 11, and must also pass over c,
// although c was joined when that walk began.
TEST_F(HubObservers, LeavingInsideAnInnerWalkHoldsForTheOuterWalk) {
    Recorder a(hub, log, "a."), b(hub, log, "b."), c(hub, log, "c.");
    a.onLife = [this](int v) {
        if (v == 10) {
            hub.SetLife(11);
        }
    };
    b.onLife = [this, &c](int) { hub.Leave(&c); };
    hub.SetLife(10);
    EXPECT_EQ(log, (Log{"a.Life=10", "a.Life=11", "b.Life=11", "b.Life=11"}));
    // A fresh walk afterwards shows that c is gone for good and that the nesting has left a and b
    // in their order.
    log.clear();
    hub.SetLife(3);
    EXPECT_EQ(log, (Log{"a.Life=3", "b.Life=3"}));
}

}  // namespace
