/*
 * Fills four ready-made tutorial panels with fixed English texts. Each constructor first has
 * CTileBoard build the panel at a scaled width, then adds its lines and one arrow towards the part
 * of the screen it explains. Three panels share the icon rows of AddRows, while the highland panel
 * lays out text alone.
 */
#include "battle/Tips.h"

#include "foundation/ScaleValue.h"
#include "ui/DesignPoint.h"

namespace {

// Layout in design units: icons at x 25 with their text at x 45, the rows at these heights.
constexpr int kIconX = 25;
constexpr int kTextX = 45;
constexpr int kTextSize = 12;
constexpr int kRows[] = {82, 57, 32};

struct Row {
    const char* icon;
    const char* text;
};

// One icon with its text per row, top row first; the icons scaled by iconScale.
void AddRows(CTileBoard* board, const Row (&rows)[3], float iconScale) {
    // The count is fixed in three places: this loop, kRows and the array parameter, so a further
    // row means changing them together.
    for (int i = 0; i < 3; ++i) {
        board->AddSprite(rows[i].icon, DesignPoint(kIconX, kRows[i]))->setScale(iconScale);
        board->AddLabel(rows[i].text, kTextSize, DesignPoint(kTextX, kRows[i]));
    }
}

}  // namespace

CCtrlBarTips* CCtrlBarTips::CreateInstance() {
    return engine::autoreleased(new CCtrlBarTips());
}

CCtrlBarTips::CCtrlBarTips() : CTileBoard(ScaleValue(220)) {
    const Row rows[3] = {{"return1.png", "Exit the game"},
                         {"run1.png", "Pause/Resume Game"},
                         {"speed1.png", "Increase Game Speed"}};
    AddRows(this, rows, 1.0f);
    AddArrow(DIR_DOWN, ScaleValue(20));
}

CSkillBarTips* CSkillBarTips::CreateInstance() {
    return engine::autoreleased(new CSkillBarTips());
}

CSkillBarTips::CSkillBarTips() : CTileBoard(ScaleValue(250)) {
    // The extra spaces after "Laser" make it as long as "Missile" with its single space, eight
    // characters each, so the brackets line up while the glyphs are equally wide and the line is
    // not wrapped.
    const Row rows[3] = {{"bomb_skill_icon.png", "Bombing (Land force)"},
                         {"flame_skill_icon.png", "Missile (Land force, air force)"},
                         {"freeze_skill_icon.png", "Laser   (Land force, air force)"}};
    AddRows(this, rows, 0.5f);
    // The built height is already in pixels, so unlike a design length it does not go through
    // ScaleValue.
    AddArrow(DIR_RIGHT, GetH() / 2);
}

CInfoBarTips* CInfoBarTips::CreateInstance() {
    return engine::autoreleased(new CInfoBarTips());
}

CInfoBarTips::CInfoBarTips() : CTileBoard(ScaleValue(250)) {
    const Row rows[3] = {{"gold.png", "Use to buy towers"},
                         {"life.png", "Game is over when it reaches 0"},
                         {"energy.png", "Use to cast spells"}};
    AddRows(this, rows, 1.0f);
    // Uses the built width, which can be larger than the 250 units requested, to keep the arrow
    // centred.
    AddArrow(DIR_UP, GetW() / 2);
}

CHighlandTips* CHighlandTips::CreateInstance() {
    return engine::autoreleased(new CHighlandTips());
}

CHighlandTips::CHighlandTips() : CTileBoard(ScaleValue(280)) {
    // Text only, a little left of the other panels' text column.
    constexpr int kX = -6 + 20;
    const struct {
        int y;
        const char* text;
    } lines[] = {{86, "Highland: Enhance tower's range and damage"},
                 {66, "Damage(G): Damage to ground force"},
                 {46, "Damage(A): Damage to air force"},
                 {26, "Critical Hit: Double damage"}};
    for (const auto& line : lines) {
        AddLabel(line.text, kTextSize, DesignPoint(kX, line.y));
    }
    AddArrow(DIR_LEFT, GetH() / 2);
}
