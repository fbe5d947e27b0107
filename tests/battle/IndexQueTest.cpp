/*
 * Checks that the queue hands out the smallest free id, reuses ids that were taken out, and leaves
 * itself and the caller's value alone when an id is not there.
 */
#include "battle/IndexQue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct PushCase {
    std::vector<unsigned> held;
    unsigned expected;
};

class IndexQuePush : public testing::TestWithParam<PushCase> {};

TEST_P(IndexQuePush, TakesTheSmallestFreeId) {
    IndexQue<std::string> que;
    // Written straight into the map, which allows gaps that pushing alone would not leave, such as
    // {0, 2}, where the next id is 1.
    for (unsigned id : GetParam().held) {
        que.m_que[id] = "held";
    }
    EXPECT_EQ(que.Push("new"), GetParam().expected);
    EXPECT_EQ(que.m_que.at(GetParam().expected), "new");
    EXPECT_EQ(que.m_que.size(), GetParam().held.size() + 1);
}

INSTANTIATE_TEST_SUITE_P(Gaps, IndexQuePush,
                         testing::Values(PushCase{{}, 0}, PushCase{{0, 1, 2}, 3},
                                         PushCase{{0, 2}, 1}, PushCase{{1, 2}, 0},
                                         PushCase{{0, 1, 3, 4}, 2}, PushCase{{5}, 0}));

TEST(IndexQue, IdsAreReusedOnceTakenOut) {
    IndexQue<int> que;
    EXPECT_EQ(que.Push(10), 0u);
    EXPECT_EQ(que.Push(11), 1u);
    int value = 0;
    ASSERT_TRUE(que.Take(0, value));
    EXPECT_EQ(value, 10);
    // Id 0 is free again and goes out before 2, although 1 is still held.
    EXPECT_EQ(que.Push(12), 0u);
    EXPECT_EQ(que.Push(13), 2u);
}

TEST(IndexQue, TakingAnIdThatIsNotQueuedChangesNothing) {
    IndexQue<int> que;
    que.Push(10);
    int value = -1;
    EXPECT_FALSE(que.Take(4, value));
    EXPECT_EQ(value, -1);
    EXPECT_EQ(que.m_que.size(), 1u);
}

}  // namespace
