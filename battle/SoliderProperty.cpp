/*
 * Compares a tower's current level with the one an upgrade leads to and passes a purchase to the
 * callback. InitUpgradeType builds the one or two choice buttons, SelectUpgrade marks one and
 * redraws the labels through ShowData, and SetUpgradeState sets the upgrade button by the gold.
 * After a purchase the same steps run again for the new level, so the dialog stays open. It
 * listens to CGData for gold and the end of the battle, and takes touches ahead of the screen
 * beneath until it is hidden or the battle ends.
 */
#include "battle/SoliderProperty.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "battle/Solider.h"
#include "engine/director/Director.h"
#include "engine/menu/Menu.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Audio.h"
#include "foundation/Help.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "foundation/TouchHelper.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"

namespace {

using Globaldef::SoliderInfo;

constexpr engine::Color3B kWhite{255, 255, 255};
constexpr engine::Color3B kRed{255, 0, 0};
constexpr engine::Color3B kGreen{0, 255, 0};
// Differences up to this size count as equal, both for the colours and for showing one number
// instead of two.
constexpr double kTolerance = 0.000000001;

constexpr std::uint8_t kPictureOpacity = 196;
// Labels, the marker and the choice frames use order 0 on their parents; this keeps the menu above
// the labels and the marker on the picture.
constexpr int kMenuZ = 1000;
constexpr float kChoiceDelay = 0.1f;

// Layout in design units from the picture's lower-left corner.
constexpr int kLabelSize = 12;
constexpr int kCaptionX = 17;
// Columns: captions at 17, values around 105, effects from 155. With kPairOffset the two numbers
// of a changed value start at 89 and 121.
constexpr int kValueX = kCaptionX + 88;
constexpr int kExtraX = kValueX + 50;
constexpr int kExtraTop = 190;
constexpr int kExtraStep = 12;
constexpr int kPairOffset = 16;  // a changed value's two numbers stand this far left and right
constexpr DesignPoint kUpgradeAt{80, 28};
constexpr DesignPoint kCloseAt{220, 28};
constexpr DesignPoint kNameAt{150, 230};
constexpr DesignPoint kFeeAt{150, 208};
constexpr DesignPoint kSingleChoiceAt{150, 75};
constexpr DesignPoint kFirstChoiceAt{100, 75};
constexpr DesignPoint kSecondChoiceAt{200, 75};

// Red when a's magnitude is the larger, green when b's is, white when they are equal.
engine::Color3B GetColor(double a, double b) {
    // Callers pass the current level as a and the shown one as b, so green means that the upgrade
    // raises the figure. Signs are ignored: going from -30 to -50 is green.
    if (std::fabs(a) > std::fabs(b) + kTolerance) {
        return kRed;
    }
    if (std::fabs(b) - kTolerance > std::fabs(a)) {
        return kGreen;
    }
    return kWhite;
}

std::string Decimal(int value) {
    // The longest int, -2147483648, needs 12 bytes with its terminator.
    char text[16];
    std::snprintf(text, sizeof(text), "%d", value);
    return text;
}

std::string TwoPlaces(float value) {
    // Room for the largest float, which has 39 digits before the point: with sign, point, two
    // places and terminator that is 44 bytes.
    char text[64];
    std::snprintf(text, sizeof(text), "%.2f", static_cast<double>(value));
    return text;
}

// Levels 7 to 9 count 4 to 6 like the first branch.
int DisplayNumber(int level) {
    return level <= 6 ? level : level - 3;
}

// What the unit makes of 1, in double precision.
float UnitFactor(const Unit& unit) {
    // The value is added first and the percentage applied to the result: value 0.5 with percent 20
    // gives 1.5, then 1.8. An empty unit gives 1, so a bonus the current level lacks is compared
    // with "no change".
    double x = 1.0;
    if (unit.value != 0.0f) {
        x = static_cast<double>(unit.value) + 1.0;
    }
    if (unit.percent != 0.0f) {
        x = (static_cast<double>(unit.percent) + 100.0) * x / 100.0;
    }
    return static_cast<float>(x);
}

struct ExtraLine {
    std::string text;
    engine::Color3B colour;
};

int BurnTotal(const Poison& burn) {
    // The whole damage of a burn, value times time: 10 over a time of 3 is 30.
    return Numeric::ToInt(static_cast<float>(burn.value) * burn.time);
}

// The effects of an attacking level, compared with the current level's.
std::vector<ExtraLine> AttackLines(const SoliderInfo& current, const SoliderInfo& shown) {
    const Item& c = current.bonus;
    const Item& s = shown.bonus;
    std::vector<ExtraLine> lines;
    // Which rows appear depends on the shown level alone; an effect that only the current level
    // has gets no row. Burn, slow-down and freeze are coloured by strength times chance, so a
    // total of 30 at 20% (600) against 40 at 10% (400) is red although the burn itself is larger.
    if (s.poison.prob > 0) {
        lines.push_back(
            {"BURN " + Help::ToStr(BurnTotal(s.poison)) + " " + Help::ToStr(s.poison.prob) + "%",
             GetColor(double(BurnTotal(c.poison)) * c.poison.prob,
                      double(BurnTotal(s.poison)) * s.poison.prob)});
    }
    if (s.monster_speed.prob > 0) {
        lines.push_back(
            {"SLOW DOWN " + Help::ToStr(static_cast<float>(s.monster_speed.value)) + " " +
                 Help::ToStr(s.monster_speed.prob) + "%",
             GetColor(static_cast<float>(c.monster_speed.prob) * c.monster_speed.value,
                      static_cast<float>(s.monster_speed.prob) * s.monster_speed.value)});
    }
    if (shown.critical > 0) {
        lines.push_back({"CRITICAL " + Help::ToStr(shown.critical),
                         GetColor(current.critical, shown.critical)});
    }
    // A splash of 1 or less gets no row.
    if (s.splash.value > 1.0f) {
        const int splash = Numeric::ToInt(s.splash.value);
        lines.push_back(
            {"SPLASH " + Help::ToStr(splash), GetColor(Numeric::ToInt(c.splash.value), splash)});
    }
    if (s.dazzle.prob > 0) {
        lines.push_back(
            {"FREEZE " + Help::ToStr(s.dazzle.time) + " " + Help::ToStr(s.dazzle.prob) + "%",
             GetColor(static_cast<float>(c.dazzle.prob) * c.dazzle.time,
                      static_cast<float>(s.dazzle.prob) * s.dazzle.time)});
    }
    return lines;
}

// The aura bonuses of an assistant level, compared with the current level's; previous is the
// entry before the shown level, which tells whether anti-stealth is new.
std::vector<ExtraLine> AuraLines(const SoliderInfo& current, const SoliderInfo& shown,
                                 const SoliderInfo& previous) {
    const Item& c = current.bonus;
    const Item& s = shown.bonus;
    std::vector<ExtraLine> lines;
    if (!s.anti_stealth.IsZero()) {
        // Anti-stealth has no amount to compare, so its colour only tells whether the entry before
        // already had it.
        lines.push_back({"Anti-Stealth", previous.bonus.anti_stealth.IsZero() ? kGreen : kWhite});
    }
    // The two helpers append to the same list, so the order of the tests below is the order of the
    // rows on the dialog.
    const auto byFactor = [&lines](const Unit& cu, const Unit& su, const char* label) {
        lines.push_back({su.GetDescribe(label), GetColor(UnitFactor(cu), UnitFactor(su))});
    };
    const auto byIntFactor = [&lines](const Unit& cu, const Unit& su, const char* label) {
        lines.push_back({su.GetDescribe(label), GetColor(cu.GetResult(1), su.GetResult(1))});
    };
    if (s.critical.value > 0.0f) {
        byFactor(c.critical, s.critical, "critical hit");
    }
    if (!s.range.IsZero()) {
        byFactor(c.range, s.range, "range");
    }
    if (!s.speed.IsZero()) {
        byFactor(c.speed, s.speed, "speed");
    }
    if (!s.physical.IsZero()) {
        byIntFactor(c.physical, s.physical, "Damage(G)");
    }
    if (!s.fire.IsZero()) {
        byIntFactor(c.fire, s.fire, "Damage(A)");
    }
    return lines;
}

}  // namespace

template <class CallBack>
CSoliderProperty<CallBack>* CSoliderProperty<CallBack>::CreateInstance(
    const CallBack& callback, const std::vector<SoliderInfo>& levels, int level) {
    return engine::autoreleased(new CSoliderProperty(callback, levels, level));
}

// The order matters: the picture must exist before the menu, the menu before the choices, and the
// choices before one is selected. The dialog joins CGData last, when the buttons its notifications
// touch are all there.
template <class CallBack>
CSoliderProperty<CallBack>::CSoliderProperty(const CallBack& callback,
                                             const std::vector<SoliderInfo>& levels, int level)
    : m_callback(callback), m_levels(levels), m_level(level) {
    engine::Director::sharedDirector()->getTouchDispatcher()->addTargetedDelegate(
        this, kTouchPriority, true);
    // False only at the end of a branch, levels 6 and 9. Level 3 is also a multiple of 3 but leads
    // on to the fork.
    m_hasNext = level % 3 != 0 || level < 6;

    if (engine::SpriteFrame* frame = CFrameMgr::Instance()->GetFrame("upgradedlg")) {
        m_picture = engine::Sprite::createWithSpriteFrame(frame);
    }
    // Without the frame an empty sprite stands in, since the menu, labels and marker all need a
    // parent.
    if (m_picture == nullptr) {
        m_picture = engine::Sprite::create();
    }
    m_pictureRect = m_picture->getTextureRect();
    m_picture->setOpacity(kPictureOpacity);
    addChild(m_picture);

    m_menu = engine::Menu::create();
    m_upgrade = CMenuItemFrame::itemFromNormalFrame(
        "Upgrade", this, menu_selector(CSoliderProperty::OnButtonUpgrade), 3);
    m_upgrade->setPosition(kUpgradeAt);
    m_menu->addChild(m_upgrade);
    m_close = CMenuItemFrame::itemFromNormalFrame(
        "Close", this, menu_selector(CSoliderProperty::OnButtonClose), 3);
    m_close->setPosition(kCloseAt);
    m_menu->addChild(m_close);
    // With the menu at the picture's origin, button positions are picture coordinates, which
    // TouchBegan relies on.
    m_menu->setPosition(0, 0);
    m_picture->addChild(m_menu, kMenuZ);

    InitUpgradeType();
    SelectUpgrade(0);
    SetUpgradeState();
    CGData::Instance().Join(this);
    if (Ended()) {
        OnBattleEndFlagChanged(true);  // opened over an ended battle: inert from the start
    }
}

template <class CallBack>
CSoliderProperty<CallBack>::~CSoliderProperty() {
    // Leaves first, so that no change of gold or battle state reaches a dialog being taken apart.
    CGData::Instance().Leave(this);
    Hide();
}

template <class CallBack>
CMenuItemFrame* CSoliderProperty<CallBack>::GetBranchItem(int i) const {
    return i == 0 || i == 1 ? m_items[i] : nullptr;
}

template <class CallBack>
int CSoliderProperty<CallBack>::NextLevel() const {
    // Only level 3 looks at the branch: branch 0 leads to 4 and branch 1 to 7. Elsewhere the next
    // level follows directly, such as 7 to 8.
    return m_level == 3 ? 4 + 3 * m_branch : m_level + 1;
}

template <class CallBack>
int CSoliderProperty<CallBack>::GetShownLevel() const {
    // At the end of a branch the level is compared with itself, so each value appears once and in
    // white.
    return m_hasNext ? NextLevel() : m_level;
}

template <class CallBack>
const SoliderInfo& CSoliderProperty<CallBack>::Entry(int level) const {
    // A level outside the list answers this shared empty entry, so callers need no check of their
    // own.
    static const SoliderInfo kNone;
    const std::size_t index = static_cast<std::size_t>(level - 1);
    return level >= 1 && index < m_levels.size() ? m_levels[index] : kNone;
}

template <class CallBack>
int CSoliderProperty<CallBack>::Fee() const {
    // Has a meaning only while m_hasNext is true: at level 6 it would read the price of level 7,
    // which belongs to the other branch.
    return Entry(NextLevel()).price;
}

template <class CallBack>
void CSoliderProperty<CallBack>::SetUpgradeState() {
    // At the end of a branch the button is hidden and its enabled state no longer matters;
    // TouchBegan skips hidden buttons.
    if (!m_hasNext) {
        m_upgrade->setVisible(false);
        return;
    }
    m_upgrade->setEnabled(!Ended() && CGData::Instance().GetMoney() >= static_cast<float>(Fee()));
}

template <class CallBack>
bool CSoliderProperty<CallBack>::touchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    return TouchBegan(touch);
}

template <class CallBack>
bool CSoliderProperty<CallBack>::TouchBegan(engine::Touch* touch) {
    // Moves the touch into the picture's coordinates, taking the picture as centred in the design
    // area. If the area were 480 wide and the picture 300, 90 would be taken off x, and a touch at
    // 170 would land on 80.
    const engine::Point screen = TouchHelper::GetGlTouchPoint(touch);
    const engine::Size& size = m_pictureRect.size;
    const engine::Point point(screen.x - (DesignLength(kDesignWidth) - size.width) / 2,
                              screen.y - (DesignLength(kDesignHeight) - size.height) / 2);
    // Only a button that reacts lets the touch through to the menu: anything else would reach
    // the screen under the dialog.
    for (CMenuItemFrame* button : {m_upgrade, m_close, m_items[0], m_items[1]}) {
        if (button != nullptr && button->isVisible() && button->isEnabled() &&
            button->GetRect().containsPoint(point)) {
            return false;
        }
    }
    // True claims the touch for the dialog, also outside the picture, so the board does not react
    // while the dialog is up.
    return true;
}

template <class CallBack>
void CSoliderProperty<CallBack>::OnButtonClose(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    Hide();
}

template <class CallBack>
void CSoliderProperty<CallBack>::OnButtonUpgrade(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    // The button is disabled then, but whoever calls gets the same answer.
    if (Ended() || !m_hasNext || CGData::Instance().GetMoney() < static_cast<float>(Fee())) {
        return;
    }
    // Both fields change before the callback: paying alters the gold, and OnMoneyChanged then
    // already works with the new level's next fee.
    m_level = NextLevel();
    m_hasNext = m_level % 3 != 0 || m_level <= 5;
    m_callback(this, m_level);
    SetUpgradeState();
    InitUpgradeType();
    const int before = m_branch;
    // SelectUpgrade returns early for the branch already selected, so without this reset the
    // labels would keep the old level. Coming from level 3 with branch 1, level 7 has one choice,
    // and the index 1 passed below is lowered to 0.
    m_branch = -1;
    SelectUpgrade(before);
}

template <class CallBack>
void CSoliderProperty<CallBack>::OnButton1(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    SelectUpgrade(0);
}

template <class CallBack>
void CSoliderProperty<CallBack>::OnButton2(engine::Ref* /*sender*/) {
    CAudio::Instance()->ButtonClick();
    SelectUpgrade(1);
}

template <class CallBack>
void CSoliderProperty<CallBack>::Hide() {
    // Lets the body run once: the close button may lead to the destructor, which calls Hide again.
    if (!m_shown) {
        return;
    }
    m_shown = false;
    OnHide();
    // The end of the battle may have removed the delegate already.
    if (m_touchRegistered) {
        engine::Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    // Last: leaving the scene may destroy the dialog.
    removeFromParentAndCleanup(true);
}

template <class CallBack>
void CSoliderProperty<CallBack>::OnMoneyChanged(float gold) {
    if (!m_hasNext) {
        m_upgrade->setVisible(false);
        return;
    }
    // Gold paid after the end must not enable the button again.
    if (Ended()) {
        return;
    }
    const bool covers = gold >= static_cast<float>(Fee());
    // The button going from disabled to enabled is the moment the gold comes to cover the fee, so
    // the red label turns white without a redraw.
    if (!m_upgrade->isEnabled() && covers && m_feeLabel != nullptr) {
        m_feeLabel->setColor(kWhite);
    }
    m_upgrade->setEnabled(covers);
}

template <class CallBack>
void CSoliderProperty<CallBack>::OnBattleEndFlagChanged(bool flag) {
    if (!flag) {
        return;
    }
    // The dialog stays on the screen but no longer takes touches, and its disabled buttons do not
    // react either.
    if (m_touchRegistered) {
        engine::Director::sharedDirector()->getTouchDispatcher()->removeDelegate(this);
        m_touchRegistered = false;
    }
    for (CMenuItemFrame* button : {m_upgrade, m_close, m_items[0], m_items[1]}) {
        // The second choice is null except at level 3.
        if (button != nullptr) {
            button->setEnabled(false);
        }
    }
}

template <class CallBack>
void CSoliderProperty<CallBack>::InitUpgradeType() {
    // The items are taken by reference so that each slot is cleared too; a stale pointer would be
    // used by TouchBegan and SelectUpgrade.
    for (CMenuItemFrame*& item : m_items) {
        if (item != nullptr) {
            m_menu->removeChild(item, true);
            item = nullptr;
        }
    }
    // m_items, m_positions and m_animations share one index, the branch, and have to be emptied
    // and filled together.
    m_positions.clear();
    m_animations.clear();
    // Level 3 offers the first levels of both branches. Any other level has one picture: the next
    // level, or its own at the end of a branch.
    if (m_level == 3) {
        AddChoice(4, kFirstChoiceAt, menu_selector(CSoliderProperty::OnButton1));
        AddChoice(7, kSecondChoiceAt, menu_selector(CSoliderProperty::OnButton2));
    } else {
        AddChoice(m_hasNext ? m_level + 1 : m_level, kSingleChoiceAt,
                  menu_selector(CSoliderProperty::OnButton1));
    }
}

template <class CallBack>
void CSoliderProperty<CallBack>::AddChoice(int level, DesignPoint position,
                                           engine::SEL_MenuHandler handler) {
    const std::string& picture = Entry(level).filename;
    CMenuItemFrame* item = CMenuItemFrame::itemFromNormalFrame(picture + "_l_1", this, handler, 3);
    item->setPosition(position);
    m_menu->addChild(item, 0);
    // The number of positions so far is the free slot, so the item is stored before its position
    // is pushed. The third choice would not fit: m_items is used with indices 0 and 1 only.
    m_items[m_positions.size()] = item;
    m_positions.push_back(position);
    m_animations.push_back(picture + "_l_");
}

template <class CallBack>
void CSoliderProperty<CallBack>::SelectUpgrade(int i) {
    const int choices = static_cast<int>(m_positions.size());
    // With a single choice, a request for branch 1 falls back to 0.
    if (i >= choices) {
        i -= 1;
    }
    if (i == m_branch || i < 0) {
        return;
    }
    // Set before ShowData, because at level 3 the branch decides which level is shown and what it
    // costs.
    m_branch = i;
    ShowData();
    // Made once and then only moved; it is a child of the picture, so rebuilding the menu items
    // does not remove it.
    if (m_marker == nullptr) {
        if (engine::SpriteFrame* frame = CFrameMgr::Instance()->GetFrame("upgradechoose")) {
            m_marker = engine::Sprite::createWithSpriteFrame(frame);
            m_picture->addChild(m_marker, 0);
        }
    }
    if (m_marker != nullptr) {
        m_marker->setPosition(m_positions[static_cast<std::size_t>(i)]);
    }
    m_items[i]->RunAnimation(m_animations[static_cast<std::size_t>(i)], kChoiceDelay);
    // With indices 0 and 1, 1 - i is the other choice; it is null when there is only one.
    if (CMenuItemFrame* other = m_items[1 - i]) {
        other->StopAnimation();
    }
    // The two branches may differ in price, so the button is judged again for the new choice.
    SetUpgradeState();
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowData() {
    for (CLabel* label : m_labels) {
        label->removeFromParentAndCleanup(true);
    }
    m_labels.clear();
    // The fee label was among those just removed. Null keeps OnMoneyChanged away from it until
    // ShowPrice makes a new one, and for good when there is no next level.
    m_feeLabel = nullptr;
    ShowDamage();
    ShowRange();
    ShowRate();
    ShowName();
    ShowPrice();
    ShowExtra();
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowDamage() {
    const SoliderInfo& current = Entry(m_level);
    const SoliderInfo& shown = Entry(GetShownLevel());
    AddLabel("DAMAGE(G)", {kCaptionX, 190}, kLabelSize, kWhite, true);
    AddLabelInt(current.physical, shown.physical, {kValueX, 190}, kLabelSize);
    // A level that cannot hit flying enemies counts as 0 here, whatever its fire value says.
    const auto air = [](const SoliderInfo& level) { return level.can_attack_fly ? level.fire : 0; };
    AddLabel("DAMAGE(A)", {kCaptionX, 175}, kLabelSize, kWhite, true);
    AddLabelInt(air(current), air(shown), {kValueX, 175}, kLabelSize);
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowRange() {
    AddLabel("RANGE", {kCaptionX, 160}, kLabelSize, kWhite, true);
    AddLabelFloat(Entry(m_level).range, Entry(GetShownLevel()).range, {kValueX, 160}, kLabelSize);
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowRate() {
    AddLabel("SPEED", {kCaptionX, 145}, kLabelSize, kWhite, true);
    AddLabelFloat(Entry(m_level).speed, Entry(GetShownLevel()).speed, {kValueX, 145}, kLabelSize);
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowName() {
    const int level = GetShownLevel();
    AddLabel(Entry(level).name + " (" + Help::ToStr(DisplayNumber(level)) + ")", kNameAt,
             kLabelSize, kWhite, false);
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowPrice() {
    if (!m_hasNext) {
        return;
    }
    const int fee = Fee();
    // The same comparison as for the button: gold equal to the fee is enough.
    const bool short_ = CGData::Instance().GetMoney() < static_cast<float>(fee);
    m_feeLabel =
        AddLabel("FEE: " + Help::ToStr(fee), kFeeAt, kLabelSize, short_ ? kRed : kWhite, false);
}

template <class CallBack>
void CSoliderProperty<CallBack>::ShowExtra() {
    const int level = GetShownLevel();
    const SoliderInfo& current = Entry(m_level);
    const SoliderInfo& shown = Entry(level);
    const std::vector<ExtraLine> lines =
        shown.assistant ? AuraLines(current, shown, Entry(level - 1)) : AttackLines(current, shown);
    // Rows run downwards from the top: 190, 178, 166 and so on.
    int y = kExtraTop;
    for (const ExtraLine& line : lines) {
        AddLabel(line.text, {kExtraX, y}, kLabelSize, line.colour, true);
        y -= kExtraStep;
    }
}

template <class CallBack>
CLabel* CSoliderProperty<CallBack>::AddLabel(const std::string& text, DesignPoint point, int size,
                                             const engine::Color3B& colour, bool left) {
    CLabel* label = CLabel::labelWithValue(text);
    if (label == nullptr) {
        return nullptr;
    }
    // Characters are 0.6 times as wide as high: size 12 gives 7.2 by 12.
    label->SetSize(0.6f * static_cast<float>(size), static_cast<float>(size));
    label->setAnchorPoint(left ? engine::Point(0.0f, 0.5f) : engine::Point(0.5f, 0.5f));
    label->setPosition(point);
    label->setColor(colour);
    m_picture->addChild(label, 0);
    // Registered here so that the next ShowData removes it; a label added to the picture another
    // way would stay under the new text.
    m_labels.push_back(label);
    return label;
}

template <class CallBack>
void CSoliderProperty<CallBack>::AddLabelInt(int current, int shown, DesignPoint point, int size) {
    const engine::Color3B colour = GetColor(current, shown);
    const DesignPoint first(point.x - kPairOffset, point.y);
    // An unchanged value is written once. A change from 20 to 30 puts a white 20 on the left and a
    // green 30 on the right.
    if (current == shown) {
        AddLabel(Decimal(shown), first, size, colour, true);
        return;
    }
    AddLabel(Decimal(current), first, size, kWhite, true);
    AddLabel(Decimal(shown), {point.x + kPairOffset, point.y}, size, colour, true);
}

template <class CallBack>
void CSoliderProperty<CallBack>::AddLabelFloat(float current, float shown, DesignPoint point,
                                               int size) {
    const engine::Color3B colour = GetColor(current, shown);
    const DesignPoint first(point.x - kPairOffset, point.y);
    // The values are compared, not their texts: 1.501 and 1.504 differ, so both numbers are shown
    // although each reads 1.50.
    if (shown - kTolerance < current && current < shown + kTolerance) {
        AddLabel(TwoPlaces(shown), first, size, colour, true);
        return;
    }
    AddLabel(TwoPlaces(current), first, size, kWhite, true);
    AddLabel(TwoPlaces(shown), {point.x + kPairOffset, point.y}, size, colour, true);
}

// The member templates are defined in this source file, so each callback type the dialog is used
// with needs an instantiation here, or its users will not link.
template class CSoliderProperty<CSolider::UpgradeCall>;
