/*
 * Checks how CFrameMgr finds sprite frames by name and keeps them in lists. The tests put sheets
 * into the frame cache, ask a manager for single frames, numbered lists or sets of eight
 * directions, and compare the answers by pointer with the cache's own frames. Order matters: a
 * list is built at its first request and then stays as it is, so its sheet must be added before.
 * The manager holds references for its lists until it is destroyed, which is why some tests give
 * it an inner scope.
 */
#include "ui/FrameMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "content/Globaldef.h"
#include "engine/sprite/SpriteBatchNode.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/texture/Texture2D.h"

namespace {

using testsupport::Picture;
using uitest::SolidFrame;

class FrameMgrTest : public uitest::UiFixture {
protected:
    // Looks up the expected frames in the order given. A name that is not in the cache fails here,
    // so a typing error in a test does not pass as a null entry.
    std::vector<engine::SpriteFrame*> Frames(std::initializer_list<const char*> names) {
        std::vector<engine::SpriteFrame*> frames;
        for (const char* name : names) {
            frames.push_back(Frame(name));
            EXPECT_NE(frames.back(), nullptr) << name;
        }
        return frames;
    }
};

TEST_F(FrameMgrTest, SingleFramesAreTheNameWithPng) {
    AddSheet("sheet", {{"coin.png"}});
    CFrameMgr frames;
    EXPECT_EQ(frames.GetFrame("coin"), Frame("coin.png"));
    // The ending is added whatever the name holds, so this asks for coin.png.png.
    EXPECT_EQ(frames.GetFrame("coin.png"), nullptr);
    EXPECT_EQ(frames.GetFrame("none"), nullptr);
}

TEST_F(FrameMgrTest, NumberedListsEndAtTheFirstGap) {
    AddSheet("sheet", {{"walk1.png"},
                       {"walk2.png"},
                       {"walk4.png"},
                       {"gem.png"},
                       {"gem1.png"},
                       {"coin.png"},
                       {"walk10.png"}});
    CFrameMgr frames;
    // The search counts up from 1 and stops at the missing walk3, so walk4 and walk10 are not
    // reached.
    EXPECT_EQ(frames.GetFrames("walk"), Frames({"walk1.png", "walk2.png"}));
    EXPECT_EQ(frames.GetFrames("gem"), Frames({"gem1.png"}));  // numbered frames only
    // With no coin1.png the list falls back to the unnumbered picture. For gem the numbered frame
    // exists, so gem.png is left out.
    EXPECT_EQ(frames.GetFrames("coin"), Frames({"coin.png"}));
}

TEST_F(FrameMgrTest, ListsAreBuiltOnceAndHoldAReferenceToEachFrame) {
    AddSheet("sheet", {{"fire1.png"}, {"fire2.png"}});
    engine::SpriteFrame* first = Frame("fire1.png");
    const unsigned refs = first->getReferenceCount();
    {
        CFrameMgr frames;
        const CFrameMgr::FrameList& list = frames.GetFrames("fire");
        // The same address must come back, so a caller may keep the reference while the manager
        // lives.
        EXPECT_EQ(&frames.GetFrames("fire"), &list);
        EXPECT_EQ(first->getReferenceCount(), refs + 1);

        // An empty result is remembered like a full one: frames added to the cache later do not
        // appear under a name already asked for.
        const CFrameMgr::FrameList& none = frames.GetFrames("smoke");
        EXPECT_TRUE(none.empty());
        AddSheet("later", {{"smoke1.png"}, {"smoke.png"}});
        EXPECT_EQ(&frames.GetFrames("smoke"), &none);
        EXPECT_TRUE(frames.GetFrames("smoke").empty());  // the cache is not asked again
    }
    // Destroying the manager gives back the one reference its list took.
    EXPECT_EQ(first->getReferenceCount(), refs);
}

// The manager drops the cache's unused frames while its lists still hold theirs, and only then
// lets go of those: the frames it handed out stay in the cache, the others go.
TEST_F(FrameMgrTest, DestructionDropsOnlyTheFramesNoListHeld) {
    AddSheet("sheet", {{"fire1.png"}, {"fire2.png"}, {"ash.png"}});
    engine::AutoreleasePool::sharedPool()->clear();  // the cache holds the only references
    {
        CFrameMgr frames;
        ASSERT_EQ(frames.GetFrames("fire").size(), 2u);
    }
    EXPECT_NE(Frame("fire1.png"), nullptr);
    EXPECT_NE(Frame("fire2.png"), nullptr);
    // Nobody asked for ash.png, so the cache's own reference was its only one when the unused
    // frames were dropped.
    EXPECT_EQ(Frame("ash.png"), nullptr);
}

// One set of directions present in the sheet and what each of the eight lists must hold. The order
// of holds is that of the lists in the test, not that of codes.
struct DirectionCase {
    const char* name;
    std::vector<const char*> codes;  // the directions that have frames (two each)
    // The code whose frames each list holds, in the order d l r u ul ur dl dr; "" for empty.
    std::vector<const char*> holds;
};

class FrameMgrDirections : public FrameMgrTest,
                           public testing::WithParamInterface<DirectionCase> {};

TEST_P(FrameMgrDirections, EmptyListsTakeTheFramesOfARelatedDirection) {
    const DirectionCase& c = GetParam();
    std::vector<SolidFrame> sheet;
    for (const char* code : c.codes) {
        for (int n : {1, 2}) {
            sheet.push_back({std::string("man_") + code + "_" + std::to_string(n) + ".png"});
        }
    }
    AddSheet("sheet", sheet);
    CFrameMgr frames;
    const CFrameMgr::CharFrames& set = frames.GetCharFrames("man");
    // This order must match DirectionCase::holds, which is read by the same index and needs eight
    // entries.
    const CFrameMgr::FrameList* lists[] = {&set.d,  &set.l,  &set.r,  &set.u,
                                           &set.ul, &set.ur, &set.dl, &set.dr};
    for (int i = 0; i < 8; ++i) {
        const std::string code = c.holds[i];
        CFrameMgr::FrameList want;
        // An empty code leaves the wanted list empty, so the direction must have found no
        // substitute.
        if (!code.empty()) {
            want = {Frame("man_" + code + "_1.png"), Frame("man_" + code + "_2.png")};
        }
        EXPECT_EQ(*lists[i], want) << "list " << i;
    }
}

// The substitution is not symmetric. Left frames alone fill all eight lists, while right frames
// alone leave l and ul empty. Frames of a closer direction win: dl shows r when only r exists, but
// d once d has frames of its own.
INSTANTIATE_TEST_SUITE_P(
    Sets, FrameMgrDirections,
    testing::Values(DirectionCase{"LeftOnly", {"l"}, {"l", "l", "l", "l", "l", "l", "l", "l"}},
                    DirectionCase{"RightOnly", {"r"}, {"r", "", "r", "r", "", "r", "r", "r"}},
                    DirectionCase{
                        "DownAndRight", {"d", "r"}, {"d", "", "r", "r", "", "r", "d", "r"}},
                    DirectionCase{"All",
                                  {"l", "r", "u", "d", "ul", "ur", "dl", "dr"},
                                  {"d", "l", "r", "u", "ul", "ur", "dl", "dr"}},
                    DirectionCase{"None", {}, {"", "", "", "", "", "", "", ""}}),
    [](const testing::TestParamInfo<DirectionCase>& info) { return info.param.name; });

// GetFrames hands out pointers to the lists inside the set, so they are valid only as long as the
// set is. Callers must expect null for a number that is no direction, such as 8 or -1.
TEST_F(FrameMgrTest, DirectionsPickTheirListAndOthersGiveNull) {
    CFrameMgr::CharFrames set;
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_LEFT), &set.l);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_UP), &set.u);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_RIGHT), &set.r);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_DOWN), &set.d);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_UP_LEFT), &set.ul);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_UP_RIGHT), &set.ur);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_DOWN_LEFT), &set.dl);
    EXPECT_EQ(set.GetFrames(Globaldef::DIR_DOWN_RIGHT), &set.dr);
    EXPECT_EQ(set.GetFrames(8), nullptr);
    EXPECT_EQ(set.GetFrames(-1), nullptr);
}

TEST_F(FrameMgrTest, DirectionSetsAreBuiltOnceAndCopiesTakeNoReference) {
    AddSheet("sheet", {{"cat_l_1.png"}});
    engine::SpriteFrame* left = Frame("cat_l_1.png");
    const unsigned refs = left->getReferenceCount();
    {
        CFrameMgr frames;
        const CFrameMgr::CharFrames& set = frames.GetCharFrames("cat");
        // The other lists show the same frame as plain copies. They depend on the left list's
        // reference and must not release the frame themselves.
        EXPECT_EQ(left->getReferenceCount(), refs + 1);  // the left list alone holds it
        AddSheet("later", {{"cat_r_1.png"}});
        EXPECT_EQ(&frames.GetCharFrames("cat"), &set);
        // The set was completed at the first request, so r keeps the substituted left frame
        // although a real right frame is now in the cache.
        EXPECT_EQ(set.r, CFrameMgr::FrameList{left});
    }
    EXPECT_EQ(left->getReferenceCount(), refs);
}

// The returned number is the length of the whole list, not what the call added: one u frame gives
// 1, two ul frames make it 3, and dr, which has none, leaves it at 3. Asking for u must not pick
// up the ul frames.
TEST_F(FrameMgrTest, LoadFrameAppendsOneDirectionAndCountsTheList) {
    AddSheet("sheet", {{"dog_ul_1.png"}, {"dog_ul_2.png"}, {"dog_u_1.png"}});
    CFrameMgr frames;
    CFrameMgr::FrameList list;
    EXPECT_EQ(frames.LoadFrame(list, "dog", "u"), 1);
    EXPECT_EQ(frames.LoadFrame(list, "dog", "ul"), 3);
    EXPECT_EQ(frames.LoadFrame(list, "dog", "dr"), 3);
    EXPECT_EQ(list, Frames({"dog_u_1.png", "dog_ul_1.png", "dog_ul_2.png"}));
    // LoadFrame leaves a reference on each frame it appends. This list belongs to the test and not
    // to the manager, so the test gives them back.
    for (engine::SpriteFrame* frame : list) {
        frame->release();
    }
}

TEST_F(FrameMgrTest, LoadsTheFiveSheetsInOrder) {
    const char* pictures[] = {"res1.png", "res2.jpg", "res3.png", "res4.png", "res5.png"};
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        Picture picture(8, 4, FrameColour(i));
        files.add(pictures[i],
                  i == 1 ? testsupport::writeJpeg(picture) : testsupport::writePng(picture));
        // Each sheet has one name of its own, to prove that it was loaded, and one name common to
        // all five, to show which sheet wins.
        files.add("res" + n + ".plist",
                  testsupport::writeSheetDescription(
                      {{"only" + n + ".png", engine::Rect(0, 0, 4, 4), false, {}, {4, 4}},
                       {"shared.png", engine::Rect(4, 0, 4, 4), false, {}, {4, 4}}}));
    }
    CFrameMgr frames;
    for (int i = 1; i <= 5; ++i) {
        EXPECT_NE(frames.GetFrame("only" + std::to_string(i)), nullptr) << i;
    }
    // A name in several sheets keeps the frame of the first sheet.
    engine::SpriteFrame* shared = frames.GetFrame("shared");
    ASSERT_NE(shared, nullptr);
    // Frames of one sheet share its texture, so equal textures show that the common name came from
    // the first sheet.
    EXPECT_EQ(shared->getTexture(), frames.GetFrame("only1")->getTexture());
    // The second picture is a JPEG, which carries no alpha, so its texture has three bytes a
    // pixel.
    EXPECT_EQ(frames.GetFrame("only2")->getTexture()->getPixelFormat(),
              engine::Texture2D::PixelFormat::kRGB888);
}

TEST_F(FrameMgrTest, ClonesBatchNodesOnAPictureFile) {
    files.add("units.png", testsupport::writePng(Picture(16, 8)));
    CFrameMgr frames;
    engine::SpriteBatchNode* batch = frames.CloneSpriteBatchNode("units.png");
    ASSERT_NE(batch, nullptr);
    ASSERT_NE(batch->getTexture(), nullptr);
    // The width of 16 is that of the picture written above, which ties the batch's texture to the
    // file. A file that does not exist gives null, which callers have to check.
    EXPECT_EQ(batch->getTexture()->getPixelsWide(), 16);
    EXPECT_EQ(frames.CloneSpriteBatchNode("missing.png"), nullptr);
}

}  // namespace
