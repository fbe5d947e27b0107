// The wave factory of the battle definition: the file's waves in order, and endless waves.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/Wave.h"
#include "content/BattleData.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "state/GData.h"
#include "support/ContentFixture.h"

namespace {

// Read in both modes: as four waves in order, and as the pool for endless ones. The single flying
// wave, the empty one and the one with a begin of 2 each serve a check below.
constexpr const char* kBattle = R"(init {
money=100, life=20, difficult=2, flyinterval=3, incdifficult=0.5
}
entry {
from=0|1, to=3|1
}
wave1 {
name=grunt, count=2, interval=1, money=5, cost=0.1
name=grunt, count=3, interval=0.5, money=1, cost=0.2
}
wave2 {
}
wave3 {
name=plane, count=1, interval=1, fly=true, money=10, cost=0.3
}
wave4 {
name=late, count=1, interval=1, begin=2, cost=0.1
}
)";

class WaveFactoryTest : public testsupport::ContentTest {
protected:
    void SetUp() override {
        AddRecords("battle1-1.txt", kBattle);
        // With a single walking wave in the pool, every endless wave must be made from it, which
        // keeps the hit points predictable.
        AddRecords("walkers.txt",
                   "init {\nmoney=100, difficult=2, incdifficult=0.5\n}\n"
                   "wave1 {\nname=grunt, count=2, money=5, cost=0.1\n}\n");
        // Only a flyer here, so between two flights the endless mode has nothing to choose.
        AddRecords("flyers.txt",
                   "init {\nflyinterval=3\n}\nwave1 {\nname=plane, count=1, fly=true\n}\n");
        Install();
        board = engine::Node::create();
        // A fixed seed repeats the same drand48 sequence in each run, so checks over many random
        // waves don't change their outcome.
        srand48(11);
    }

    // The names of the endless waves' first groups, "" for an empty wave.
    std::vector<std::string> EndlessNames(CBattleData& battle, int waves) {
        std::vector<std::string> names;
        for (int i = 0; i < waves; ++i) {
            // The caller owns the created wave; each one is deleted before the next is made, and
            // the battle carries the endless state on.
            std::unique_ptr<CWave> wave(battle.CreateWave(board.get()));
            names.push_back(wave->GetGroupInfos().empty() ? "" : wave->GetGroupInfos()[0].name);
        }
        return names;
    }

    engine::RefPtr<engine::Node> board;
};

TEST_F(WaveFactoryTest, GivesTheWaveAtTheHubsIndexThenNothing) {
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_NORMAL);
    CWave* wave = battle.CreateWave(board.get());
    ASSERT_NE(wave, nullptr);
    ASSERT_EQ(wave->GetGroupInfos().size(), 2u);
    EXPECT_EQ(wave->GetTotal(), 5u);
    // The first group fills slots 0 and 1, so the second starts at 2 and the total is 2 + 3 = 5.
    EXPECT_EQ(wave->GetGroupInfos()[1].first, 2);
    EXPECT_EQ(battle.GetWaves()[0][1].first, 0);  // the table keeps its own groups
    CBattleData::DeleteWave(wave);
    EXPECT_EQ(wave, nullptr);
    // DeleteWave has set the pointer to null, and calling it again with null must do no harm.
    CBattleData::DeleteWave(wave);

    CGData::Instance().SetWave(1);
    wave = battle.CreateWave(board.get());
    ASSERT_NE(wave, nullptr);
    EXPECT_TRUE(wave->IsEnd());  // an empty wave of the file
    CBattleData::DeleteWave(wave);

    // The file has four waves, at indexes 0 to 3, so 4 is the first one past the end.
    CGData::Instance().SetWave(4);
    EXPECT_EQ(battle.CreateWave(board.get()), nullptr);
}

// Hit points: the money so far x cost x difficulty x multiplier; then the money grows by the
// group's kill money and the multiplier by the increment.
TEST_F(WaveFactoryTest, EndlessHitPointsGrowWithTheMoneyAndTheWavesMade) {
    CBattleData battle("walkers.txt", Globaldef::BATTLEMODE_ENDLESS);
    std::vector<int> hp;
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<CWave> wave(battle.CreateWave(board.get()));
        ASSERT_EQ(wave->GetGroupInfos().size(), 1u);
        hp.push_back(wave->GetGroupInfos()[0].enemy.hp);
    }
    // With difficulty 2 and cost 0.1: 100 x 0.1 x 2 x 1 = 20, then 110 x 0.1 x 2 x 1.5 = 33, then
    // 120 x 0.1 x 2 x 2 = 48. Each wave adds 2 enemies x 5 money and 0.5 to the multiplier.
    EXPECT_EQ(hp, (std::vector<int>{20, 33, 48}));
    EXPECT_EQ(battle.GetEndless().money, 130);
    EXPECT_FLOAT_EQ(battle.GetEndless().multiplier, 2.5f);
    EXPECT_EQ(battle.GetEndless().made, 3);
}

TEST_F(WaveFactoryTest, EndlessWavesKeepTheirBeginAndTheFlyInterval) {
    CBattleData battle("battle1-1.txt", Globaldef::BATTLEMODE_ENDLESS);
    const std::vector<std::string> names = EndlessNames(battle, 60);
    EXPECT_NE(names[0], "late");
    EXPECT_NE(names[1], "late");
    // The count starts at 1, as after a flight, so the first plane needs two other waves before
    // it, and so does each later one.
    int sinceFly = 1;
    int flyers = 0;
    int late = 0;
    for (const std::string& name : names) {
        if (name == "plane") {
            EXPECT_GE(sinceFly, 3);
            sinceFly = 1;
            ++flyers;
        } else {
            ++sinceFly;
        }
        late += name == "late" ? 1 : 0;
    }
    // Without these two the checks above would also pass if no plane or late wave ever came.
    EXPECT_GT(flyers, 0);
    EXPECT_GT(late, 0);
}

TEST_F(WaveFactoryTest, WithNoWaveAllowedTheEndlessWaveIsEmpty) {
    CBattleData battle("flyers.txt", Globaldef::BATTLEMODE_ENDLESS);
    // The interval of 3 lets the flyer in at each third wave. In between an empty wave is
    // returned, not null, since EndlessNames reads its groups.
    EXPECT_EQ(EndlessNames(battle, 6),
              (std::vector<std::string>{"", "", "plane", "", "", "plane"}));
}

}  // namespace
