// The more-games page: the maker's other games as a list of rows (an icon with its caption) that
// the player scrolls by whole rows and taps to open a game's link. The list "zzz.txt" comes from
// the storage folder's "More/" (the downloaded more-games package is unpacked there), or from the
// application package when that copy gives no row. A row is shown only with a link the shell
// opens: http or https in any letter case, the store's "market:" links, or "self".
#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "foundation/Fund.h"
#include "ui/BaseScene.h"
#include "ui/IconWithLabel.h"
#include "ui/ImagePackages.h"

class CMoreScene : public CBaseScene {
public:
    using Row = fund::stshared_ptr<CIconWithLabel>;
    // The most a tap may wobble, in view units, and still open its row.
    static constexpr int kTapSlop = 9;
    // A list is read up to this many rows; an icon wider or taller than this many pixels is
    // not decoded, and its row is left out as one whose icon fails. A downloaded list thus
    // never keeps the page from opening.
    static constexpr int kMaxRows = 64;
    static constexpr int kMaxIconSide = 512;

    explicit CMoreScene(CSceneCallBack* callback);

    // Loads the list of the folder ("" for the packaged one) and makes its rows; the number of
    // rows made.
    int Init(const std::string& folder);
    // folder + name, or for the empty folder the packaged resource's full path.
    std::string GetFileName(const std::string& folder, std::string name) const;
    // The first row whose band holds the point's height; -1 for none.
    int InWhich(const engine::Point& point) const;
    // Places the rows for the current scroll, raised by dy view units.
    void Up(int dy);
    // Scrolls by whole rows, kept between the top and the last full screen.
    void Move(int rows);

    virtual void OnReturn(engine::Ref* sender);
    void OnClose() override;

    bool TouchBegan(engine::Touch* touch) override;
    void TouchMoved(engine::Touch* touch) override;
    void TouchEnded(engine::Touch* touch) override;
    void TouchCancelled(engine::Touch* touch) override;

    const std::vector<Row>& GetRows() const { return m_rows; }
    int GetScroll() const { return m_scroll; }
    int GetRowHeight() const { return m_rowHeight; }
    bool IsPressed() const { return m_pressed; }

private:
    void EndPress();

    std::vector<Row> m_rows;
    int m_pressedRow = 0;
    engine::Point m_begin;
    bool m_pressed = false;
    int m_scroll = 0;
    int m_maxDrag = 0;
    int m_rowHeight = 0;
    int m_top = 0;  // the top row's bottom edge at scroll 0
    int m_x;
    CImagePackages m_atlases;
};
