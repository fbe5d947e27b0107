/*
 * Builds the content of a popup: a round title at the top and below it one row per enemy group,
 * laid out downwards from the node's height. Set() reads the round number from CGData and the rows
 * from the wave passed in, so both must already describe the same wave. The wave is read without a
 * null check and is not kept.
 */
#include "battle/EnemyInfoNode.h"

#include <string>

#include "battle/Wave.h"
#include "engine/actions/Animate.h"
#include "engine/actions/Animation.h"
#include "engine/actions/RepeatForever.h"
#include "state/GData.h"
#include "ui/DesignPoint.h"
#include "ui/FrameMgr.h"
#include "ui/Label.h"

namespace {

// Layout in design units: the title below the top edge, the rows 50 apart below it, the
// enemy's picture and its count.
constexpr int kTitleSize = 20;
constexpr int kTitleDrop = 20;
constexpr int kRowStep = 50;
constexpr int kRowDrop = 10;
constexpr int kPictureX = 80;
constexpr int kCountX = kPictureX + 110;
constexpr int kCountSize = 16;
constexpr float kPictureScale = 0.6667f;
constexpr float kFrameDelay = 0.2f;
const engine::Color3B kStealthColor{40, 40, 40};

}  // namespace

CEnemyInfoNode* CEnemyInfoNode::CreateInstance() {
    return engine::autoreleased(new CEnemyInfoNode());
}

CEnemyInfoNode::CEnemyInfoNode() : CSpriteNode("messagebox") {}

void CEnemyInfoNode::Set(const CWave* wave) {
    // Clean-up also ends the endless walk animations of the old rows, which would otherwise pile
    // up under the new ones.
    removeAllChildrenWithCleanup(true);
    m_timer = 0.0f;
    const engine::Size& size = getContentSize();
    AddLabel(this, "ROUND " + std::to_string(CGData::Instance().GetWave()), kTitleSize,
             engine::Point(size.width / 2, size.height - DesignLength(kTitleDrop)),
             engine::Point(0.5f, 0.5f));
    int drop = kRowStep;
    for (const GroupInfo& group : wave->GetGroupInfos()) {
        // The first row has drop 50, so it lies 50 + 10 = 60 design units below the top edge, the
        // second 110.
        const float y = size.height - DesignLength(drop + kRowDrop);
        const std::string walk = group.name + "_l_";
        engine::Sprite* enemy = engine::Sprite::create();
        enemy->setDisplayFrame(CFrameMgr::Instance()->GetFrame(walk + "1"));
        const CFrameMgr::FrameList& frames = CFrameMgr::Instance()->GetFrames(walk);
        // Without walk frames the row keeps the still picture set above.
        if (!frames.empty()) {
            enemy->runAction(engine::RepeatForever::create(
                engine::Animate::create(engine::Animation::create(frames, kFrameDelay))));
        }
        enemy->setScale(kPictureScale);
        if (group.enemy.stealth) {
            enemy->setColor(kStealthColor);
        }
        enemy->setPosition(DesignLength(kPictureX), y);
        addChild(enemy);
        AddLabel(this, "X " + std::to_string(group.count), kCountSize,
                 engine::Point(DesignLength(kCountX), y), engine::Point(0, 0.5f));
        drop += kRowStep;
    }
}
