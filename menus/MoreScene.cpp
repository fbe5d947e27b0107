/*
 * Builds a list of tappable links from an ini file and turns touches into scrolling or opening a
 * link. The constructor tries the stored list, then the packaged one; Init filters the records,
 * loads their icons into shared atlases and makes the rows. Up derives the rows' places from the
 * scroll and the current drag. A touch shares its pressed row and start point across the touch
 * handlers until EndPress clears them.
 */
#include "menus/MoreScene.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdlib>
#include <string_view>

#include "content/ResourceName.h"
#include "engine/platform/FileUtils.h"
#include "foundation/Audio.h"
#include "foundation/Help.h"
#include "foundation/Ini.h"
#include "foundation/Numeric.h"
#include "foundation/ScaleValue.h"
#include "foundation/TouchHelper.h"
#include "platform/Enviroment.h"
#include "platform/ShellCommand.h"
#include "ui/DesignPoint.h"
#include "ui/Image.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCode.h"

namespace {

// Design units.
constexpr int kRowsX = 10;
constexpr int kAtlasSize = 1024;
constexpr float kExitScale = 0.7f;

// The length test comes first because std::equal reads as many characters of text as prefix has.
// The casts keep tolower defined for char values that are negative.
bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The list may come from a download: its links go to the shell, so only those the shell opens
// as links are taken: web pages, the store's pages, and "self" (the game's own store page).
bool IsOpenableLink(const std::string& url) {
    return url == "self" || StartsWithNoCase(url, "http://") ||
           StartsWithNoCase(url, "https://") || StartsWithNoCase(url, "market:");
}

}  // namespace

CMoreScene::CMoreScene(CSceneCallBack* callback)
    : CBaseScene(callback, false, true),
      m_x(ScaleValue(kRowsX)),
      m_atlases(kAtlasSize, kAtlasSize) {
    AddSprite("background", DesignPoint(240, 160), nullptr);
    // Without a storage folder there is no downloaded list, only the packaged one.
    const std::string stored = GetSelfStorageFile("More/");
    // Init answers 0 only when it added no row, so the second call never mixes packaged rows into
    // a stored list.
    if (stored.empty() || Init(stored) == 0) {
        Init("");
    }
    AddMenuItem("exit", this, menu_selector(CMoreScene::OnReturn), DesignPoint(450, 300), 3)
        ->setScale(kExitScale);
}

std::string CMoreScene::GetFileName(const std::string& folder, std::string name) const {
    if (!folder.empty()) {
        return folder + name;
    }
    return engine::FileUtils::fullPathFromRelativePath(
        engine::FileUtils::removeSuffixFromFile(name));
}

int CMoreScene::Init(const std::string& folder) {
    CIni ini(GetFileName(folder, "zzz.txt").c_str());
    CSection* games = ini.GetSection("Games");
    if (games == nullptr) {
        return 0;
    }
    // A downloaded list may be of any length: only its first rows are looked at.
    const std::vector<CRecord>& records = games->GetRecords();
    const std::size_t count = std::min(records.size(), std::size_t{kMaxRows});
    // A row's icon must stay inside the list's folder and be small enough to decode at once.
    std::vector<std::string> icons;
    for (std::size_t i = 0; i < count; ++i) {
        const CRecord& record = records[i];
        const std::string icon = record.ToString("icon");
        int width = 0;
        int height = 0;
        // The order matters: name and link are checked before the name becomes part of a path that
        // is opened, and the size is read before AddJpg gets the picture.
        const bool fits =
            IsResourceName(icon) && IsOpenableLink(record.ToString("url")) &&
            CImage::ReadSize(GetFileName(folder, icon), engine::Image::kFmtJpg, width, height) &&
            width <= kMaxIconSide && height <= kMaxIconSide;
        // A refused record keeps an empty entry, so icons[i] and records[i] stay paired in the
        // second loop.
        icons.push_back(fits ? GetFileName(folder, icon) : std::string());
        if (fits) {
            m_atlases.AddJpg(icons.back());
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        if (icons[i].empty()) {
            continue;
        }
        Row row(new CIconWithLabel(this, m_atlases, icons[i], records[i].ToString("name"),
                                   records[i].ToString("url")));
        if (!row->IsOk()) {
            continue;
        }
        // The first usable row sets the height for the whole list. In a view 320 high with rows of
        // 60, m_top is 260 and the next rows sit at 200 and 140. Counting m_rows instead of i
        // leaves no gap for a dropped record.
        if (m_rowHeight == 0) {
            m_rowHeight = row->GetHeight();
            m_top = ScaleValue(kDesignHeight) - m_rowHeight;
        }
        row->setPosition(
            engine::Point(float(m_x), float(m_top - int(m_rows.size()) * m_rowHeight)));
        m_rows.push_back(row);
    }
    if (m_rows.empty()) {
        return 0;
    }
    CSection* info = ini.GetSection("Info");
    const CRecord* first = info != nullptr ? info->First() : nullptr;
    // The shuffle moves rows that already have positions, so Up(0) below must place them again in
    // their new order.
    if (first != nullptr && first->ToInt("random") != 0) {
        Help::RandArray(m_rows.data(), int(m_rows.size()));
    }
    Up(0);
    return int(m_rows.size());
}

int CMoreScene::InWhich(const engine::Point& point) const {
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (m_rows[i]->IsIn(point)) {
            return i;
        }
    }
    return -1;
}

void CMoreScene::Up(int dy) {
    for (int i = 0; i < int(m_rows.size()); ++i) {
        // With rows of 60 and a scroll of 2, row 2 sits at m_top, row 3 lies 60 below it and row 0
        // lies 120 above it, out of view.
        m_rows[i]->setPosition(
            engine::Point(float(m_x), float(dy + m_top + (m_scroll - i) * m_rowHeight)));
    }
}

void CMoreScene::Move(int rows) {
    if (m_rowHeight <= 0) {
        return;
    }
    // Rows of 60 in a view 320 high give 5 full rows, so a list of 12 scrolls to 7 at most; a list
    // that fits stays at 0.
    const int visible = ScaleValue(kDesignHeight) / m_rowHeight;
    const int last = std::max(int(m_rows.size()) - visible, 0);
    const int scroll = std::clamp(m_scroll + rows, 0, last);
    if (scroll == m_scroll) {
        return;
    }
    m_scroll = scroll;
    Up(0);
}

void CMoreScene::OnReturn(engine::Ref* /*sender*/) {
    OnClose();
}

void CMoreScene::OnClose() {
    CAudio::Instance()->ButtonClick();
    ShowScene(SCENE_MAIN_MENU, 0, true);
}

bool CMoreScene::TouchBegan(engine::Touch* touch) {
    if (m_pressed) {
        return false;
    }
    m_begin = TouchHelper::GetGlTouchPoint(touch);
    const int row = InWhich(m_begin);
    if (row < 0) {
        return false;
    }
    m_pressedRow = row;
    m_pressed = true;
    m_maxDrag = 0;
    return true;
}

void CMoreScene::TouchMoved(engine::Touch* touch) {
    if (!m_pressed) {
        return;
    }
    const int dy = Numeric::ToInt(TouchHelper::GetGlTouchPoint(touch).y - m_begin.y);
    Up(dy);
    // The farthest distance is kept, so a drag of 40 that returns to its start does not count as a
    // tap.
    m_maxDrag = std::max(m_maxDrag, std::abs(dy));
}

void CMoreScene::TouchEnded(engine::Touch* touch) {
    if (!m_pressed) {
        return;
    }
    const engine::Point end = TouchHelper::GetGlTouchPoint(touch);
    // The rows go back to rest first, so InWhich tests them where they were when pressed, not
    // shifted by the drag.
    Up(0);
    const int row = InWhich(end);
    if (row >= 0 && row != m_pressedRow) {
        // Pressing row 4 and letting go over row 2 scrolls by 2, which brings row 4 to that place
        // unless Move stops at an end of the list. A release over no row only snaps the rows back.
        Move(m_pressedRow - row);
    } else if (row == m_pressedRow &&
               std::max(std::abs(Numeric::ToInt(end.y - m_begin.y)), m_maxDrag) <= kTapSlop) {
        const std::string url = m_rows[row]->GetData();
        ShellCommand::Send(ShellCommand::kOpenUrl, url);
        ShellCommand::SendEvent({"more", url, std::to_string(row)});
    }
    EndPress();
}

void CMoreScene::TouchCancelled(engine::Touch* /*touch*/) {
    if (!m_pressed) {
        return;
    }
    EndPress();
    Up(0);
}

void CMoreScene::EndPress() {
    m_pressed = false;
    m_pressedRow = 0;
    m_begin = engine::Point();
}
