#include "battle/Hp.h"

#include <gtest/gtest.h>

#include "BattleFixture.h"
#include "ui/FrameMgr.h"

namespace {

using battletest::BattleTest;

class HpTest : public BattleTest {};

struct FillCase {
    int max;
    int hp;
    bool low;
    float scale;
};

class HpFill : public HpTest, public testing::WithParamInterface<FillCase> {};

// The low fill shows below a third of the maximum (in whole points), scaled to the share left.
TEST_P(HpFill, ShowsTheFillOfTheShareLeft) {
    const FillCase& c = GetParam();
    CHp* bar = CHp::CreateInstance(c.max, 0);
    bar->Hurt(c.max - c.hp);
    engine::Sprite* shown = c.low ? bar->GetLowFill() : bar->GetNormalFill();
    engine::Sprite* hidden = c.low ? bar->GetNormalFill() : bar->GetLowFill();
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(hidden->isVisible());
    EXPECT_FLOAT_EQ(shown->getScaleX(), c.scale);
    EXPECT_FLOAT_EQ(shown->getScaleY(), c.scale);
    EXPECT_TRUE(bar->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Thirds, HpFill,
                         testing::Values(FillCase{100, 100, false, 1.0f},
                                         FillCase{100, 34, false, 0.34f},
                                         FillCase{100, 33, false, 0.33f},
                                         FillCase{100, 32, true, 0.32f},
                                         FillCase{100, 0, true, 0.0f}, FillCase{2, 1, false, 0.5f},
                                         FillCase{2, 0, false, 0.0f}));

TEST_F(HpTest, TheFillsGrowFromTheBarsLeftEdge) {
    CHp* bar = CHp::CreateInstance(10, 0);
    EXPECT_EQ(bar->getDisplayFrame(), CFrameMgr::Instance()->GetFrame("hp1"));
    EXPECT_EQ(bar->GetLowFill()->getDisplayFrame(), CFrameMgr::Instance()->GetFrame("hp3"));
    EXPECT_EQ(bar->GetNormalFill()->getDisplayFrame(), CFrameMgr::Instance()->GetFrame("hp2"));
    for (engine::Sprite* fill : {bar->GetLowFill(), bar->GetNormalFill()}) {
        EXPECT_EQ(fill->getParent(), bar);
        EXPECT_EQ(fill->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(fill->getPosition(), engine::Point(0, 2));  // half the 4-unit bar
    }
}

TEST_F(HpTest, HurtStopsAtZero) {
    CHp* bar = CHp::CreateInstance(10, 0);
    EXPECT_EQ(bar->Hurt(4), 6);
    EXPECT_EQ(bar->Hurt(25), 0);
    EXPECT_EQ(bar->Hurt(1), 0);
    EXPECT_EQ(bar->GetHp(), 0);
}

// Heal 100 on 500 hit points: 5 points per second, each whole point as the carry passes it.
TEST_F(HpTest, HealsWholePointsAsTheCarryPassesThem) {
    CHp* bar = CHp::CreateInstance(500, 100);
    bar->Hurt(100);
    bar->Heal(0.1f);
    EXPECT_EQ(bar->GetHp(), 400);  // 0.5 carried
    bar->Heal(0.1f);
    EXPECT_EQ(bar->GetHp(), 401);
    for (int i = 0; i < 10; ++i) {
        bar->Heal(0.1f);
    }
    EXPECT_EQ(bar->GetHp(), 406);
    bar->Heal(1000);
    EXPECT_EQ(bar->GetHp(), 500);  // capped at the maximum
}

TEST_F(HpTest, AFullBarDropsItsCarryAndADeadOneDoesNotHeal) {
    CHp* bar = CHp::CreateInstance(500, 100);
    bar->Hurt(1);
    bar->Heal(0.1f);  // carry 0.5
    bar->Heal(0.1f);  // back to full, carry 0
    ASSERT_EQ(bar->GetHp(), 500);
    bar->Heal(0.1f);  // full: the carry is thrown away
    bar->Hurt(1);
    bar->Heal(0.1f);
    EXPECT_EQ(bar->GetHp(), 499);  // a fresh carry of 0.5 only

    bar->Hurt(1000);
    bar->Heal(100);
    EXPECT_EQ(bar->GetHp(), 0);
}

}  // namespace
