/*
 * Sends simulated taps through the touch dispatcher to a menu and checks which item handlers run.
 * The fixture runs a Screen scene with the menu on it; item() adds items that call
 * Screen::onClick, and tap() plays a whole touch, so a click travels from dispatcher to menu to
 * item to handler. The handler stores its sender's tag in clicks, which the tests compare
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/menu/Menu.h"
#include "engine/menu/MenuItemSprite.h"
#include "engine/scene/Node.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchDispatcher.h"
#include "engine/touch/TouchSet.h"
#include "support/EngineFixture.h"

namespace {

using engine::Menu;
using engine::MenuItemSprite;
using engine::Node;
using engine::Point;
using enginetest::EngineFixture;

// The owner of the menu, with the handler its items call.
struct Screen : engine::Scene {
    static Screen* make() { return engine::autoreleased(new Screen); }
    void onClick(engine::Ref* sender) {
        // The tag is stored before onClickDo runs, so the click is on record even when the
        // callback tears down the menu.
        clicks.push_back(static_cast<Node*>(sender)->getTag());
        if (onClickDo) {
            onClickDo();
        }
    }
    std::vector<int> clicks;
    std::function<void()> onClickDo;
};

Node* image(float w, float h) {
    Node* n = Node::create();
    n->setContentSize({w, h});
    return n;
}

class MenuTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        screen = Screen::make();
        director()->runWithScene(screen);
        menu = Menu::create();
        screen->addChild(menu, 1000);
    }
    // An item of 100 x 40 centred on the point.
    MenuItemSprite* item(int tag, Point at, bool withSelected = true) {
        auto* i = MenuItemSprite::create(image(100, 40), withSelected ? image(100, 40) : nullptr,
                                         image(100, 40), screen, menu_selector(Screen::onClick));
        i->setPosition(at);
        i->setTag(tag);
        menu->addChild(i);
        return i;
    }
    // A tap in scene coordinates (y upwards).
    void tap(Point at, Point endAt) {
        engine::Touch* t = engine::Touch::create();
        // Touch positions count y downwards from the top of the 640 high view, so a scene y of 100
        // is sent as 540.
        t->setTouchInfo(0, at.x, 640 - at.y);
        engine::TouchSet set;
        set.add(t);
        auto* d = director()->getTouchDispatcher();
        d->touchesBegan(set, nullptr);
        // The same touch object is moved on, so a tap that begins on one item can end on another.
        t->setTouchInfo(0, endAt.x, 640 - endAt.y);
        d->touchesMoved(set, nullptr);
        d->touchesEnded(set, nullptr);
    }
    void tap(Point at) { tap(at, at); }
    Screen* screen = nullptr;
    Menu* menu = nullptr;
};

TEST_F(MenuTest, ATapThatBeginsAndEndsOnAnItemActivatesIt) {
    // Item 1 covers x 150 to 250 and y 80 to 120, item 2 x 350 to 450 at the same height, so x =
    // 300 hits neither.
    item(1, {200, 100});
    item(2, {400, 100});
    tap({160, 85});               // lower-left area of item 1
    tap({200, 100}, {400, 100});  // began on 1, ended on 2: nothing
    tap({300, 100});              // between the items
    EXPECT_EQ(screen->clicks, (std::vector<int>{1}));
}

struct HitCase {
    const char* what;
    bool visible;
    bool enabled;
    bool menuVisible;
    bool activated;
};

class MenuHit : public MenuTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(MenuHit, OnlyVisibleEnabledItemsOfAShownMenuAreHit) {
    const HitCase& c = GetParam();
    MenuItemSprite* i = item(7, {200, 100});
    i->setVisible(c.visible);
    i->setEnabled(c.enabled);
    menu->setVisible(c.menuVisible);
    tap({200, 100});
    EXPECT_EQ(screen->clicks.size(), c.activated ? 1u : 0u) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Table, MenuHit,
                         ::testing::Values(HitCase{"plain", true, true, true, true},
                                           HitCase{"hidden item", false, true, true, false},
                                           HitCase{"disabled item", true, false, true, false},
                                           HitCase{"hidden menu", true, true, false, false}));

TEST_F(MenuTest, HitTestsInTheItemsOwnSpace) {
    MenuItemSprite* i = item(3, {200, 100});
    i->setScale(0.5f);
    i->setRotation(90);  // now 20 wide and 50 high on screen
    // The item covers x 190 to 210 and y 75 to 125. The first tap would miss without the rotation,
    // as y would then span only 90 to 110; the second would hit if neither scale nor rotation
    // counted, as x would then span 150 to 250.
    tap({200, 120});
    tap({235, 100});
    EXPECT_EQ(screen->clicks, (std::vector<int>{3}));
}

TEST_F(MenuTest, ImagesFollowTheItemsState) {
    MenuItemSprite* i = item(1, {200, 100});
    Node* normal = i->getNormalImage();
    Node* selected = i->getSelectedImage();
    Node* disabled = i->getDisabledImage();
    EXPECT_EQ(i->getContentSize(), (engine::Size{100, 40}));
    EXPECT_TRUE(normal->isVisible());
    i->selected();
    EXPECT_TRUE(selected->isVisible());
    EXPECT_FALSE(normal->isVisible());
    i->unselected();
    i->setEnabled(false);
    EXPECT_TRUE(disabled->isVisible());
    EXPECT_FALSE(normal->isVisible());
    // Without a selected image the normal one stands in.
    MenuItemSprite* plain = item(2, {400, 100}, false);
    plain->selected();
    EXPECT_TRUE(plain->getNormalImage()->isVisible());
}

TEST_F(MenuTest, AHandlerThatRemovesItsMenuLeavesItAliveToTheEndOfTheDispatch) {
    item(1, {200, 100});
    // The menu leaves the scene while the dispatcher is still delivering the end of the touch to
    // it, so it has to outlive its removal until that call returns.
    screen->onClickDo = [&] { menu->removeFromParentAndCleanup(true); };
    tap({200, 100});
    EXPECT_EQ(screen->clicks, (std::vector<int>{1}));
    EXPECT_EQ(screen->getChildrenCount(), 0u);
    EXPECT_FALSE(director()->getTouchDispatcher()->isRegistered(menu));
}

TEST_F(MenuTest, TakesTouchesAtTheMenuPriorityAndSwallowsThem) {
    // Counts the touches offered to it and takes them only while claim is set, which shows whether
    // a touch gets as far as its priority.
    struct Box : Node, engine::TouchDelegate {
        bool touchBegan(engine::Touch*, engine::Event*) override {
            ++offered;
            return claim;
        }
        int offered = 0;
        bool claim = false;
    };
    item(1, {200, 100});
    auto* box = engine::autoreleased(new Box);
    auto* under = engine::autoreleased(new Box);
    screen->addChild(box);
    screen->addChild(under);
    auto* d = director()->getTouchDispatcher();
    // Lower numbers are asked first: box at -129 comes before the menu, under at 0 after it.
    d->addTargetedDelegate(box, -129, true);
    d->addTargetedDelegate(under, 0, true);
    tap({200, 100});
    EXPECT_EQ(box->offered, 1);
    EXPECT_EQ(under->offered, 0);  // the menu swallowed the touch
    EXPECT_EQ(screen->clicks.size(), 1u);
    box->claim = true;
    tap({200, 100});
    EXPECT_EQ(screen->clicks.size(), 1u);  // the box took it first
}

}  // namespace
