/*
 * Plays lists of sprite frames on a test node and checks which frame it shows after a number of
 * 1/64 s steps. Animate hands each frame to the node through the FrameDisplay interface; Shower
 * implements that interface, keeps the frame and counts the calls. The fixture makes four frames
 * and a separate original, and shownIndex() turns the frame on display back into its place in the
 * list.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"
#include "engine/sprite/FrameDisplay.h"
#include "engine/sprite/SpriteFrame.h"
#include "support/EngineFixture.h"
#include "tests/engine/ActionProbe.h"

namespace {

using engine::Animate;
using engine::Animation;
using engine::SpriteFrame;

// A node that shows sprite frames, counting how often its frame is set.
struct Shower : engine::Node, engine::FrameDisplay {
    // Hands out an autoreleased node, so it has to be added to a parent before the pool is next
    // drained.
    static Shower* make() { return engine::autoreleased(new Shower); }
    void setDisplayFrame(SpriteFrame* frame) override {
        shown = frame;
        ++sets;
    }
    SpriteFrame* getDisplayFrame() const override { return shown.get(); }
    engine::RefPtr<SpriteFrame> shown;
    // Includes the call that the fixture's SetUp makes for the original frame.
    int sets = 0;
};

class AnimateTest : public enginetest::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        shower = Shower::make();
        runScene()->addChild(shower);
        for (int i = 0; i < 4; ++i) {
            // No texture is needed: the tests compare frames by pointer and draw nothing.
            frames.push_back(SpriteFrame::create(nullptr, {float(i * 10), 0, 10, 10}));
            held.push_back(frames.back());
        }
        original = SpriteFrame::create(nullptr, {0, 0, 1, 1});
        shower->setDisplayFrame(original);
    }
    // Gives -1 while the node shows something that is not in the list, such as the original frame.
    int shownIndex() const {
        for (std::size_t i = 0; i < frames.size(); ++i) {
            if (shower->shown.get() == frames[i]) {
                return int(i);
            }
        }
        return -1;
    }
    Shower* shower = nullptr;
    std::vector<SpriteFrame*> frames;
    std::vector<engine::RefPtr<SpriteFrame>> held;  // the frames outlive each animation
    SpriteFrame* original = nullptr;
};

TEST_F(AnimateTest, ShowsEachFrameForItsDelay) {
    // 4 frames of 0.125 s: frame i while the time lies in [i/8, (i+1)/8).
    shower->runAction(Animate::create(Animation::create(frames, 0.125f)));
    std::vector<int> seen;
    for (int f = 0; f < 32; ++f) {
        step();
        // seen[f] is the state after f + 1 steps, hence 7/64 s at index 6.
        seen.push_back(shownIndex());
    }
    EXPECT_EQ(seen[0], 0);
    EXPECT_EQ(seen[6], 0);           // 7/64 s
    EXPECT_EQ(seen[7], 1);           // 8/64 s
    EXPECT_EQ(seen[23], 3);          // 24/64 s
    EXPECT_EQ(seen[31], 3);          // the end keeps the last frame
    EXPECT_EQ(shower->sets, 1 + 4);  // set only when the frame changes
}

// With true, the end brings back the frame shown when the action started; with false, the last
// frame of the list stays.
TEST_F(AnimateTest, RestoresTheOriginalFrameWhenAskedTo) {
    shower->runAction(Animate::create(Animation::create(frames, 0.125f), true));
    step(32);
    EXPECT_EQ(shower->shown.get(), original);
    shower->runAction(Animate::create(Animation::create(frames, 0.125f), false));
    step(32);
    EXPECT_EQ(shownIndex(), 3);
}

TEST_F(AnimateTest, NoFramesTakeNoTimeAndChangeNothing) {
    int stops = 0;
    // The delay of 0.1 s counts for nothing without frames: the sequence passes the animation and
    // stops the probe within the first step.
    shower->runAction(engine::Sequence::create(Animate::create(Animation::create({}, 0.1f)),
                                               enginetest::StopProbe::create([&] { ++stops; })));
    step();
    EXPECT_EQ(stops, 1);
    EXPECT_EQ(shower->shown.get(), original);
}

TEST_F(AnimateTest, RepeatedForeverItLoopsOverTheFrames) {
    shower->runAction(
        engine::RepeatForever::create(Animate::create(Animation::create(frames, 0.125f))));
    // One loop is 4 * 0.125 s = 32 steps; the 8 more reach 0.125 s of the second loop, where frame
    // 1 begins.
    step(32 + 8);
    EXPECT_EQ(shownIndex(), 1);
}

TEST_F(AnimateTest, ReplacedFramesTakeOverFromTheNextStep) {
    // The enemies' walk: the direction's frames replace the list while it loops.
    Animation* walk = Animation::create({frames[0], frames[1]}, 0.125f);
    shower->runAction(engine::RepeatForever::create(Animate::create(walk)));
    step(9);
    EXPECT_EQ(shownIndex(), 1);
    // Done in mid-loop, at 9/64 s. At the next step the position is 10/16 of the loop, and 0.625 *
    // 3 = 1.875 picks index 1 of the new list, which is frames[3]. The old list would have given
    // frames[1].
    walk->setFrames({frames[2], frames[3], frames[1]});
    step();
    EXPECT_EQ(shownIndex(), 3);  // 10/64 s of 0.25 s, over three frames
    EXPECT_EQ(walk->getFrames().size(), 3u);
}

TEST_F(AnimateTest, OnANodeThatShowsNoFramesItOnlyTakesItsTime) {
    // A plain Node does not implement FrameDisplay, so the action has nowhere to put its frames,
    // but it must still last its 32 steps.
    engine::Node* plain = engine::Node::create();
    shower->addChild(plain);
    auto* animate = Animate::create(Animation::create(frames, 0.125f));
    plain->runAction(animate);
    step(31);
    EXPECT_EQ(plain->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(plain->numberOfRunningActions(), 0u);
}

}  // namespace
