// An icon of the tower or skill bar that is dragged onto the board: while the finger moves, a
// range ring on the board follows the target tile (the tile one row above the finger, so that
// the finger does not hide it), blue where the drop test passes and red where it fails; a drop
// on a tile that passes calls the drop action with the item's stored number and the tile.
//
// Drop is a bound member called with a tile (fund::BindMember1 with the stored number), ItemType
// the tower level or magic shown (it answers SupportTerrainData, GetRange, GetShowInfo and
// GetShowIndex), Test a bound member answering whether a tile takes the drop.
#pragma once

#include <string>

#include "battle/Map.h"
#include "content/Globaldef.h"
#include "engine/base/RefPtr.h"
#include "foundation/ScaleValue.h"
#include "foundation/TouchHelper.h"
#include "foundation/TouchRecord.h"
#include "ui/BarItem.h"
#include "ui/Circle.h"
#include "ui/DesignPoint.h"
#include "ui/Label.h"

// The parts of a drag that do not depend on what is dragged.
namespace DragRule {

// Colours of the range ring where the drop test passes and where it fails.
inline constexpr engine::Color4B kAllowed{0, 64, 192, 128};
inline constexpr engine::Color4B kRefused{192, 64, 0, 128};

// Clamps a tile into the loaded map.
void ValidatePos(Globaldef::Point& tile);
// The tile a drag at a screen point aims at: the tile one row above the point, in the map.
Globaldef::Point TargetTile(const engine::Point& screen);
// The ring radius in board pixels of a range in tiles at a tile: for a tower (terrain) the range
// it will have there, with the highland bonus and the auras covering the tile's centre, for a
// magic the range alone.
int GetRange(const Globaldef::Point& tile, float range, bool terrain);
// The looping picture of the dragged item at the ring's centre: the name's left-facing frames,
// or its plain frames when it has none.
engine::Sprite* CreateDragSprite(const std::string& name);

}  // namespace DragRule

template <class Drop, class ItemType, class Test>
class CDragItem : public CBarItem {
public:
    static CDragItem* CreateInstance(engine::Node* board, const std::string& name, Drop drop,
                                     const ItemType& item, Test test) {
        return engine::autoreleased(new CDragItem(board, name, drop, item, test));
    }

    bool TouchBegan(engine::Touch* touch, engine::Event* event) override;
    void TouchMoved(engine::Touch* touch, engine::Event* event) override;
    void TouchEnded(engine::Touch* touch, engine::Event* event) override;
    void TouchCancelled(engine::Touch* touch, engine::Event* event) override;
    // Greyed and refusing new drags while the item cannot be paid; the number shows its price.
    void OnUpdate() override;

    void ValidatePos(Globaldef::Point& tile) const { DragRule::ValidatePos(tile); }
    int GetRange(const Globaldef::Point& tile) const {
        return DragRule::GetRange(tile, m_item.GetRange(), m_item.SupportTerrainData());
    }

    bool IsEnabled() const { return m_enabled; }
    const ItemType& GetItem() const { return m_item; }
    // Null until the first drag.
    CCircle* GetRing() const { return m_ring.get(); }
    CLabel* GetPriceLabel() const { return m_price; }

private:
    CDragItem(engine::Node* board, const std::string& name, Drop drop, const ItemType& item,
              Test test);

    // Moves the ring to the tile's centre with the tile's colour and radius.
    void Aim(const Globaldef::Point& tile);
    engine::Color4B RingColor(const Globaldef::Point& tile) const {
        return m_test(tile) ? DragRule::kAllowed : DragRule::kRefused;
    }

    engine::Node* m_board;  // the battle's board, which outlives its bars
    std::string m_name;
    Drop m_drop;
    ItemType m_item;
    Test m_test;
    engine::RefPtr<CCircle> m_ring;  // on the board once made
    TouchRecord m_touch;
    CLabel* m_price = nullptr;  // a child
    bool m_enabled = true;
};

template <class Drop, class ItemType, class Test>
CDragItem<Drop, ItemType, Test>::CDragItem(engine::Node* board, const std::string& name, Drop drop,
                                           const ItemType& item, Test test)
    : CBarItem(name), m_board(board), m_name(name), m_drop(drop), m_item(item), m_test(test) {
    constexpr int kPriceY = 5;
    m_price = CLabel::labelWithValue(m_item.GetShowInfo(), "digit1.png", ScaleValue(12),
                                     ScaleValue(20), '.');
    if (m_price != nullptr) {
        m_price->setScale(0.5f);
        m_price->setPosition(getContentSize().width * 0.5f, DesignLength(kPriceY));
        addChild(m_price);
    }
    OnUpdate();
}

template <class Drop, class ItemType, class Test>
void CDragItem<Drop, ItemType, Test>::OnUpdate() {
    m_enabled = m_item.GetShowIndex() == 0;
    setColor(m_enabled ? engine::Color3B{255, 255, 255} : engine::Color3B{64, 64, 64});
    if (m_price != nullptr) {
        m_price->SetVal(m_item.GetShowInfo());
    }
}

template <class Drop, class ItemType, class Test>
bool CDragItem<Drop, ItemType, Test>::TouchBegan(engine::Touch* touch, engine::Event* /*event*/) {
    if (!m_enabled || !m_touch.Beg(0, touch) || !IsIn(m_touch.begin)) {
        return false;
    }
    const Globaldef::Point tile = DragRule::TargetTile(m_touch.begin);
    if (m_ring) {
        m_ring->setVisible(true);
    } else {
        m_ring = CCircle::CreateInstance(GetRange(tile), RingColor(tile), true);
        m_ring->addChild(DragRule::CreateDragSprite(m_name));
        m_board->addChild(m_ring.get(), CMap::kDragZOrder);
    }
    // On the tile the drag aims at from its first frame.
    Aim(tile);
    return true;
}

template <class Drop, class ItemType, class Test>
void CDragItem<Drop, ItemType, Test>::Aim(const Globaldef::Point& tile) {
    m_ring->setPosition(TouchHelper::Convert(tile));
    m_ring->SetColor(RingColor(tile));
    m_ring->SetR(GetRange(tile));
}

template <class Drop, class ItemType, class Test>
void CDragItem<Drop, ItemType, Test>::TouchMoved(engine::Touch* touch, engine::Event* /*event*/) {
    if (!m_ring) {
        return;
    }
    m_touch.Record(touch);
    Aim(DragRule::TargetTile(m_touch.current));
}

template <class Drop, class ItemType, class Test>
void CDragItem<Drop, ItemType, Test>::TouchEnded(engine::Touch* touch, engine::Event* /*event*/) {
    if (!m_ring) {
        return;
    }
    m_touch.End(touch);
    m_ring->setVisible(false);
    // The point of the last move: the end event's own point is not read.
    const Globaldef::Point tile = DragRule::TargetTile(m_touch.current);
    if (m_test(tile)) {
        m_drop(tile);
    }
}

template <class Drop, class ItemType, class Test>
void CDragItem<Drop, ItemType, Test>::TouchCancelled(engine::Touch* touch,
                                                     engine::Event* /*event*/) {
    if (!m_ring) {
        return;
    }
    m_touch.End(touch);
    m_ring->setVisible(false);
}
