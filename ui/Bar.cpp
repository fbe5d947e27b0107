/*
 * Slides a panel along its short side and passes touches to its items. Init takes direction and
 * distance from the picture's size; Open, Close and the control button all end in Slide, which
 * sets the indicators, starts the move and repeats it for the sub-bars. TouchBegan remembers the
 * item that takes a touch, and the later touch calls go to that item until the touch ends or is
 * cancelled.
 */
#include "ui/Bar.h"

#include "engine/actions/MoveTo.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "foundation/Numeric.h"
#include "ui/BarItem.h"
#include "ui/DesignPoint.h"
#include "ui/MenuItemFrame.h"

namespace {

// The tag of the slide the bar runs.
constexpr int kSlideTag = 0x5b1de;

// How far the control button and its indicators overlap the bar's top edge, in design units.
constexpr int kCtrlOverlap = 3;

engine::SpriteFrame* FrameNamed(const std::string& name) {
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
}

}  // namespace

CBar* CBar::CreateInstance(const std::string& frameName) {
    CBar* bar = engine::autoreleased(new CBar());
    bar->Init(frameName);
    return bar;
}

CBar* CBar::CreateInstance(const std::string& frameName, const std::string& controlName,
                           const std::string& closedIndicator, const std::string& openIndicator) {
    // The plain bar comes first, because AddControl places the button by the size and travel that
    // Init sets.
    CBar* bar = CreateInstance(frameName);
    bar->AddControl(controlName, closedIndicator, openIndicator);
    return bar;
}

void CBar::Init(const std::string& frameName) {
    if (!initWithSpriteFrame(FrameNamed(frameName))) {
        setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    const engine::Size& size = getContentSize();
    // A bar of 300 by 60 is horizontal and travels 60; one of 60 by 300 is not, and also travels
    // 60.
    m_horizontal = size.height <= size.width;
    m_travel = Numeric::ToInt(m_horizontal ? size.height : size.width);
}

void CBar::AddControl(const std::string& controlName, const std::string& closedIndicator,
                      const std::string& openIndicator) {
    m_ctrlButton =
        CMenuItemFrame::itemFromNormalFrame(controlName, this, menu_selector(CBar::OnCtrlClick), 3);
    m_ctrlMenu = engine::Menu::createWithItem(m_ctrlButton);
    const engine::Size button = m_ctrlButton->GetRect().size;
    const float overlap = DesignLength(kCtrlOverlap);
    // This is the button's centre. With a travel of 60, a button 40 high and an overlap of 3, it
    // stands at height 60 + 20 - 3 = 77.
    m_ctrlMenu->setPosition(getTextureRect().size.width - button.width / 2,
                            float(m_travel) + button.height / 2 - overlap);
    addChild(m_ctrlMenu);

    const engine::Point mark(button.width * 3 / 5, button.height / 2 - overlap);
    // Both indicators share one spot, as they are shown in turn. One without a sprite stays null,
    // so later uses check the pointer.
    for (auto [indicator, name] : {std::pair{&m_closedIndicator, &closedIndicator},
                                   std::pair{&m_openIndicator, &openIndicator}}) {
        *indicator = engine::Sprite::createWithSpriteFrame(FrameNamed(*name));
        if (*indicator != nullptr) {
            m_ctrlButton->addChild(*indicator);
            (*indicator)->setPosition(mark);
        }
    }
    if (m_closedIndicator != nullptr) {
        m_closedIndicator->setVisible(false);
    }
}

void CBar::OnCtrlClick(engine::Ref* /*sender*/) {
    if (m_open) {
        Close();
    } else {
        Open();
    }
}

void CBar::AddItem(CBarItem* item, const engine::Point& point) {
    addChild(item);
    item->setPosition(point.x, float(m_travel / 2) + point.y);
    // TouchBegan asks the items in this order, so where two overlap the one added first is offered
    // the touch first.
    m_items.push_back(item);
}

void CBar::AddBar(CBar* bar) {
    // Slide calls itself on the sub-bars, so they must stay alive while listed here and must not
    // form a ring.
    m_subBars.push_back(bar);
}

void CBar::Close() {
    Slide(false);
}

void CBar::Open() {
    Slide(true);
}

void CBar::Slide(bool open) {
    if (m_closedIndicator != nullptr) {
        m_closedIndicator->setVisible(!open);
    }
    if (m_openIndicator != nullptr) {
        m_openIndicator->setVisible(open);
    }
    // Closing moves a wide bar down and a tall one right; opening moves it back.
    const float distance = float(open ? -m_travel : m_travel);
    const engine::Point delta =
        m_horizontal ? engine::Point(0, -distance) : engine::Point(distance, 0);
    // A slide that starts while another runs goes on from where that one was going, so that
    // quick taps add up and the bar never stops between its places.
    engine::Point from = getPosition();
    // During a slide the current position lies between the two places. A bar closing from height
    // 100 to 40 and tapped at 70 goes back to 40 + 60 = 100; counting from 70 would take it to
    // 130.
    if (engine::Action* running = getActionByTag(kSlideTag)) {
        from = m_slideEnd;
        stopAction(running);
    }
    m_slideEnd = from + delta;
    engine::Action* slide = engine::MoveTo::create(kSlideTime, m_slideEnd);
    slide->setTag(kSlideTag);
    runAction(slide);
    // Set when the slide starts, so a tap on the control button during the move already reverses
    // it.
    m_open = open;
    for (CBar* bar : m_subBars) {
        bar->Slide(open);
    }
}

void CBar::Update() {
    for (CBarItem* item : m_items) {
        item->Update();
    }
}

bool CBar::TouchBegan(engine::Touch* touch, engine::Event* event) {
    for (CBarItem* item : m_items) {
        if (item->TouchBegan(touch, event)) {
            m_touched = item;
            return true;
        }
    }
    // Forgets an item left from an earlier touch, so that it does not get the moves of a touch no
    // item took.
    m_touched = nullptr;
    return false;
}

void CBar::TouchMoved(engine::Touch* touch, engine::Event* event) {
    if (m_touched != nullptr) {
        m_touched->TouchMoved(touch, event);
    }
}

void CBar::TouchEnded(engine::Touch* touch, engine::Event* event) {
    if (CBarItem* item = m_touched) {
        // Cleared before the call, so that a new touch begun from within the handler keeps its own
        // item.
        m_touched = nullptr;
        item->TouchEnded(touch, event);
    }
}

void CBar::TouchCancelled(engine::Touch* touch, engine::Event* event) {
    if (CBarItem* item = m_touched) {
        m_touched = nullptr;
        item->TouchCancelled(touch, event);
    }
}
