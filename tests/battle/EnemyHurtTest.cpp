// Enemies under fire: damage after resistances, shots that land later, statuses, death with
// its gold and drops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleFixture.h"
#include "battle/Effect.h"
#include "battle/EffectMarks.h"
#include "battle/EffectShots.h"
#include "battle/Enemy.h"
#include "battle/Hp.h"
#include "engine/base/RefPtr.h"
#include "state/GData.h"
#include "state/GStorageData.h"
#include "ui/FrameMgr.h"

namespace {

using battletest::BattleTest;

class EnemyHurtTest : public BattleTest {
protected:
    // Sets the defaults the numbers below rest on: physical is a resistance in percent, so 20 lets
    // 50 damage through as 40. Tests change info before they spawn.
    void SetUp() override {
        BattleTest::SetUp();
        LoadRoads({
            "..........",
            "##########",
            "..........",
        });
        info.speed = 1;
        info.hp = 100;
        info.physical = 20;
        info.money = 10;
        shooter = engine::Node::create();
        board->addChild(shooter);
        shooter->setPosition(Centre(1, 0));
    }

    // Puts the enemy at the left end of the road, at z-order 2, with the definition as info stands
    // at the call.
    CEnemy* Spawn() {
        CEnemy* enemy = CEnemy::CreateInstance(1, 0, "grunt", false, info, {{0, 1}, {9, 1}, false});
        board->addChild(enemy, 2);
        enemy->SetAcc(1);
        return enemy;
    }

    // Sets only what decides damage and projectile; tests add critical, fire or bonus to the
    // result themselves.
    static Globaldef::SoliderInfo Tower(int physical, const char* effect = "", int kind = 0) {
        Globaldef::SoliderInfo tower;
        tower.physical = physical;
        tower.effect = effect;
        tower.effect_type = kind;
        return tower;
    }

    // The board's children that are effects of class T.
    template <class T>
    std::vector<T*> Effects(engine::Node* on = nullptr) {
        // The cast also accepts derived classes, so asking for CEffect finds effects of all kinds,
        // while enemies and the shooter are passed over. The result keeps the order of the
        // children.
        std::vector<T*> found;
        // Shots, marks and drops hang on the board; statuses hang on the enemy, which is then
        // passed as the argument.
        for (engine::Node* child : (on != nullptr ? on : board)->getChildren()) {
            if (auto* effect = dynamic_cast<T*>(child)) {
                found.push_back(effect);
            }
        }
        return found;
    }

    Globaldef::EnemyInfo info;
    engine::Node* shooter = nullptr;
};

TEST_F(EnemyHurtTest, AHitWithoutShotLandsAtOnceAfterTheResistance) {
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50), 1.0f);
    // 50 less 20 percent is 40. The second hit is scaled by its factor too: 50 * 0.6 * 0.8 = 24,
    // from 60 down to 36.
    EXPECT_EQ(enemy->GetHp(), 60);
    enemy->Hurt(shooter, Tower(50), 0.6f);
    EXPECT_EQ(enemy->GetHp(), 36);
    EXPECT_TRUE(Effects<CEffect>().empty());
}

TEST_F(EnemyHurtTest, ACriticalHitDoublesTheDamageAndShowsItsMark) {
    CEnemy* enemy = Spawn();
    Globaldef::SoliderInfo tower = Tower(50);
    // A chance of 100 makes the critical roll certain: 50 * 2 * 0.8 = 80, which leaves 20.
    tower.critical = 100;
    enemy->Hurt(shooter, tower, 1.0f);
    EXPECT_EQ(enemy->GetHp(), 20);
    const std::vector<CCriEffect*> marks = Effects<CCriEffect>();
    ASSERT_EQ(marks.size(), 1u);
    EXPECT_EQ(marks[0]->getPosition(), enemy->getPosition());
    EXPECT_EQ(marks[0]->getZOrder(), 3);
}

TEST_F(EnemyHurtTest, AFlyingEnemyTakesTheAirDamageAgainstItsFireResistance) {
    info.fly = 1;
    info.fire = 50;
    CEnemy* enemy = Spawn();
    Globaldef::SoliderInfo tower = Tower(90);
    tower.fire = 30;
    enemy->Hurt(shooter, tower, 1.0f);
    // The physical 90 plays no part against a flyer: fire 30 at a resistance of 50 percent is 15.
    EXPECT_EQ(enemy->GetHp(), 85);
}

// landFrame is the first frame in which the hit points may have changed.
struct ShotKindCase {
    int kind;
    const char* frames;
    int landFrame;
};

class EnemyShot : public EnemyHurtTest, public testing::WithParamInterface<ShotKindCase> {};

// The hit waits for its projectile; the kind of shot decides the projectile.
TEST_P(EnemyShot, LandsWhenTheProjectileArrives) {
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50, GetParam().frames, GetParam().kind), 1.0f);
    EXPECT_EQ(enemy->GetHp(), 100);
    // The damage sits in the queue beside its effect until that effect ends. The size is asserted
    // first because at(0) is read next.
    ASSERT_EQ(enemy->GetPendingHits().m_que.size(), 1u);
    const CEffect* shot = enemy->GetPendingHits().m_que.at(0).effect;
    ASSERT_NE(shot, nullptr);
    // The enemy is the shot's listener: the end of the effect calls its OnEffectEnd, which lands
    // the queued hit.
    EXPECT_EQ(shot->GetCallback(), enemy);
    if (GetParam().kind != 5) {  // a beam stands between shooter and target at once
        EXPECT_EQ(shot->getPosition(), shooter->getPosition());
    }
    // Stopping one frame short pins the landing to a single frame, neither early nor late.
    step(GetParam().landFrame - 1);
    EXPECT_EQ(enemy->GetHp(), 100);
    step();
    EXPECT_EQ(enemy->GetHp(), 60);
    EXPECT_TRUE(enemy->GetPendingHits().m_que.empty());
}

// The frames are those of the shots themselves: 2 an arrow, 1 an arcing shell, 4 a missile, 5 a
// beam. 0 and 9 share the timing of the direct shot, so an unlisted number falls back to it. Kind
// 3 queues nothing and has its own test.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemyShot,
    testing::Values(ShotKindCase{2, "arrow", 13}, ShotKindCase{1, "shell", 26 + 26},
                    ShotKindCase{4, "shell", 13 + 20}, ShotKindCase{5, "beam", 16},
                    ShotKindCase{0, "shell", 13 + 26}, ShotKindCase{9, "shell", 13 + 26}));

TEST_F(EnemyHurtTest, ShotsAreMadeAtTheGameSpeed) {
    // The rate has to be set before the hit, since a shot keeps the one it was made with. 0.1 s is
    // 6.4 frames, so the arrow lands in frame 7.
    CGData::Instance().SetAccRate(2);
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50, "arrow", 2), 1.0f);
    const auto* arrow = dynamic_cast<const CArrow*>(enemy->GetPendingHits().m_que.at(0).effect);
    ASSERT_NE(arrow, nullptr);
    EXPECT_FLOAT_EQ(arrow->GetRate(), 2);
    step(7);
    EXPECT_EQ(enemy->GetHp(), 60);
}

TEST_F(EnemyHurtTest, ABlowDealsNoDamage) {
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50, "shell", 3), 1.0f);
    // A blow is shown but puts no hit in the queue, so its end has nothing to land.
    EXPECT_TRUE(enemy->GetPendingHits().m_que.empty());
    EXPECT_EQ(Effects<CBlow>().size(), 1u);
    step(100);
    EXPECT_EQ(enemy->GetHp(), 100);
    EXPECT_TRUE(Effects<CBlow>().empty());
}

TEST_F(EnemyHurtTest, ClearedShotsGoWithoutLanding) {
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50, "arrow", 2), 1.0f);
    enemy->Hurt(shooter, Tower(50, "shell", 1), 1.0f);
    ASSERT_EQ(Effects<CEffect>().size(), 2u);
    // Both shots are still in the air: the arrow needs 13 frames, the shell 52. The 100 steps
    // below outlast both.
    step(3);
    enemy->ClearEffect();
    EXPECT_TRUE(enemy->GetPendingHits().m_que.empty());
    EXPECT_TRUE(Effects<CEffect>().empty());
    step(100);
    EXPECT_EQ(enemy->GetHp(), 100);
    enemy->OnEffectEnd(0);  // a late report is ignored
    EXPECT_EQ(enemy->GetHp(), 100);
}

TEST_F(EnemyHurtTest, AShotArrivingAtADeadEnemyDoesNothing) {
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50, "arrow", 2), 1.0f);
    // The second hit has no projectile and kills at once while the arrow is under way. 800 damage
    // against 100 points stops at 0.
    enemy->Hurt(shooter, Tower(1000), 1.0f);
    ASSERT_EQ(enemy->GetHp(), 0);
    // Read after the kill, so it already holds the pay; a second payment would show as a
    // difference.
    const float gold = CGData::Instance().GetMoney();
    step(13);
    EXPECT_TRUE(enemy->GetPendingHits().m_que.empty());
    EXPECT_EQ(CGData::Instance().GetMoney(), gold);  // paid once
    enemy->OnEffectEnd(5);                           // not queued
    EXPECT_EQ(enemy->GetHp(), 0);
}

TEST_F(EnemyHurtTest, DeathStopsTheEnemyAtItsNextStep) {
    CEnemy* enemy = Spawn();
    enemy->Hurt(shooter, Tower(50, "arrow", 2), 1.0f);
    Item kill;
    // Value 500 with no percent, enough to kill through the resistance.
    kill.physical = Unit(500, 0);
    EXPECT_EQ(enemy->Hurt(kill), 0);
    EXPECT_TRUE(enemy->IsRun());
    // tick moves the enemy alone by one frame, without the board. Death takes effect here and not
    // inside Hurt: the walk stops and the arrow still in flight is removed.
    enemy->tick(battletest::kFrame);
    EXPECT_FALSE(enemy->IsRun());
    EXPECT_EQ(enemy->numberOfRunningActions(), 0u);
    EXPECT_TRUE(Effects<CArrow>().empty());
}

// Gold: the definition's money, plus the killer's money value, times its percent.
TEST_F(EnemyHurtTest, DeathPaysTheMoneyRaisedByTheKillersItem) {
    CEnemy* enemy = Spawn();
    CGData::Instance().SetMoney(100);
    Globaldef::SoliderInfo tower = Tower(1000);
    tower.bonus.money = Unit(5, 50);
    enemy->Hurt(shooter, tower, 1.0f);
    // (10 + 5) * 1.5 = 22.5 on top of the 100.
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 122.5f);
    EXPECT_FLOAT_EQ(enemy->GetKillerItem().money.percent, 50);
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{});  // dying and coins are silent
}

TEST_F(EnemyHurtTest, GoldStopsAtItsCeiling) {
    // Five short of the ceiling, so the 10 for the kill would overshoot it.
    CGData::Instance().SetMoney(999995);
    Spawn()->Hurt(shooter, Tower(1000), 1.0f);
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 1000000);
}

TEST_F(EnemyHurtTest, DropsFlyUpFromTheEnemy) {
    // A chance of 10000 is certain. The three jewels would raise 99 to 102, but the count is held
    // at 100.
    info.jewel = {3, 10000};
    info.items = {{0, 10000}, {1, 10000}};
    CEnemy* enemy = Spawn();
    CGData::Instance().SetJewel(99);
    enemy->Hurt(shooter, Tower(1000), 1.0f);
    EXPECT_EQ(CGData::Instance().GetJewel(), 100);
    EXPECT_EQ(CGStorageData::Instance().items[0], 1);
    const std::vector<CFlyEffect*> found = Effects<CFlyEffect>();
    // The drops leave the board when their flight ends, and their positions are read after that,
    // so references are kept.
    const std::vector<engine::RefPtr<CFlyEffect>> drops(found.begin(), found.end());
    ASSERT_EQ(drops.size(), 2u);
    EXPECT_EQ(drops[0]->GetFrameList(), CFrameMgr::Instance()->GetFrames("sword"));
    EXPECT_EQ(drops[1]->GetFrameList(), CFrameMgr::Instance()->GetFrames("jewel"));
    // Noted before stepping, so the goal does not depend on what the enemy does meanwhile.
    const engine::Point up = enemy->getPosition() + engine::Point(0, 20);
    step(Frames(0.1f));
    for (const auto& drop : drops) {
        EXPECT_EQ(drop->getPosition(), up);
    }
}

TEST_F(EnemyHurtTest, ADropChanceGrowsWithTheKillersPercent) {
    info.jewel = {1, 5000};
    Globaldef::SoliderInfo tower = Tower(1000);
    // Twenty kills with a jewel each make the check sharp: at the plain chance of one half, all
    // twenty would drop about once in a million runs.
    tower.bonus.jewel = Unit(0, 100);  // 5000 becomes 10000: always
    for (int i = 0; i < 20; ++i) {
        Spawn()->Hurt(shooter, tower, 1.0f);
    }
    EXPECT_EQ(CGData::Instance().GetJewel(), 20);
}

// A burn of 5 per second for 3 s of game time; each whole second deals its damage.
TEST_F(EnemyHurtTest, ABurnDealsItsDamageEachWholeSecond) {
    CEnemy* enemy = Spawn();
    Item burn;
    // Chance 100, lasting 3 s, 5 damage a second.
    burn.poison = ::Poison(100, 3.0f, 5);
    enemy->ItemEffect(burn);
    ASSERT_TRUE(enemy->GetBurn().IsActive());
    ASSERT_EQ(Effects<CBodyEffect>(enemy).size(), 1u);
    std::vector<int> hp;
    for (int second = 0; second < 4; ++second) {
        for (int i = 0; i < 64; ++i) {
            enemy->tick(battletest::kFrame);
        }
        hp.push_back(enemy->GetHp());
    }
    // Three seconds burn and the fourth adds nothing. The physical resistance of 20 does not
    // lessen the 5.
    EXPECT_EQ(hp, (std::vector<int>{95, 90, 85, 85}));
}

TEST_F(EnemyHurtTest, AKillByTheBurnPaysWithoutBonus) {
    info.hp = 5;
    CEnemy* enemy = Spawn();
    Globaldef::SoliderInfo tower = Tower(0);
    tower.bonus.poison = ::Poison(100, 3.0f, 5);
    // Would add 100 gold if the tower counted as the killer. The burn deals the last blow, so just
    // the definition's 10 is paid.
    tower.bonus.money = Unit(100, 0);
    enemy->Hurt(shooter, tower, 1.0f);
    for (int i = 0; i < 64; ++i) {
        enemy->tick(battletest::kFrame);
    }
    EXPECT_EQ(enemy->GetHp(), 0);
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 10);
}

TEST_F(EnemyHurtTest, ALaterBurnStartsFromTheSecondLeftOver) {
    CEnemy* enemy = Spawn();
    Item burn;
    burn.poison = ::Poison(100, 0.5f, 5);
    enemy->ItemEffect(burn);
    // A whole second passes, but the burn covers half of it. That half is carried over, so the
    // next burn needs 32 ticks, not 64, for its first damage.
    for (int i = 0; i < 64; ++i) {
        enemy->tick(battletest::kFrame);
    }
    EXPECT_EQ(enemy->GetHp(), 100);  // half a second burnt, no whole second
    enemy->ItemEffect(burn);
    for (int i = 0; i < 32; ++i) {
        enemy->tick(battletest::kFrame);
    }
    EXPECT_EQ(enemy->GetHp(), 95);
}

TEST_F(EnemyHurtTest, AFreezeShowsItsFramesOnTheBody) {
    CEnemy* enemy = Spawn();
    Item freeze;
    freeze.dazzle = Dazzle(100, 1.0f);
    enemy->ItemEffect(freeze);
    const std::vector<CBodyEffect*> bodies = Effects<CBodyEffect>(enemy);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0]->GetFrameList(), CFrameMgr::Instance()->GetFrames("eff_freeze"));
    EXPECT_EQ(bodies[0]->getPosition(), engine::Point(10, 15));
    // Both calls have a chance of 100, so it is the running freeze and not the roll that stops a
    // second effect.
    enemy->ItemEffect(freeze);  // already frozen: nothing more
    EXPECT_EQ(Effects<CBodyEffect>(enemy).size(), 1u);
}

TEST_F(EnemyHurtTest, AStatusStartsOnlyOnItsOwnRoll) {
    // Water is the resistance that counts against a slow; it is taken off before the item's chance
    // is applied.
    info.water = 50;
    int started = 0;
    Item slow;
    slow.monster_speed = ::Poison(40, 1.0f, -50);  // (100 - 50) * 40 / 100 = 20 in 100
    for (int i = 0; i < 1000; ++i) {
        CEnemy* enemy = Spawn();
        enemy->ItemEffect(slow);
        started += enemy->GetSlow().IsActive() ? 1 : 0;
        // Takes the enemy away after reading it, so that a thousand of them do not pile up on the
        // board.
        enemy->removeFromParentAndCleanup(true);
    }
    // The spread of 1000 rolls at 20 percent is about 12.6, so 45 leaves room for some three and a
    // half times that.
    EXPECT_NEAR(started, 200, 45);
}

struct XpCase {
    int physical;
    float factor;
    int hp;
    int expected;
};

class EnemyXp : public EnemyHurtTest, public testing::WithParamInterface<XpCase> {};

TEST_P(EnemyXp, IsTheDamageHeldBetweenOneAndTheHitPoints) {
    info.hp = GetParam().hp;
    EXPECT_EQ(Spawn()->GetXp(Tower(GetParam().physical), GetParam().factor), GetParam().expected);
}

// After the resistance 50 gives 40, and 20 at factor 0.5. 500 would give 400 but is cut to the 100
// hit points, and 0 is raised to 1.
INSTANTIATE_TEST_SUITE_P(Values, EnemyXp,
                         testing::Values(XpCase{50, 1, 100, 40}, XpCase{50, 0.5f, 100, 20},
                                         XpCase{500, 1, 100, 100}, XpCase{0, 1, 100, 1}));

TEST_F(EnemyHurtTest, TheXpOfABurnAddsItsWholeDamage) {
    Globaldef::SoliderInfo tower = Tower(50);
    tower.bonus.poison = ::Poison(100, 3.0f, 5);
    // 40 from the hit after the resistance, plus 3 s of burn at 5 a second.
    EXPECT_EQ(Spawn()->GetXp(tower, 1), 55);
}

}  // namespace
