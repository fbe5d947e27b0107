// The equipment tab over the sample pack: the tower kinds and their values, the slots, moving
// items between the bag and a slot, and unlocking the fourth and fifth slot.
#include "menus/EquipScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "menus/SlotMenuItem.h"
#include "menus/SoliderMenuItem.h"
#include "platform/KeyDispatch.h"
#include "ui/Bag.h"
#include "ui/BagItem.h"
#include "ui/FrameMgr.h"
#include "ui/ItemInfoNode.h"
#include "ui/Label.h"
#include "ui/SceneCode.h"

namespace {

using menutest::Messages;
using menutest::Requests;

// Sample item 3, the Gun Scope: range + 0.3 and critical + 5.
constexpr std::uint16_t kScope = 3;
// Sample item 5, a tank's shell: a second item, to tell apart from the scope.
constexpr std::uint16_t kShell = 5;
// A message box's fade-in and fade-out, in frames.
constexpr int kFade = 33;

// Each test writes the save through the saved reference, opens the scene over it and then reads
// the same save back, so what the scene stores is visible at once. Dialogs, popups and labels are
// looked up among the scene's children on each call.
class EquipSceneTest : public menutest::MenuFixture {
protected:
    // Whatever the scene should show at its start must be in the save before this call. The
    // commands sent while the screen comes up are cleared, so later message checks see only what
    // the test itself caused.
    CEquipScene* Open() {
        scene = Show<CEquipScene>();
        commands.clear();
        return scene;
    }

    std::string Value(int row) const { return scene->GetValueLabel(row)->GetString(); }
    // at() throws on an index past the end, so a screen with too few slots or kind buttons fails
    // the test cleanly.
    CSlotMenuItem* Slot(int i) const { return scene->GetSlots().at(i); }
    CSoliderMenuItem* Kind(int k) const { return scene->GetKindButtons().at(k); }
    // Null, hidden and showing another frame all give false. A test that must know that a picture
    // is hidden asks isVisible() itself.
    static bool Shows(const engine::Sprite* sprite, const std::string& frame) {
        return sprite != nullptr && sprite->isVisible() &&
               sprite->isFrameDisplayed(CFrameMgr::Instance()->GetFrame(frame));
    }
    // Whether any button of the screen can be pressed.
    bool AnyButtonEnabled() const {
        // One enabled item is enough: a false result proves that the whole menu is off, a true one
        // only that some button is back.
        for (engine::Node* child : scene->GetMenu()->getChildren()) {
            if (auto* item = dynamic_cast<engine::MenuItem*>(child); item && item->isEnabled()) {
                return true;
            }
        }
        return false;
    }
    // Null when no question is open. An answered dialog leaves the scene after its fade-out, so
    // the pointer must not be kept across an answer; the tests call this again each time.
    CEquipScene::UnlockDialog* Question() const {
        const auto found = ChildrenOf<CEquipScene::UnlockDialog>(scene);
        return found.empty() ? nullptr : found.front();
    }
    // Needs an open question, whose first label carries the text.
    std::string QuestionText() const {
        const auto labels = ChildrenOf<CLabel>(Question());
        if (labels.empty()) {
            return "";
        }
        return labels.front()->GetString();
    }
    // Null when no popup is open. Pressing its first button removes it, so it is looked up again
    // rather than kept.
    CItemInfoNode* Popup() const {
        const auto found = ChildrenOf<CItemInfoNode>(scene);
        return found.empty() ? nullptr : found.front();
    }
    // A cell's position is relative to the bag, while Tap() takes a point of the screen, hence the
    // conversion. The scene has no bag until an empty slot is first pressed, so a slot must have
    // been opened before.
    engine::Point Cell(int cell) const {
        const CBag* bag = scene->GetBag();
        return bag->convertToWorldSpace(bag->GetCell(cell)->getPosition());
    }
    CEquipUnit& Gun() const { return saved.equipUnits[Globaldef::SOLIDER_GUN]; }

    CGStorageData& saved = CGStorageData::Instance();
    CEquipScene* scene = nullptr;
};

TEST_F(EquipSceneTest, ANewSaveShowsTheGunWithThreeOpenSlots) {
    Open();
    EXPECT_EQ(scene->GetCurrentKind(), Kind(0));
    ASSERT_NE(Kind(0)->GetMarker(), nullptr);
    EXPECT_TRUE(Kind(0)->GetMarker()->isVisible());
    // A kind button has no marker until it is first chosen. After that the marker is kept and only
    // hidden when another kind is chosen.
    EXPECT_EQ(Kind(1)->GetMarker(), nullptr);
    for (int k = 0; k < 5; ++k) {
        // The buttons run down from 239 in steps of 39: 239, 200, 161, 122, 83.
        EXPECT_EQ(Kind(k)->getPosition(), At(441, 239 - 39 * k));
        EXPECT_EQ(Kind(k)->GetType(), k);
        EXPECT_EQ(Kind(k)->GetIconFrames().size(), 3u);
    }
    EXPECT_TRUE(Shows(Kind(0)->GetIcon(), "gun_a_l_1"));
    EXPECT_TRUE(Shows(Kind(4)->GetIcon(), "radar_a_l_1"));

    const int places[5][2] = {{160, 230}, {120, 160}, {200, 160}, {120, 90}, {200, 90}};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(Slot(i)->getPosition(), At(places[i][0], places[i][1]));
        EXPECT_EQ(Slot(i)->GetItem(), 0);
        EXPECT_TRUE(Slot(i)->isEnabled()) << "a locked slot is pressable";
        // A new save has three open slots, so slots 3 and 4 show the locked picture and the first
        // three do not.
        EXPECT_EQ(Shows(Slot(i)->GetPicture(), "square3"), i >= 3);
    }

    EXPECT_EQ(scene->GetNameLabel()->GetString(), "Gun");
    EXPECT_EQ(scene->GetNameLabel()->getColor(), (engine::Color3B{175, 79, 0}));
    EXPECT_EQ(scene->GetNameLabel()->getPosition(), At(310, 255));
    // In the order of the scene's rows, one text for each. The paired rows hold an amount and a
    // percentage in one label.
    const std::vector<std::string> values = {"60", "8",    "6",    "2.5",  "2",
                                             "5",  "0 0%", "0 0%", "0 0%", "1"};
    for (int row = 0; row < CEquipScene::ROW_VALUES; ++row) {
        EXPECT_EQ(Value(row), values[row]) << "row " << row;
        EXPECT_EQ(scene->GetValueLabel(row)->getPosition(), At(350, 230 - 18 * row));
    }
    EXPECT_FALSE(scene->GetAntiStealthLabel()->isVisible());
    // The text is set even while the label is hidden; only its visibility depends on the kind.
    EXPECT_EQ(scene->GetAntiStealthLabel()->GetString(), "ANTI STEALTH");
    EXPECT_EQ(scene->GetAntiStealthLabel()->getPosition(), At(255, 50));
}

// Pressing the chosen kind moves to its next line and wraps after the last, while pressing another
// kind only selects it at the line it was left on. The gun is chosen from the start, so its first
// press already gives Heavy Gun and the third is back at Gun. The tank's first press shows Tank,
// its second Howitzer, and after the detour over the radar it returns at Howitzer.
TEST_F(EquipSceneTest, KindButtonsStepThroughTheirLinesAndKeepThem) {
    struct Case {
        int kind;
        const char* name;
        int row;
        const char* value;
        bool antiStealth;
    };
    // Pressed in this order: each press of the chosen kind shows its next line.
    const Case cases[] = {
        {0, "Heavy Gun", CEquipScene::ROW_DAMAGE_G, "26", false},
        {0, "Rapid Gun", CEquipScene::ROW_SPEED, "3.5", false},
        {0, "Gun", CEquipScene::ROW_PRICE, "60", false},
        {1, "Tank", CEquipScene::ROW_DAMAGE_A, "0", false},  // it cannot hit flyers
        {1, "Howitzer", CEquipScene::ROW_SPLASH, "3", false},
        {2, "Pulse Tower", CEquipScene::ROW_SLOW, "-20 40%", false},
        {2, "Frost Tower", CEquipScene::ROW_FREEZE, "1 15%", false},
        {2, "Flame Tower", CEquipScene::ROW_BURN, "24 40%", false},  // 8 a second for 3 s
        {4, "Radar", CEquipScene::ROW_PRICE, "80", true},
        {1, "Howitzer", CEquipScene::ROW_RANGE, "3.6", false},  // where its button was left
    };
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Kind(c.kind)->activate();
        EXPECT_EQ(scene->GetCurrentKind(), Kind(c.kind));
        EXPECT_EQ(scene->GetNameLabel()->GetString(), c.name);
        EXPECT_EQ(Value(c.row), c.value);
        EXPECT_EQ(scene->GetAntiStealthLabel()->isVisible(), c.antiStealth);
    }
    EXPECT_FALSE(Kind(0)->GetMarker()->isVisible());
    EXPECT_TRUE(Kind(1)->GetMarker()->isVisible());
    // Three presses left this kind on its third line, and its button still shows that line's icon
    // though another kind is now chosen.
    EXPECT_TRUE(Shows(Kind(2)->GetIcon(), "tower_c_l_1"));
    // Browsing the kinds is silent and writes nothing to the save.
    EXPECT_EQ(Clicks(), 0);
    EXPECT_FALSE(Saved());
}

TEST_F(EquipSceneTest, AnEmptySlotOpensTheBagAndAnItemTouchedThereIsEquipped) {
    // Bag slots and grid cells share their index: what is stored at 4 is found in cell 4.
    saved.items[4] = kScope;
    saved.items[7] = kShell;
    Open();
    // Kept only to see that it changes. The value is flipped to announce new equipment, so the
    // number itself says nothing.
    const int updates = CGData::Instance().GetItemUpdate();
    Slot(1)->activate();
    CBag* bag = scene->GetBag();
    ASSERT_NE(bag, nullptr);
    EXPECT_TRUE(bag->isVisible());
    EXPECT_EQ(bag->getZOrder(), CBaseScene::kMenuZOrder);
    EXPECT_EQ(bag->getOpacity(), 192);
    EXPECT_EQ(bag->GetCell(4)->GetItem(), kScope);
    EXPECT_EQ(commands.messages(), (Messages{{"@cmd@", "hide_ad"}}));
    // The menu is off while the grid is open, so a touch on a cell cannot also press a button
    // beneath it.
    EXPECT_FALSE(AnyButtonEnabled());
    EXPECT_EQ(scene->GetSelectedSlot(), 1);

    Tap(Cell(4));
    EXPECT_FALSE(bag->isVisible());
    // The item is moved, not copied: slot 1 of the gun receives the id and the bag's slot 4
    // becomes 0.
    EXPECT_EQ(Gun().ids[1], kScope);
    EXPECT_EQ(saved.items[4], 0);
    EXPECT_EQ(Slot(1)->GetItem(), kScope);
    EXPECT_TRUE(Shows(Slot(1)->GetPicture(), "item_scope"));
    EXPECT_NE(CGData::Instance().GetItemUpdate(), updates);
    // The gun's 2.5 plus the scope's 0.3. The critical row below goes from 5 to 10 in the same
    // way.
    EXPECT_EQ(Value(CEquipScene::ROW_RANGE), "2.8") << "the levels are recomputed before shown";
    EXPECT_EQ(Value(CEquipScene::ROW_CRITICAL), "10");
    EXPECT_TRUE(Saved());
    // Only the last message is compared, since the hide_ad from opening the grid is still in the
    // record.
    EXPECT_EQ(commands.messages().back(), (testsupport::ShownMessage{"@cmd@", "show_ad"}));
    EXPECT_TRUE(AnyButtonEnabled());

    // Any item goes into any open slot: a tank's shell into the gun's first slot.
    Slot(0)->activate();
    EXPECT_TRUE(bag->isVisible()) << "the grid is kept and shown again";
    // The reused grid is filled again from the save; otherwise the scope would still appear in the
    // cell it has left.
    EXPECT_EQ(bag->GetCell(4)->GetItem(), 0);
    Tap(Cell(7));
    EXPECT_EQ(Gun().ids[0], kShell);
    EXPECT_TRUE(Saved());
}

TEST_F(EquipSceneTest, AnEmptyCellClosesTheBagAndATouchOffItKeepsItOpen) {
    saved.items[4] = kScope;
    Open();
    Slot(0)->activate();
    // Drops the hide_ad of the opening, so that the touch beside the grid can be shown to send
    // nothing.
    commands.clear();
    Tap(At(20, 20));
    EXPECT_TRUE(scene->GetBag()->isVisible());
    EXPECT_TRUE(commands.messages().empty());
    // Cell 5 holds nothing. Touching it ends the choice without equipping: the grid closes, the
    // banner returns and nothing is saved.
    Tap(Cell(5));
    EXPECT_FALSE(scene->GetBag()->isVisible());
    EXPECT_EQ(Gun().ids[0], 0);
    EXPECT_EQ(saved.items[4], kScope);
    EXPECT_FALSE(Saved());
    EXPECT_EQ(commands.messages(), (Messages{{"@cmd@", "show_ad"}}));
    EXPECT_TRUE(AnyButtonEnabled());
    // The cell's place can still be worked out while the grid is hidden, so this touch lands
    // exactly where the scope lies.
    Tap(Cell(4));
    EXPECT_EQ(saved.items[4], kScope) << "a hidden grid takes no touch";
}

TEST_F(EquipSceneTest, UnequipPutsTheItemBackIntoTheBag) {
    Gun().ids[2] = kScope;
    // Occupies the first bag slot, so the returned item has to go to slot 1.
    saved.items[0] = kShell;
    // The id was written straight into the save, past the scene's own equip step. The flip
    // announces it, so that the range shown on opening includes the scope.
    CGData::Instance().ToggleItemUpdate();  // as the loaded save's equipment is at start-up
    Open();
    EXPECT_EQ(Value(CEquipScene::ROW_RANGE), "2.8");
    Slot(2)->activate();
    CItemInfoNode* popup = Popup();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getZOrder(), CBaseScene::kMenuZOrder);
    EXPECT_FALSE(AnyButtonEnabled());
    popup->GetButton1()->activate();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Gun().ids[2], 0);
    EXPECT_EQ(saved.items[1], kScope) << "the lowest empty slot";
    EXPECT_EQ(Slot(2)->GetItem(), 0);
    EXPECT_FALSE(Slot(2)->GetPicture()->isVisible());
    // The levels are recomputed on removal too: 2.8 falls back to 2.5.
    EXPECT_EQ(Value(CEquipScene::ROW_RANGE), "2.5");
    EXPECT_TRUE(Saved());
    EXPECT_TRUE(AnyButtonEnabled());
    EXPECT_EQ(Clicks(), 1);
    EXPECT_TRUE(commands.messages().empty()) << "the popup does not touch the banner";
}

TEST_F(EquipSceneTest, AFullBagKeepsTheItemEquippedAndCancelChangesNothing) {
    Gun().ids[0] = kScope;
    // Not one slot is left at 0, so an unequipped item would have nowhere to go.
    for (int slot = 0; slot < CItems::kSlots; ++slot) {
        saved.items[slot] = kShell;
    }
    Open();
    // Button 1 unequips and button 2 cancels. With a full bag both must end alike: the item stays
    // in its slot, nothing is saved and the menu is usable again. The second pass also shows that
    // the popup can be reopened after the refusal.
    for (int button : {1, 2}) {
        SCOPED_TRACE(button);
        Slot(0)->activate();
        ASSERT_NE(Popup(), nullptr);
        (button == 1 ? Popup()->GetButton1() : Popup()->GetButton2())->activate();
        EXPECT_EQ(Gun().ids[0], kScope);
        EXPECT_EQ(Slot(0)->GetItem(), kScope);
        EXPECT_FALSE(Saved());
        EXPECT_TRUE(AnyButtonEnabled());
    }
}

TEST_F(EquipSceneTest, TheFourthSlotCostsTwentyMedalsAndTheFifthForty) {
    // Exactly enough for both slots: 60 - 20 = 40 after the fourth, 40 - 40 = 0 after the fifth.
    saved.money = CMoney(0, 60);
    Open();
    Slot(3)->activate();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(QuestionText(), "Are you want use\n20 medals to unlock\n4th slot?");
    EXPECT_TRUE(Question()->GetButton(1)->GetSprite()->isFrameDisplayed(
        CFrameMgr::Instance()->GetFrame("Ok1")));
    EXPECT_FALSE(AnyButtonEnabled());
    // Lets the question fade in before its button is pressed. The second wait, after the press,
    // covers the fade-out, at the end of which the dialog is gone.
    step(kFade);
    // Another value that is only watched for a change, here the one that announces new money.
    const int flips = CGData::Instance().GetMoneyBag();
    Question()->GetButton(1)->activate();
    step(kFade);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Gun().count, 4);
    EXPECT_EQ(saved.money.jewel, 40);
    EXPECT_TRUE(Saved());
    EXPECT_NE(CGData::Instance().GetMoneyBag(), flips);
    EXPECT_FALSE(Slot(3)->GetPicture()->isVisible()) << "the new slot shows open and empty";
    EXPECT_TRUE(Shows(Slot(4)->GetPicture(), "square3"));
    EXPECT_TRUE(AnyButtonEnabled());
    // Unlocking refreshes the screen without losing the chosen kind or its marker.
    EXPECT_EQ(scene->GetCurrentKind(), Kind(0));
    EXPECT_TRUE(Kind(0)->GetMarker()->isVisible());
    EXPECT_EQ(saved.equipUnits[Globaldef::SOLIDER_TANK].count, 3) << "each kind its own";

    Slot(4)->activate();
    EXPECT_EQ(QuestionText(), "Are you want use\n40 medals to unlock\n5th slot?");
    step(kFade);
    Question()->GetButton(1)->activate();
    step(kFade);
    EXPECT_EQ(Gun().count, 5);
    EXPECT_EQ(saved.money.jewel, 0);

    // Slot 4 is now open and empty, so the same press that asked a question before leads to the
    // bag.
    Slot(4)->activate();
    EXPECT_EQ(Question(), nullptr) << "all five open: the grid opens instead";
    EXPECT_TRUE(scene->GetBag()->isVisible());
}

TEST_F(EquipSceneTest, TooFewMedalsOfferTheStoreAndAreCountedAgainOnThePress) {
    // One medal short of the first price. The 500 gold does not make up for it.
    saved.money = CMoney(500, 19);
    Open();
    Slot(4)->activate();
    ASSERT_NE(Question(), nullptr);
    EXPECT_EQ(QuestionText(), "Are you want use\n20 medals to unlock\n4th slot?")
        << "the next slot, whichever locked one was pressed";
    // The button's picture follows the medals held when the question opens: Getmore1 when they do
    // not suffice, Ok1 when they do.
    EXPECT_TRUE(Question()->GetButton(1)->GetSprite()->isFrameDisplayed(
        CFrameMgr::Instance()->GetFrame("Getmore1")));
    step(kFade);
    Question()->GetButton(1)->activate();
    step(kFade);
    // The request names the store and passes the equipment screen as its parameter. Nothing is
    // spent or unlocked on this path.
    EXPECT_EQ(requests, (Requests{{SCENE_INAPP, SCENE_EQUIP}}));
    EXPECT_EQ(Gun().count, 3);
    EXPECT_EQ(saved.money.jewel, 19);
    EXPECT_FALSE(Saved());
    EXPECT_TRUE(AnyButtonEnabled());

    // Medals bought in the store before the answer: the press unlocks.
    Slot(3)->activate();
    // The question was opened with 19 medals and offered the store. Raising the count to 20 while
    // it is open must make the same button buy the slot, leaving 20 - 20 = 0.
    saved.money.jewel = 20;
    step(kFade);
    Question()->GetButton(1)->activate();
    step(kFade);
    EXPECT_EQ(Gun().count, 4);
    EXPECT_EQ(saved.money.jewel, 0);
    // Still the one request from the first half, so the second press did not go to the store.
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(EquipSceneTest, TheBackKeyClosesTheQuestionFirstThenTheScreen) {
    // More than the slot costs, so the unchanged slot count below can only come from the answer,
    // not from a lack of medals.
    saved.money = CMoney(0, 100);
    Open();
    Slot(3)->activate();
    // The open question takes the key before the screen does. Only the second press, with the
    // question gone, reaches the scene and asks for the level screen.
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    step(kFade);
    EXPECT_EQ(Question(), nullptr);
    EXPECT_EQ(Gun().count, 3) << "the back key answers Cancel";
    EXPECT_TRUE(requests.empty());
    EXPECT_TRUE(AnyButtonEnabled());
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(requests, (Requests{{SCENE_LEVELS, 0}}));
}

TEST_F(EquipSceneTest, AnUnknownEquippedIdGivesTheButtonsBack) {
    // An id that the sample pack does not know. The slot shows it as empty, yet a press opens
    // neither the popup nor the bag, so the buttons must come back at once: no dialog will close
    // later to enable them.
    Gun().ids[0] = 999;
    Open();
    EXPECT_EQ(Slot(0)->GetItem(), 0);
    Slot(0)->activate();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(scene->GetBag(), nullptr);
    EXPECT_TRUE(AnyButtonEnabled());
}

}  // namespace
