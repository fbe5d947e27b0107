// A content file that is in the package but cannot be used is named in the log, once however
// often it is read; a missing file is not (the resource lookup's message box tells of it).
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>

#include "content/MapData.h"
#include "foundation/FileStream.h"
#include "foundation/Ini.h"
#include "support/ContentFixture.h"
#include "support/TestPackage.h"
#include "ui/Image.h"

namespace {

struct Broken {
    const char* name;
    std::function<void()> read;  // reads the file the way the game does
    const char* line;            // the line it gives, "" for none
};

void PrintTo(const Broken& c, std::ostream* os) {
    *os << c.name;
}

class BrokenContentTest : public testsupport::ContentTest,
                          public ::testing::WithParamInterface<Broken> {
protected:
    void SetUp() override {
        // Each case has a file of its own, as a file is named only once in a process.
        package.addEntry("assets/large/garbled.txt.cpt", "not a container at all!");
        package.addEnciphered("prose.txt", "no section in this text\n");
        package.addEntry("assets/large/garbled.map.cpt", "not a container at all!");
        package.addEnciphered("junk.map", "a container, but no level map");
        package.addEntry("assets/large/garbled.png.cpt", "not a container at all!");
        package.addEnciphered("junk.png", "a container, but no picture");
        package.addEnciphered("fine.txt", "s {\nk=1\n}\n");
        Install();
    }

    // The content lines of the log while body runs.
    static std::string ContentLines(const std::function<void()>& body) {
        testing::internal::CaptureStderr();
        body();
        std::istringstream log(testing::internal::GetCapturedStderr());
        std::string lines;
        for (std::string line; std::getline(log, line);) {
            if (line.rfind("content: ", 0) == 0) {
                lines += line + "\n";
            }
        }
        return lines;
    }
};

TEST_P(BrokenContentTest, IsNamedInTheLogOnce) {
    const std::string lines = ContentLines([] {
        GetParam().read();
        GetParam().read();
    });
    const std::string line = GetParam().line;
    if (line.empty()) {
        EXPECT_EQ(lines, "");
        return;
    }
    EXPECT_EQ(lines, "content: content file " + line + "\n");
}

void LoadPicture(const char* name) {
    CImage image;
    EXPECT_FALSE(image.Load(name, engine::Image::kFmtPng));
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenContentTest,
    ::testing::Values(
        Broken{"RecordFileThatDoesNotDecipher", [] { CIni("garbled.txt"); },
               "garbled.txt.cpt does not decipher with the data key"},
        Broken{"RecordFileWithoutASection", [] { CIni("prose.txt"); },
               "prose.txt.cpt holds no section of records"},
        Broken{"MapThatDoesNotDecipher", [] { EXPECT_FALSE(CMapData().Load("garbled.map")); },
               "garbled.map.cpt does not decipher with the data key"},
        Broken{"MapThatDoesNotLoad", [] { EXPECT_FALSE(CMapData().Load("junk.map")); },
               "junk.map.cpt does not load as a level map"},
        Broken{"PictureThatDoesNotDecipher", [] { LoadPicture("garbled.png"); },
               "garbled.png.cpt does not decipher with the data key, or is empty"},
        Broken{"PictureThatDoesNotDecode", [] { LoadPicture("junk.png"); },
               "junk.png.cpt does not decode as a picture"},
        Broken{"MissingFiles",
               [] {
                   CIni("absent.txt");
                   EXPECT_FALSE(CMapData().Load("absent.map"));
                   EXPECT_EQ(IFileStream("absent.bin").Size(), 0);
               },
               ""},
        Broken{"GoodFile", [] { EXPECT_NE(CIni("fine.txt").GetSection("s"), nullptr); }, ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
