/*
 * Builds the whole result panel in the constructor. The background picture's content size places
 * everything: the title and the two rows are measured down from the top edge, the tap hint up from
 * the bottom. Labels, the medal display and the stars become children of the panel, and nothing is
 * refreshed later, so another result needs a new panel.
 */
#include "battle/ResultNode.h"

#include "state/Money.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/MoneyInfo.h"

namespace {

// Layout in design units, from the panel's lower-left corner.
constexpr int kTitleSize = 30;
constexpr int kTitleDrop = 25;
constexpr int kTextSize = 20;
constexpr int kLeft = 30;
constexpr int kRewardDrop = 30 + 45;
constexpr int kMoneyX = kLeft + 150;
constexpr int kRankDrop = 30 + 90;
constexpr int kStarX = kLeft + 130;
constexpr int kStarStep = 20;
constexpr int kStars = 5;
constexpr int kTapY = 30;

}  // namespace

CResultNode* CResultNode::CreateInstance(const Param& param) {
    return engine::autoreleased(new CResultNode(param));
}

CResultNode::CResultNode(const Param& param) : CSpriteNode("messagebox"), m_param(param) {
    const engine::Size& size = getContentSize();
    const engine::Point centre(0.5f, 0.5f);
    const engine::Point left(0, 0.5f);
    AddLabel(this, param.victory ? "VICTORY" : "DEFEAT", kTitleSize,
             engine::Point(size.width / 2, size.height - DesignLength(kTitleDrop)), centre);

    const float reward = size.height - DesignLength(kRewardDrop);
    AddLabel(this, "Reward:", kTextSize, engine::Point(DesignLength(kLeft), reward), left);
    CMoneyInfo* medals = CMoneyInfo::Node();
    medals->SetMoney(CMoney(0, param.medals));
    medals->setPosition(DesignLength(kMoneyX), reward);
    addChild(medals);

    const float rank = size.height - DesignLength(kRankDrop);
    AddLabel(this, "Rank  :", kTextSize, engine::Point(DesignLength(kLeft), rank), left);
    // Five sprites are made whatever the rank: rank 3 gives "rank1" to i = 0, 1 and 2 and "rank2"
    // to the other two. They stand at x = 160, 180, 200, 220 and 240 design units.
    for (int i = 0; i < kStars; ++i) {
        engine::Sprite* star = engine::Sprite::create();
        star->setDisplayFrame(CFrameMgr::Instance()->GetFrame(i < param.rank ? "rank1" : "rank2"));
        star->setPosition(DesignLength(kStarX + kStarStep * i), rank);
        addChild(star);
    }

    AddLabel(this, "Tap to continue", kTextSize, engine::Point(size.width / 2, DesignLength(kTapY)),
             centre);
}
