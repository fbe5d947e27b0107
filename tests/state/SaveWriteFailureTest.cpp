// Writes that fail part-way, as on a full disk: a file-size limit (RLIMIT_FSIZE) stops each
// save at a chosen byte, and the old copies stay whole.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>

#include <sys/resource.h>

#include "state/GStorageData.h"
#include "state/SaveFile.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::FillStore;
using testsupport::FirstDifference;
using testsupport::ReferenceSaveFile;

constexpr const char* kUserId = "full-disk-device";

// Files of this process cannot grow past limit bytes while it lives: a write that would pass
// it fails with EFBIG (the signal that would kill the process is ignored meanwhile).
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        lowered.rlim_cur = limit;
        m_set = setrlimit(RLIMIT_FSIZE, &lowered) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    bool set() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = SIG_DFL;
    bool m_set = false;
};

class SaveWriteFailure : public testsupport::TempDirTest {
protected:
    SaveWriteFailure() {
        FillStore(oldState, 1);
        FillStore(newState, 2);
        primary = temp.write("save.dat", ReferenceSaveFile(oldState, kUserId));
        backup = temp.write("backup.dat", ReferenceSaveFile(oldState, kUserId));
        store = newState;
        store.SetFileName(primary.c_str());
        store.SetBackupFileName(backup.c_str());
    }

    bool NoTemporaries() const {
        return !std::filesystem::exists(primary + ".tmp") &&
               !std::filesystem::exists(backup + ".tmp");
    }

    testsupport::DeviceUserId device{kUserId};
    CGStorageData oldState, newState, store;
    std::string primary, backup;
};

TEST_F(SaveWriteFailure, AWriteThatStopsPartWayKeepsTheOldCopies) {
    const std::string oldBytes = ReferenceSaveFile(oldState, kUserId);
    const rlim_t size = SaveFile::FileSize(std::string(kUserId).size());
    for (rlim_t limit : {rlim_t{0}, rlim_t{1}, rlim_t{9}, rlim_t{300}, rlim_t{8192}, size - 1}) {
        SCOPED_TRACE("limit " + std::to_string(limit));
        store.SetDirty(false);
        bool saved = true, savedBoth = true;
        {
            FileSizeLimit full(limit);
            ASSERT_TRUE(full.set());
            store.SetDirty(true);  // its save fails too: dirty stays
            EXPECT_TRUE(store.IsDirty());
            saved = store.Save(primary);
            savedBoth = store.Save();
        }
        EXPECT_FALSE(saved);
        EXPECT_FALSE(savedBoth);
        EXPECT_TRUE(store.IsDirty());
        EXPECT_EQ(temp.read("save.dat"), oldBytes);
        EXPECT_EQ(temp.read("backup.dat"), oldBytes);
        EXPECT_TRUE(NoTemporaries());

        CGStorageData reloaded = store;
        ASSERT_TRUE(reloaded.Load());
        EXPECT_EQ(FirstDifference(reloaded, oldState), "");
    }
}

// The same limit at exactly the file's size lets the save through: the failures above came
// from the limit alone.
TEST_F(SaveWriteFailure, ALimitAtTheFileSizeLetsTheSaveThrough) {
    const rlim_t size = SaveFile::FileSize(std::string(kUserId).size());
    {
        FileSizeLimit exact(size);
        ASSERT_TRUE(exact.set());
        store.SetDirty(true);
    }
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(temp.read("save.dat"), ReferenceSaveFile(newState, kUserId));
    EXPECT_EQ(temp.read("backup.dat"), ReferenceSaveFile(newState, kUserId));
    EXPECT_TRUE(NoTemporaries());
}

}  // namespace
