// The result panel shown when a battle ends: victory or defeat, the medals paid for the battle
// and the rank in stars, with the invitation to tap on. Its presence on the battle scene means
// that the battle is over.
#pragma once

#include "battle/SpriteNode.h"

class CResultNode : public CSpriteNode {
public:
    struct Param {
        bool victory = false;
        int medals = 0;  // paid for the battle
        int rank = 0;    // 0 to 5 stars
    };

    // An autoreleased panel on "messagebox.png".
    static CResultNode* CreateInstance(const Param& param);

    const Param& GetParam() const { return m_param; }

private:
    explicit CResultNode(const Param& param);

    Param m_param;
};
