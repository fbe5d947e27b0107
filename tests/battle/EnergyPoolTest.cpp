/*
 * Drives the shared energy pool through start, refill, spending, pause and stop, and compares the
 * energy it holds with the whole numbers it announces to the CGData hub. Time passes only as the
 * tests step frames, 64 to a second, which fires the pool's timer. Skill levels are written into
 * the saved game data before Start, whose maximum and refill depend on them. Pool, hub and saved
 * data are shared by the whole process, so the fixture puts them back between tests.
 */
#include "battle/EnergyPool.h"

#include <gtest/gtest.h>

#include <vector>

#include "SoliderFixture.h"
#include "foundation/Ini.h"
#include "state/GData.h"
#include "state/GStorageData.h"

namespace {

// Every energy value the hub announced.
struct EnergyWatch : CGDataCallBack {
    // Recording begins here, so a watch made after Start misses the start's own announcement.
    // Leaving in the destructor keeps the hub from holding a pointer to a dead local.
    EnergyWatch() { CGData::Instance().Join(this); }
    ~EnergyWatch() override { CGData::Instance().Leave(this); }
    void OnEnergyChanged(int energy) override { told.push_back(energy); }
    std::vector<int> told;
};

class EnergyPoolTest : public towertest::SoliderFixture {
protected:
    void SetUp() override {
        SoliderFixture::SetUp();
        // Stop leaves the hub's last energy standing, so without this a test would begin with the
        // previous test's number.
        CGData::Instance().SetEnergy(0);
        pool = &CEnergyPool::Instance();  // reads the package's "energy.txt" on first use
    }
    void TearDown() override {
        // The pool outlives the test, and so would its timer if it were not stopped here.
        pool->Stop();
        SoliderFixture::TearDown();
    }

    // The level is stored as one byte, so values such as 255 can be saved too. The base SetUp
    // resets the saved data, which limits a learned level to its own test.
    static void Learn(Globaldef::SKILL_TYPE skill, int level) {
        CGStorageData::Instance().gameData.skills[skill] = static_cast<std::uint8_t>(level);
    }
    // Whole seconds of frames.
    void Seconds(int n) { step(64 * n); }

    CEnergyPool* pool = nullptr;
};

TEST(EnergyPoolFileTest, ReadsTheFirstRecordOfEnergyAndFallsBackWithoutOne) {
    struct Case {
        const char* text;
        int max;
        int init;
        int drain;
    };
    // The first record wins over later ones. A section without a record, a section of another name
    // and an empty text fall back to 300, 100 and 1.
    const Case cases[] = {
        {"energy {\nmax=500, init=40, drain=3\n}\n", 500, 40, 3},
        {"energy {\nmax=500, init=40, drain=3\nmax=9, init=9, drain=9\n}\n", 500, 40, 3},
        {"energy {\nmax=500\n}\n", 500, 0, 0},  // a key the record lacks reads 0
        {"energy {\n}\n", 300, 100, 1},
        {"other {\nmax=500, init=40, drain=3\n}\n", 300, 100, 1},
        {"", 300, 100, 1},
    };
    for (const Case& c : cases) {
        CIni ini = CIni::FromText(c.text);
        const CEnergyPool pool(ini);
        EXPECT_EQ(pool.GetFileMax(), c.max) << c.text;
        EXPECT_EQ(pool.GetFileInit(), c.init) << c.text;
        EXPECT_EQ(pool.GetFileGain(), c.drain) << c.text;
        // Reading the file does not fill the pool: it stays paused and empty until Start.
        EXPECT_TRUE(pool.IsPaused());
        EXPECT_EQ(pool.GetEnergy(), 0);
    }
}

TEST_F(EnergyPoolTest, StartsWithAThirdOfTheMaximumAndTellsTheHub) {
    EnergyWatch watch;
    pool->Start();
    EXPECT_EQ(pool->GetMaxEnergy(), 300);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 100);
    EXPECT_FALSE(pool->IsPaused());
    EXPECT_EQ(watch.told, std::vector<int>{100});
    EXPECT_EQ(CTimerMgr::Instance()->TimerCount(pool), 1u);
}

TEST_F(EnergyPoolTest, TheEnergySkillRaisesTheMaximumByValueThenPercent) {
    // (300 + 60) * 1.1 = 396; taking the percent first would give 390. The starting energy grows
    // in the same proportion: 396 * 100 / 300 = 132.
    Learn(Globaldef::SKILL_ENERGY, 1);  // +60, then +10 %
    pool->Start();
    EXPECT_EQ(pool->GetMaxEnergy(), 396);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 132);
    EXPECT_EQ(CGData::Instance().GetEnergy(), 132);
}

TEST_F(EnergyPoolTest, RefillsOncePerSecondByTheGainTimesTheGameSpeed) {
    struct Case {
        int gather;  // learned level of the gather skill
        int speed;
        float gained;  // in 3 s
    };
    // With the skill the gain is (1 + 1) * 1.5 = 3 a second; at speed 2 that is 6, so three
    // refills bring 18.
    for (const Case& c : {Case{0, 1, 3}, Case{0, 2, 6}, Case{1, 1, 9}, Case{1, 2, 18}}) {
        Learn(Globaldef::SKILL_GATHER, c.gather);  // +1, then +50 %: a gain of 3
        CGData::Instance().SetAccRate(c.speed);
        pool->Start();
        // One frame short of the first second; the next step completes it, and two more seconds
        // make three refills.
        step(63);
        EXPECT_FLOAT_EQ(pool->GetEnergy(), 100) << "nothing before the first full second";
        step(1);
        Seconds(2);
        EXPECT_FLOAT_EQ(pool->GetEnergy(), 100 + c.gained) << c.gather << " " << c.speed;
        EXPECT_EQ(CGData::Instance().GetEnergy(), static_cast<int>(100 + c.gained));
        pool->Stop();
    }
}

TEST_F(EnergyPoolTest, ARefillStopsAtTheMaximumAndThenTellsNothing) {
    Learn(Globaldef::SKILL_GATHER, 1);
    pool->Start();
    // The gain is 3, so the next refill would reach 301.5 and is cut to 300. The watch joins after
    // this call and hears only of that 300.
    pool->Add(198.5f);  // 298.5 of 300
    EnergyWatch watch;
    Seconds(1);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 300);
    Seconds(3);
    pool->Add(5);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 300);
    EXPECT_EQ(watch.told, std::vector<int>{300});
}

TEST_F(EnergyPoolTest, PausedThePoolKeepsItsEnergyUntilResumed) {
    pool->Start();
    pool->Pause();
    Seconds(5);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 100);
    // The five paused seconds are not made up for: one second after resuming brings a single
    // point.
    pool->Resume();
    Seconds(1);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 101);
}

TEST_F(EnergyPoolTest, UseNeverTakesThePoolBelowZero) {
    pool->Start();
    pool->Use(60.5f);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 39.5f);
    // The hub gets whole points with the fraction dropped, 39 for 39.5, while the pool keeps the
    // half.
    EXPECT_EQ(CGData::Instance().GetEnergy(), 39);
    pool->Use(60.5f);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 0);
    EXPECT_EQ(CGData::Instance().GetEnergy(), 0);
}

TEST_F(EnergyPoolTest, StopEmptiesThePoolWithoutTellingTheHubAndEndsTheTimer) {
    pool->Start();
    EnergyWatch watch;
    pool->Stop();
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 0);
    EXPECT_TRUE(pool->IsPaused());
    EXPECT_TRUE(watch.told.empty());
    EXPECT_EQ(CGData::Instance().GetEnergy(), 100);
    EXPECT_EQ(CTimerMgr::Instance()->TimerCount(pool), 0u);
    // Stop removed the timer, so resuming alone brings no refill; it takes another Start.
    pool->Resume();
    Seconds(2);
    EXPECT_FLOAT_EQ(pool->GetEnergy(), 0);
}

TEST_F(EnergyPoolTest, OnlyALearnedLevelOfASkillCounts) {
    struct Case {
        int saved;
        bool learned;
    };
    // The saved byte counts only from 1 to the number of levels the skill has: 0 and 255 are not
    // learned levels, and 3 lies past the bomb's two.
    for (const Case c :
         {Case{0, false}, Case{255, false}, Case{1, true}, Case{2, true}, Case{3, false}}) {
        Learn(Globaldef::SKILL_BOMB, c.saved);  // two levels
        EXPECT_EQ(CEnergyPool::GetItem(Globaldef::SKILL_BOMB) != nullptr, c.learned) << c.saved;
    }
    Learn(Globaldef::SKILL_BOMB, 2);
    EXPECT_FLOAT_EQ(CEnergyPool::GetItem(Globaldef::SKILL_BOMB)->physical.value, 400);
    EXPECT_EQ(CEnergyPool::GetItem(Globaldef::SKILL_NONE), nullptr);
    EXPECT_EQ(CEnergyPool::GetItem(static_cast<Globaldef::SKILL_TYPE>(-1)), nullptr);
}

}  // namespace
