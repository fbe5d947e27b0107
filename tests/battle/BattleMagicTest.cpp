// The battle magics cast from the skill bar on battle 1-1 of the sample pack: the flame magic's
// missiles paid at once when they have targets, the laser and the bombing run paid when their
// effect strikes, the bar's icons and their greying by the energy.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/EffectMagic.h"
#include "battle/Enemy.h"
#include "battle/EnergyPool.h"
#include "battle/Map.h"
#include "battle/Wave.h"
#include "foundation/TouchHelper.h"
#include "state/GData.h"
#include "ui/Bar.h"
#include "ui/Circle.h"
#include "ui/Label.h"

namespace battlescene {
namespace {

using engine::Point;

// sample skill.txt, first levels: costs 60, 80 and 120 of the pool's 100 at the start.
constexpr int kFlameCost = 60;
constexpr int kFreezeCost = 80;

// Tests learn their magics before Begin starts the battle. The bar closes gaps, so the number
// given to MagicItem counts learned magics only: a single learned one is item 0, whichever it is.
class BattleMagicTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        SkipTutorial();
    }
    // The sounds are cleared last, so a later TakeSounds reports only what the test's own cast has
    // played, not what the start and the popup caused.
    void Begin() {
        Start();
        ClosePopup();
        sound->clear();
    }
    int Energy() const { return CGData::Instance().GetEnergy(); }
    // Waits until an enemy walks the map; its tile.
    Globaldef::Point WaitForEnemy() {
        // At 1/64 s a frame this gives up after 1280 frames, 20 s of battle, so a wave that never
        // comes fails the test instead of hanging it.
        for (int i = 0; i < 64 * 20; ++i) {
            step();
            // Before the first spawn there is no enemy 0, and one that exists may still stand
            // outside the map, where its tile would be no use as a target.
            if (CEnemy* enemy = battle->GetWave()->GetEnemy(0);
                enemy != nullptr && enemy->IsInMap()) {
                // The tile holds for this moment only. The enemy walks on with every frame, so
                // callers aim at it without waiting in between.
                return TouchHelper::Convert(enemy->getPosition());
            }
        }
        // ADD_FAILURE marks the test as failed but lets it run on, since gtest's fatal checks
        // cannot be used in a function that returns a value. The caller then gets a default tile.
        ADD_FAILURE() << "no enemy came";
        return {};
    }
    // The board's children of a type.
    template <class T>
    std::vector<T*> OnBoard() const {
        std::vector<T*> found;
        for (engine::Node* child : battle->GetMap()->getChildren()) {
            if (auto* t = dynamic_cast<T*>(child)) {
                found.push_back(t);
            }
        }
        return found;
    }
};

// The third case learns bomb, flame, freeze and expects flame, freeze, bomb: the bar has its own
// order, whatever the order of learning.
TEST_F(BattleMagicTest, TheSkillBarHoldsTheLearnedMagicsWithoutGaps) {
    struct Case {
        std::vector<Globaldef::SKILL_TYPE> learned;
        std::vector<std::string> icons;
    } cases[] = {
        {{}, {}},
        {{Globaldef::SKILL_FREEZE, Globaldef::SKILL_BOMB}, {"icon_freeze", "icon_bomb"}},
        {{Globaldef::SKILL_BOMB, Globaldef::SKILL_FLAME, Globaldef::SKILL_FREEZE},
         {"icon_flame", "icon_freeze", "icon_bomb"}},
    };
    for (const Case& c : cases) {
        // Each case ends the running scene and resets the progress, or the magics learned for the
        // case before would still fill the bar.
        director()->end();
        ResetProgress();
        SkipTutorial();
        for (Globaldef::SKILL_TYPE skill : c.learned) {
            Learn(skill);
        }
        Start();
        const std::vector<CBarItem*>& items = battle->GetSkillBar()->GetItems();
        ASSERT_EQ(items.size(), c.icons.size());
        for (std::size_t n = 0; n < items.size(); ++n) {
            auto* item = dynamic_cast<CBattleScene::CMagicItem*>(items[n]);
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(item->GetItem().GetIconName(), c.icons[n]);
            // One item every 39 design units up the bar.
            EXPECT_EQ(item->getPosition().y - items[0]->getPosition().y, float(78 * n));
        }
    }
}

TEST_F(BattleMagicTest, IconsAreGreyWhileThePoolCannotPayAndShowTheCost) {
    Learn(Globaldef::SKILL_FREEZE);
    Learn(Globaldef::SKILL_BOMB);
    Begin();
    CBattleScene::CMagicItem* freeze = MagicItem(0);
    CBattleScene::CMagicItem* bomb = MagicItem(1);
    EXPECT_EQ(freeze->GetPriceLabel()->GetVal(), kFreezeCost);
    EXPECT_EQ(bomb->GetPriceLabel()->GetVal(), 120);
    EXPECT_TRUE(freeze->IsEnabled());
    EXPECT_FALSE(bomb->IsEnabled()) << "120 of 100";
    // 2 energy a second: 120 after 10 s.
    Wait(10.1f);
    // The pool starts at 100 and gains 20 in 10 s. The extra tenth of a second keeps frame
    // rounding from leaving it just short, hence "at least" and not an exact value.
    EXPECT_GE(Energy(), 120);
    EXPECT_TRUE(bomb->IsEnabled());
    EXPECT_EQ(battle->GetEnergyLabel()->GetString(), std::to_string(Energy()) + "/300");
}

TEST_F(BattleMagicTest, AFlameCastOnNoEnemyCostsNothing) {
    Learn(Globaldef::SKILL_FLAME);
    Begin();
    // The drag is made in single steps here, because the touch mode and the ring can only be read
    // while the finger is still down.
    engine::Touch* touch = TouchAt(ScreenPoint(MagicItem(0)));
    Began(touch);
    EXPECT_EQ(battle->GetTouchMode(), CBattleScene::TOUCH_SKILL_BAR);
    MoveTo(touch, AimAt(1, 1));
    Moved(touch);
    EXPECT_EQ(MagicItem(0)->GetRing()->GetColor(), DragRule::kAllowed) << "magic may drop anywhere";
    EXPECT_EQ(MagicItem(0)->GetRing()->GetR(), 120) << "1.5 tiles, no terrain";
    Ended(touch);
    // The exact 100 holds because the test never waits: at 2 energy a second, even half a second
    // would add about a point.
    EXPECT_EQ(Energy(), 100);
    EXPECT_TRUE(TakeSounds().empty());
}

TEST_F(BattleMagicTest, AFlameCastFiresAMissileAtEachEnemyInRangeAndPaysAtOnce) {
    Learn(Globaldef::SKILL_FLAME);
    Begin();
    const Globaldef::Point tile = WaitForEnemy();
    // Read after the wait for the enemy, during which the pool refills, so that the difference
    // below is the flame's cost alone.
    const int energy = Energy();
    CEnemy* enemy = battle->GetWave()->GetEnemy(0);
    Drag(ScreenPoint(MagicItem(0)), AimAt(tile.x, tile.y));
    EXPECT_EQ(Energy(), energy - kFlameCost);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"rocket_launch"});
    // The hit is booked on the enemy at launch, before the missile arrives.
    EXPECT_EQ(enemy->GetPendingHits().m_que.size(), 1u) << "one missile on its way";
}

TEST_F(BattleMagicTest, TheLaserPaysAndFreezesWhenItsBlastHasPlayed) {
    Learn(Globaldef::SKILL_FREEZE);
    Begin();
    const Globaldef::Point tile = WaitForEnemy();
    CEnemy* enemy = battle->GetWave()->GetEnemy(0);
    const int energy = Energy();
    Drag(ScreenPoint(MagicItem(0)), AimAt(tile.x, tile.y));
    // A laser is not paid on the drop but queued until its effect ends. The first cast gets entry
    // 0, the number the last test reports to OnEffectEnd.
    ASSERT_EQ(battle->GetMagicQueue().m_que.size(), 1u);
    EXPECT_EQ(battle->GetMagicQueue().m_que.at(0).type, Globaldef::SKILL_FREEZE);
    const std::vector<CLaserEffect*> lasers = OnBoard<CLaserEffect>();
    ASSERT_EQ(lasers.size(), 1u);
    EXPECT_EQ(lasers[0]->getZOrder(), CMap::kEffectZOrder);
    EXPECT_EQ(lasers[0]->getPosition(), TouchHelper::Convert(tile));
    EXPECT_EQ(Energy(), energy) << "paid at the strike";
    // Eight frames of 0.1 s.
    Wait(0.8f);
    EXPECT_TRUE(battle->GetMagicQueue().m_que.empty());
    // The pool refills about 1.6 during the 0.8 s, so up to 2 points are allowed on top. From 110,
    // for example, the result may be at most 110 - 80 + 2 = 32.
    EXPECT_LE(Energy(), energy - kFreezeCost + 2);
    EXPECT_TRUE(enemy->GetFreeze().IsActive()) << "the sample's laser always freezes";
}

TEST_F(BattleMagicTest, TheBombingRunPaysWhenTheJetIsOverTheTarget) {
    Learn(Globaldef::SKILL_BOMB);
    Begin();
    Wait(10.1f);  // the pool reaches the bomb's 120
    ASSERT_TRUE(MagicItem(0)->IsEnabled());
    const int energy = Energy();
    Drag(ScreenPoint(MagicItem(0)), AimAt(6, 6));
    const std::vector<CBombEffect*> bombs = OnBoard<CBombEffect>();
    ASSERT_EQ(bombs.size(), 1u);
    // The strike time is taken from the effect itself, and the two waits straddle it: the first
    // stops about three frames short of it, the second ends about as far past it.
    const float strike = bombs[0]->GetStrikeTime();
    Wait(strike - 0.05f);
    EXPECT_EQ(battle->GetMagicQueue().m_que.size(), 1u);
    Wait(0.1f);
    EXPECT_TRUE(battle->GetMagicQueue().m_que.empty());
    // Only a drop is checked, not the amount, as the pool goes on refilling while the jet flies.
    EXPECT_LT(Energy(), energy);
}

TEST_F(BattleMagicTest, ADropIsPaidFromWhatTheCastsOnTheirWayLeaveOver) {
    // The laser (80) and the bomb (120) pay when they strike, the flame (60) at once; a drop
    // that the energy left over by the casts still on their way cannot pay is refused.
    using Globaldef::SKILL_BOMB;
    using Globaldef::SKILL_FLAME;
    using Globaldef::SKILL_FREEZE;
    // In "three bombs, 250" the first bomb leaves 130 unreserved and the second 10, so the third
    // is refused and 10 remain. In "a laser, then the flame with 130" the laser reserves 80, and
    // the 50 left cannot pay the flame's 60.
    struct Case {
        const char* what;
        int energy;
        std::vector<Globaldef::SKILL_TYPE> drops;
        std::vector<bool> cast;  // per drop
        int left;                // once every cast has struck
    } cases[] = {
        {"two lasers with 108", 108, {SKILL_FREEZE, SKILL_FREEZE}, {true, false}, 28},
        {"two lasers with 160", 160, {SKILL_FREEZE, SKILL_FREEZE}, {true, true}, 0},
        {"three bombs, 250", 250, {SKILL_BOMB, SKILL_BOMB, SKILL_BOMB}, {true, true, false}, 10},
        {"a laser, then a bomb with 196", 196, {SKILL_FREEZE, SKILL_BOMB}, {true, false}, 116},
        {"a laser, then the flame with 130", 130, {SKILL_FREEZE, SKILL_FLAME}, {true, false}, 50},
        {"the flame, then a laser with 130", 130, {SKILL_FLAME, SKILL_FREEZE}, {true, false}, 70},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        director()->end();
        ResetProgress();
        SkipTutorial();
        for (Globaldef::SKILL_TYPE skill : {SKILL_FLAME, SKILL_FREEZE, SKILL_BOMB}) {
            Learn(skill);
        }
        Begin();
        // The flame needs a target to cost anything, so an enemy must be on the map. The wait
        // comes before the pool is set, because it would refill it.
        const Globaldef::Point tile = WaitForEnemy();
        // The pool holds exactly the case's energy, and no refill comes in between.
        CEnergyPool& pool = CEnergyPool::Instance();
        // Emptying the pool first makes the result independent of what the wait added: Use takes
        // all there is, then Add brings exactly the case's amount.
        pool.Use(pool.GetEnergy());
        pool.Add(float(c.energy));
        pool.Pause();
        ASSERT_EQ(Energy(), c.energy);
        for (std::size_t n = 0; n < c.drops.size(); ++n) {
            const std::size_t queued = battle->GetMagicQueue().m_que.size();
            const int energy = Energy();
            // This index relies on all three magics being learned and on their enum values
            // following the bar's order from SKILL_FLAME on. With one missing, the icons would
            // close up and the index would be wrong.
            Drag(ScreenPoint(MagicItem(c.drops[n] - SKILL_FLAME)), AimAt(tile.x, tile.y));
            // An accepted cast shows in different places: the flame lowers the energy at once,
            // while the laser and the bomb only lengthen the queue until they strike.
            const bool cast = c.drops[n] == SKILL_FLAME
                                  ? Energy() < energy
                                  : battle->GetMagicQueue().m_que.size() > queued;
            EXPECT_EQ(cast, c.cast[n]) << "drop " << n;
        }
        Wait(4);
        EXPECT_TRUE(battle->GetMagicQueue().m_que.empty());
        // With the refill paused, the rest is exact: 108 less one laser of 80 is 28.
        EXPECT_EQ(Energy(), c.left);
    }
}

TEST_F(BattleMagicTest, AStrikeReportWithoutItsEntryOrWaveChangesNothing) {
    Learn(Globaldef::SKILL_FREEZE);
    Begin();
    const int energy = Energy();
    // Nothing has been cast yet, so the queue has no entry 7 to pay for.
    battle->OnEffectEnd(7);
    EXPECT_EQ(Energy(), energy);
    // The cast must come before the wave is taken away, so that the second report finds its entry
    // and lacks only the wave.
    Drag(ScreenPoint(MagicItem(0)), AimAt(3, 3));
    ASSERT_EQ(battle->GetMagicQueue().m_que.size(), 1u);
    // Past the last wave: the battle is won and there is no current wave.
    CGData::Instance().SetWave(100);
    battle->CreateWave();
    ASSERT_EQ(battle->GetWave(), nullptr);
    battle->OnEffectEnd(0);
    EXPECT_EQ(battle->GetMagicQueue().m_que.size(), 1u) << "the entry stays queued";
}

}  // namespace
}  // namespace battlescene
