/*
 * Checks how banner and game advertisement records are read from enciphered text files and how
 * picture paths are built from them. Each case enciphers a record, stores it in a temporary folder
 * and reads it back through a constructor, whose fields are then compared. The banner reader is
 * handed the folder as an argument, while the game reader takes it from the engine's writable
 * directory, so the fixture points that directory at the same folder. Absent files, empty sections
 * and null arguments must leave the defaults.
 */
#include "foundation/AdInfo.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"
#include "support/TestPackage.h"

namespace {

// Record files written enciphered into a temporary folder, which is also the writable
// directory for the duration of a test.
class AdInfoTest : public testsupport::TempDirTest {
protected:
    void SetUp() override {
        // The writable directory is shared by the whole process, so the old value is kept and put
        // back in TearDown; otherwise later tests would go on using this test's folder.
        m_savedWritable = engine::FileUtils::getWriteablePath();
        engine::FileUtils::setWriteablePath(temp.path());
    }
    void TearDown() override { engine::FileUtils::setWriteablePath(m_savedWritable); }

    // The folder with its trailing "/".
    std::string Dir() const { return temp.path() + "/"; }
    // The readers are given the name without the ending added here: "ad.txt" lies on disk as
    // "ad.txt.cpt".
    void Write(const std::string& name, const std::string& text) const {
        temp.write(name + ".cpt", testsupport::EncipherWithDataKey(text));
    }
    // Each call writes the same ad.txt again before reading it, so a table of cases can run in a
    // loop without one record reaching the next.
    AdBarInfo Banner(const std::string& record) const {
        Write("ad.txt", "ad {\n" + record + "\n}\n");
        return AdBarInfo("ad.txt", Dir().c_str());
    }

    testsupport::MessageBoxRecorder m_boxes;  // failed reads stay quiet
    std::string m_savedWritable;
};

// A doubled backslash is no escape of its own: in the fourth case the characters backslash,
// backslash, n keep the first backslash, and the second joins the n to become a line feed.
TEST(UnescapeNewlinesTest, OnlyBackslashNBecomesALineFeed) {
    const std::pair<std::string, std::string> cases[] = {
        {"two\\nlines", "two\nlines"},
        {"\\n\\n", "\n\n"},
        {"tab\\t", "tab\\t"},
        {"\\\\n", "\\\n"},
        {"end\\", "end\\"},
        {"", ""},
        {"N\\N", "N\\N"},
    };
    for (const auto& [given, expected] : cases) {
        EXPECT_EQ(UnescapeNewlines(given), expected) << given;
    }
}

// An absent mode and an empty one both give kOther; kNone needs the written word "none".
TEST_F(AdInfoTest, BannerModeIsMatchedWholeAndCaseSensitive) {
    const std::pair<const char*, int> cases[] = {
        {"mode=none", AdBarInfo::kNone}, {"mode=self", AdBarInfo::kSelf},
        {"mode=ad", AdBarInfo::kAd},     {"mode=Self", AdBarInfo::kOther},
        {"mode=AD", AdBarInfo::kOther},  {"mode=selfish", AdBarInfo::kOther},
        {"mode=", AdBarInfo::kOther},    {"url=x", AdBarInfo::kOther},
    };
    for (const auto& [record, mode] : cases) {
        EXPECT_EQ(Banner(record).mode, mode) << record;
    }
}

TEST_F(AdInfoTest, BannerTakesTheFirstRecord) {
    Write("ad.txt",
          "ad {\npicture=banner.png, url=http://ads.invalid/go?id=3, mode=self\n"
          "picture=second.png, url=http://second.invalid, mode=ad\n}\n");
    const AdBarInfo banner("ad.txt", Dir().c_str());
    EXPECT_EQ(banner.picture, Dir() + "banner.png");
    // The address holds an "=" itself, so the value has to run on to the comma.
    EXPECT_EQ(banner.url, "http://ads.invalid/go?id=3");
    EXPECT_EQ(banner.mode, AdBarInfo::kSelf);
}

TEST_F(AdInfoTest, BannerPictureMustBeAPlainFileName) {
    // A "-" marks a refused name, which leaves the picture empty. Two dots in a row are enough for
    // that, as "b..png" shows, even without a separator.
    const std::pair<const char*, std::string> cases[] = {
        {"picture=b.png", "b.png"},  {"url=x", ""},  // no picture: the bare folder
        {"picture=../b.png", "-"},   {"picture=sub/b.png", "-"},
        {"picture=sub\\b.png", "-"}, {"picture=/etc/b.png", "-"},
        {"picture=b..png", "-"},
    };
    for (const auto& [record, file] : cases) {
        const AdBarInfo banner = Banner(std::string(record) + ", mode=ad");
        EXPECT_EQ(banner.picture, file == "-" ? "" : Dir() + file) << record;
        EXPECT_EQ(banner.mode, AdBarInfo::kAd) << record;  // the rest is read as usual
    }
}

TEST_F(AdInfoTest, MissingFileOrSectionLeavesTheDefaults) {
    // Both sections there without a record, and a record in another section.
    Write("other.txt", "banner {\npicture=b.png, mode=ad, name=x\n}\nad {\n}\ngame {\n}\n");
    // The first name was never written; the second has a full record, but under "banner", which
    // neither reader may pick up.
    for (const char* name : {"absent.txt", "other.txt"}) {
        const AdBarInfo banner(name, Dir().c_str());
        EXPECT_EQ(banner.picture, "") << name;
        EXPECT_EQ(banner.url, "") << name;
        EXPECT_EQ(banner.mode, AdBarInfo::kOther) << name;
        const AdInfo game(name);
        EXPECT_EQ(game.icon, "") << name;
    }
    const AdBarInfo nulls(nullptr, nullptr);
    EXPECT_EQ(nulls.mode, AdBarInfo::kOther);
}

TEST_F(AdInfoTest, GameFromTheWritableDirectory) {
    Write("game.txt",
          "game {\nname=Iron\\nBulwark, info=Hold\\nthe line\\tnow, url=market://x, "
          "icon=ignored.png\n}\n");
    const AdInfo game("game.txt");
    EXPECT_EQ(game.name, "Iron\nBulwark");
    // The tab escape stays as two characters, since only the line feed is converted.
    EXPECT_EQ(game.info, "Hold\nthe line\\tnow");
    EXPECT_EQ(game.url, "market://x");
    // The path is the folder plus a fixed "icon.png"; the record's own icon value has no effect.
    EXPECT_EQ(game.icon, Dir() + "icon.png");
}

TEST_F(AdInfoTest, FileNameRule) {
    // Both objects come from an absent file, because the rule depends on the arguments and not on
    // a record.
    const AdInfo game("absent.txt");
    const AdBarInfo banner("absent.txt", "");
    EXPECT_EQ(game.GetFileName("/w/", "x.txt"), "/w/x.txt");
    EXPECT_EQ(game.GetFileName("/w", "x.txt"), "/wx.txt");  // no separator inserted
    // Without a folder: the engine's full path, which is the name itself at content scale 1.
    EXPECT_EQ(game.GetFileName("", "icon-hd.png"), "icon-hd.png");
    EXPECT_EQ(banner.GetFileName("", "More/a.png"), "More/a.png");
    EXPECT_EQ(banner.GetFileName("/d/", "a.png"), "/d/a.png");
}

}  // namespace
