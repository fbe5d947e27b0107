// Load(): each state of the primary crossed with the backup missing or good.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <optional>
#include <string>

#include "foundation/Crypt.h"
#include "state/GStorageData.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::FillStore;
using testsupport::FirstDifference;
using testsupport::ReferenceSaveFile;

constexpr const char* kUserId = "fallback-device-1";

// What a primary file holds before the load; nullopt for none.
struct Primary {
    const char* name;
    std::optional<std::string> bytes;
    bool loads;
};

class SaveFallback : public testsupport::TempDirTest {
protected:
    // Three seeds give three different stores, so a check can tell whether the records came from
    // the primary, from the backup or from before the load.
    SaveFallback() {
        FillStore(primaryState, 1);
        FillStore(backupState, 2);
        FillStore(earlierState, 3);
    }

    // The length is the two bytes at offset 8, after the version and the tag. Only these change
    // while the user-id body at 10 stays valid, so the length alone is what gets refused.
    static std::string WithUserIdLength(std::string bytes, std::int16_t length) {
        std::memcpy(&bytes[8], &length, 2);
        return bytes;
    }

    // The user-id body of a file whose deciphered last byte is not zero.
    static std::string WithUnterminatedUserId(std::string bytes) {
        const ContentKey& key = GetContentKey();
        // kUserId has 17 characters, and 'x' takes the place of the closing zero: the plain text
        // keeps its 18 bytes, so the container has the size of the one it replaces and the records
        // after it do not shift.
        std::string body = testsupport::Container(
            std::string(kUserId) + 'x', {reinterpret_cast<const char*>(key.data()), key.size()});
        bytes.replace(10, body.size(), body);
        return bytes;
    }

    std::vector<Primary> Primaries() const {
        // Except for the other device's file, each bad file is this one with a single change. With
        // a user-id body of 24 bytes the battle results span offsets 778 to 13065, so a cut at
        // 5000 falls inside them.
        std::string valid = ReferenceSaveFile(primaryState, kUserId);
        std::string badTag = valid;
        badTag[7] = 0x13;
        return {
            {"good", valid, true},
            {"missing", std::nullopt, false},
            {"truncated in the battle results", valid.substr(0, 5000), false},
            {"another device's", ReferenceSaveFile(primaryState, "fallback-device-2"), false},
            {"bad version tag", badTag, false},
            {"user-id length 0", WithUserIdLength(valid, 0), false},
            {"user-id length negative", WithUserIdLength(valid, -8), false},
            {"user-id length not whole blocks", WithUserIdLength(valid, 23), false},
            {"bad last byte of the user id", WithUnterminatedUserId(valid), false},
        };
    }

    // The device keeps this user id while the fixture lives; the files made for kUserId load only
    // because of it.
    testsupport::DeviceUserId device{kUserId};
    CGStorageData primaryState, backupState, earlierState;
};

TEST_F(SaveFallback, PrimaryStatesAgainstTheBackup) {
    const std::string backupBytes = ReferenceSaveFile(backupState, kUserId);
    for (const Primary& primary : Primaries()) {
        for (bool backupGood : {false, true}) {
            SCOPED_TRACE(std::string(primary.name) +
                         (backupGood ? ", backup good" : ", no backup"));
            // A new folder for each of the 18 combinations: a backup or a repaired primary left by
            // one pass would decide the next.
            testsupport::TempDir dir;
            std::string primaryPath = dir.file("save.dat");
            std::string backupPath = dir.file("backup/save.dat");
            if (primary.bytes) {
                dir.write("save.dat", *primary.bytes);
            }
            if (backupGood) {
                dir.write("backup/save.dat", backupBytes);
            }
            // A store that already holds other records shows what a failed load leaves of them; a
            // new store could not.
            CGStorageData store = earlierState;
            store.SetFileName(primaryPath.c_str());
            store.SetBackupFileName(backupPath.c_str());

            bool loaded = store.Load();

            EXPECT_FALSE(store.IsDirty());
            // A missing file reads as an empty string, so this also shows that a load without a
            // backup creates none.
            EXPECT_EQ(dir.read("backup/save.dat"), backupGood ? backupBytes : "");
            if (primary.loads) {
                EXPECT_TRUE(loaded);
                EXPECT_EQ(FirstDifference(store, primaryState), "");
                EXPECT_EQ(dir.read("save.dat"), *primary.bytes);
            } else if (backupGood) {
                EXPECT_TRUE(loaded);
                EXPECT_EQ(FirstDifference(store, backupState), "");
                EXPECT_EQ(dir.read("save.dat"), backupBytes) << "primary repaired";
            } else {
                EXPECT_FALSE(loaded);
                // After a failure on both files the earlier records stay and only the game data
                // returns to its defaults, which is what Reset does.
                CGStorageData expected = earlierState;
                expected.Reset();
                EXPECT_EQ(FirstDifference(store, expected), "");
                // With no good backup the primary is left as found: not created when missing, not
                // changed when damaged.
                EXPECT_EQ(std::filesystem::exists(primaryPath), primary.bytes.has_value());
                EXPECT_EQ(dir.read("save.dat"), primary.bytes.value_or(""));
            }
        }
    }
}

// A backup that loads but whose primary cannot be rewritten: the load still succeeds and the
// store stays dirty, so the next save tries the primary again.
TEST_F(SaveFallback, APrimaryThatCannotBeRepaired) {
    std::filesystem::create_directories(temp.file("save.dat"));  // a folder in its place
    std::string backupPath = temp.write("backup.dat", ReferenceSaveFile(backupState, kUserId));
    CGStorageData store;
    store.SetFileName(temp.file("save.dat").c_str());
    store.SetBackupFileName(backupPath.c_str());
    EXPECT_TRUE(store.Load());
    EXPECT_EQ(FirstDifference(store, backupState), "");
    EXPECT_TRUE(store.IsDirty());
    EXPECT_TRUE(std::filesystem::is_directory(temp.file("save.dat")));
}

}  // namespace
