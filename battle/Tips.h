// The four panels of the first battle's tutorial, shown one after another by the battle scene:
// the control bar's buttons, the three magics, the information bar and the highland tiles with
// the meaning of the tower values. Each points with its arrow at what it explains.
#pragma once

#include "battle/TileBoard.h"

class CCtrlBarTips : public CTileBoard {
public:
    static CCtrlBarTips* CreateInstance();

private:
    CCtrlBarTips();
};

class CSkillBarTips : public CTileBoard {
public:
    static CSkillBarTips* CreateInstance();

private:
    CSkillBarTips();
};

class CInfoBarTips : public CTileBoard {
public:
    static CInfoBarTips* CreateInstance();

private:
    CInfoBarTips();
};

class CHighlandTips : public CTileBoard {
public:
    static CHighlandTips* CreateInstance();

private:
    CHighlandTips();
};
