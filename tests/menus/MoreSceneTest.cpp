// The more-games page: the list read from the storage folder, else from the package, its rows,
// scrolling by whole rows, taps that open a link, and the way back.
#include "menus/MoreScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>
#include <vector>

#include "MenuFixture.h"
#include "engine/menu/Menu.h"
#include "engine/platform/FileUtils.h"
#include "engine/sprite/Sprite.h"
#include "foundation/Help.h"
#include "platform/KeyDispatch.h"
#include "support/PictureWriter.h"
#include "support/TestPackage.h"
#include "ui/Label.h"
#include "ui/MenuItemFrame.h"
#include "ui/SceneCode.h"

namespace {

using menutest::Messages;
using menutest::Requests;

// The icons of a list written by a test are 80 view units high: 8 rows fill the screen.
constexpr int kIconHeight = 80;

// The number in the link is what the order checks rest on: game 3 gives a link ending in game3, so
// a list of links shows which records were kept and where they stand.
std::string Url(int game) {
    return "https://games.example.com/game" + std::to_string(game);
}

// Points the environment at a temporary folder and drives the page with simulated touches. RowY,
// Urls and the row checks read page, so Open has to come before them.
class MoreSceneTest : public menutest::MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        CEnviroment* environment = CEnviroment::Instance();
        // The environment is one object for the whole process, so its three strings are copied
        // before Init below replaces them.
        m_storage = environment->GetExternalStorageDir();
        m_package = environment->GetPackageName();
        m_user = environment->GetUserID();
        // From here GetSelfStorageFile leads into com.test.more under the temporary folder, the
        // place WriteList fills. Without a WriteList call a test has no stored list.
        environment->Init(temp.path().c_str(), "com.test.more", m_user.c_str());
        engine::FileUtils::setPopupNotify(false);  // as the scene manager's start-up does
    }
    void TearDown() override {
        // Puts the saved strings back, or later tests in the same process would look for their
        // files in this test's folder.
        CEnviroment::Instance()->Init(m_storage.c_str(), m_package.c_str(), m_user.c_str());
        MenuFixture::TearDown();
    }

    // Writes the storage folder's list: count games, with icons unless told otherwise; extra
    // records and the Info section as given.
    void WriteList(int count, const std::string& info = "random=0, version=3",
                   const std::string& extra = "", bool icons = true) {
        // The icons go into this folder inside the loop, before the list itself is written, so it
        // has to exist first.
        std::filesystem::create_directories(Folder());
        std::string text = "Games {\n";
        for (int i = 0; i < count; ++i) {
            text += "icon=icon" + std::to_string(i) + ".jpg, name=Game " + std::to_string(i) +
                    ", url=" + Url(i) + "\n";
            if (icons) {
                // The red value changes with i and wraps from 13 on, 260 becoming 4. The tests
                // look at sizes and never at colours.
                const testsupport::Picture icon(64, kIconHeight, {uint8_t(20 * i), 90, 160, 255});
                // A failed ASSERT returns from the function it stands in, which is why this helper
                // must return void.
                ASSERT_TRUE(testsupport::writeFile(Folder() + "icon" + std::to_string(i) + ".jpg",
                                                   testsupport::writeJpeg(icon)));
            }
        }
        // The extra records come after the counted ones inside the same section, so they are last
        // in the file order. Each has to bring its own line end.
        text += extra + "}\n";
        // An empty info leaves the whole section out, which is a different case from a section
        // that says random=0.
        if (!info.empty()) {
            text += "Info {\n" + info + "\n}\n";
        }
        // A second call replaces the list but leaves the icons already written in the folder, so a
        // test can call once for the icons and again for the list it wants.
        temp.write("com.test.more/More/zzz.txt.cpt", testsupport::EncipherWithDataKey(text));
    }
    static std::string Folder() { return GetSelfStorageFile("More/"); }

    // Keeps the newest page, so after a second Open in one test the helpers measure that one.
    CMoreScene* Open() {
        page = Show<CMoreScene>();
        return page;
    }
    // The y of the middle of row i's band where it stands now.
    float RowY(int i) const {
        const int h = page->GetRowHeight();
        // With 80 unit rows and no scroll, row 0 is at 640 - 80 + 40 = 600 and row 2 at 440. After
        // scrolling by 3, row 3 is at 600. The value follows the current scroll, so it has to be
        // taken again after a drag.
        return float(640 - h + (page->GetScroll() - i) * h + h / 2);
    }
    std::vector<std::string> Urls() const {
        std::vector<std::string> urls;
        for (const auto& row : page->GetRows()) {
            urls.push_back(row->GetData());
        }
        return urls;
    }
    // A touch from (x, from) through the given heights, released at the last.
    void Drag(float from, std::initializer_list<float> through) {
        engine::Touch* touch = TouchAt(300, from);
        Began(touch);
        // With an empty list of heights the release happens where the touch began.
        float last = from;
        for (float y : through) {
            MoveTo(touch, 300, y);
            Moved(touch);
            last = y;
        }
        MoveTo(touch, 300, last);
        Ended(touch);
    }

    // Null until Open has run.
    CMoreScene* page = nullptr;

private:
    // The environment's strings from before the test, for TearDown.
    std::string m_storage, m_package, m_user;
};

TEST_F(MoreSceneTest, WithoutAStoredListThePackagedOneIsShown) {
    Open();
    // SetUp leaves the storage folder without a list, so these three rows can come from the
    // package alone.
    ASSERT_EQ(page->GetRows().size(), 3u);
    EXPECT_EQ(Urls(), (std::vector<std::string>{"https://games.example.com/iron-bulwark",
                                                "https://games.example.com/harbour-watch",
                                                "https://games.example.com/sky-convoy"}));
    const int h = page->GetRowHeight();
    ASSERT_GT(h, 0);
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* icon = page->GetRows()[i]->GetIcon();
        EXPECT_FLOAT_EQ(icon->getPosition().y, float(640 - h - i * h) + h / 2.0f) << i;
        // The icon's left edge is 30 units in, and its position is its middle, hence half the
        // width on top.
        EXPECT_FLOAT_EQ(icon->getPosition().x, 20 + 10 + icon->getTextureRect().size.width / 2);
    }
    const auto captions = ChildrenOf<CLabel>(page->GetRows()[1]->GetIcon());
    ASSERT_EQ(captions.size(), 1u);
    EXPECT_EQ(captions[0]->GetString(), "Harbour Watch");
    EXPECT_TRUE(commands.messages().empty());
}

TEST_F(MoreSceneTest, TheStoredListComesFirst) {
    WriteList(12);
    Open();
    ASSERT_EQ(page->GetRows().size(), 12u);
    EXPECT_EQ(page->GetRowHeight(), kIconHeight);
    EXPECT_EQ(page->GetRows()[11]->GetData(), Url(11));
    // Row 11 is at 640 - 960 + 40 = -280, below the screen: rows that do not fit are still laid
    // out in sequence.
    EXPECT_EQ(page->GetRows()[11]->GetIcon()->getPosition().y, 640 - 12 * 80 + 40);
}

TEST_F(MoreSceneTest, AStoredListWithoutIconsFallsBackToThePackage) {
    // Four records with good links but no icon files. None of them can become a row, and a list
    // with no rows counts as no list.
    WriteList(4, "random=0", "", false);
    Open();
    EXPECT_EQ(page->GetRows().size(), 3u);
    EXPECT_EQ(page->GetRows()[0]->GetData(), "https://games.example.com/iron-bulwark");
}

TEST_F(MoreSceneTest, RowsWhoseIconLeavesTheFolderOrWhoseLinkIsNoWebLinkAreLeftOut) {
    const testsupport::Picture icon(64, kIconHeight, {200, 40, 40, 255});
    // The picture really exists at the path that ../../ reaches from the More folder, so the first
    // row is refused for leaving the folder and not for a missing file. The other two rows name
    // icons that WriteList makes, which leaves their links as the reason.
    ASSERT_TRUE(testsupport::writeFile(temp.file("outside.jpg"), testsupport::writeJpeg(icon)));
    WriteList(2, "random=0",
              "icon=../../outside.jpg, name=Out, url=https://games.example.com/out\n"
              "icon=icon0.jpg, name=Script, url=javascript:alert(1)\n"
              "icon=icon1.jpg, name=File, url=file:///sdcard/secret\n");
    Open();
    EXPECT_EQ(Urls(), (std::vector<std::string>{Url(0), Url(1)}));
}

// A row is shown when the shell can open its link; the scheme's letter case does not count.
TEST_F(MoreSceneTest, RowsWithALinkTheShellOpensAreShown) {
    struct Case {
        const char* url;
        bool shown;
    };
    // The refused links include near misses: httpx begins like http, and https: has nothing after
    // the scheme. The word self is accepted although it has no scheme.
    const Case cases[] = {
        {"https://games.example.com/a", true},
        {"HTTPS://GAMES.EXAMPLE.COM/B", true},
        {"Http://games.example.com/c", true},
        {"market://details?id=com.quarn.other", true},
        {"MARKET://details?id=com.quarn.other2", true},
        {"market:details?id=com.quarn.other3", true},
        {"self", true},
        {"javascript:alert(1)", false},
        {"file:///sdcard/secret", false},
        {"intent://scan#Intent;scheme=zxing;end", false},
        {"", false},
        {"ftp://games.example.com/d", false},
        {"httpx://games.example.com/e", false},
        {"https:", false},
    };
    std::string rows;
    std::vector<std::string> shown;
    for (const Case& c : cases) {
        // All rows borrow the icon that WriteList(1) makes, so the link alone decides whether a
        // row is shown.
        rows += std::string("icon=icon0.jpg, name=Row, url=") + c.url + "\n";
        if (c.shown) {
            shown.push_back(c.url);
        }
    }
    WriteList(1, "random=0", rows);
    Open();
    // The counted record stands before the extra ones in the file, so its link leads the expected
    // list.
    shown.insert(shown.begin(), Url(0));
    EXPECT_EQ(Urls(), shown);
}

TEST_F(MoreSceneTest, TheGamesOwnPageOpensAsSelf) {
    // This call also creates the folder, so it has to come before the icon is written. A count of
    // 0 makes no icon by itself.
    WriteList(0, "random=0", "icon=icon1.jpg, name=Us, url=self\n");
    const testsupport::Picture icon(64, kIconHeight, {90, 90, 90, 255});
    ASSERT_TRUE(testsupport::writeFile(Folder() + "icon1.jpg", testsupport::writeJpeg(icon)));
    Open();
    ASSERT_EQ(Urls(), (std::vector<std::string>{"self"}));
    // A press and release at one height is a tap. The event carries the page name, the link and
    // the row's index.
    Drag(RowY(0), {RowY(0)});
    EXPECT_EQ(commands.messages(),
              (Messages{{"@openurl@", "self"}, {"@analytics_event@", "more,self,0"}}));
}

// A link comes from a downloaded list: in the event it stays one field.
TEST_F(MoreSceneTest, ALinkWithAPercentStaysOneFieldOfTheEvent) {
    // Called for icon0.jpg alone. The next call replaces the list and keeps the picture.
    WriteList(1, "random=0");
    WriteList(0, "random=0", "icon=icon0.jpg, name=Odd, url=https://x.example/100%off\n");
    Open();
    ASSERT_EQ(Urls(), (std::vector<std::string>{"https://x.example/100%off"}));
    Drag(RowY(0), {RowY(0)});
    // The shell gets the link unchanged, while in the event the percent sign is written as %25.
    EXPECT_EQ(commands.messages(),
              (Messages{{"@openurl@", "https://x.example/100%off"},
                        {"@analytics_event@", "more,https://x.example/100%25off,0"}}));
}

TEST_F(MoreSceneTest, OnlyTheFirstRowsOfALongListAreLookedAt) {
    WriteList(CMoreScene::kMaxRows + 6);
    Open();
    // The braces make a temporary size_t, so both sides of the comparison are unsigned.
    ASSERT_EQ(page->GetRows().size(), std::size_t{CMoreScene::kMaxRows});
    EXPECT_EQ(page->GetRows().back()->GetData(), Url(CMoreScene::kMaxRows - 1));
}

TEST_F(MoreSceneTest, AnIconLargerThanTheLimitLeavesItsRowOut) {
    const int limit = CMoreScene::kMaxIconSide;
    struct Case {
        const char* icon;
        int width;
        int height;
        bool shown;
    };
    // Width and height are tried one at a time just over the limit, so a check of one side alone
    // would fail here. A side equal to the limit is still accepted.
    const Case cases[] = {{"wide.jpg", limit + 1, kIconHeight, false},
                          {"tall.jpg", 64, limit + 1, false},
                          {"edge.jpg", limit, kIconHeight, true},
                          {"huge.jpg", 4 * limit, 4 * limit, false}};
    std::string rows;
    std::vector<std::string> shown = {Url(0)};
    // Makes the folder and icon0.jpg before the loop adds its pictures. The list is written again
    // below, once the records are known.
    WriteList(1, "random=0");
    for (const Case& c : cases) {
        const testsupport::Picture icon(c.width, c.height, {30, 120, 60, 255});
        ASSERT_TRUE(testsupport::writeFile(Folder() + c.icon, testsupport::writeJpeg(icon)));
        rows += std::string("icon=") + c.icon + ", name=Big, url=https://x.example/" + c.icon +
                "\n";
        if (c.shown) {
            shown.push_back(std::string("https://x.example/") + c.icon);
        }
    }
    WriteList(1, "random=0", rows);
    Open();
    EXPECT_EQ(Urls(), shown);
}

TEST_F(MoreSceneTest, ATapOpensItsRowAndReportsItsIndex) {
    WriteList(12);
    Open();
    struct Case {
        float wobble;   // where the finger goes on the way
        float release;  // where it lets go, from the start
        bool opens;
    };
    // The limit lies between 9 and 10 units: 9 still opens the link, 10 in either direction does
    // not.
    const Case cases[] = {{9, 0, true},
                          {0, 9, true},
                          {10, 0, false},
                          {0, -10, false},
                          {15, 0, false}};  // 15 away and back: the largest drag counts
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.wobble << " " << c.release);
        commands.clear();
        // Row 2 covers 400 to 480 and the touch starts at 420. Its heights run from 410 to 435, so
        // the finger stays within the row and the length of the drag decides.
        const float y = RowY(2) - 20;
        Drag(y, {y + c.wobble, y + c.release});
        if (c.opens) {
            EXPECT_EQ(
                commands.messages(),
                (Messages{{"@openurl@", Url(2)}, {"@analytics_event@", "more," + Url(2) + ",2"}}));
        } else {
            EXPECT_TRUE(commands.messages().empty());
        }
        EXPECT_FALSE(page->IsPressed());
        EXPECT_EQ(page->GetScroll(), 0);
    }
}

TEST_F(MoreSceneTest, DragsScrollByWholeRowsWithinTheList) {
    WriteList(12);
    Open();
    Drag(RowY(0), {RowY(2)});  // down from the top: nothing above
    EXPECT_EQ(page->GetScroll(), 0);

    // Row 5 is at 200 while the scroll is 0. Moving the finger 100 up must carry the row to 300
    // without changing the scroll yet.
    engine::Touch* touch = TouchAt(300, RowY(5));
    Began(touch);
    MoveTo(touch, 300, RowY(5) + 100);
    Moved(touch);
    EXPECT_FLOAT_EQ(page->GetRows()[5]->GetIcon()->getPosition().y, RowY(5) + 100)
        << "the rows follow the finger";
    // There is no Moved call for this height, so the release has to take its own position into
    // account: row 5 let go in the place of row 2 gives 5 - 2 = 3.
    MoveTo(touch, 300, RowY(2));
    Ended(touch);
    EXPECT_EQ(page->GetScroll(), 3) << "released three rows above";
    EXPECT_FLOAT_EQ(page->GetRows()[3]->GetIcon()->getPosition().y, 640 - 40);

    // From scroll 3 another three rows would give 6, but the last full screen starts at row 12 - 8
    // = 4.
    Drag(RowY(8), {RowY(5)});
    EXPECT_EQ(page->GetScroll(), 4) << "12 rows, 8 on the screen";
    // With scroll 4, row 4 is at the top. Pulling it down two places gives 4 - 2 = 2.
    Drag(RowY(4), {RowY(6)});
    EXPECT_EQ(page->GetScroll(), 2);
    EXPECT_TRUE(commands.messages().empty());
}

TEST_F(MoreSceneTest, TouchesOutsideTheRowsAreNotTakenAndReleasesThereSnapBack) {
    Open();  // three rows at the top
    const int h = page->GetRowHeight();
    // The touch starts at height 10, below the three rows, and moves up to 200.
    Drag(10, {200});
    EXPECT_FALSE(page->IsPressed());
    EXPECT_FLOAT_EQ(page->GetRows()[0]->GetIcon()->getPosition().y, 640 - h / 2.0f)
        << "no drag follows a touch that was not taken";

    engine::Touch* touch = TouchAt(300, RowY(0));
    Began(touch);
    EXPECT_TRUE(page->IsPressed());
    // This touch was taken by row 0 but ends below the rows, so it neither scrolls nor opens a
    // link.
    MoveTo(touch, 300, 10);
    Moved(touch);
    Ended(touch);
    EXPECT_EQ(page->GetScroll(), 0);
    EXPECT_FLOAT_EQ(page->GetRows()[0]->GetIcon()->getPosition().y, 640 - h / 2.0f);
    EXPECT_TRUE(commands.messages().empty());

    touch = TouchAt(300, RowY(1));
    Began(touch);
    MoveTo(touch, 300, RowY(1) - 50);
    Moved(touch);
    // A cancelled touch also puts the rows back where the scroll has them.
    Cancelled(touch);
    EXPECT_FALSE(page->IsPressed());
    EXPECT_FLOAT_EQ(page->GetRows()[1]->GetIcon()->getPosition().y, RowY(1));
}

TEST_F(MoreSceneTest, ARandomListIsShuffledByTheSeededGenerator) {
    WriteList(6, "random=1");
    std::vector<int> order(6);
    std::iota(order.begin(), order.end(), 0);
    srand48(1);
    Help::RandArray(order.data(), 6);
    // The same seed again, so the page's shuffle repeats the draws made above. This holds as long
    // as opening the page draws nothing from the generator before it shuffles.
    srand48(1);
    Open();
    std::vector<std::string> expected;
    for (int game : order) {
        expected.push_back(Url(game));
    }
    EXPECT_EQ(Urls(), expected);
    ASSERT_NE(order[0], 0) << "the seed shuffles the first row away";
    // A move of 2 units is still a tap. The link belongs to the shuffled game, the index to its
    // place on the page.
    Drag(RowY(0), {RowY(0) + 2});
    EXPECT_EQ(commands.messages().back().text, "more," + Url(order[0]) + ",0")
        << "the index is the shown one";

    WriteList(6, "");
    Open();
    EXPECT_EQ(Urls().front(), Url(0)) << "no Info section: the file order";
}

TEST_F(MoreSceneTest, TheExitButtonAndTheBackKeyLeadToTheMainMenu) {
    Open();
    const auto buttons = ChildrenOf<CMenuItemFrame>(page->GetMenu());
    ASSERT_EQ(buttons.size(), 1u) << "its own exit button, not the base scene's";
    EXPECT_EQ(buttons[0]->getPosition(), At(450, 300));
    EXPECT_FLOAT_EQ(buttons[0]->getScale(), 0.7f);
    buttons[0]->activate();
    EXPECT_EQ(requests, (Requests{{SCENE_MAIN_MENU, 0}}));
    EXPECT_EQ(Clicks(), 1);

    // Cleared so that the second check sees the back key's request alone.
    requests.clear();
    Open();
    KeyDispatch::Instance()->onKeyDown(KeyDispatch::kBackKey);
    EXPECT_EQ(requests, (Requests{{SCENE_MAIN_MENU, 0}}));
}

}  // namespace
