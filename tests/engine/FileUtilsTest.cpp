/*
 * Exercises the static FileUtils functions that shape path names and read files. Reads go either
 * straight to disk through readFile or through getFileData, which asks whichever reader is
 * installed and reports a failed plain read in a message box. The scale factor, writeable path,
 * reader and popup switch outlive a single test, so tests that change them put them back.
 */
#include "engine/platform/FileUtils.h"

#include <gtest/gtest.h>

#include <string>

#include "support/MemoryResources.h"
#include "support/MessageBoxRecorder.h"
#include "support/TempDir.h"

namespace {

using engine::FileUtils;
using testsupport::ShownMessage;

TEST(FileUtilsTest, FullPathOfARelativeNameIsTheName) {
    EXPECT_EQ(FileUtils::fullPathFromRelativePath("item.txt.cpt"), "item.txt.cpt");
    EXPECT_EQ(FileUtils::fullPathFromRelativePath(""), "");
}

TEST(FileUtilsTest, HdSuffixGoesOnlyAtContentScaleTwo) {
    // The suffix goes when it ends the name or stands right before the last extension. In
    // bg-hd.tar.gz the part before the last dot ends in .tar, so the name stays, and a -hd inside
    // a folder name is left alone.
    const std::pair<const char*, const char*> atTwo[] = {
        {"bg-hd.png", "bg.png"}, {"dir/bg-hd.png", "dir/bg.png"},  {"bg-hd", "bg"},
        {"bg.png", "bg.png"},    {"a-hd.b/c.png", "a-hd.b/c.png"}, {"bg-hd.tar.gz", "bg-hd.tar.gz"},
        {"-hd.png", ".png"},
    };
    EXPECT_EQ(FileUtils::removeSuffixFromFile("bg-hd.png"), "bg-hd.png");
    FileUtils::setContentScaleFactor(2.0f);
    for (auto [name, result] : atTwo) {
        EXPECT_EQ(FileUtils::removeSuffixFromFile(name), result) << name;
    }
    // Later tests share the factor, so it returns to 1, where the suffix is kept again.
    FileUtils::setContentScaleFactor(1.0f);
    EXPECT_EQ(FileUtils::removeSuffixFromFile("bg-hd.png"), "bg-hd.png");
}

TEST(FileUtilsTest, WriteablePathEndsInASlash) {
    // The path is saved first and restored at the end. The setter adds a slash only where one is
    // lacking, so the saved value comes back unchanged.
    std::string saved = FileUtils::getWriteablePath();
    FileUtils::setWriteablePath("/tmp/game");
    EXPECT_EQ(FileUtils::getWriteablePath(), "/tmp/game/");
    FileUtils::setWriteablePath("/tmp/other/");
    EXPECT_EQ(FileUtils::getWriteablePath(), "/tmp/other/");
    FileUtils::setWriteablePath(saved);
}

class FileDataTest : public testsupport::TempDirTest {
protected:
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(FileDataTest, ReadFileReadsRegularFilesOnly) {
    // The explicit length keeps the zero byte, which would otherwise end the literal at "ab".
    std::string path = temp.write("a.bin", std::string("ab\0c", 4));
    // The odd start value shows that the call itself writes the size.
    std::size_t size = 99;
    auto data = FileUtils::readFile(path.c_str(), "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), std::string("ab\0c", 4));

    EXPECT_EQ(FileUtils::readFile(temp.path().c_str(), "rb", &size), nullptr);  // a folder
    EXPECT_EQ(FileUtils::readFile(temp.file("none").c_str(), "rb", &size), nullptr);
    EXPECT_EQ(FileUtils::readFile(nullptr, "rb", &size), nullptr);
    EXPECT_EQ(FileUtils::readFile(path.c_str(), nullptr, nullptr), nullptr);
    EXPECT_TRUE(boxes.messages().empty());  // the plain read shows nothing itself
}

TEST_F(FileDataTest, GetFileDataGoesThroughTheInstalledReader) {
    std::vector<std::string> asked;
    // The setter hands back the reader it replaces, which is kept to be reinstalled below.
    FileUtils::Reader previous =
        FileUtils::setFileDataReader([&](const char* name, const char*, std::size_t* size) {
            asked.push_back(name);
            *size = 3;
            std::unique_ptr<unsigned char[]> bytes(new unsigned char[3]{'x', 'y', 'z'});
            return bytes;
        });
    std::size_t size = 0;
    auto data = FileUtils::getFileData("sheet.plist", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(asked, std::vector<std::string>{"sheet.plist"});

    // With the former reader back, the same call reads from disk again: "hello" gives 5 bytes.
    FileUtils::setFileDataReader(std::move(previous));
    std::string path = temp.write("plain.txt", "hello");
    data = FileUtils::getFileData(path.c_str(), "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(size, 5u);
}

TEST_F(FileDataTest, FilesHeldInMemoryAreReadWholeTheEmptyOneIncluded) {
    testsupport::MemoryResources files;
    files.add("a.txt", std::string("abc"));
    files.add("empty.txt", std::string());
    const std::pair<const char*, std::string> cases[] = {{"a.txt", "abc"}, {"empty.txt", ""}};
    for (const auto& [name, bytes] : cases) {
        std::size_t size = 99;
        auto data = FileUtils::getFileData(name, "rb", &size);
        // A non-null result with size 0 is how an empty file differs from a missing one, which
        // gives null.
        ASSERT_NE(data, nullptr) << name;
        EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), bytes) << name;
        EXPECT_EQ(files.reads(name), 1) << name;
    }
    EXPECT_EQ(FileUtils::getFileData("none.txt", "rb", nullptr), nullptr);
    // A miss counts as a read too, and the name is not asked for a second time.
    EXPECT_EQ(files.reads("none.txt"), 1);
}

TEST_F(FileDataTest, FailedPlainReadShowsTheNotificationWhileSwitchedOn) {
    std::string missing = temp.file("missing.png");
    EXPECT_TRUE(FileUtils::isPopupNotify());
    EXPECT_EQ(FileUtils::getFileData(missing.c_str(), "rb", nullptr), nullptr);
    // The second failure happens with the switch off, so the comparison at the end finds one box
    // for two failed reads. The switch goes back on before that, for the tests that follow.
    FileUtils::setPopupNotify(false);
    EXPECT_EQ(FileUtils::getFileData(missing.c_str(), "rb", nullptr), nullptr);
    FileUtils::setPopupNotify(true);
    EXPECT_EQ(boxes.messages(),
              (std::vector<ShownMessage>{
                  {"Notification", "Get data from file(" + missing + ") failed!"}}));
}

}  // namespace
