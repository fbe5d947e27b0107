// Waves: their groups and slots, the spawn clock, arrivals that cost lives, the end, pause and
// speed, and the road entry each group's enemies take.
#include "battle/Wave.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "BattleFixture.h"
#include "battle/Enemy.h"
#include "state/GData.h"

namespace {

using battletest::BattleTest;
using battletest::kFrame;

GroupInfo Group(int count, float interval, int entry = 0, int fly = 0) {
    GroupInfo group;
    group.count = count;
    group.interval = interval;
    group.name = "grunt";
    group.entry = entry;
    group.enemy.speed = 1;
    group.enemy.hp = 10;
    group.enemy.fly = fly;
    return group;
}

// A straight road of 3 steps from (0, 1) to (3, 1), the only entry.
class WaveTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        LoadRoads({
            "....",
            "####",
            "....",
        });
        CGData::Instance().GetEntries() = {{{0, 1}, {3, 1}, false}};
    }

    // Frames as the battle runs them: the actions, then the wave's tick.
    void Run(CWave& wave, int frames) {
        for (int i = 0; i < frames; ++i) {
            step();
            wave.tick(kFrame);
        }
    }

    std::unique_ptr<CWave> MakeWave(std::initializer_list<GroupInfo> groups, float delay = 0) {
        auto wave = std::make_unique<CWave>(board, delay);
        for (const GroupInfo& group : groups) {
            wave->AddGroup(group);
        }
        return wave;
    }
};

TEST_F(WaveTest, GroupsFollowOneAnotherInTheSlots) {
    auto wave = MakeWave({Group(3, 1), Group(2, 1)});
    EXPECT_EQ(wave->GetTotal(), 5u);
    EXPECT_EQ(wave->GetRemaining(), 5);
    ASSERT_EQ(wave->GetGroupInfos().size(), 2u);
    EXPECT_EQ(wave->GetGroupInfos()[0].first, 0);
    EXPECT_EQ(wave->GetGroupInfos()[1].first, 3);
    EXPECT_EQ(wave->GetEnemy(4), nullptr);
    EXPECT_EQ(wave->GetEnemy(5), nullptr);
    EXPECT_FALSE(wave->IsEnd());
}

// With the 3 s delay the first enemy comes 3 s plus its interval after the wave begins; the
// n-th spawn is due when the clock passes the sum of the first n intervals.
TEST_F(WaveTest, SpawnsWhenTheClockPassesEachInterval) {
    auto wave = MakeWave({Group(2, 0.5f), Group(1, 0.25f)}, 3);
    Run(*wave, Frames(3.5f));
    EXPECT_EQ(wave->GetSpawned(), 0);  // due once the clock is past 0.5, not at it
    Run(*wave, 1);
    EXPECT_EQ(wave->GetSpawned(), 1);
    Run(*wave, Frames(0.5f) - 1);
    EXPECT_EQ(wave->GetSpawned(), 1);
    Run(*wave, 1);
    EXPECT_EQ(wave->GetSpawned(), 2);
    Run(*wave, Frames(0.25f));
    EXPECT_EQ(wave->GetSpawned(), 3);

    CEnemy* first = wave->GetEnemy(0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getParent(), board);
    EXPECT_EQ(first->getZOrder(), 2);
    EXPECT_EQ(first->GetIndex(), 0);
    EXPECT_EQ(wave->GetEnemy(2)->GetIndex(), 2);
}

TEST_F(WaveTest, SpawnsAtMostOneEnemyAFrameWithoutDrift) {
    auto wave = MakeWave({Group(4, 0)});
    Run(*wave, 1);
    EXPECT_EQ(wave->GetSpawned(), 1);
    Run(*wave, 3);
    EXPECT_EQ(wave->GetSpawned(), 4);
}

TEST_F(WaveTest, DoubleGameSpeedSpawnsTwiceAsFast) {
    CGData::Instance().SetAccRate(2);
    auto wave = MakeWave({Group(3, 1)});
    Run(*wave, Frames(0.5f));
    EXPECT_EQ(wave->GetSpawned(), 0);
    Run(*wave, 1);
    EXPECT_EQ(wave->GetSpawned(), 1);
    Run(*wave, Frames(0.5f));
    EXPECT_EQ(wave->GetSpawned(), 2);
    // The enemies walk at the game speed too.
    EXPECT_FLOAT_EQ(wave->GetEnemy(0)->GetSpeed() * 2, 2);
}

TEST_F(WaveTest, AGroupOfNoEnemiesGivesItsTurnToTheNext) {
    GroupInfo none = Group(0, 5);
    none.name = "none";
    GroupInfo last = Group(1, 0.25f);
    last.boss = true;
    auto wave = MakeWave({Group(1, 0.25f), none, last});
    Run(*wave, Frames(0.25f) + 1);
    Run(*wave, Frames(0.25f) + 1);
    ASSERT_EQ(wave->GetSpawned(), 2);
    EXPECT_FLOAT_EQ(wave->GetEnemy(1)->getScale(), 1.0f);  // the boss of the last group
}

TEST_F(WaveTest, ANegativeCountSpawnsNothing) {
    auto wave = MakeWave({Group(-4, 1), Group(1, 1)});
    EXPECT_EQ(wave->GetTotal(), 1u);
    EXPECT_EQ(wave->GetGroupInfos()[1].first, 0);
}

// Three steps take 1.5 s; the enemy then counts as arrived and costs a life.
TEST_F(WaveTest, AnArrivalCostsALifeAndEndsTheWave) {
    auto wave = MakeWave({Group(1, 0)});
    Run(*wave, 1);
    CEnemy* enemy = wave->GetEnemy(0);
    ASSERT_NE(enemy, nullptr);
    enemy->retain();
    Run(*wave, Frames(1.5f));
    EXPECT_EQ(CGData::Instance().GetLife(), 19);
    EXPECT_EQ(wave->GetArriveCount(), 1);
    EXPECT_TRUE(wave->IsEnd());
    EXPECT_EQ(wave->GetEnemy(0), nullptr);
    EXPECT_EQ(enemy->getParent(), nullptr);
    enemy->release();
}

TEST_F(WaveTest, AnEnemyWithoutRoadArrivesAtItsFirstUpdate) {
    CGData::Instance().GetEntries() = {{{0, 0}, {3, 0}, false}};
    auto wave = MakeWave({Group(1, 0)});
    Run(*wave, 1);
    EXPECT_EQ(CGData::Instance().GetLife(), 19);
    EXPECT_TRUE(wave->IsEnd());
}

TEST_F(WaveTest, TheDeadAreRemovedWithoutCostingALife) {
    auto wave = MakeWave({Group(2, 0)});
    Run(*wave, 2);
    Item kill;
    kill.physical = Unit(1000, 0);
    wave->GetEnemy(0)->Hurt(kill);
    Run(*wave, 1);
    EXPECT_EQ(wave->GetEnemy(0), nullptr);
    EXPECT_NE(wave->GetEnemy(1), nullptr);
    EXPECT_EQ(wave->GetRemaining(), 1);
    EXPECT_EQ(CGData::Instance().GetLife(), 20);
    EXPECT_EQ(wave->GetArriveCount(), 0);
}

// Killed in the frame it walks off the road: no life is lost.
TEST_F(WaveTest, AnEnemyThatDiesAsItArrivesCostsNoLife) {
    auto wave = MakeWave({Group(1, 0)});
    Run(*wave, 1);
    CEnemy* enemy = wave->GetEnemy(0);
    step(Frames(1.5f));
    ASSERT_FALSE(enemy->IsInMap());
    Item kill;
    kill.physical = Unit(1000, 0);
    enemy->Hurt(kill);
    wave->tick(kFrame);
    EXPECT_EQ(CGData::Instance().GetLife(), 20);
    EXPECT_TRUE(wave->IsEnd());
}

// The hub tells its observers at once; the battle may end in there while the wave goes on
// with the rest of its slots.
TEST_F(WaveTest, LosingTheLastLifeInsideTheUpdateGoesOnWithTheOtherSlots) {
    struct LifeWatch : CGDataCallBack {
        void OnLifeChanged(int lives) override {
            seen.push_back(lives);
            remaining.push_back(wave->GetRemaining());
        }
        CWave* wave = nullptr;
        std::vector<int> seen;
        std::vector<int> remaining;
    } watch;
    CGData& hub = CGData::Instance();
    hub.SetLife(1);
    // A walks 3 steps from frame 2; B, spawned 0.5 s later, 2 steps: both arrive in frame 97.
    hub.GetEntries() = {{{0, 1}, {3, 1}, false}, {{1, 1}, {3, 1}, false}};
    auto wave = MakeWave({Group(1, 0, 1), Group(1, 0.5f, 2)});
    watch.wave = wave.get();
    hub.Join(&watch);
    Run(*wave, 96);
    EXPECT_EQ(wave->GetRemaining(), 2);
    Run(*wave, 1);
    hub.Leave(&watch);
    EXPECT_EQ(watch.seen, std::vector<int>{0});
    EXPECT_EQ(watch.remaining, std::vector<int>{2});
    EXPECT_EQ(wave->GetArriveCount(), 2);
    EXPECT_TRUE(wave->IsEnd());
}

TEST_F(WaveTest, PauseHoldsEveryEnemyAndSetAccPassesTheSpeed) {
    auto wave = MakeWave({Group(2, 0)});
    Run(*wave, 2);
    CEnemy* enemy = wave->GetEnemy(0);
    const engine::Point before = enemy->getPosition();
    wave->Pause();
    step(10);
    EXPECT_EQ(enemy->getPosition(), before);
    wave->Resume();
    step();
    EXPECT_NE(enemy->getPosition(), before);

    wave->SetAcc(2);
    const float x = enemy->getPosition().x;
    step();
    EXPECT_FLOAT_EQ(enemy->getPosition().x - x, 2 * 160 * kFrame);
}

struct EntryCase {
    std::vector<bool> flyOnly;  // the entries' flags
    int fixed;                  // the group's entry, 0 for automatic
    bool flies;
    std::vector<int> expected;  // 1-based entries of the first enemies
};

class GroupEntry : public BattleTest, public testing::WithParamInterface<EntryCase> {};

TEST_P(GroupEntry, RotatesThroughTheEntries) {
    std::vector<Globaldef::Entry>& entries = CGData::Instance().GetEntries();
    for (std::size_t i = 0; i < GetParam().flyOnly.size(); ++i) {
        entries.push_back({{int(i), 0}, {int(i), 9}, GetParam().flyOnly[i]});
    }
    GroupInfo group = Group(1, 0, GetParam().fixed);
    std::vector<int> taken;
    for (std::size_t i = 0; i < GetParam().expected.size(); ++i) {
        taken.push_back(group.GetEntry(GetParam().flies).from.x + 1);
    }
    EXPECT_EQ(taken, GetParam().expected);
    if (GetParam().fixed != 0) {
        EXPECT_EQ(group.rotation, 0u);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, GroupEntry,
    testing::Values(EntryCase{{true, false, false}, 0, false, {2, 3, 2, 3, 2}},
                    EntryCase{{true, false, false}, 0, true, {1, 2, 3, 1, 2}},
                    EntryCase{{false, false}, 2, false, {2, 2, 2}},
                    EntryCase{{false, true}, 2, false, {2, 2}},      // a fixed entry is kept
                    EntryCase{{true, true}, 0, false, {1, 2, 1}}));  // nothing open: in turn

TEST_F(BattleTest, WithoutEntriesAGroupGetsNoRoad) {
    CGData::Instance().GetEntries().clear();
    GroupInfo group = Group(1, 0);
    const Globaldef::Entry entry = group.GetEntry(false);
    EXPECT_EQ(entry.from, entry.to);
    group.entry = 3;
    EXPECT_EQ(group.GetEntry(true).from, entry.from);
}

TEST_F(WaveTest, EachGroupRotatesOnItsOwnInEveryWave) {
    CGData::Instance().GetEntries() = {{{0, 1}, {3, 1}, false}, {{3, 1}, {0, 1}, false}};
    auto wave = MakeWave({Group(2, 0), Group(1, 0)});
    Run(*wave, 3);
    EXPECT_EQ(wave->GetEnemy(0)->GetEntry().from, (Globaldef::Point{0, 1}));
    EXPECT_EQ(wave->GetEnemy(1)->GetEntry().from, (Globaldef::Point{3, 1}));
    EXPECT_EQ(wave->GetEnemy(2)->GetEntry().from, (Globaldef::Point{0, 1}));
}

}  // namespace
