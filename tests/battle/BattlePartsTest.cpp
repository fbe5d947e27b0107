// The battle screen's parts on the sample pack's pictures: the board with its overlay and its
// clamp, the tips panels, the wave popup's rows and the control buttons.
#include <gtest/gtest.h>

#include "BattleSceneFixture.h"
#include "battle/EnemyInfoNode.h"
#include "battle/Map.h"
#include "battle/TileBoard.h"
#include "battle/Tips.h"
#include "battle/Wave.h"
#include "content/MapData.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "state/GData.h"
#include "ui/Bar.h"
#include "ui/FrameMgr.h"
#include "ui/Grid.h"
#include "ui/Label.h"
#include "ui/Rect.h"

namespace battlescene {
namespace {

using engine::Point;

// SetUp runs a bare scene without a battle, to which the tests add single parts. The clamp test
// needs a whole battle and ends that scene first.
class BattlePartsTest : public BattleSceneTest {
protected:
    void SetUp() override {
        BattleSceneTest::SetUp();
        // Called for its effect alone: the manager exists before a test looks up a frame by name.
        CFrameMgr::Instance();
        scene = runScene();
    }
    // The name must already be in the shared cache, as the frame found is used directly.
    static float FrameWidth(const char* name) {
        return engine::SpriteFrameCache::sharedSpriteFrameCache()
            ->spriteFrameByName(name)
            ->getOriginalSize()
            .width;
    }
    engine::Scene* scene = nullptr;
};

// Brings a map colour into the engine's type, so that it can be compared with a rectangle's
// colour.
engine::Color4B Rgba(const CMapData::Color& c) {
    return engine::Color4B{c.r, c.g, c.b, c.a};
}

TEST_F(BattlePartsTest, TheOverlayIsBuiltOnceAndRecolouredForTowersOrMagic) {
    ASSERT_TRUE(CMapData::Instance().Load("level1-1.map"));
    CMap* board = CMap::CreateInstance("map1-1.jpg");
    scene->addChild(board);
    // The overlay is built by the first ShowGrid, not with the board, so there are no rectangles
    // yet.
    EXPECT_TRUE(board->GetTileRects().empty());
    board->ShowGrid(true);
    // A copy of the pointers, kept to show further down that the second ShowGrid reuses the same
    // objects.
    const std::vector<CRect*> rects = board->GetTileRects();
    // 12 columns by 8 rows. Tile (5, 3) is entry 5 + 3 * 12 = 41, and its centre is (5 * 80 + 40,
    // 3 * 80 + 40) = (440, 280).
    ASSERT_EQ(rects.size(), 96u);
    CGrid* grid = board->GetGrid();
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getZOrder(), CMap::kGridZOrder);
    // Tile (x, y) at x + y x 12, centred on its tile.
    EXPECT_EQ(rects[5 + 3 * 12]->getPosition(), Point(440, 280));
    EXPECT_EQ(rects[5 + 3 * 12]->getZOrder(), CMap::kGridZOrder);
    // ASSERT stops at the first wrong colour, where EXPECT could report the same fault 96 times.
    for (CRect* rect : rects) {
        ASSERT_EQ(rect->GetColor(), (engine::Color4B{0, 0, 16, 10}));
    }
    board->HideGrid();
    EXPECT_FALSE(rects[0]->isVisible());
    EXPECT_FALSE(grid->isVisible());
    // Shown for a tower, the same rectangles take the placement colours.
    board->ShowGrid(false);
    EXPECT_EQ(board->GetTileRects(), rects);
    EXPECT_EQ(board->GetGrid(), grid);
    EXPECT_TRUE(rects[0]->isVisible());
    EXPECT_TRUE(grid->isVisible());
    const CMapData& map = CMapData::Instance();
    for (Globaldef::Point tile : {Globaldef::Point{5, 5}, Globaldef::Point{4, 5},
                                  Globaldef::Point{7, 5}, Globaldef::Point{1, 6}}) {
        EXPECT_EQ(rects[std::size_t(tile.x + tile.y * 12)]->GetColor(),
                  Rgba(map.GetColor(tile.x, tile.y)));
    }
    // Guards the loop above, which would also pass if the map gave every tile the same colour.
    EXPECT_NE(rects[5 + 5 * 12]->GetColor(), rects[4 + 5 * 12]->GetColor()) << "free, road";
}

TEST_F(BattlePartsTest, AMissingPictureGivesAnEmptyBoard) {
    // The board itself must still be created, since the checks below call it; it just has no
    // children and an empty picture area.
    CMap* board = CMap::CreateInstance("nowhere.jpg");
    EXPECT_EQ(board->getChildrenCount(), 0u);
    EXPECT_EQ(board->getTextureRect().size, engine::Size(0, 0));
}

TEST_F(BattlePartsTest, ALargerBoardStartsCentredAndIsClampedOneTilePastEachEdge) {
    director()->end();
    SkipTutorial();
    // Battle 1-5: 14 x 9 tiles, 1120 x 720 pixels.
    Start(1, 5, 0);
    CMap* board = battle->GetMap();
    // Centred on the 960 x 640 screen: (960 - 1120) / 2 = -80 and (640 - 720) / 2 = -40.
    EXPECT_EQ(board->getPosition(), Point(-80, -40));
    // One tile of 80 may show past each edge, so x runs from 960 - 1120 - 80 = -240 to 80 and y
    // from 640 - 720 - 80 = -160 to 80. The last case lies one unit inside two of these limits and
    // must not move.
    struct Case {
        Point at, clamped;
    } cases[] = {{Point(-80, -40), Point(-80, -40)},
                 {Point(300, 300), Point(80, 80)},
                 {Point(-500, -500), Point(-240, -160)},
                 {Point(-239, 79), Point(-239, 79)}};
    for (const Case& c : cases) {
        board->SetMapPos(c.at);
        battle->ValidateMapPos();
        EXPECT_EQ(board->getPosition(), c.clamped);
        // The hub's map position has to agree with the board's after the clamp, not keep the point
        // that was asked for.
        EXPECT_EQ(CGData::Instance().GetMapPos().x, c.clamped.x);
        EXPECT_EQ(CGData::Instance().GetMapPos().y, c.clamped.y);
    }
}

TEST_F(BattlePartsTest, ATipsPanelGrowsByPairsOfMiddlePieces) {
    // Each piece counts for less than its picture's width, 4 less for a middle piece and 2 less
    // for a cap. The least panel is the two caps and one middle piece.
    const float b = FrameWidth("tips_middle.png") - 4;
    const float l = FrameWidth("tips_left.png") - 2;
    const float r = FrameWidth("tips_right.png") - 2;
    const int least = int(l + r + b);
    CTileBoard* exact = CTileBoard::CreateInstance(least);
    EXPECT_EQ(exact->GetW(), least) << "no extra piece";
    EXPECT_EQ(exact->getChildrenCount(), 2u) << "the two caps";
    // A panel is the least width plus whole pairs of middle pieces. One unit over the least
    // already takes a full pair, and least + 2 * int(b) is met exactly by one pair.
    for (int requested : {least + 1, least + 200, least + 2 * int(b), 500}) {
        CTileBoard* panel = CTileBoard::CreateInstance(requested);
        EXPECT_GE(panel->GetW(), requested);
        // The strict bound rules out a pair too many: a panel one pair narrower would not have
        // been wide enough.
        EXPECT_LT(panel->GetW(), requested + 2 * int(b));
        EXPECT_EQ((panel->GetW() - least) % (2 * int(b)), 0);
        EXPECT_EQ(panel->GetH(), 200);
    }
    EXPECT_EQ(CTileBoard::CreateInstance(1)->GetW(), least) << "too small: the least panel";
}

TEST_F(BattlePartsTest, ATipsTextThatWouldRunIntoTheRightCapGoesOnInFurtherLines) {
    // The least panel: the room from x 10 to the right cap holds `columns` glyphs of size 12.
    const float b = FrameWidth("tips_middle.png") - 4;
    const float l = FrameWidth("tips_left.png") - 2;
    const float r = FrameWidth("tips_right.png") - 2;
    // A glyph is 0.6 of the font size wide, and size 12 is 24 pixels at screen scale 2, which
    // makes 14.4 a glyph.
    const float glyph = 0.6f * 24;
    const float x = 10;
    const std::size_t columns = std::size_t((l + b - x) / glyph);
    // With fewer columns the samples lose their meaning: "Short" needs 5, and the words below are
    // cut to lengths derived from this number.
    ASSERT_GE(columns, 6u);
    // One such word fits a line, but two with a space do not: at 6 columns, 4 + 1 + 4 = 9. The
    // blanks at a break vanish, however many there are, while those inside a line stay, as in "a
    // b".
    const std::string word(columns - 2, 'w');
    // Without a blank to break at, the word is cut at the full column count, and its last three
    // letters go to the next line.
    const std::string longWord(columns + 3, 'x');
    struct Case {
        std::string text;
        std::string shown;
    } cases[] = {
        {"Short", "Short"},
        {"a  b", "a  b"},
        {word + " " + word + " " + word, word + "\n" + word + "\n" + word},
        {word + "   " + word, word + "\n" + word},
        {longWord, longWord.substr(0, columns) + "\nxxx"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CTileBoard* panel = CTileBoard::CreateInstance(1);
        CLabel* label = panel->AddLabel(c.text.c_str(), 12, Point(x, 100));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->GetString(), c.shown);
        // The text must end before the right cap begins; the 0.01 absorbs float rounding.
        EXPECT_LE(x + label->GetContentSize().width, float(panel->GetW()) - r + 0.01f);
        // The first line stays where it was asked for, the others follow below it.
        EXPECT_EQ(label->getAnchorPoint(), Point(0, 0.5f));
        // GetLines holds the lines after the first, placed relative to it, so each lies below 0.
        // For a text of one line the loop has nothing to check.
        for (CLabel* line : label->GetLines()) {
            EXPECT_LT(line->getPosition().y, 0);
        }
    }
}

TEST_F(BattlePartsTest, EachTipsArrowPointsOutOfItsSide) {
    // The rotations turn clockwise from an arrow that points up: 180 is down, 90 right and -90
    // left. In each row just one side is true, so an arrow outside a second side fails as well.
    struct Case {
        CTileBoard* panel;
        float rotation;
        bool below, above, left, right;
    } cases[] = {
        {CCtrlBarTips::CreateInstance(), 180, true, false, false, false},
        {CInfoBarTips::CreateInstance(), 0, false, true, false, false},
        {CSkillBarTips::CreateInstance(), 90, false, false, false, true},
        {CHighlandTips::CreateInstance(), -90, false, false, true, false},
    };
    engine::SpriteFrame* arrowFrame =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("arrow.png");
    for (const Case& c : cases) {
        // The arrow has no accessor, so it is found among the panel's children by the frame it
        // displays.
        engine::Sprite* arrow = nullptr;
        for (engine::Node* child : c.panel->getChildren()) {
            auto* sprite = dynamic_cast<engine::Sprite*>(child);
            if (sprite != nullptr && sprite->isFrameDisplayed(arrowFrame)) {
                arrow = sprite;
            }
        }
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->getRotation(), c.rotation);
        // The panel's own frame: x from its left edge, y from its bottom.
        const float x =
            arrow->getPosition().x + float(c.panel->GetW() / 2) - FrameWidth("tips_middle.png") / 2;
        const float y = arrow->getPosition().y;
        EXPECT_EQ(y < 0, c.below);
        EXPECT_EQ(y > float(c.panel->GetH()), c.above);
        EXPECT_EQ(x < 0, c.left);
        EXPECT_EQ(x > float(c.panel->GetW()), c.right);
    }
}

TEST_F(BattlePartsTest, ThePopupDarkensStealthyEnemiesAndDropsStaleRows) {
    engine::Node* board = engine::Node::create();
    scene->addChild(board);
    GroupInfo plain;
    plain.name = "infantry";
    plain.count = 4;
    // Copied from the plain group, so the two differ in name and stealth only, and the darker
    // picture can be put down to the stealth flag.
    GroupInfo hidden = plain;
    hidden.name = "scout";
    hidden.enemy.stealth = true;
    CWave two(board, 3);
    two.AddGroup(plain);
    two.AddGroup(hidden);
    CEnemyInfoNode* popup = CEnemyInfoNode::CreateInstance();
    scene->addChild(popup);
    popup->Set(&two);
    // The children that are not labels are the enemies' pictures, in the order in which the groups
    // were added to the wave.
    std::vector<engine::Sprite*> pictures;
    for (engine::Node* child : popup->getChildren()) {
        if (dynamic_cast<CLabel*>(child) == nullptr) {
            pictures.push_back(dynamic_cast<engine::Sprite*>(child));
        }
    }
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_EQ(pictures[0]->getColor(), (engine::Color3B{255, 255, 255}));
    EXPECT_EQ(pictures[1]->getColor(), (engine::Color3B{40, 40, 40}));
    EXPECT_FLOAT_EQ(pictures[0]->getScale(), 0.6667f);
    EXPECT_TRUE(pictures[0]->isFrameDisplayed(CFrameMgr::Instance()->GetFrame("infantry_l_1")));
    EXPECT_EQ(pictures[0]->numberOfRunningActions(), 1u) << "it walks";
    // Rows 50 design units apart below the title.
    EXPECT_EQ(pictures[0]->getPosition().y - pictures[1]->getPosition().y, 100);
    CWave one(board, 3);
    one.AddGroup(plain);
    popup->Set(&one);
    // The same popup is set a second time with a single group. Rows left over from the two-group
    // wave would push the count above 3.
    EXPECT_EQ(popup->getChildrenCount(), 3u);
}

TEST_F(BattlePartsTest, AControlButtonStepsThroughItsPicturesAndPassesTheStateBefore) {
    std::vector<int> passed;
    // Holds a pointer to the test's vector, so what is recorded arrives there even when a copy of
    // the recorder is called.
    struct Recorder {
        std::vector<int>* passed;
        void operator()(int previous) const { passed->push_back(previous); }
    };
    // Buttons stand on a bar, which measures their touch rectangle.
    CBar* bar = CBar::CreateInstance("ctrlbar.png");
    scene->addChild(bar);
    bar->setPosition(300, 300);
    auto* button = CDButton<Recorder>::CreateInstance("run", Recorder{&passed});
    bar->AddItem(button, Point(0, 0));
    auto* back = CDButton<Recorder>::CreateInstance("return", Recorder{&passed});
    bar->AddItem(back, Point(150, 0));
    // Taken after the bar has been placed and the button added to it, as both decide where the
    // button lies on the screen.
    const Point at = ScreenPoint(button);
    const Point backAt = ScreenPoint(back);
    ASSERT_EQ(button->GetFrameCount(), 2);
    const auto& frames = CFrameMgr::Instance()->GetFrames("run");
    // The button starts at state 0 and steps 0, 1, 0, 1, wrapping after its second picture. The
    // action gets the state left behind, so three presses record 0, 1, 0.
    for (int expected : {1, 0, 1}) {
        engine::Touch* touch = TouchAt(at);
        EXPECT_TRUE(button->TouchBegan(touch, nullptr));
        EXPECT_EQ(button->GetState(), expected);
        EXPECT_TRUE(button->isFrameDisplayed(frames[std::size_t(expected)]));
    }
    EXPECT_EQ(passed, (std::vector<int>{0, 1, 0}));
    EXPECT_FALSE(button->TouchBegan(TouchAt(Point(400, 400)), nullptr)) << "off the button";
    // A one-picture button always passes 0.
    passed.clear();
    // With a single picture the next state wraps straight back to 0, so both presses pass 0.
    back->TouchBegan(TouchAt(backAt), nullptr);
    back->TouchBegan(TouchAt(backAt), nullptr);
    EXPECT_EQ(passed, (std::vector<int>{0, 0}));
}

}  // namespace
}  // namespace battlescene
