// The files the game writes (save files, options) are the game's alone, whatever the umask.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/sound/RecordingSoundEngine.h"
#include "state/GOptions.h"
#include "state/SafeFile.h"
#include "support/FileModes.h"
#include "support/TempDir.h"

namespace {

using testsupport::ModeOf;

// A umask of 0 masks nothing off, so the 0644 expected below can only come from the code that
// writes the files. Under a umask of 022, a file created with 0666 would pass as well.
class FileModes : public testsupport::TempDirTest {
protected:
    const testsupport::ScopedUmask open{0};
};

TEST_F(FileModes, AFileWrittenWholeIsReadableByAllAndWritableByTheGameAlone) {
    struct Case {
        const char* what;
        int earlierMode;  // of a file, or a temporary, left in the way; 0 for none
        bool temporary;
    };
    const Case cases[] = {{"a new file", 0, false},
                          {"over a file open to all", 0666, false},
                          {"past a temporary open to all", 0666, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = temp.file("file.dat");
        // The cases share one path, so both names are cleared before each one. Removing a name
        // that does not exist is no error.
        std::filesystem::remove(path);
        std::filesystem::remove(path + ".tmp");
        if (c.earlierMode != 0) {
            const std::string earlier = temp.write(c.temporary ? "file.dat.tmp" : "file.dat", "x");
            // Sets the exact mode of the file left in the way, however the helper created it.
            ASSERT_EQ(::chmod(earlier.c_str(), mode_t(c.earlierMode)), 0);
        }
        ASSERT_TRUE(SafeFile::Write(path, "bytes", 5));
        EXPECT_EQ(ModeOf(path), 0644);
        EXPECT_EQ(temp.read("file.dat"), "bytes");
        EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    }
}

TEST_F(FileModes, TheOptionsFileIsTheGamesAlone) {
    engine::SoundEngine::setShared(std::make_unique<engine::RecordingSoundEngine>());
    const std::string previous = engine::FileUtils::getWriteablePath();
    engine::FileUtils::setWriteablePath(temp.path() + "/");
    // The options are made after the writable path points into the temporary directory, so the
    // real options stay untouched.
    CGOptions options;
    // Save writes only after a flip. Music goes from 1 to 0 here, hence the stored bytes 0 and 1.
    options.ToggleMusic();
    ASSERT_TRUE(options.Save());
    EXPECT_EQ(ModeOf(temp.file("options.dat")), 0644);
    EXPECT_EQ(temp.read("options.dat"), std::string("\0\1", 2));

    // Without a name there is no file: nothing read, nothing written.
    std::filesystem::remove(temp.file("options.dat"));
    options.SetFileName("");
    options.ToggleSoundFx();
    EXPECT_FALSE(options.Save());
    EXPECT_FALSE(options.Load());
    // An empty listing also rules out a leftover temporary.
    EXPECT_EQ(testsupport::Listing(temp.path()), std::vector<std::string>{});
    options.ToggleMusic();
    options.ToggleSoundFx();
    engine::FileUtils::setWriteablePath(previous);
}

}  // namespace
