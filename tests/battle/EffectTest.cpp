// Effects: how long each flies or plays, when it reports its id, and how it goes.
#include <gtest/gtest.h>

#include <vector>

#include "BattleFixture.h"
#include "battle/EffectCallBack.h"
#include "battle/EffectMagic.h"
#include "battle/EffectMarks.h"
#include "battle/EffectShots.h"
#include "battle/RotateToTarget.h"
#include "engine/base/RefPtr.h"
#include "engine/sprite/Sprite.h"
#include "state/GData.h"
#include "ui/FrameMgr.h"

namespace {

using battletest::BattleTest;
using engine::Point;

// Notes every report with the frame it came in.
struct Listener : CEffectCallBack {
    // Reads the counter through the pointer at the moment of the call, so frame must be set before
    // an effect can end; SetUp does that.
    void OnEffectEnd(unsigned id) override { reports.push_back({id, *frame}); }

    struct Report {
        unsigned id;
        int frame;
        // The defaulted comparison lets EXPECT_EQ match whole lists of reports, id and frame
        // together.
        bool operator==(const Report&) const = default;
    };
    std::vector<Report> reports;
    // Points at the fixture's running counter rather than holding a copy, which would stay at the
    // value it had in SetUp.
    const int* frame = nullptr;
};

class EffectTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        listener.frame = &frames;
        target = engine::Sprite::create();
        board->addChild(target);
        target->setPosition(300, 100);
    }

    // The counter goes up before the step, so a report made during the first step carries frame 1,
    // not 0.
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i) {
            ++frames;
            step();
        }
    }
    // Steps until the effect has left the board; the frame it left in, or -1 after limit.
    int StepUntilGone(CEffect* effect, int limit = 400) {
        // Leaving the board may drop the last reference, and getParent() is read after that step,
        // so the effect is held for the whole loop.
        engine::RefPtr<CEffect> held(effect);
        // The limit is compared with the fixture's total count, not with the steps of this call. A
        // test that times a second effect sets frames back to 0 first.
        while (frames < limit) {
            Step();
            if (effect->getParent() == nullptr) {
                return frames;
            }
        }
        return -1;
    }
    // Comparing with a list of one catches a missing report and a doubled one as well as a wrong
    // id or frame.
    std::vector<Listener::Report> Reported(unsigned id, int frame) { return {{id, frame}}; }

    Listener listener;
    engine::Sprite* target = nullptr;
    int frames = 0;
};

struct ShotCase {
    const char* kind;
    const char* frames;
    float rate;
    int reportFrame;  // 1/64 s frames
};

class ShotTiming : public EffectTest, public testing::WithParamInterface<ShotCase> {
protected:
    // Builds the shot named by kind, from (100, 100) to the target at (300, 100), at z-order 3. A
    // kind that matches none of the four names becomes a CLight.
    CEffect* Make(const ShotCase& c) {
        const std::string kind = c.kind;
        const Point from(100, 100);
        if (kind == "arrow") {
            return CArrow::CreateInstance(board, c.frames, target, from, 3, c.rate);
        }
        if (kind == "missile") {
            return CMissile::CreateInstance(board, c.frames, target, from, 3, c.rate);
        }
        if (kind == "bezier") {
            return CBezier::CreateInstance(board, c.frames, target, from, 3, c.rate);
        }
        if (kind == "fire") {
            return CFire::CreateInstance(board, c.frames, target, from, 3, c.rate);
        }
        // CLight takes the start before the target, the other four the target before the start.
        return CLight::CreateInstance(board, c.frames, from, target, 3, c.rate);
    }
};

// Flight and impact times divided by the rate: an arrow 0.2 s; a missile 0.2 s and three
// impact frames of 0.1 s; a shell 0.4 s and its four frames; a direct shot 0.2 s and its
// frames; a beam 0.2 s over its frames, a frame more for the last.
TEST_P(ShotTiming, ReportsItsIdWhenItLands) {
    const ShotCase& c = GetParam();
    CEffect* shot = Make(c);
    // The listener is attached after creation but before the first step, in time for the report at
    // the end.
    shot->SetCallback(&listener, 7);
    EXPECT_EQ(shot->getParent(), board);
    EXPECT_EQ(shot->getZOrder(), 3);
    // The shot must leave the board in the same frame as it reports.
    EXPECT_EQ(StepUntilGone(shot), c.reportFrame);
    EXPECT_EQ(listener.reports, Reported(7, c.reportFrame));
}

// The sums keep flight and impact apart because each is rounded up by itself: a missile's 12.8 and
// 19.2 frames give 13 + 20 = 33, while 0.5 s in one piece would be 32. The beam's 16 frames are
// 0.25 s, its 8 at rate 2 are 0.125 s.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ShotTiming,
    testing::Values(ShotCase{"arrow", "arrow", 1, 13}, ShotCase{"arrow", "arrow", 2, 7},
                    ShotCase{"missile", "shell", 1, 13 + 20},
                    ShotCase{"missile", "shell", 2, 7 + 10},
                    ShotCase{"bezier", "shell", 1, 26 + 26},
                    ShotCase{"bezier", "shell", 2, 13 + 13}, ShotCase{"fire", "shell", 1, 13 + 26},
                    ShotCase{"light", "spark", 1, 13}, ShotCase{"light", "spark", 2, 7},
                    ShotCase{"light", "beam", 1, 16}, ShotCase{"light", "beam", 2, 8}));

TEST_F(EffectTest, AnArrowFliesToWhereTheTargetStoodTurnedTowardsIt) {
    CArrow* arrow = CArrow::CreateInstance(board, "arrow", target, Point(100, 100), 3, 1);
    // Moving the target after the shot is made separates the two things under test: the end point
    // is fixed at creation, the rotation is taken anew from the target's present place.
    target->setPosition(300, 300);
    Step();
    // Turned to where the target is now.
    EXPECT_FLOAT_EQ(arrow->getRotation(),
                    RotateToTarget::getAngle(arrow->getPosition(), target->getPosition()));
    // Once the arrow has moved right, the target is less than 200 units across but still 200 up,
    // so the angle is steeper than 45 degrees; upwards is negative.
    EXPECT_LT(arrow->getRotation(), -45);
    Step(11);
    // Twelve of 12.8 frames are 15/16 of the way, about x = 287.5, hence the wide tolerance.
    EXPECT_NEAR(arrow->getPosition().x, 300, 20);
    EXPECT_NEAR(arrow->getPosition().y, 100, 0.001);  // but flying where it stood
}

TEST_F(EffectTest, TheImpactFollowsTheTargetAndShowsItsFrames) {
    CBezier* shell = CBezier::CreateInstance(board, "shell", target, Point(100, 100), 3, 1);
    EXPECT_EQ(shell->getDisplayFrame(), CFrameMgr::Instance()->GetFrames("shell")[0]);
    // The flight of 0.4 s is 25.6 frames, so it is over in frame 26 and the impact begins at the
    // target.
    Step(26);
    EXPECT_EQ(shell->getPosition(), Point(300, 100));
    target->setPosition(320, 140);
    // Seven frames are 0.109 s, just past the first impact frame of 0.1 s, so the second picture
    // is due.
    Step(7);
    EXPECT_EQ(shell->getPosition(), Point(320, 140));
    EXPECT_EQ(shell->getDisplayFrame(), CFrameMgr::Instance()->GetFrames("shell")[1]);
}

TEST_F(EffectTest, AMissileFlightLoopsItsFramesAndItsImpactShowsTheExplosion) {
    CMissile* missile = CMissile::CreateInstance(board, "shell", target, Point(100, 100), 3, 1);
    Step(8);  // 0.125 s: the second frame of 0.1 s
    EXPECT_EQ(missile->getDisplayFrame(), CFrameMgr::Instance()->GetFrames("shell")[1]);
    // Frame 14 in all, one after the flight ended in frame 13, so the first picture of the
    // explosion shows.
    Step(6);
    EXPECT_EQ(missile->getDisplayFrame(), CFrameMgr::Instance()->GetFrames("bombeffect")[0]);
}

// The arcs as the game makes them: control points a third and two thirds of the way across,
// 40 (missile) or 80 (shell) design units up, the missile ending lower. Halfway through the
// flight the Bezier point is (P0 + 3 P1 + 3 P2 + P3) / 8.
TEST_F(EffectTest, ShotsArcAboveTheirLine) {
    // midY is the height halfway. The ends lie at y = 100, so only the lift of the control points
    // counts: the missile's 80 and 26 give 39.75, the shell's 160 twice gives 120.
    struct Arc {
        bool missile;
        float midY;
    };
    for (const Arc& arc : {Arc{true, 100 + (3 * 80 + 3 * 26) / 8.0f},
                           Arc{false, 100 + (3 * 160 + 3 * 160) / 8.0f}}) {
        // The rates 0.4 and 0.8 stretch flights of 0.2 s and 0.4 s to 0.5 s each, so the same 16
        // steps reach the middle of both.
        CEffect* shot =
            arc.missile ? static_cast<CEffect*>(CMissile::CreateInstance(board, "shell", target,
                                                                         Point(100, 100), 3, 0.4f))
                        : CBezier::CreateInstance(board, "shell", target, Point(100, 100), 3, 0.8f);
        engine::RefPtr<CEffect> held(shot);
        Step(16);  // half of a 0.5 s flight
        EXPECT_NEAR(shot->getPosition().y, arc.midY, 2) << arc.missile;
        EXPECT_NEAR(shot->getPosition().x, 100 + (3 * 66 + 3 * 133 + 200) / 8.0f, 2);
        // Clears the shot away in mid-flight, so that the next pass starts with its own shot
        // alone.
        shot->Stop(false, false);
    }
}

TEST_F(EffectTest, AShotKeepsTheRateItWasMadeWith) {
    CArrow* arrow = CArrow::CreateInstance(board, "arrow", target, Point(100, 100), 3, 1);
    arrow->SetCallback(&listener, 1);
    // Doubling the game speed now would bring the landing forward to frame 7 if the arrow read it
    // in flight; it still lands in frame 13.
    CGData::Instance().SetAccRate(2);
    EXPECT_EQ(StepUntilGone(arrow), 13);
}

TEST_F(EffectTest, AStoppedShotGoesWithoutAReport) {
    CArrow* arrow = CArrow::CreateInstance(board, "arrow", target, Point(100, 100), 3, 1);
    arrow->SetCallback(&listener, 1);
    // Stop takes the arrow off the board, and the checks below still read it, so a reference is
    // kept.
    engine::RefPtr<CArrow> held(arrow);
    Step(3);
    arrow->Stop(false, false);
    EXPECT_TRUE(arrow->IsEnd());
    EXPECT_EQ(arrow->getParent(), nullptr);
    EXPECT_EQ(arrow->numberOfRunningActions(), 0u);
    // Goes on to frame 23, well past frame 13 where the arrow would have landed.
    Step(20);
    EXPECT_TRUE(listener.reports.empty());
    arrow->Stop(false, true);  // a second stop does nothing
    EXPECT_TRUE(listener.reports.empty());
}

TEST_F(EffectTest, AnEffectWithoutListenerEndsSilently) {
    CCriEffect* mark = CCriEffect::CreateInstance(board, "eff_critical", Point(10, 10), 3);
    EXPECT_EQ(StepUntilGone(mark), Frames(0.4f));
    CBlow* blow = CBlow::CreateInstance(board, "shell", target, Point(), 3, 2);
    EXPECT_EQ(blow->getPosition(), target->getPosition());  // follows at once
    // StepUntilGone returns the total count, so it starts again from 0 for the second effect.
    frames = 0;
    EXPECT_EQ(StepUntilGone(blow), Frames(0.2f));
}

TEST_F(EffectTest, ADropFliesUpFittedToTwentyUnits) {
    // Held because the end position is read after the drop has left the board.
    engine::RefPtr<CFlyEffect> drop =
        CFlyEffect::CreateInstance(board, "sword", Point(10, 10), Point(10, 50), 3, true);
    // The picture is 40 x 20 and each side is fitted to 40 by itself, so the width keeps scale 1
    // and the height is doubled.
    EXPECT_FLOAT_EQ(drop->getScaleX(), 40.0f / 40);  // 20 design units at scale 2
    EXPECT_FLOAT_EQ(drop->getScaleY(), 40.0f / 20);
    EXPECT_EQ(StepUntilGone(drop.get()), Frames(0.1f));  // one frame: 0.1 s
    EXPECT_EQ(drop->getPosition(), Point(10, 50));
}

struct StatusCase {
    float seconds;
    float rate;
    int endFrame;
};

class StatusTiming : public EffectTest, public testing::WithParamInterface<StatusCase> {};

// Four frames of 0.2 s repeated int(seconds / 0.8) times, at least once, at the rate.
TEST_P(StatusTiming, RepeatsItsFramesToFillItsTime) {
    CBodyEffect* freeze =
        CBodyEffect::CreateInstance(target, "eff_freeze", 3, GetParam().seconds, GetParam().rate);
    EXPECT_EQ(freeze->getParent(), target);
    EXPECT_EQ(freeze->getOpacity(), 180);
    // The effect hangs on the target, not on the board; StepUntilGone works for both, as it looks
    // for the loss of any parent.
    EXPECT_EQ(StepUntilGone(freeze, 1000), GetParam().endFrame);
}

// 3 s hold 3.75 rounds, cut to 3: 2.4 s or 153.6 frames, so 154, and 77 at rate 2. 0.5 s holds
// none, so one round of 0.8 s is played, 52 frames. 3.3 s holds 4 rounds, 205 frames.
INSTANTIATE_TEST_SUITE_P(Times, StatusTiming,
                         testing::Values(StatusCase{3, 1, 154}, StatusCase{3, 2, 77},
                                         StatusCase{0.5f, 1, 52}, StatusCase{3.3f, 1, 205}));

TEST_F(EffectTest, TheHeadEffectSitsAboveTheHost) {
    target->setDisplayFrame(CFrameMgr::Instance()->GetFrame("sword"));  // 40 x 20
    CHeadEffect* head = CHeadEffect::CreateInstance(target, "angry", 1, 1);
    EXPECT_EQ(head->getParent(), target);
    EXPECT_EQ(head->getZOrder(), 0);
    // In the host's own coordinates: the middle of its width of 40, and 25 up, above its top edge
    // at 20.
    EXPECT_EQ(head->getPosition(), Point(20, (20 + 10 + 20) / 2.0f));
    head->SetAcc(0);
    Step(100);
    EXPECT_EQ(head->getParent(), target);  // held by its rate
}

TEST_F(EffectTest, ALaserStrikesWhenItsEightFramesHavePlayed) {
    // Both game speeds must give the same 52 frames, that is 0.8 s: the laser does not follow the
    // rate.
    for (int rate : {1, 2}) {
        CGData::Instance().SetAccRate(rate);
        // Taking the sounds empties the log, so the check below sees just what this laser plays.
        TakeSounds();
        frames = 0;
        listener.reports.clear();
        CLaserEffect* laser = CLaserEffect::CreateInstance(board, Point(200, 200), 3, &listener, 4);
        EXPECT_EQ(TakeSounds(), std::vector<std::string>{"wave"});
        ASSERT_EQ(laser->getChildrenCount(), 1u);
        engine::Node* beam = laser->getChildren()[0];
        EXPECT_EQ(beam->getAnchorPoint(), Point(0.5f, 0));
        EXPECT_EQ(beam->getPosition(), Point(15, 15));
        EXPECT_EQ(StepUntilGone(laser), 52);
        EXPECT_EQ(listener.reports, Reported(4, 52));
    }
}

class BombTest : public EffectTest {
protected:
    // Drops earlier sounds before the run starts, and keeps the run in bomb so that a test can
    // read it after it has left the board.
    CBombEffect* Bomb(Point at) {
        TakeSounds();
        bomb = CBombEffect::CreateInstance(board, at, 3, &listener, 2);
        return bomb.get();
    }
    // Empties the log as it counts, so a second call counts what was played since the first.
    int CountSounds(const std::string& name) {
        int n = 0;
        for (const std::string& s : TakeSounds()) {
            n += s == name ? 1 : 0;
        }
        return n;
    }

    engine::RefPtr<CBombEffect> bomb;
};

// The jet starts half its width left of the screen and needs 2 s to leave it on the right.
TEST_F(BombTest, TheJetStrikesOnceOverTheTarget) {
    CBombEffect* run = Bomb(Point(400, 100));
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"jetpassby"});
    EXPECT_EQ(run->GetJet()->getPosition(), Point(-20, 100));
    // The jet flies from -20 to 1000, 1020 units in 2 s. The target at 400 is 420 units along,
    // which gives about 0.82 s, or frame 53.
    const float g = 2.0f * 420 / (420 + 600);
    EXPECT_FLOAT_EQ(run->GetStrikeTime(), g);
    Step(Frames(g) - 1);
    EXPECT_TRUE(listener.reports.empty());
    Step();
    EXPECT_EQ(listener.reports, Reported(2, Frames(g)));
    EXPECT_EQ(CountSounds("bomb"), 1);
    // The jet covers about 8 units a frame, so the tolerance is one frame of flight.
    EXPECT_NEAR(run->GetJet()->getPosition().x, 400, 8);

    Step(128 - frames);
    EXPECT_EQ(run->getParent(), nullptr);  // the jet left after the blast had ended
    EXPECT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(CountSounds("bomb"), 0);
}

TEST_F(BombTest, TheBlastPlaysBelowTheJetAndHides) {
    CBombEffect* run = Bomb(Point(400, 100));
    Step(Frames(run->GetStrikeTime()));
    ASSERT_EQ(run->getChildrenCount(), 2u);
    engine::Node* blast = run->getChildren()[0];
    EXPECT_EQ(blast->getZOrder(), 0);
    EXPECT_EQ(blast->getPosition(), Point(400, 100));
    EXPECT_EQ(blast->getOpacity(), 224);
    // 32 frames are the blast's 0.5 s. It is hidden rather than waited for, as the run goes on
    // until the jet has left.
    Step(32);
    EXPECT_FALSE(blast->isVisible());
}

// A target outside the jet's pass, with the strike time in seconds and the frames of the strike
// and of the end, both counted from the start.
struct StrikeCase {
    float x;
    float strike;
    int strikeFrame;
    int goneFrame;
};

class BombStrike : public BombTest, public testing::WithParamInterface<StrikeCase> {};

// Left of the jet's start the strike comes at once; past its end just before it leaves. The
// effect goes with the later of the jet's exit and the blast's 0.5 s.
TEST_P(BombStrike, IsClampedToThePass) {
    CBombEffect* run = Bomb(Point(GetParam().x, 100));
    EXPECT_FLOAT_EQ(run->GetStrikeTime(), GetParam().strike);
    Step(GetParam().strikeFrame);
    EXPECT_EQ(listener.reports.size(), 1u);
    EXPECT_EQ(StepUntilGone(run), GetParam().goneFrame);
    EXPECT_EQ(listener.reports, Reported(2, GetParam().strikeFrame));
}

// Unclamped, -100 would give about -0.16 s and 1100 about 2.2 s. Held to 0.01 s and 1.99 s they
// strike in frames 1 and 128. The first blast is over long before the jet leaves at 128; the
// second ends at 128 + 32 = 160.
INSTANTIATE_TEST_SUITE_P(Targets, BombStrike,
                         testing::Values(StrikeCase{-100, 0.01f, 1, 128},
                                         StrikeCase{1100, 1.99f, 128, 160}));

TEST_F(BombTest, TheRunTakesTwoSecondsWhateverTheGameSpeed) {
    CGData::Instance().SetAccRate(2);
    EXPECT_EQ(StepUntilGone(Bomb(Point(400, 100))), 128);
}

TEST_F(EffectTest, AMagicFlashReportsAfterHalfASecond) {
    CMagicEffect* flash = CMagicEffect::CreateInstance(board, "flash", Point(), 3, &listener, 9);
    EXPECT_EQ(flash->getOpacity(), 225);
    EXPECT_EQ(StepUntilGone(flash), 32);
    EXPECT_EQ(listener.reports, Reported(9, 32));
}

TEST_F(EffectTest, AnEffectOverNoFramesEndsAtItsFirstStep) {
    CMagicEffect* flash = CMagicEffect::CreateInstance(board, "nothing", Point(), 3, &listener, 9);
    EXPECT_EQ(flash->getDisplayFrame(), nullptr);
    // Even with nothing to play the effect outlives its creation by one step, so the caller gets
    // an object it can still use.
    EXPECT_EQ(StepUntilGone(flash), 1);
    CBodyEffect* body = CBodyEffect::CreateInstance(target, "nothing", 3, 5, 1);
    frames = 0;
    EXPECT_EQ(StepUntilGone(body), 1);
}

TEST_F(EffectTest, DestroyingAnEffectWithItsBoardReportsNothing) {
    CLaserEffect::CreateInstance(board, Point(), 3, &listener, 1);
    CArrow::CreateInstance(board, "arrow", target, Point(), 3, 1)->SetCallback(&listener, 2);
    Step(3);
    // Frame 3 comes before either effect could end, at 13 or 52. The target goes with the board,
    // so afterwards just the listener is read.
    scene->removeChild(board, true);
    Step(100);
    EXPECT_TRUE(listener.reports.empty());
}

}  // namespace
