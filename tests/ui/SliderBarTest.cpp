/*
 * Checks three widgets: a progress bar that cuts its fill to a share of the width, a slider that
 * adds a movable mark, and a row made of an icon and a caption. The slider tests pass touches
 * straight to TouchBegan, TouchMoved and TouchEnded. A touch that begins on the mark drags it and
 * changes the value at once, while one that begins elsewhere on the bar counts only where it ends.
 * Value, mark and fill must agree after each of these.
 */
#include "ui/SliderBar.h"

#include <gtest/gtest.h>

#include <string>

#include "WidgetFixture.h"
#include "engine/scene/Scene.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "ui/IconWithLabel.h"
#include "ui/ImagePackage.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

namespace {

using engine::Point;

class SliderBarTest : public uitest::WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        scene = runScene();
    }
    // A slider on the scene with its centre at (300, 200): the bar, 200 x 20, spans x 200 to 400.
    CSliderBar* Slider(int minimum, int maximum) {
        // Positions of mark and fill count from the bar's lower-left corner, so a local x of 50 is
        // 250 on the scene.
        CSliderBar* slider = CSliderBar::CreateInstance(minimum, maximum);
        scene->addChild(slider);
        slider->setPosition(300, 200);
        return slider;
    }
    // The shown width of a fill (0 when there is none).
    static float FillWidth(engine::Sprite* fill) { return fill->getTextureRect().size.width; }

    engine::Scene* scene = nullptr;
};

// The fill is 180 by 16 when full. Its position is its centre, so half a fill of width 90 sits at
// x 45, which keeps the left edge at 0.
TEST_F(SliderBarTest, ProgressShowsTheLeftShareOfTheFill) {
    CProgressBar* bar = CProgressBar::CreateInstance("progressbar", 10);
    engine::Sprite* fill = bar->GetFill();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->getParent(), bar);
    EXPECT_EQ(bar->GetVal(), 0);
    EXPECT_EQ(FillWidth(fill), 0);

    const engine::Rect whole = Frame("progressbar2.png")->getRect();
    bar->SetVal(5);
    EXPECT_EQ(fill->getTextureRect(),
              engine::Rect(whole.origin.x, whole.origin.y, 90, 16));  // 180 x 5 / 10
    EXPECT_EQ(fill->getPosition(), Point(45, 8));
    // Moves the fill by hand: if setting the same value laid it out again, it would jump back to
    // (45, 8).
    fill->setPosition(1, 1);
    bar->SetVal(5);  // the value shown: nothing happens
    EXPECT_EQ(fill->getPosition(), Point(1, 1));
    bar->SetVal(10);
    EXPECT_EQ(FillWidth(fill), 180);
    bar->SetVal(0);
    EXPECT_EQ(FillWidth(fill), 0);
}

// The value is kept as given and only the width is limited: 15 of 10 fills all 180, -3 nothing. A
// maximum of 0 or less never fills, even for -2 of -4, where the plain ratio would be a half.
TEST_F(SliderBarTest, ProgressFillStaysWithinTheBar) {
    struct Case {
        int maximum, value;
        float width;
    } cases[] = {{10, 15, 180}, {10, -3, 0}, {0, 5, 0}, {-4, -2, 0}};
    for (const Case& c : cases) {
        CProgressBar* bar = CProgressBar::CreateInstance("progressbar", c.maximum);
        bar->SetVal(c.value);
        EXPECT_EQ(bar->GetVal(), c.value);
        EXPECT_EQ(FillWidth(bar->GetFill()), c.width) << c.maximum << " " << c.value;
    }
}

// 0 lies 10 steps into a range of 40, a quarter: the mark stands at 50 of 200, the fill is 45 of
// 180 and its centre is at 22.5.
TEST_F(SliderBarTest, StartsAtZeroWithTheMarkInProportion) {
    CSliderBar* slider = Slider(-10, 30);
    EXPECT_EQ(slider->GetVal(), 0);
    EXPECT_EQ(slider->GetMark()->getPosition(), Point(50, 10));  // a quarter of 200
    EXPECT_EQ(FillWidth(slider->GetFill()), 45);
    EXPECT_EQ(slider->GetFill()->getPosition(), Point(22.5f, 8));

    CSliderBar* fromZero = Slider(0, 100);
    EXPECT_EQ(fromZero->GetMark()->getPosition(), Point(0, 10));
    EXPECT_EQ(FillWidth(fromZero->GetFill()), 0);
}

TEST_F(SliderBarTest, DraggingTheMarkRoundsToTheNearestStep) {
    CSliderBar* slider = Slider(0, 100);
    engine::Touch* touch = TouchAt(205, 200);  // on the mark at the bar's left end
    ASSERT_TRUE(slider->TouchBegan(touch));
    EXPECT_TRUE(slider->IsMyTouchEvent());
    EXPECT_TRUE(slider->GetMark()->isFrameDisplayed(Frame("progressmark2.png")));
    struct Case {
        float x;
        int value;
    } cases[] = {{301, 51}, {300.9f, 50}, {650, 100}, {10, 0}, {399, 100}, {250, 25}};
    for (const Case& c : cases) {
        MoveTo(touch, c.x, 260);  // y is not looked at
        slider->TouchMoved(touch);
        EXPECT_EQ(slider->GetVal(), c.value) << c.x;
    }
    // The last move went to x 250, which is 50 from the bar's left end; 25 of 100 fills 45 of 180.
    EXPECT_EQ(slider->GetMark()->getPosition(), Point(50, 10));
    EXPECT_FLOAT_EQ(FillWidth(slider->GetFill()), 45);
    slider->TouchEnded(touch);
    EXPECT_FALSE(slider->IsMyTouchEvent());
    EXPECT_EQ(slider->GetVal(), 25);
    EXPECT_TRUE(slider->GetMark()->isFrameDisplayed(Frame("progressmark1.png")));
}

// x 350 is 150 along the 200 wide bar, three quarters of the range of 40, so the value is 30 - 10
// = 20.
TEST_F(SliderBarTest, ATapJumpsToThePlaceWhereItEnds) {
    CSliderBar* slider = Slider(-10, 30);
    engine::Touch* touch = TouchAt(350, 195);  // three quarters along, off the mark
    ASSERT_TRUE(slider->TouchBegan(touch));
    // The mark stays in its resting picture, which tells this touch from a drag.
    EXPECT_TRUE(slider->GetMark()->isFrameDisplayed(Frame("progressmark1.png")));
    MoveTo(touch, 350, 205);
    slider->TouchMoved(touch);
    EXPECT_EQ(slider->GetVal(), 0);  // a tap waits for its end
    slider->TouchEnded(touch);
    EXPECT_EQ(slider->GetVal(), 20);
    EXPECT_EQ(slider->GetMark()->getPosition(), Point(150, 10));
}

TEST_F(SliderBarTest, ATapThatLeavesTheBarChangesNothing) {
    CSliderBar* slider = Slider(0, 100);
    engine::Touch* touch = TouchAt(350, 200);
    ASSERT_TRUE(slider->TouchBegan(touch));
    // The bar ends at y 210, so the touch is above it when it is let go and the tap is dropped.
    MoveTo(touch, 350, 240);
    slider->TouchMoved(touch);
    slider->TouchEnded(touch);
    EXPECT_EQ(slider->GetVal(), 0);
}

TEST_F(SliderBarTest, TouchesOffTheBarOrOffTheScreenAreNotTaken) {
    CSliderBar* slider = Slider(0, 100);
    // One unit left of the mark's reach, one unit above the bar, and beyond the right edge of the
    // 960 wide screen.
    for (Point at : {Point(189, 200), Point(300, 211), Point(980, 200)}) {
        EXPECT_FALSE(slider->TouchBegan(TouchAt(at.x, at.y))) << at.x << "," << at.y;
        EXPECT_FALSE(slider->IsMyTouchEvent());
    }
    EXPECT_TRUE(slider->TouchBegan(TouchAt(190, 200)));  // the mark reaches past the bar
    EXPECT_TRUE(slider->GetMark()->isFrameDisplayed(Frame("progressmark2.png")));
    // Ends the first touch, so that the next one starts from rest.
    slider->TouchCancelled(TouchAt(190, 200));
    EXPECT_TRUE(slider->TouchBegan(TouchAt(400, 210)));  // the bar's corner counts
}

// Cancelling ends the drag but keeps the value reached: 100 along the bar is 50, not the 0 it
// began with.
TEST_F(SliderBarTest, CancellingADragPutsTheMarkToRest) {
    CSliderBar* slider = Slider(0, 100);
    engine::Touch* touch = TouchAt(200, 200);
    ASSERT_TRUE(slider->TouchBegan(touch));
    MoveTo(touch, 300, 200);
    slider->TouchMoved(touch);
    slider->TouchCancelled(touch);
    EXPECT_FALSE(slider->IsMyTouchEvent());
    EXPECT_EQ(slider->GetVal(), 50);
    EXPECT_TRUE(slider->GetMark()->isFrameDisplayed(Frame("progressmark1.png")));
    slider->TouchMoved(touch);  // no longer followed
    EXPECT_EQ(slider->GetVal(), 50);
}

// The maximum equals the minimum in the first round and lies below it in the second, so there is
// no range to divide by. The mark rests at the left end, and even a touch right on it is refused.
TEST_F(SliderBarTest, AnEmptyRangeShowsNoFillAndTakesNoTouch) {
    for (int maximum : {5, 2}) {
        CSliderBar* slider = Slider(5, maximum);
        EXPECT_EQ(FillWidth(slider->GetFill()), 0) << maximum;
        EXPECT_EQ(slider->GetMark()->getPosition(), Point(0, 10)) << maximum;
        EXPECT_FALSE(slider->TouchBegan(TouchAt(200, 200))) << maximum;
        // Setting a value above both maxima must not bring up a fill either.
        slider->SetVal(7);
        EXPECT_EQ(FillWidth(slider->GetFill()), 0) << maximum;
    }
}

// An atlas that hands out sprites of the sheet's frames.
struct SheetAtlas : ImagePackageInterface {
    bool AddPng(const std::string&) override { return false; }
    bool AddJpg(const std::string&) override { return false; }
    bool AddJpg(const std::string&, int) override { return false; }
    // The file ending is added here, so callers pass the bare name. A name the sheet lacks yields
    // no sprite, which the last test relies on.
    engine::Sprite* CreateSprite(const std::string& name) override {
        return engine::Sprite::createWithSpriteFrame(
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name + ".png"));
    }
};

TEST_F(SliderBarTest, IconWithCaptionAndItsBand) {
    SheetAtlas atlas;
    CIconWithLabel row(scene, atlas, "scope", "Tower Wars", "market://tw");
    ASSERT_TRUE(row.IsOk());
    engine::Sprite* icon = row.GetIcon();
    EXPECT_EQ(icon->getParent(), scene);
    EXPECT_EQ(row.GetData(), "market://tw");
    EXPECT_EQ(row.GetHeight(), 64);
    ASSERT_EQ(icon->getChildrenCount(), 1u);
    // The caption is a child of the icon, so placing the icon moves both.
    auto* caption = dynamic_cast<CLabel*>(icon->getChildren().front());
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->GetString(), "Tower Wars");
    EXPECT_EQ(caption->getPosition(), Point(64 + 10, 32));
    // Glyphs of 0.6 x 14 design units, whole units (8) before the screen scale.
    EXPECT_FLOAT_EQ(caption->getScaleX(), 16.0f / 40);
    EXPECT_FLOAT_EQ(caption->getScaleY(), 28.0f / 40);

    row.setPosition(Point(20, 100));
    // The icon is placed by its centre: 10 of margin and 32, half its width, are added to x, and
    // 32 to y.
    EXPECT_EQ(icon->getPosition(), Point(20 + 10 + 32, 100 + 32));
    // The row's band runs from y 100 up to but not including 164, its height being 64, so rows
    // stacked without a gap never share a point.
    EXPECT_TRUE(row.IsIn(Point(-500, 100)));  // the bottom border, any x
    EXPECT_TRUE(row.IsIn(Point(0, 163.9f)));
    EXPECT_FALSE(row.IsIn(Point(0, 164)));  // the top border
    EXPECT_FALSE(row.IsIn(Point(0, 99.9f)));
}

// Without an icon the row adds nothing to the scene, not even the caption, and its zero height
// means that no point tried here is inside it.
TEST_F(SliderBarTest, AnIconTheAtlasLacksMakesNothing) {
    SheetAtlas atlas;
    CIconWithLabel row(scene, atlas, "no_such_icon", "Lost", "x");
    EXPECT_FALSE(row.IsOk());
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    EXPECT_EQ(row.GetHeight(), 0);
    EXPECT_FALSE(row.IsIn(Point()));
    row.setPosition(Point(1, 1));  // nothing to place
}

}  // namespace
