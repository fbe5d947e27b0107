// The save file: its byte layout, what loads and what does not, and what a failed load leaves.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "foundation/MemoryStream.h"
#include "state/CryptHelper.h"
#include "state/GStorageData.h"
#include "state/SaveFile.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::FillStore;
using testsupport::FirstDifference;
using testsupport::ReferenceSaveFile;

constexpr const char* kUserId = "golden-user-0123";  // 16 bytes: L = 24

// The user id with its closing zero serves twice: as the plain text of the user-id record and as
// the key of the enciphered records.
std::string DeviceKey() {
    return std::string(kUserId) + '\0';
}

std::string DataKey() {
    const ContentKey& key = GetContentKey();
    return std::string(reinterpret_cast<const char*>(key.data()), key.size());
}

// The raw memory of a record, which is its plain image in the file. This holds only for types
// without padding or pointers.
template <class T>
std::string Image(const T& record) {
    return std::string(reinterpret_cast<const char*>(&record), sizeof record);
}

class SaveFileTest : public testsupport::TempDirTest {
protected:
    // A store saved to path; the store stays as filled.
    void SaveStore(CGStorageData& store, const std::string& path) {
        // Save with a path writes only a dirty store and clears the flag when it succeeds, so each
        // call must set it again. In a store with file names SetDirty would already write those
        // files.
        store.SetDirty(true);
        ASSERT_TRUE(store.Save(path));
    }

    testsupport::DeviceUserId device{kUserId};
};

// Save's output and the reference file are both taken apart with the same offset table, so an
// error shared by the two is still caught before the final comparison of whole files.
TEST_F(SaveFileTest, GoldenLayout) {
    CGStorageData store;
    FillStore(store, 7);
    SaveStore(store, temp.file("save.dat"));
    const std::string written = temp.read("save.dat");
    const std::string reference = ReferenceSaveFile(store, kUserId);

    struct Record {
        const char* name;
        std::size_t offset, length;
        bool enciphered;
        std::string image;
    };
    // Each offset is the previous offset plus its length, starting after the user id: 10 + 24 =
    // 34, then 34 + 16 = 50. Lengths are those in the file; an enciphered record is longer than
    // its image, such as 16 bytes for the 8 of money.
    std::vector<Record> records = {
        {"money", 34, 16, true, Image(store.money)},
        {"bag", 50, 208, true, Image(store.items)},
        {"shop", 258, 520, true, Image(store.shopItems)},
        {"battle results", 778, 12288, false, Image(store.battleResult)},
        {"game data", 13066, 1120, false, Image(store.gameData)},
        {"statistics", 14186, 1032, false, Image(store.statistics)},
        {"purchase", 15218, 136, true, Image(store.purchaseData)},
    };
    for (int i = 0; i < CGStorageData::kEquipUnits; ++i) {
        records.push_back({"unit", 15354 + 16 * static_cast<std::size_t>(i), 16, true,
                           Image(store.equipUnits[i])});
    }

    for (const std::string* file : {&written, &reference}) {
        SCOPED_TRACE(file == &written ? "written by Save" : "laid out by hand");
        // 15842 bytes are everything but the user-id body: the 10 bytes before it and the 15832
        // from money to the last unit. With the body's 24 the file has 15866.
        ASSERT_EQ(file->size(), 15842u + 24u);
        // The explicit lengths keep the zero bytes in the expected strings. The user-id length is
        // little-endian: 18 00 is 24.
        EXPECT_EQ(file->substr(0, 8), std::string("\x00\x10\x00\x00\xA2\x70\xE1\x93", 8));
        EXPECT_EQ(file->substr(8, 2), std::string("\x18\x00", 2));
        std::string id;
        ASSERT_TRUE(testsupport::Decipher(file->substr(10, 24), DataKey(), id));
        EXPECT_EQ(id, DeviceKey());
        for (const Record& r : records) {
            std::string bytes = file->substr(r.offset, r.length);
            std::string plain = bytes;
            if (r.enciphered) {
                ASSERT_TRUE(testsupport::Decipher(bytes, DeviceKey(), plain)) << r.name;
                std::string other;
                // The user id is enciphered under the data key, the records under the device key;
                // a record that opened with the data key would not be bound to the device.
                EXPECT_FALSE(testsupport::Decipher(bytes, DataKey(), other)) << r.name;
            }
            EXPECT_EQ(plain, r.image) << r.name << " at " << r.offset;
        }
    }
    EXPECT_EQ(written, reference);
}

TEST_F(SaveFileTest, SavingTheSameStoreTwiceGivesTheSameBytes) {
    CGStorageData store;
    FillStore(store, 3);
    SaveStore(store, temp.file("a.dat"));
    SaveStore(store, temp.file("b.dat"));
    EXPECT_EQ(temp.read("a.dat"), temp.read("b.dat"));
    EXPECT_FALSE(store.IsDirty());
}

TEST_F(SaveFileTest, LoadTakesAFileLaidOutByHand) {
    CGStorageData source;
    FillStore(source, 11);
    std::string path = temp.write("save.dat", ReferenceSaveFile(source, kUserId));
    CGStorageData store;
    ASSERT_TRUE(store.Load(path));
    EXPECT_EQ(FirstDifference(store, source), "");
    EXPECT_FALSE(store.IsDirty());
}

// Files that differ from a valid one only where the layout leaves room: they load.
TEST_F(SaveFileTest, LoadAcceptsOtherVersionsAndTrailingBytes) {
    CGStorageData source;
    FillStore(source, 5);
    const std::string valid = ReferenceSaveFile(source, kUserId);
    std::string otherVersion = valid;
    // Bytes 0 and 1 belong to the version, which may differ; the tag in bytes 4 to 7 stays as it
    // is. Bytes after the last unit are ignored.
    otherVersion[0] = 0x01;
    otherVersion[1] = 0x7F;
    for (const std::string& bytes : {otherVersion, valid + std::string(5000, '\x55')}) {
        CGStorageData store;
        ASSERT_TRUE(store.Load(temp.write("save.dat", bytes)));
        EXPECT_EQ(FirstDifference(store, source), "");
    }
}

// Every damage the loader must refuse; the store keeps its records and only the game data goes
// back to its defaults.
TEST_F(SaveFileTest, LoadRefusesDamagedFilesAndKeepsTheStore) {
    CGStorageData source;
    FillStore(source, 21);
    const std::string valid = ReferenceSaveFile(source, kUserId);
    // Of the lengths tried below, 32760 is a positive number of whole 8-byte blocks, so it can be
    // refused only because the file, at 15866 bytes, is too short for it.
    auto withLength = [&](std::int16_t length) {
        std::string bytes = valid;
        std::memcpy(&bytes[8], &length, 2);
        return bytes;
    };
    auto replaced = [&](std::size_t offset, std::string_view part) {
        std::string bytes = valid;
        bytes.replace(offset, part.size(), part);
        return bytes;
    };
    std::string damagedMoney = valid;
    // Offset 40 lies in the money container (34 to 49), and size - 3 in the last unit's. The
    // second one shows that records read before the failure must not reach the store.
    damagedMoney[40] ^= 0x01;
    std::string damagedUnit = valid;
    damagedUnit[valid.size() - 3] ^= 0x80;
    // The replacement ids below have 17 plain bytes like the right one, so their containers fill
    // the same 24 bytes.
    std::string idWithoutZero = DeviceKey();
    idWithoutZero.back() = 'x';

    // The two cases with another device's id differ: in one only the id record is foreign while
    // the rest still opens with this device's key, so the owner check alone must refuse it; in the
    // other the whole file was made for that device.
    const std::pair<const char*, std::string> cases[] = {
        {"empty", ""},
        {"version only", valid.substr(0, 8)},
        {"kind tag", replaced(4, "\xA3")},
        {"user-id length 0", withLength(0)},
        {"user-id length negative", withLength(-24)},
        {"user-id length not whole blocks", withLength(20)},
        {"user-id length past the file", withLength(32760)},
        {"user id's last plain byte not zero",
         replaced(10, testsupport::Container(idWithoutZero, DataKey()))},
        {"another device's user id",
         replaced(10, testsupport::Container(std::string("golden-user-0124") + '\0', DataKey()))},
        {"money damaged", damagedMoney},
        {"last unit damaged", damagedUnit},
        {"another device", ReferenceSaveFile(source, "golden-user-0124")},
        {"user id under another data key",
         ReferenceSaveFile(source, kUserId, {1, 2, 3, 4, 5, 6, 7, 8})},
    };
    for (const auto& [what, bytes] : cases) {
        CGStorageData store;
        FillStore(store, 99);
        CGStorageData before = store;
        EXPECT_FALSE(store.Load(temp.write("save.dat", bytes))) << what;
        before.Reset();
        EXPECT_EQ(FirstDifference(store, before), "") << what;
    }
}

// Cut at every record boundary and one byte either side of it.
TEST_F(SaveFileTest, LoadRefusesEveryShortFile) {
    CGStorageData source;
    FillStore(source, 2);
    const std::string valid = ReferenceSaveFile(source, kUserId);
    // Offsets where a record starts or ends, for a user-id body of 24 bytes. Boundary 1 also gives
    // the cut at 0, an empty file.
    std::vector<std::size_t> boundaries = {1, 8, 10, 34, 50, 258, 778, 13066, 14186, 15218, 15354};
    for (int i = 1; i <= CGStorageData::kEquipUnits; ++i) {
        boundaries.push_back(15354 + 16 * static_cast<std::size_t>(i));
    }
    for (std::size_t boundary : boundaries) {
        for (std::size_t cut : {boundary - 1, boundary, boundary + 1}) {
            // At the last boundary, 15866, the cuts at the size and past it would give the whole
            // file, which loads; only 15865 is short.
            if (cut >= valid.size()) {
                continue;
            }
            CGStorageData store;
            EXPECT_FALSE(store.Load(temp.write("save.dat", valid.substr(0, cut)))) << cut;
            EXPECT_EQ(FirstDifference(store, CGStorageData()), "") << cut;
        }
    }
}

TEST_F(SaveFileTest, LoadWithoutAFileResetsTheGameDataOnly) {
    CGStorageData store;
    FillStore(store, 4);
    CGStorageData before = store;
    before.Reset();
    for (const std::string& path : {std::string(), temp.file("missing.dat"), temp.path()}) {
        EXPECT_FALSE(store.Load(path)) << path;
        EXPECT_EQ(FirstDifference(store, before), "") << path;
    }
}

TEST_F(SaveFileTest, SaveWritesNothingWhenClean) {
    CGStorageData store;
    store.SetFileName(temp.file("primary.dat").c_str());
    store.SetBackupFileName(temp.file("backup.dat").c_str());
    // On a clean store the two forms answer differently although neither writes: Save with a path
    // returns false, Save without one returns true.
    EXPECT_FALSE(store.Save(temp.file("primary.dat")));
    EXPECT_TRUE(store.Save());
    store.SetDirty(false);
    EXPECT_FALSE(std::filesystem::exists(temp.file("primary.dat")));
    EXPECT_FALSE(std::filesystem::exists(temp.file("backup.dat")));
}

// Without file names SetDirty(true) writes nothing and the store stays dirty.
TEST_F(SaveFileTest, SaveWithoutANameFails) {
    CGStorageData store;
    store.SetDirty(true);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(store.Save(""));
    EXPECT_FALSE(store.Save());
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(SaveFileTest, SetDirtyWritesBothCopies) {
    CGStorageData store;
    FillStore(store, 8);
    store.SetFileName(temp.file("primary.dat").c_str());
    store.SetBackupFileName(temp.file("backup.dat").c_str());
    // Once both names are set, SetDirty(true) saves at once and a full success clears the flag
    // again, so the store is clean right after being marked dirty.
    store.SetDirty(true);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(temp.read("primary.dat"), ReferenceSaveFile(store, kUserId));
    EXPECT_EQ(temp.read("backup.dat"), temp.read("primary.dat"));
    // A copy is written to a .tmp file first and then renamed over the old one; none may stay
    // behind.
    EXPECT_FALSE(std::filesystem::exists(temp.file("primary.dat.tmp")));
}

TEST_F(SaveFileTest, APrimaryFolderThatIsMissingStillGetsTheBackupWritten) {
    CGStorageData store;
    FillStore(store, 9);
    store.SetFileName(temp.file("no-such-folder/save.dat").c_str());
    store.SetBackupFileName(temp.file("backup.dat").c_str());
    store.SetDirty(true);
    EXPECT_FALSE(store.IsDirty());
    EXPECT_EQ(temp.read("backup.dat"), ReferenceSaveFile(store, kUserId));

    EXPECT_FALSE(std::filesystem::exists(temp.file("no-such-folder")));

    CGStorageData unnamed;
    // Marked dirty before it has names, so SetDirty cannot write and Save does the work: it
    // returns false for the failed primary, yet the flag goes because the backup was written.
    unnamed.SetDirty(true);
    unnamed.SetFileName(temp.file("no-such-folder/save.dat").c_str());
    unnamed.SetBackupFileName(temp.file("backup.dat").c_str());
    EXPECT_FALSE(unnamed.Save()) << "only one copy was written";
    EXPECT_FALSE(unnamed.IsDirty());
}

TEST_F(SaveFileTest, ABackupThatCannotBeWrittenLeavesTheStoreDirty) {
    CGStorageData store;
    store.SetFileName(temp.file("save.dat").c_str());
    store.SetBackupFileName(temp.path().c_str());  // a folder: the rename over it fails
    store.SetDirty(true);
    // The opposite case: a good primary does not clear the flag while the backup fails.
    EXPECT_TRUE(store.IsDirty());
    EXPECT_EQ(temp.read("save.dat"), ReferenceSaveFile(store, kUserId));
    EXPECT_FALSE(std::filesystem::exists(temp.path() + ".tmp"));
}

// The saved user id is the device's at the time of the save; an empty one makes L = 8.
TEST_F(SaveFileTest, SaveWritesTheDeviceUserId) {
    CGStorageData store;
    FillStore(store, 1);
    {
        // Replaces the fixture's user id until the end of the block, so the last load runs under
        // kUserId again and the same file is refused.
        testsupport::DeviceUserId other("");
        SaveStore(store, temp.file("empty-id.dat"));
        std::string bytes = temp.read("empty-id.dat");
        ASSERT_EQ(bytes.size(), 15842u + 8u);
        EXPECT_EQ(bytes, ReferenceSaveFile(store, ""));
        EXPECT_TRUE(CGStorageData().Load(temp.file("empty-id.dat")));
    }
    EXPECT_FALSE(CGStorageData().Load(temp.file("empty-id.dat"))) << "read on another device";
}

// An id too long for the 16-bit length field is cut to the longest that fits, for the record,
// its check and the device key alike, so the file still loads.
TEST_F(SaveFileTest, ALongUserIdIsCutAndStillLoads) {
    const std::string longest(CryptHelper::kMaxUserIdLength, 'u');
    CGStorageData store;
    FillStore(store, 6);
    for (std::size_t length : {longest.size(), longest.size() + 1, std::size_t{40000}}) {
        std::string id(length, 'u');
        testsupport::DeviceUserId device(id);
        SaveStore(store, temp.file("long.dat"));
        std::string bytes = temp.read("long.dat");
        ASSERT_EQ(bytes.size(), 15842u + 32760u) << length;
        // F8 7F is 0x7FF8, or 32760, the largest multiple of 8 that a signed 16-bit length can
        // hold.
        EXPECT_EQ(bytes.substr(8, 2), std::string("\xF8\x7F", 2));
        EXPECT_EQ(bytes, ReferenceSaveFile(store, longest)) << length;
        CGStorageData loaded;
        EXPECT_TRUE(loaded.Load(temp.file("long.dat"))) << length;
        EXPECT_EQ(FirstDifference(loaded, store), "");
    }
    EXPECT_EQ(SaveFile::FileSize(40000), SaveFile::MaxFileSize());
}

// Once a record fails, the stream reads nothing more.
TEST_F(SaveFileTest, AFailedStreamStaysFailed) {
    CGStorageData source;
    FillStore(source, 12);
    std::string bytes = ReferenceSaveFile(source, kUserId);
    bytes[40] ^= 0x04;  // inside the money container
    MemoryStream stream(bytes.data(), static_cast<int>(bytes.size()));
    CVersion version;
    CUserID userId;
    userId.SetUserID("before");
    CMoney money(1, 2);
    CItems items;
    stream >> version >> userId >> money;
    EXPECT_FALSE(stream.GetState());
    // The id was read before the damage, so it replaces "before"; the failed money record leaves
    // its target at 1.
    EXPECT_EQ(userId.GetUserID(), kUserId);
    EXPECT_EQ(money.gold, 1);
    int position = stream.Pos();
    stream >> items;
    EXPECT_EQ(stream.Pos(), position);
    EXPECT_EQ(items.ToItems(), CItems().ToItems());
}

TEST_F(SaveFileTest, CUserIdChecksAgainstTheDevice) {
    CUserID id;
    EXPECT_EQ(id.GetUserID(), kUserId);
    EXPECT_TRUE(id.Check());
    // One character short and one too many: the check compares whole ids, not a common beginning.
    id.SetUserID("golden-user-012");
    EXPECT_FALSE(id.Check());
    id.SetUserID(std::string(kUserId) + "3");
    EXPECT_FALSE(id.Check());
}

TEST_F(SaveFileTest, CryptHelperKeyLengthZeroMeansTheDeviceKey) {
    const std::string plain = "twelve bytes";
    std::vector<unsigned char> byDevice;
    CryptHelper::Encrypt(plain.data(), 12, byDevice, nullptr, 0);
    EXPECT_EQ(std::string(byDevice.begin(), byDevice.end()),
              testsupport::Container(plain, DeviceKey()));

    std::string copy(byDevice.begin(), byDevice.end());
    // Decrypt works in place and returns the plain length, here 12 of 16 bytes. That is why the
    // buffer is filled again before the next call.
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 16, nullptr, 0), 12);
    EXPECT_EQ(copy.substr(0, 12), plain);
    copy.assign(byDevice.begin(), byDevice.end());
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 16, "other", 5), -1);
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 0, nullptr, 0), 0);
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 12, nullptr, 0), -1);
}

TEST_F(SaveFileTest, CryptHelperRefusesKeysItCannotUse) {
    // Starts with content, so an empty result shows that a refused key also clears the output.
    std::vector<unsigned char> out(3, 1);
    CryptHelper::Encrypt("abc", 3, out, nullptr, 8);
    EXPECT_TRUE(out.empty());
    CryptHelper::Encrypt("abc", 3, out, "key", -3);
    EXPECT_TRUE(out.empty());
    CryptHelper::Encrypt("abc", 3, out, nullptr, 0);
    ASSERT_EQ(out.size(), 8u);
    std::string copy(out.begin(), out.end());
    // Refused keys leave the buffer untouched; otherwise the last call, with the right key, could
    // not return 3.
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 8, "key", -3), -1);
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 8, nullptr, 8), -1);
    EXPECT_EQ(CryptHelper::Decrypt(copy.data(), 8, nullptr, 0), 3);
}

}  // namespace
