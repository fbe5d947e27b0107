/*
 * Checks how a resource name turns into bytes. A relative name becomes the package entry "assets/"
 * plus the sub-path plus the name, while a name that starts with a slash is read from the file
 * system. The package path, the sub-path and the popup switch are shared by the whole process, so
 * the order of install, reset and the setters inside a test matters. A failed read answers null
 * with size 0 and normally shows a message box, whereas asking whether a file exists shows none.
 */
#include "platform/ResourceLookup.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FileUtils.h"
#include "support/MessageBoxRecorder.h"
#include "support/TestPackage.h"
#include "support/ZipBuilder.h"

namespace {

using testsupport::ShownMessage;

// Turns a failed read into "<null>", so that it differs from an empty file, which gives "". The
// string is built from pointer and length and needs no terminator in the data.
std::string Read(const char* name, std::size_t* size = nullptr) {
    std::size_t got = 0;
    auto data = ReadResourceFile(name, "rb", &got);
    if (size) {
        *size = got;
    }
    return data ? std::string(reinterpret_cast<char*>(data.get()), got) : "<null>";
}

// The box expected after a failed read. The path is the full one that was tried, with "assets/"
// and the sub-path in front of a relative name.
ShownMessage Failed(const std::string& path) {
    return {"Notification", "Get data from file(" + path + ") failed!"};
}

class ResourceLookupTest : public ::testing::Test {
protected:
    // addFile places its entry under "assets/large/", while addEntry takes the complete entry
    // name; top.txt is therefore out of reach until the sub-path is emptied.
    ResourceLookupTest() {
        package.addFile("solider.txt.cpt", "towers")
            .addFile("dir/sheet.plist", "<plist/>")
            .addFile("empty.bin", "")
            .addEntry("assets/top.txt", "top level");
    }

    testsupport::TestPackage package;
    testsupport::MessageBoxRecorder boxes;
};

TEST_F(ResourceLookupTest, RelativeNamesAreEntriesUnderAssetsAndTheSubPath) {
    ASSERT_TRUE(package.install());
    EXPECT_EQ(Read("solider.txt.cpt"), "towers");
    EXPECT_EQ(Read("dir/sheet.plist"), "<plist/>");
    // Starts at 99 so that the 0 below proves the size was written. An empty entry is a success:
    // data that is not null, and no box.
    std::size_t size = 99;
    EXPECT_EQ(Read("empty.bin", &size), "");
    EXPECT_EQ(size, 0u);
    EXPECT_TRUE(boxes.messages().empty());

    setAppendResourcePath("");
    EXPECT_EQ(Read("top.txt"), "top level");
}

TEST_F(ResourceLookupTest, EntryNamesAreCaseSensitive) {
    ASSERT_TRUE(package.install());
    // Entry names match by exact case, so a misspelt reference fails here even where the
    // developer's own file system would forgive it.
    EXPECT_EQ(Read("Solider.txt.cpt"), "<null>");
    EXPECT_EQ(Read("SOLIDER.TXT.CPT"), "<null>");
    EXPECT_FALSE(FileExist("Solider.txt.cpt"));
    EXPECT_TRUE(FileExist("solider.txt.cpt"));
}

TEST_F(ResourceLookupTest, FailedReadShowsOneMessageBoxWhileSwitchedOn) {
    ASSERT_TRUE(package.install());
    std::size_t size = 99;
    EXPECT_EQ(Read("missing.png", &size), "<null>");
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(boxes.messages(), std::vector<ShownMessage>{Failed("assets/large/missing.png")});

    // The switch belongs to the process and has to be turned on again, or later tests would wait
    // in vain for their boxes. The two failures in between leave the count at 1.
    engine::FileUtils::setPopupNotify(false);
    EXPECT_EQ(Read("missing.png"), "<null>");
    EXPECT_EQ(Read("/no/such/file"), "<null>");
    engine::FileUtils::setPopupNotify(true);
    EXPECT_EQ(boxes.messages().size(), 1u);

    EXPECT_EQ(Read("/no/such/file"), "<null>");
    EXPECT_EQ(boxes.messages().back(), Failed("/no/such/file"));
}

TEST_F(ResourceLookupTest, NullNameOrModeAnswersNullSilently) {
    ASSERT_TRUE(package.install());
    // A missing name or mode is not treated as a failed file, so no box appears. The size pointer
    // may be null as well.
    EXPECT_EQ(ReadResourceFile(nullptr, "rb", nullptr), nullptr);
    EXPECT_EQ(ReadResourceFile("solider.txt.cpt", nullptr, nullptr), nullptr);
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(ResourceLookupTest, AbsoluteNamesAreReadFromTheFileSystemEvenWithASubPath) {
    ASSERT_TRUE(package.install());
    std::string path = package.folder().write("store/save.dat", "saved");
    // The sub-path "large/" is not put before an absolute name.
    EXPECT_EQ(Read(path.c_str()), "saved");
    // A folder is not a file.
    std::string folder = package.folder().file("store");
    EXPECT_EQ(Read(folder.c_str()), "<null>");
    EXPECT_EQ(boxes.messages(), std::vector<ShownMessage>{Failed(folder)});
    // A drive-letter form is relative here.
    EXPECT_EQ(Read("C:/x"), "<null>");
    EXPECT_EQ(boxes.messages().back(), Failed("assets/large/C:/x"));
}

TEST_F(ResourceLookupTest, EveryRelativeReadFailsWithoutAPackage) {
    ResetResourceLookup();
    // Set after the reset, so that the path in the expected box does not depend on what the reset
    // leaves behind.
    setAppendResourcePath("large/");
    EXPECT_EQ(Read("solider.txt.cpt"), "<null>");
    EXPECT_FALSE(FileExist("solider.txt.cpt"));
    EXPECT_EQ(boxes.messages(), std::vector<ShownMessage>{Failed("assets/large/solider.txt.cpt")});
}

TEST_F(ResourceLookupTest, BeforeTheFirstSurfaceNamesSitDirectlyUnderAssets) {
    ASSERT_TRUE(package.install());
    // The entry lies in "assets/large/", so without the sub-path the same name looks for
    // "assets/solider.txt.cpt" and misses.
    setAppendResourcePath("");
    EXPECT_EQ(Read("solider.txt.cpt"), "<null>");
    EXPECT_EQ(boxes.messages(), std::vector<ShownMessage>{Failed("assets/solider.txt.cpt")});
}

TEST_F(ResourceLookupTest, PackagePathNeedsApk) {
    ASSERT_TRUE(package.install());
    // A refused path leaves the earlier package in use, as the read at the end shows.
    EXPECT_FALSE(SetPackagePath("/data/app/base.zip"));
    EXPECT_FALSE(SetPackagePath(nullptr));
    EXPECT_EQ(GetPackagePath(), package.path());
    EXPECT_EQ(Read("solider.txt.cpt"), "towers");
}

TEST_F(ResourceLookupTest, TheEngineReadsThroughTheLookup) {
    ASSERT_TRUE(package.install());
    std::size_t size = 0;
    auto data = engine::FileUtils::getFileData("dir/sheet.plist", "rb", &size);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(data.get()), size), "<plist/>");
}

TEST_F(ResourceLookupTest, FileExist) {
    ASSERT_TRUE(package.install());
    std::string path = package.folder().write("here.txt", "x");
    EXPECT_TRUE(FileExist(path.c_str()));
    EXPECT_TRUE(FileExist(package.folder().path().c_str()));  // existence only
    EXPECT_FALSE(FileExist((path + "-not").c_str()));
    EXPECT_FALSE(FileExist(""));
    EXPECT_FALSE(FileExist(nullptr));
    EXPECT_TRUE(FileExist("dir/sheet.plist"));
    // "dir" is merely the front part of an entry name, so the answer is no, although a real folder
    // on disk counts as existing.
    EXPECT_FALSE(FileExist("dir"));
    EXPECT_TRUE(boxes.messages().empty());
}

TEST_F(ResourceLookupTest, FileIsInZip) {
    ASSERT_TRUE(package.install());
    const char* apk = package.path().c_str();
    // Takes the archive and the complete entry name; neither "assets/" nor the sub-path is added.
    EXPECT_TRUE(FileIsInZip(apk, "assets/top.txt"));
    EXPECT_TRUE(FileIsInZip(apk, "assets/large/empty.bin"));
    EXPECT_FALSE(FileIsInZip(apk, "assets/TOP.txt"));
    EXPECT_FALSE(FileIsInZip(apk, nullptr));
    EXPECT_FALSE(FileIsInZip("/no/such.apk", "assets/top.txt"));
    EXPECT_FALSE(FileIsInZip(nullptr, "assets/top.txt"));
}

TEST_F(ResourceLookupTest, DamagedEntriesAreFailedReads) {
    testsupport::TempDir dir;
    std::string apk = dir.file("damaged.apk");
    std::string bytes = "twelve bytes";
    // addClaiming stores a size and checksum apart from the bytes. short.bin holds 12 bytes but
    // claims 32, badcrc.bin has one bit of its checksum flipped, and good.bin is the control
    // showing that the builder's archive can be read at all.
    ASSERT_TRUE(
        testsupport::ZipBuilder()
            .addClaiming("assets/large/short.bin", bytes, bytes.size() + 20,
                         testsupport::ZipCrc32(bytes))
            .addClaiming("assets/large/badcrc.bin", bytes, bytes.size(),
                         testsupport::ZipCrc32(bytes) ^ 1)
            .addClaiming("assets/large/good.bin", bytes, bytes.size(), testsupport::ZipCrc32(bytes))
            .write(apk));
    // install() comes first because it makes the fixture's package the current one; the damaged
    // archive then replaces it.
    ASSERT_TRUE(package.install());
    ASSERT_TRUE(SetPackagePath(apk.c_str()));
    EXPECT_EQ(Read("good.bin"), bytes);
    std::size_t size = 99;
    EXPECT_EQ(Read("short.bin", &size), "<null>");
    EXPECT_EQ(size, 0u);
    EXPECT_EQ(Read("badcrc.bin"), "<null>");
    EXPECT_EQ(boxes.messages(), (std::vector<ShownMessage>{Failed("assets/large/short.bin"),
                                                           Failed("assets/large/badcrc.bin")}));
}

TEST_F(ResourceLookupTest, AnArchiveThatIsNoZipFails) {
    testsupport::TempDir dir;
    std::string apk = dir.write("junk.apk", "this is not a zip archive");
    ASSERT_TRUE(package.install());
    // The path is judged by its name, not its content, so the junk is accepted here and the
    // failure shows at the first read.
    ASSERT_TRUE(SetPackagePath(apk.c_str()));
    EXPECT_EQ(Read("solider.txt.cpt"), "<null>");
    EXPECT_FALSE(FileExist("solider.txt.cpt"));
}

}  // namespace
