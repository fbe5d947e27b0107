/*
 * Checks how SingleTouch narrows reports about many pointers down to one followed touch and passes
 * it to the view's receiver. Begin starts following a pointer, Move updates it, and End or Cancel
 * with its id lets it go. Positions arrive in surface pixels and are delivered in design units,
 * using the view's viewport origin and factors. A recorder writes the events as text, so a test
 * can tell an event with no touches from no event at all.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/base/AutoreleasePool.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchSet.h"
#include "engine/touch/TouchesReceiver.h"
#include "platform/GlView.h"
#include "platform/SingleTouch.h"

namespace {

// Logs each event as "kind id@x,y" per touch ("kind" alone for an empty set).
struct Recorder : engine::TouchesReceiver {
    void log(const char* kind, const engine::TouchSet& touches) {
        std::ostringstream out;
        out << kind;
        for (engine::Touch* t : touches) {
            out << ' ' << t->getId() << '@' << t->getLocationInView().x << ','
                << t->getLocationInView().y;
        }
        events.push_back(out.str());
        // An empty set keeps the earlier touch. The pointer does not own it, so it has to be read
        // before TearDown clears the pool.
        if (!touches.empty()) {
            last = *touches.begin();
        }
    }
    void touchesBegan(const engine::TouchSet& t, engine::Event*) override { log("began", t); }
    void touchesMoved(const engine::TouchSet& t, engine::Event*) override { log("moved", t); }
    void touchesEnded(const engine::TouchSet& t, engine::Event*) override { log("ended", t); }
    void touchesCancelled(const engine::TouchSet& t, engine::Event*) override {
        log("cancelled", t);
    }
    std::vector<std::string> events;
    engine::Touch* last = nullptr;
};

class SingleTouchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Frame and design area are equal, so the factors are 1 and the logged points are the ones
        // passed in.
        view.setFrameSize(960, 640);
        view.CreateView(960, 640, true);
        view.setTouchesReceiver(&recorder);
    }
    void TearDown() override { engine::AutoreleasePool::sharedPool()->clear(); }
    // All pointers of a move sit at (10, 20) and those of a cancel at (30, 40), so a logged point
    // shows which report it came from.
    void move(std::vector<int> ids) {
        std::vector<float> xs(ids.size(), 10), ys(ids.size(), 20);
        input.Move(int(ids.size()), ids.data(), xs.data(), ys.data());
    }
    void cancel(std::vector<int> ids) {
        std::vector<float> xs(ids.size(), 30), ys(ids.size(), 40);
        input.Cancel(int(ids.size()), ids.data(), xs.data(), ys.data());
    }
    GlView view;
    Recorder recorder;
    SingleTouch input{view};
};

TEST_F(SingleTouchTest, OnlyTheFirstPointerDownIsFollowed) {
    input.Begin(5, 1, 2);
    // Pointer 5 is still down, so neither the begin nor the end of 6 is delivered.
    input.Begin(6, 3, 4);
    input.End(6, 3, 4);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"began 5@1,2"});
    EXPECT_EQ(input.TrackedId(), 5);
}

struct MoveCase {
    std::vector<int> ids;
    std::vector<std::string> events;
    bool movedTo10;  // the tracked touch took the new point
};

class SingleTouchMoves : public SingleTouchTest, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(SingleTouchMoves, AMoveReportDeliversOnlyWhenEveryPointerIsTheTrackedOne) {
    input.Begin(5, 1, 2);
    recorder.events.clear();
    move(GetParam().ids);
    EXPECT_EQ(recorder.events, GetParam().events);
    input.End(5, 1, 2);
    // The end sets the point again; the previous point shows what the move did.
    EXPECT_EQ(recorder.last->getPreviousLocationInView().x, GetParam().movedTo10 ? 10 : 1);
}

// The order of the ids counts. In {5, 6} the point of 5 is stored before the stranger 6 stops the
// report; in {6, 5} the stranger comes first and 5 is never reached. An empty report has no
// stranger, so it is delivered with no touches.
INSTANTIATE_TEST_SUITE_P(
    Table, SingleTouchMoves,
    ::testing::Values(MoveCase{{5}, {"moved 5@10,20"}, true},
                      MoveCase{{5, 6}, {}, true},  // 5 is set, nothing is delivered
                      MoveCase{{6, 5}, {}, false}, MoveCase{{}, {"moved"}, false}));

TEST_F(SingleTouchTest, EndsAndCancels) {
    input.Begin(5, 1, 2);
    input.End(6, 0, 0);
    EXPECT_TRUE(input.IsTracking());
    input.End(5, 7, 8);
    EXPECT_FALSE(input.IsTracking());
    EXPECT_EQ(input.TrackedId(), -1);
    // Nothing is followed any more, so the repeated end adds no event.
    input.End(5, 7, 8);
    input.Begin(5, 1, 2);
    // A cancel without the followed pointer still sends "cancelled" with no touches, and 5 stays
    // followed.
    cancel({6});
    EXPECT_TRUE(input.IsTracking());
    // Unlike a move, a cancel passes over the stranger 6 and still finds 5.
    cancel({6, 5});
    EXPECT_FALSE(input.IsTracking());
    input.Begin(6, 1, 2);  // a new touch after the end
    EXPECT_EQ(recorder.events,
              (std::vector<std::string>{"began 5@1,2", "ended 5@7,8", "began 5@1,2", "cancelled",
                                        "cancelled 5@30,40", "began 6@1,2"}));
}

TEST_F(SingleTouchTest, NullArraysMakeAnEmptyReport) {
    input.Begin(5, 1, 2);
    // The count of 3 is disregarded when the arrays are null; the report acts like one with no
    // pointers and tracking goes on.
    input.Move(3, nullptr, nullptr, nullptr);
    input.Cancel(2, nullptr, nullptr, nullptr);
    EXPECT_TRUE(input.IsTracking());
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"began 5@1,2", "moved", "cancelled"}));
}

TEST_F(SingleTouchTest, PositionsGoThroughTheViewportAndBothFactors) {
    GlView narrow;
    narrow.setFrameSize(768, 480);
    narrow.CreateView(960, 640, true);  // factors 0.8 and 0.75
    narrow.setTouchesReceiver(&recorder);
    SingleTouch touch(narrow);
    // Each axis is divided by its own factor: 400 / 0.8 = 500 and 300 / 0.75 = 400.
    touch.Begin(1, 400, 300);
    EXPECT_EQ(recorder.events, std::vector<std::string>{"began 1@500,400"});
    // A touch that has just begun has no earlier point and answers (0, 0).
    EXPECT_EQ(recorder.last->getPreviousLocationInView(), engine::Point(0, 0));

    GlView boxed;
    boxed.setFrameSize(855, 480);
    boxed.CreateView(960, 640, false);  // factor 0.75, origin (67.5, 0)
    boxed.setTouchesReceiver(&recorder);
    SingleTouch other(boxed);
    // The origin is taken off before dividing: (67.5 - 67.5) / 0.75 = 0 and 480 / 0.75 = 640.
    // Dividing first would give x = 90 - 67.5 = 22.5.
    other.Begin(2, 67.5f, 480);
    EXPECT_EQ(recorder.events.back(), "began 2@0,640");
}

}  // namespace
