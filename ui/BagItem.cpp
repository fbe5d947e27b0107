/*
 * Keeps a cell's item id and its icon child in step. SetItem looks up the item, gets its picture's
 * frame, and either puts it into the existing icon or creates one; with nothing to show, the icon
 * is removed.
 */
#include "ui/BagItem.h"

#include "content/ItemData.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "ui/FrameMgr.h"

CBagItem* CBagItem::CreateInstance(const std::string& frameName) {
    CBagItem* cell = engine::autoreleased(new CBagItem());
    if (!cell->initWithSpriteFrame(
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frameName))) {
        cell->setAnchorPoint(engine::Point(0.5f, 0.5f));
    }
    return cell;
}

void CBagItem::SetItem(std::uint16_t id) {
    if (id == 0) {
        m_id = 0;
        RemoveIcon();
        return;
    }
    // An unchanged id needs no new lookup, even if its picture was missing.
    if (id == m_id) {
        return;
    }
    m_id = id;
    const Item* item = CItemData::Instance().GetItem(id);
    engine::SpriteFrame* frame =
        item != nullptr ? CFrameMgr::Instance()->GetFrame(item->filename) : nullptr;
    if (frame == nullptr) {
        RemoveIcon();
        return;
    }
    if (m_icon != nullptr) {
        m_icon->setDisplayFrame(frame);
        return;
    }
    m_icon = engine::Sprite::createWithSpriteFrame(frame);
    addChild(m_icon);
    m_icon->setPosition(getContentSize().width / 2, getContentSize().height / 2);
}

void CBagItem::RemoveIcon() {
    if (m_icon != nullptr) {
        removeChild(m_icon, true);
        // Cleared so that the next SetItem creates an icon and does not use the removed one.
        m_icon = nullptr;
    }
}
