// A save file that fails the owner check (another user id: the id was lost or changed) is never
// overwritten: the next save first keeps it aside, where it still loads under its own id.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "state/GStorageData.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::FillStore;
using testsupport::FirstDifference;
using testsupport::ReferenceSaveFile;

constexpr const char* kOldId = "owner-old-1";
constexpr const char* kNewId = "owner-new-2";

// The fixture sets no device id; each test creates its own DeviceUserId, and files for either id
// are made by naming the id.
class SaveOwner : public testsupport::TempDirTest {
protected:
    SaveOwner() { FillStore(progress, 7); }

    // The path of the file kept aside in place of name, and what it holds.
    std::string Aside(const std::string& name) const {
        return temp.file(name) + CGStorageData::kOtherOwnersSuffix;
    }
    std::string KeptAside(const std::string& name) const {
        return temp.read(name + CGStorageData::kOtherOwnersSuffix);
    }
    // A store with both file names set, so that Load can fall back to the backup and
    // SetDirty(true) saves both copies at once.
    CGStorageData Named() const {
        CGStorageData store;
        store.SetFileName(temp.file("save.dat").c_str());
        store.SetBackupFileName(temp.file("backup.dat").c_str());
        return store;
    }
    // Whether the file holds the progress for the device kOldId.
    bool HoldsTheProgress(const std::string& path) const {
        // Takes the place of the test's own device id until this returns; the file loads only
        // under the id that made it.
        const testsupport::DeviceUserId old(kOldId);
        CGStorageData store;
        return store.Load(path) && FirstDifference(store, progress).empty();
    }

    CGStorageData progress;
};

TEST_F(SaveOwner, FilesOfAnotherUserIdAreKeptAsideBeforeAFreshGameIsWritten) {
    const std::string bytes = ReferenceSaveFile(progress, kOldId);
    temp.write("save.dat", bytes);
    temp.write("backup.dat", bytes);
    const testsupport::DeviceUserId device(kNewId);
    CGStorageData store = Named();
    EXPECT_FALSE(store.Load());
    EXPECT_EQ(temp.read("save.dat"), bytes) << "loading moves nothing";

    testing::internal::CaptureStderr();
    // This save moves each foreign file to its aside name before it writes the new one, and logs
    // one line per file.
    store.SetDirty(true);
    const std::string log = testing::internal::GetCapturedStderr();
    for (const char* name : {"save.dat", "backup.dat"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(KeptAside(name), bytes);
        EXPECT_NE(log.find("Quarn: " + temp.file(name) + " belongs to another user id; kept as " +
                           Aside(name) + "\n"),
                  std::string::npos)
            << log;
        CGStorageData fresh;
        EXPECT_TRUE(fresh.Load(temp.file(name))) << "a fresh game of the new id";
    }
    EXPECT_TRUE(HoldsTheProgress(Aside("save.dat"))) << "the old id gets it back";

    testing::internal::CaptureStderr();
    // By now both files belong to the new id, so nothing is moved. A second move would replace the
    // kept progress with the fresh game.
    store.SetDirty(true);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "kept aside once";
    EXPECT_EQ(KeptAside("save.dat"), bytes);
}

TEST_F(SaveOwner, TheNewestFileKeptAsideReplacesAnOlderOne) {
    // There is one aside name for each file, so the older content has to give way; if the move
    // failed on it, the primary could not be saved.
    temp.write(std::string("save.dat") + CGStorageData::kOtherOwnersSuffix, "an older one");
    temp.write("save.dat", ReferenceSaveFile(progress, kOldId));
    const testsupport::DeviceUserId device(kNewId);
    CGStorageData store = Named();
    EXPECT_FALSE(store.Load());
    testing::internal::CaptureStderr();
    store.SetDirty(true);
    testing::internal::GetCapturedStderr();
    EXPECT_TRUE(HoldsTheProgress(Aside("save.dat")));
}

TEST_F(SaveOwner, ABackupOfThisDeviceRepairsThePrimaryOnlyAfterKeepingItAside) {
    const std::string foreign = ReferenceSaveFile(progress, kOldId);
    temp.write("save.dat", foreign);
    CGStorageData mine;
    FillStore(mine, 9);
    temp.write("backup.dat", ReferenceSaveFile(mine, kNewId));
    const testsupport::DeviceUserId device(kNewId);
    CGStorageData store = Named();
    testing::internal::CaptureStderr();
    // Here Load itself writes: it takes the good backup and repairs the primary from it. That is
    // an overwrite too, so the foreign file has to be moved aside first.
    EXPECT_TRUE(store.Load());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(FirstDifference(store, mine), "");
    EXPECT_EQ(KeptAside("save.dat"), foreign);
    EXPECT_EQ(temp.read("save.dat"), temp.read("backup.dat"));
}

// Only a file that reads whole up to its owner is kept: a damaged one of this device, as
// before, gives way to the next save.
TEST_F(SaveOwner, DamagedFilesOfThisDeviceAreNotKeptAside) {
    const testsupport::DeviceUserId device(kNewId);
    const std::string valid = ReferenceSaveFile(progress, kNewId);
    std::string badTag = valid;
    badTag[7] = 0x13;
    // In the first file the owner can be read and is this device. The others, with a wrong tag, a
    // cut inside the length field at offset 8 or no bytes at all, fail before their owner is
    // reached.
    const std::vector<std::string> damaged = {valid.substr(0, 5000), badTag, valid.substr(0, 9),
                                              ""};
    for (const std::string& bytes : damaged) {
        SCOPED_TRACE(bytes.size());
        temp.write("save.dat", bytes);
        // The previous pass saved a good backup, which would let Load succeed.
        std::filesystem::remove(temp.file("backup.dat"));
        CGStorageData store = Named();
        EXPECT_FALSE(store.Load());
        store.SetDirty(true);
        EXPECT_FALSE(std::filesystem::exists(Aside("save.dat")));
        EXPECT_TRUE(store.Load(temp.file("save.dat")));
    }
}

TEST_F(SaveOwner, AFileThatCannotBeMovedAsideIsNotOverwritten) {
    const std::string bytes = ReferenceSaveFile(progress, kOldId);
    temp.write("save.dat", bytes);
    // A non-empty folder under the aside name: the rename onto it fails, so the foreign primary
    // cannot be moved.
    temp.write(std::string("save.dat") + CGStorageData::kOtherOwnersSuffix + "/blocker", "x");
    const testsupport::DeviceUserId device(kNewId);
    CGStorageData store = Named();
    EXPECT_FALSE(store.Load());
    store.SetDirty(true);
    // A primary that cannot be kept is left alone, at the price of not being saved; the backup is
    // not held up by it.
    EXPECT_EQ(temp.read("save.dat"), bytes);
    EXPECT_TRUE(std::filesystem::exists(temp.file("backup.dat"))) << "the backup is written";
}

}  // namespace
