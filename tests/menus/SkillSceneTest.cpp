// The skill screen over the sample pack: the nine icons, a skill's description and price, buying
// its next level and what follows from that, and the way to the store.
#include "menus/SkillScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "content/SkillData.h"
#include "engine/sprite/Sprite.h"
#include "menus/SkillMenuItem.h"
#include "platform/KeyDispatch.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/MoneyInfo.h"
#include "ui/SceneCode.h"

namespace {

using Globaldef::SKILL_ESTATES;
using Globaldef::SKILL_FLAME;
using Globaldef::SKILL_FREEZE;
using menutest::Messages;
using menutest::Requests;

// The sample's estates skill: levels 1 to 5 cost 5, 10, 20, 40 and 80 medals; level 4 needs the
// normal difficulty.
constexpr int kEstatesFirst = 5;

// Tests prepare the saved levels and money, call Open, then select icons and read the screen
// through the helpers. The helpers go through the scene pointer, so none that uses it may run
// before Open.
class SkillSceneTest : public menutest::MenuFixture {
protected:
    // Each call shows a new screen and moves the pointer to it; item pointers taken from an
    // earlier screen must not be used afterwards.
    CSkillScene* Open() {
        scene = Show<CSkillScene>();
        return scene;
    }
    CSkillMenuItem* Item(int skill) const { return scene->GetSkillItem(skill); }
    // A reference into the saved data, so a test can assign through it. It holds the raw value:
    // kSkillUnlocked for a skill that is open but not bought, which the icon shows as level 0.
    std::uint8_t& Level(int skill) const { return saved.gameData.skills[skill]; }
    // Which of its three frames the icon shows: 1, 2 or 3; 0 for none or several.
    static int ShownFrame(const CSkillMenuItem* item) {
        int shown = 0;
        for (engine::Sprite* sprite : ChildrenOf<engine::Sprite>(item)) {
            for (int i = 1; i <= 3; ++i) {
                if (sprite->isVisible() && sprite->isFrameDisplayed(CFrameMgr::Instance()->GetFrame(
                                               item->GetName() + std::to_string(i)))) {
                    // The first match stores its number and any further match turns it into -1,
                    // which is returned as 0. Two frames visible at once therefore fail a test
                    // just as none does.
                    shown = shown == 0 ? i : -1;
                }
            }
        }
        return shown < 0 ? 0 : shown;
    }
    // The skill's own description at the item's level, without its last line break.
    static std::string Described(const CSkillMenuItem* item, ItemColor& colour) {
        const Globaldef::SKILL_TYPE type = SkillTypeOf(item->GetName());
        // Takes the text from the skill data for the level the icon has now, and GetDescribe fills
        // in the colour. Call it after a purchase again, since the level has changed by then.
        std::string text =
            CSkillData::Instance().GetSkill(type).GetDescribe(type, item->GetLevel(), colour);
        // The screen's label has no trailing line break, so the text must lose its own before the
        // two are compared or a line is added.
        if (!text.empty() && text.back() == '\n') {
            text.pop_back();
        }
        return text;
    }
    // The price does not exist until a skill that has one is selected, so null counts as not
    // shown. The two buttons below exist from the start and are only hidden.
    bool PriceShown() const {
        return scene->GetPrice() != nullptr && scene->GetPrice()->isVisible();
    }
    bool UpgradeShown() const { return scene->GetUpgradeButton()->isVisible(); }
    bool GetMoreShown() const { return scene->GetGetMoreButton()->isVisible(); }

    CGStorageData& saved = CGStorageData::Instance();
    CSkillScene* scene = nullptr;
};

TEST_F(SkillSceneTest, ANewSaveShowsNineLockedIconsAndNoButtons) {
    saved.money = CMoney(3, 77);
    Open();
    for (int i = 0; i < CSkillScene::kSkills; ++i) {
        SCOPED_TRACE(i);
        CSkillMenuItem* item = Item(i);
        EXPECT_EQ(item->GetName(), SkillName(i));
        // Four icons to a row, 115 apart, with rows 60 apart going down: icon 5 is in column 1 of
        // row 1, at (182, 180).
        EXPECT_EQ(item->getPosition(), At(67 + 115 * (i % 4), 240 - 60 * (i / 4)));
        EXPECT_EQ(ShownFrame(item), 3) << "the locked look";
        EXPECT_EQ(item->GetLevelLabel(), nullptr);
        // The two similar names differ: IsEnabled tells whether the skill is unlocked, isEnabled
        // whether the menu item takes presses.
        EXPECT_FALSE(item->IsEnabled());
        EXPECT_TRUE(item->isEnabled()) << "a locked skill can still be selected";
        EXPECT_FLOAT_EQ(item->getScale(), 0.9f);
        // The tilt differs from icon to icon, so only its range is checked: whole degrees from -5
        // to 4.
        EXPECT_GE(item->getRotation(), -5.0f);
        EXPECT_LE(item->getRotation(), 4.0f);
        EXPECT_EQ(item->getRotation(), float(int(item->getRotation())));
    }
    EXPECT_EQ(scene->GetSelected(), nullptr);
    EXPECT_EQ(scene->GetDescription(), nullptr);
    EXPECT_EQ(scene->GetPrice(), nullptr);
    EXPECT_FALSE(UpgradeShown());
    EXPECT_FALSE(GetMoreShown());
    EXPECT_EQ(scene->GetUpgradeButton()->getPosition(), At(420, 120));
    EXPECT_EQ(scene->GetMoney()->getPosition(), At(340, 290));
    EXPECT_EQ(scene->GetMoney()->GetMoney().jewel, 77);
}

TEST_F(SkillSceneTest, ALockedSkillSaysWhatUnlocksItInYellow) {
    Open();
    Item(SKILL_ESTATES)->activate();
    EXPECT_EQ(Clicks(), 1);
    ASSERT_NE(scene->GetDescription(), nullptr);
    // Filled in by Described but not compared here: a locked skill's label uses kLockedColor
    // instead.
    ItemColor colour;
    EXPECT_EQ(scene->GetDescription()->GetString(),
              Described(Item(SKILL_ESTATES), colour) + "\nNeed:complete 1-2 in easy mode");
    EXPECT_EQ(scene->GetDescription()->getColor(), CSkillScene::kLockedColor);
    // The lines after the first are labels of their own, so colouring the first label alone would
    // not be enough.
    for (CLabel* line : scene->GetDescription()->GetLines()) {
        EXPECT_EQ(line->getColor(), CSkillScene::kLockedColor) << "every line";
    }
    EXPECT_EQ(scene->GetDescription()->getPosition(), At(15, 75));
    EXPECT_EQ(scene->GetDescription()->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_FALSE(PriceShown());
    EXPECT_FALSE(UpgradeShown());
    EXPECT_FALSE(GetMoreShown());
    ASSERT_NE(Item(SKILL_ESTATES)->GetSelectionFrame(), nullptr);
    EXPECT_TRUE(Item(SKILL_ESTATES)->GetSelectionFrame()->isVisible());

    Item(SKILL_FLAME)->activate();
    EXPECT_EQ(scene->GetSelected(), Item(SKILL_FLAME));
    // The old selection's frame is hidden, not removed, so its pointer can still be read.
    EXPECT_FALSE(Item(SKILL_ESTATES)->GetSelectionFrame()->isVisible());
    EXPECT_EQ(ShownFrame(Item(SKILL_ESTATES)), 3) << "pressing does not change the picture";
}

TEST_F(SkillSceneTest, AnUnlockedSkillOffersItsNextLevelForWhatItCosts) {
    Level(SKILL_ESTATES) = CGameData::kSkillUnlocked;
    struct Case {
        int medals;
        bool upgrade;
    };
    // The first level costs 5: exactly 5 medals offer the upgrade, 4 offer the way to the store.
    for (const Case& c : {Case{kEstatesFirst, true}, Case{kEstatesFirst - 1, false}}) {
        SCOPED_TRACE(c.medals);
        saved.money = CMoney(0, c.medals);
        Open();
        CSkillMenuItem* estates = Item(SKILL_ESTATES);
        // Unlocked but not yet bought: the normal picture and a level label that shows 0.
        EXPECT_EQ(ShownFrame(estates), 1);
        ASSERT_NE(estates->GetLevelLabel(), nullptr);
        EXPECT_EQ(estates->GetLevelLabel()->GetVal(), 0);
        estates->activate();
        ItemColor colour;
        EXPECT_EQ(scene->GetDescription()->GetString(), Described(estates, colour));
        EXPECT_EQ(scene->GetDescription()->getColor(), (engine::Color3B{0, 255, 0}));
        EXPECT_TRUE(PriceShown());
        EXPECT_EQ(scene->GetPrice()->getPosition(), At(240, 120));
        EXPECT_EQ(scene->GetPrice()->GetMoney().jewel, kEstatesFirst);
        // With a price shown, exactly one of the two buttons is visible.
        EXPECT_EQ(UpgradeShown(), c.upgrade);
        EXPECT_EQ(GetMoreShown(), !c.upgrade);
    }
}

TEST_F(SkillSceneTest, BuyingALevelPaysSavesAndReselects) {
    Level(SKILL_ESTATES) = CGameData::kSkillUnlocked;
    // 9 medals pay the 5 for level 1 and leave 4, which is short of the 10 for level 2. The screen
    // must therefore change from the upgrade button to the store button after the purchase.
    saved.money = CMoney(0, kEstatesFirst + 4);
    Open();
    Item(SKILL_ESTATES)->activate();
    ASSERT_TRUE(UpgradeShown());
    // Drops the click of the selection above, so that the count below covers the purchase alone.
    sound->clear();
    scene->GetUpgradeButton()->activate();
    // The first purchase goes from kSkillUnlocked to 1; it does not add one to the raw value of
    // that mark.
    EXPECT_EQ(Level(SKILL_ESTATES), 1);
    EXPECT_EQ(saved.money.jewel, 4);
    EXPECT_TRUE(Saved());
    EXPECT_EQ(scene->GetMoney()->GetMoney().jewel, 4) << "through the money-bag flip";
    EXPECT_EQ(Item(SKILL_ESTATES)->GetLevel(), 1);
    EXPECT_EQ(Item(SKILL_ESTATES)->GetLevelLabel()->GetVal(), 1);
    EXPECT_FLOAT_EQ(CGData::Instance().GetItem().init_gold.value, 30) << "the bonus follows";
    EXPECT_EQ(scene->GetPrice()->GetMoney().jewel, 10) << "the next level's price";
    EXPECT_TRUE(GetMoreShown());
    EXPECT_FALSE(UpgradeShown());
    EXPECT_EQ(Clicks(), 2) << "the button's and the new selection's";
    // The event carries the skill's name and the level just reached.
    EXPECT_EQ(commands.messages(), (Messages{{"@analytics_event@", "skill,estates_skill,1"}}));
}

TEST_F(SkillSceneTest, TheEventCheckAfterABuyUnlocksTheNextSkill) {
    // One of the two conditions for the freeze skill is met before the screen opens. The other is
    // flame at level 1, which the purchase below brings.
    CGStorageData::Instance().battleResult.GetCampaign(2, 0)->SetResult(6, BattleResult(10, 0));
    Level(SKILL_FLAME) = CGameData::kSkillUnlocked;
    saved.money = CMoney(0, 1000);
    Open();
    // Opening the screen does not unlock it while flame has no level.
    EXPECT_EQ(ShownFrame(Item(SKILL_FREEZE)), 3);
    Item(SKILL_FLAME)->activate();
    scene->GetUpgradeButton()->activate();
    EXPECT_EQ(Level(SKILL_FLAME), 1);
    EXPECT_EQ(Level(SKILL_FREEZE), CGameData::kSkillUnlocked) << "it needs 2-6 and flame 1";
    // The open screen updates the other skill's icon too, without being shown again.
    EXPECT_EQ(ShownFrame(Item(SKILL_FREEZE)), 1);
    ASSERT_NE(Item(SKILL_FREEZE)->GetLevelLabel(), nullptr);
    EXPECT_TRUE(Item(SKILL_FREEZE)->IsEnabled());
    EXPECT_EQ(commands.messages().back().text, "skill,flame_skill,1");
}

TEST_F(SkillSceneTest, ALevelThatNeedsAHigherDifficultyOrIsTheLastOffersNothing) {
    // More than any level here costs, so a missing button cannot come from a lack of medals.
    saved.money = CMoney(0, 1000);
    Level(SKILL_ESTATES) = 3;  // level 4 needs the normal difficulty
    Level(SKILL_FLAME) = 5;    // the last level
    Open();
    Item(SKILL_ESTATES)->activate();
    EXPECT_FALSE(PriceShown());
    EXPECT_FALSE(UpgradeShown());
    EXPECT_FALSE(GetMoreShown());
    const std::string text = scene->GetDescription()->GetString();
    EXPECT_NE(text.find("(Available in NORMAL)"), std::string::npos) << text;
    EXPECT_EQ(scene->GetDescription()->getColor(), CSkillScene::kLockedColor);

    Item(SKILL_FLAME)->activate();
    EXPECT_FALSE(PriceShown());
    EXPECT_FALSE(UpgradeShown());
    // The button is hidden, so its handler is called directly. At the last level it must neither
    // raise the level nor save nor report.
    scene->OnUpgrade(nullptr);
    EXPECT_EQ(Level(SKILL_FLAME), 5);
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(commands.messages().empty());
}

TEST_F(SkillSceneTest, TheStoreOpensOverTheScreenWhichFollowsItsPurchases) {
    Level(SKILL_ESTATES) = CGameData::kSkillUnlocked;
    Open();
    // The screen already follows the money here, but with no skill selected there is no price to
    // compare it with, so both buttons stay hidden.
    CGData::Instance().ToggleMoneyBag();  // before any selection: only the display
    EXPECT_FALSE(UpgradeShown());
    EXPECT_FALSE(GetMoreShown());
    Item(SKILL_ESTATES)->activate();
    // No money was set, so the starting medals have to be below the first level's 5.
    ASSERT_TRUE(GetMoreShown());
    sound->clear();
    scene->GetGetMoreButton()->activate();
    EXPECT_EQ(requests, (Requests{{SCENE_INAPP, 0}}));
    EXPECT_EQ(Clicks(), 1);
    EXPECT_FALSE(scene->IsClosing());

    saved.money.AddJewel(40);  // a purchase in the store
    // Adding the medals alone tells the screen nothing; the flip makes it read the money again and
    // choose the button anew, 40 being enough for the price of 5.
    CGData::Instance().ToggleMoneyBag();
    EXPECT_EQ(scene->GetMoney()->GetMoney().jewel, 40);
    EXPECT_TRUE(UpgradeShown());
    EXPECT_FALSE(GetMoreShown());
}

TEST_F(SkillSceneTest, TheBackKeyLeadsToTheLevelSelectAndTheScreenLeavesTheHub) {
    Open();
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(requests, (Requests{{SCENE_LEVELS, 0}}));
    // The director changes scenes on its next frame, so the step is needed before the old screen
    // is let go. Clearing the pool then releases the last autoreleased references, and the screen
    // is destroyed before the flip below.
    director()->replaceScene(engine::Scene::create());
    step();
    engine::AutoreleasePool::sharedPool()->clear();
    CGData::Instance().ToggleMoneyBag();  // would reach a destroyed screen otherwise
}

}  // namespace
