// The upgrade dialog: the rows comparing the current level with the shown one, the branch
// choice at level 3, the fee against the gold, buying levels one tap at a time, the extra lines
// of attacking and assistant levels, the modal touch handling and the end of the battle.
#include "battle/SoliderProperty.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SoliderFixture.h"
#include "battle/Solider.h"
#include "battle/SoliderMgr.h"
#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/touch/Touch.h"
#include "state/GData.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"

namespace {

using Globaldef::SOLIDER_GUN;
using Globaldef::SOLIDER_RADAR;
using Globaldef::SOLIDER_TOWER;
using Dialog = CSoliderProperty<CSolider::UpgradeCall>;

// White marks a value that stays the same, or a fee that can be paid.
constexpr engine::Color3B kWhite{255, 255, 255};
// Red marks a fee above the gold in hand.
constexpr engine::Color3B kRed{255, 0, 0};
// Green marks a value or effect that differs at the shown level.
constexpr engine::Color3B kGreen{0, 255, 0};
// The 600 x 500 picture's lower-left corner on the screen, the dialog at its centre.
constexpr engine::Point kPictureOrigin{180, 70};

// A label as the test sees it: its text, where it stands on the picture (design units) and its
// colour.
struct Shown {
    std::string text;
    engine::Point at;
    engine::Color3B colour;

    // Compares positions exactly, which works here because the expected coordinates are halves of
    // board units without rounding.
    bool operator==(const Shown& o) const {
        return text == o.text && at == o.at && colour == o.colour;
    }
};

// Found by GoogleTest through the argument's namespace, so a failed comparison prints readable
// labels. The colour channels are cast to int because they would otherwise print as characters.
void PrintTo(const Shown& s, std::ostream* os) {
    *os << '"' << s.text << "\" at " << s.at.x << "," << s.at.y << " rgb " << int(s.colour.r) << ","
        << int(s.colour.g) << "," << int(s.colour.b);
}

// Open() builds the tower, raises it and returns its dialog. The helpers then read the labels back
// in design units, half the board units, so that expectations match the picture's layout.
class SoliderPropertyTest : public towertest::SoliderFixture {
protected:
    void SetUp() override {
        SoliderFixture::SetUp();
        // Enough gold that no fee stands in the way. Tests about the fee set their own amount,
        // before or after Open().
        CGData::Instance().SetMoney(10000);
    }

    // A tower of the kind raised to level, with its dialog open.
    Dialog* Open(Globaldef::SOLIDER_TYPE kind, int level) {
        // The tower goes on tile (3, 4) each time, so a test that opens a second dialog must first
        // remove the earlier tower.
        solider = Build(manager, kind, {3, 4});
        for (int l = 2; l <= level; ++l) {
            // Levels 4 to 6 and 7 to 9 are two branches from level 3. Level 6 is reached by 2, 3,
            // 4, 5, 6 and level 9 by 2, 3, 7, 8, 9.
            if (level <= 6 || l <= 3 || l >= 7) {  // up the second branch past level 6
                solider->OnUpgradeClick(nullptr, l);
            }
        }
        solider->OnUpgrade();
        // Takes the first dialog among the scene's children, so an earlier one has to be hidden
        // before the next is opened.
        for (engine::Node* child : scene->getChildren()) {
            if (auto* dialog = dynamic_cast<Dialog*>(child)) {
                return dialog;
            }
        }
        // Records the failure without stopping the test, which is why callers check the result for
        // null before using it.
        ADD_FAILURE() << "no dialog";
        return nullptr;
    }

    // Keeps the order of the dialog's own label list, which the tests rely on to tell rows and
    // columns apart.
    static std::vector<std::string> Texts(const Dialog* dialog) {
        std::vector<std::string> texts;
        for (const CLabel* label : dialog->GetDataLabels()) {
            texts.push_back(label->GetString());
        }
        return texts;
    }
    // The labels from the first with that text on.
    static std::vector<Shown> From(const Dialog* dialog, const std::string& text, int n) {
        std::vector<Shown> shown;
        const std::vector<CLabel*>& labels = dialog->GetDataLabels();
        for (std::size_t i = 0; i < labels.size(); ++i) {
            // Skips labels until the first match. After that shown is no longer empty, so the
            // following labels are taken whatever their text.
            if (shown.empty() && labels[i]->GetString() != text) {
                continue;
            }
            // Stops at n labels. The result is shorter when the list ends first, and empty when
            // the text is not there.
            if (static_cast<int>(shown.size()) == n) {
                break;
            }
            const engine::Point p = labels[i]->getPosition();
            // Positions are halved to design units: a label at x 178 is reported at 89.
            shown.push_back({labels[i]->GetString(), {p.x / 2, p.y / 2}, labels[i]->getColor()});
        }
        return shown;
    }
    // A tap on a point of the picture (design units).
    void TapPicture(engine::Point at) { Tap(kPictureOrigin + engine::Point(at.x * 2, at.y * 2)); }

    static engine::Point Design(const engine::Node* node) {
        return {node->getPosition().x / 2, node->getPosition().y / 2};
    }

    CSoliderMgr manager;
    CSolider* solider = nullptr;
};

TEST_F(SoliderPropertyTest, ComparesTheCurrentLevelWithTheNextRowByRow) {
    Dialog* dialog = Open(SOLIDER_GUN, 1);
    ASSERT_NE(dialog, nullptr);
    // A row has a third entry only when the next level changes it. Here ground damage goes from
    // 100 to 120, while air damage, range and speed show one value.
    EXPECT_EQ(Texts(dialog),
              (std::vector<std::string>{"DAMAGE(G)", "100", "120", "DAMAGE(A)", "100", "RANGE",
                                        "2.00", "SPEED", "1.00", "Gun (2)", "FEE: 50"}));
    // The columns stand at x 17, 89 and 121: name, current value, next value. The rows go down in
    // steps of 15 from 190.
    EXPECT_EQ(From(dialog, "DAMAGE(G)", 3), (std::vector<Shown>{{"DAMAGE(G)", {17, 190}, kWhite},
                                                                {"100", {89, 190}, kWhite},
                                                                {"120", {121, 190}, kGreen}}));
    EXPECT_EQ(From(dialog, "DAMAGE(A)", 2),
              (std::vector<Shown>{{"DAMAGE(A)", {17, 175}, kWhite}, {"100", {89, 175}, kWhite}}));
    EXPECT_EQ(From(dialog, "RANGE", 4), (std::vector<Shown>{{"RANGE", {17, 160}, kWhite},
                                                            {"2.00", {89, 160}, kWhite},
                                                            {"SPEED", {17, 145}, kWhite},
                                                            {"1.00", {89, 145}, kWhite}}));
    EXPECT_EQ(From(dialog, "Gun (2)", 2), (std::vector<Shown>{{"Gun (2)", {150, 230}, kWhite},
                                                              {"FEE: 50", {150, 208}, kWhite}}));
    // Row labels hang from their left middle, so a column lines up whatever the length of its
    // texts. The fee is centred on its point instead.
    EXPECT_EQ(dialog->GetDataLabels()[0]->getAnchorPoint(), engine::Point(0, 0.5f));
    EXPECT_EQ(dialog->GetFeeLabel()->getAnchorPoint(), engine::Point(0.5f, 0.5f));

    EXPECT_EQ(dialog->getPosition(), engine::Point(480, 320));
    EXPECT_EQ(dialog->GetPicture()->getOpacity(), 196);
    EXPECT_EQ(Design(dialog->GetUpgradeButton()), engine::Point(80, 28));
    EXPECT_EQ(Design(dialog->GetCloseButton()), engine::Point(220, 28));
    EXPECT_TRUE(dialog->GetUpgradeButton()->isEnabled());
    ASSERT_NE(dialog->GetBranchItem(0), nullptr);
    // Below level 3 there is one way on, so a single branch item stands in the middle of the
    // picture, 150 of its 300 design units, with the marker on it.
    EXPECT_EQ(dialog->GetBranchItem(1), nullptr);
    EXPECT_EQ(Design(dialog->GetBranchItem(0)), engine::Point(150, 75));
    EXPECT_EQ(Design(dialog->GetChoiceMarker()), engine::Point(150, 75));
}

TEST_F(SoliderPropertyTest, AtLevelThreeTheBranchesAreOfferedAndTheChosenOneIsBought) {
    Dialog* dialog = Open(SOLIDER_GUN, 3);
    ASSERT_NE(dialog, nullptr);
    ASSERT_NE(dialog->GetBranchItem(1), nullptr);
    EXPECT_EQ(Design(dialog->GetBranchItem(0)), engine::Point(100, 75));
    EXPECT_EQ(Design(dialog->GetBranchItem(1)), engine::Point(200, 75));
    EXPECT_EQ(Design(dialog->GetChoiceMarker()), engine::Point(100, 75));
    // The first branch is chosen at the start, so level 3 compares itself with level 4.
    EXPECT_EQ(dialog->GetShownLevel(), 4);
    EXPECT_EQ(From(dialog, "Heavy Gun (4)", 2).back().text, "FEE: 120");
    // Drops what was recorded so far, so that the next check sees the sound of the branch tap
    // alone.
    TakeSounds();

    TapPicture({200, 75});
    EXPECT_EQ(dialog->GetBranch(), 1);
    // The second branch begins at level 7, not 5: levels 4 to 6 belong to the first one.
    EXPECT_EQ(dialog->GetShownLevel(), 7);
    EXPECT_EQ(Design(dialog->GetChoiceMarker()), engine::Point(200, 75));
    // The number in the name counts steps along the branch, so level 7 reads as 4 and level 8 as
    // 5.
    EXPECT_EQ(From(dialog, "Rapid Gun (4)", 2).back().text, "FEE: 150");
    // The third label from SPEED on is the value of the shown level, here that of the newly chosen
    // branch.
    EXPECT_EQ(From(dialog, "SPEED", 3).back().text, "3.00");
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});

    TapPicture({80, 28});
    EXPECT_EQ(solider->GetLevel(), 7);
    // 50 and 80 were paid inside Open() for levels 2 and 3, and 150 here for level 7.
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), 10000 - 50 - 80 - 150);
    // The dialog stays open after a purchase and moves on to the next level. Past the fork there
    // is one way again, so the second item goes and the first returns to the middle.
    EXPECT_EQ(dialog->GetLevel(), 7);
    EXPECT_EQ(dialog->GetShownLevel(), 8);
    EXPECT_EQ(dialog->GetBranchItem(1), nullptr);
    EXPECT_EQ(Design(dialog->GetBranchItem(0)), engine::Point(150, 75));
    EXPECT_EQ(Design(dialog->GetChoiceMarker()), engine::Point(150, 75));
    EXPECT_EQ(From(dialog, "Rapid Gun (5)", 2).back().text, "FEE: 160");
    EXPECT_TRUE(dialog->IsShown());
}

TEST_F(SoliderPropertyTest, AFinalLevelShowsItsOwnValuesOnceWithoutFeeOrUpgrade) {
    // The last level of each branch.
    for (int level : {6, 9}) {
        Dialog* dialog = Open(SOLIDER_GUN, level);
        ASSERT_NE(dialog, nullptr);
        EXPECT_FALSE(dialog->HasNext());
        // With no next level to compare, each row has a single value. The effects of the level
        // itself follow its name, as with the critical hit of level 6.
        const std::vector<std::string> expected =
            level == 6
                ? std::vector<std::string>{"DAMAGE(G)",     "300",        "DAMAGE(A)", "150",
                                           "RANGE",         "3.00",       "SPEED",     "1.50",
                                           "Heavy Gun (6)", "CRITICAL 20"}
                : std::vector<std::string>{"DAMAGE(G)", "150",   "DAMAGE(A)",
                                           "100",       "RANGE", "2.50",
                                           "SPEED",     "5.00",  "Rapid Gun (6)"};
        EXPECT_EQ(Texts(dialog), expected);
        EXPECT_EQ(dialog->GetFeeLabel(), nullptr);
        EXPECT_FALSE(dialog->GetUpgradeButton()->isVisible());
        // A change of gold updates the button, and that update must not bring it back on a final
        // level.
        CGData::Instance().SetMoney(5);
        EXPECT_FALSE(dialog->GetUpgradeButton()->isVisible());
        // The dialog is closed before its tower is removed, and both must go so that the next
        // round can build on the same tile and find its own dialog.
        dialog->Hide();
        manager.DelSolider({3, 4});
        CGData::Instance().SetMoney(10000);
    }
}

TEST_F(SoliderPropertyTest, TheFeeAndTheUpgradeButtonFollowTheGold) {
    CGData::Instance().SetMoney(40);
    Dialog* dialog = Open(SOLIDER_GUN, 1);  // a fee of 50
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->GetFeeLabel()->getColor(), kRed);
    EXPECT_FALSE(dialog->GetUpgradeButton()->isEnabled());

    // The dialog follows the gold without being reopened, and a sum equal to the fee is enough.
    CGData::Instance().SetMoney(50);
    EXPECT_EQ(dialog->GetFeeLabel()->getColor(), kWhite);
    EXPECT_TRUE(dialog->GetUpgradeButton()->isEnabled());

    CGData::Instance().SetMoney(20);
    EXPECT_FALSE(dialog->GetUpgradeButton()->isEnabled());
    EXPECT_EQ(dialog->GetFeeLabel()->getColor(), kWhite);  // until the rows are shown again
}

TEST_F(SoliderPropertyTest, AnAttackingLevelListsItsEffectsInOrder) {
    Dialog* dialog = Open(SOLIDER_TOWER, 3);  // shows level 4: burn, slow, critical, splash, freeze
    // The effects stand 12 units apart in a second column at x 155. The slow is white because
    // level 3 already has the same one; the other four are new or changed.
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(From(dialog, "BURN 20 20%", 5),
              (std::vector<Shown>{{"BURN 20 20%", {155, 190}, kGreen},
                                  {"SLOW DOWN -30 100%", {155, 178}, kWhite},
                                  {"CRITICAL 10", {155, 166}, kGreen},
                                  {"SPLASH 2", {155, 154}, kGreen},
                                  {"FREEZE 1.5 30%", {155, 142}, kGreen}}));
    // A tower without air damage keeps the row and shows 0 in it.
    EXPECT_EQ(From(dialog, "DAMAGE(A)", 2).back().text, "0");
}

TEST_F(SoliderPropertyTest, AnAssistantLevelListsItsAuraBonuses) {
    Dialog* first = Open(SOLIDER_RADAR, 1);  // shows level 2, the same aura
    ASSERT_NE(first, nullptr);
    // Level 2 has the same aura as level 1, so both lines are white.
    EXPECT_EQ(From(first, "Anti-Stealth", 2),
              (std::vector<Shown>{{"Anti-Stealth", {155, 190}, kWhite},
                                  {"+1 range\n", {155, 178}, kWhite}}));
    first->Hide();
    manager.DelSolider({3, 4});

    Dialog* dialog = Open(SOLIDER_RADAR, 3);  // shows level 4, the command aura
    ASSERT_NE(dialog, nullptr);
    // 20 % more of 1 is still 1 in whole numbers: no change.
    EXPECT_EQ(From(dialog, "+10 critical hit\n", 4),
              (std::vector<Shown>{{"+10 critical hit\n", {155, 190}, kGreen},
                                  {"+2 range\n", {155, 178}, kGreen},
                                  {"+50% speed\n", {155, 166}, kGreen},
                                  {"+20% Damage(G)\n", {155, 154}, kWhite}}));
    const std::vector<std::string> texts = Texts(dialog);
    // The list describes the shown level's aura alone: a bonus that is lost on the way up gets no
    // line.
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Anti-Stealth"), 0);
}

TEST_F(SoliderPropertyTest, WhileOpenOnlyItsWorkingButtonsLetTouchesThrough) {
    // 40 is less than the fee of 50.
    CGData::Instance().SetMoney(40);  // "Upgrade" disabled
    Dialog* dialog = Open(SOLIDER_GUN, 1);
    ASSERT_NE(dialog, nullptr);
    // A ring under the dialog, its sell button right under "Upgrade" (screen 340, 126).
    CSolider* under = Build(manager, SOLIDER_GUN, {5, 1});
    engine::Touch* touch = engine::Touch::create();
    // The centre of tile (5, 1): 5 x 80 + 40 = 440 and 1 x 80 + 40 = 120. The ring's sell button
    // is then centred at (360, 120), close enough to cover (340, 126).
    touch->setTouchInfo(0, 440, 640 - 120);
    // Handed straight to the manager, because a touch through the dispatcher would be stopped by
    // the open dialog.
    ASSERT_TRUE(manager.TouchBegan(touch));
    TakeSounds();

    // "Upgrade" stands at 180 + 2 x 80 = 340 and 70 + 2 x 28 = 126. If the disabled button let the
    // touch fall through, the ring below would sell the tower.
    TapPicture({80, 28});  // the disabled "Upgrade": swallowed
    TapPicture({10, 10});  // bare picture
    Tap({20, 600});        // off the picture
    EXPECT_EQ(manager.GetSolider({5, 1}), under);
    EXPECT_EQ(solider->GetLevel(), 1);
    EXPECT_TRUE(TakeSounds().empty());

    TapPicture({220, 28});  // "Close"
    EXPECT_FALSE(dialog->IsShown());
    EXPECT_EQ(TakeSounds(), std::vector<std::string>{"click"});
    // The same screen point as the swallowed tap, which shows that the dialog was what held it
    // back.
    Tap({340, 126});  // the ring's sell button, now that the dialog is gone
    EXPECT_EQ(manager.GetSolider({5, 1}), nullptr);
}

TEST_F(SoliderPropertyTest, AtTheBattlesEndTheDialogStaysButTakesNothing) {
    Dialog* dialog = Open(SOLIDER_GUN, 1);
    ASSERT_NE(dialog, nullptr);
    // The flag reaches the open dialog at once and disables its buttons.
    CGData::Instance().SetBattleEndFlag(true);
    EXPECT_FALSE(dialog->GetUpgradeButton()->isEnabled());
    EXPECT_FALSE(dialog->GetCloseButton()->isEnabled());
    EXPECT_FALSE(dialog->GetBranchItem(0)->isEnabled());
    // More gold normally enables "Upgrade" again. The end of the battle has to win over that.
    CGData::Instance().SetMoney(20000);  // gold from shots still landing
    EXPECT_FALSE(dialog->GetUpgradeButton()->isEnabled());

    TapPicture({80, 28});
    TapPicture({220, 28});
    EXPECT_EQ(solider->GetLevel(), 1);
    EXPECT_TRUE(dialog->IsShown());
    EXPECT_EQ(dialog->getParent(), scene);
}

TEST_F(SoliderPropertyTest, ADialogOpenedOverAnEndedBattleTakesNothingFromTheStart) {
    solider = Build(manager, SOLIDER_GUN, {3, 4});
    // Set before the dialog exists, so the dialog has to read the flag as it opens and cannot wait
    // for a change.
    CGData::Instance().SetBattleEndFlag(true);
    solider->OnUpgrade();
    Dialog* dialog = nullptr;
    for (engine::Node* child : scene->getChildren()) {
        // Keeps the first dialog found and passes over the remaining children.
        dialog = dialog != nullptr ? dialog : dynamic_cast<Dialog*>(child);
    }
    ASSERT_NE(dialog, nullptr);
    for (CMenuItemFrame* button :
         {dialog->GetUpgradeButton(), dialog->GetCloseButton(), dialog->GetBranchItem(0)}) {
        EXPECT_FALSE(button->isEnabled());
    }
    const float gold = CGData::Instance().GetMoney();
    // Calls the handler directly, past the disabled button, to show that the handler itself
    // refuses once the battle is over.
    dialog->OnButtonUpgrade(nullptr);
    TapPicture({80, 28});
    EXPECT_EQ(solider->GetLevel(), 1);
    EXPECT_EQ(dialog->GetLevel(), 1);
    EXPECT_FLOAT_EQ(CGData::Instance().GetMoney(), gold);
    EXPECT_TRUE(dialog->IsShown());
}

}  // namespace
