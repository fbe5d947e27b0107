// packtool save-read and save-resave through the real program, on files laid out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "state/GStorageData.h"
#include "support/RunProgram.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::ExpectOneLineFailure;
using testsupport::RunPacktool;

// The reference file is made under this id and the verbs must be given the same one; a case below
// adds a single character to it and must fail.
constexpr const char* kUserId = "packtool-device";

// Values 1 and 2 give [1,2], and no values give []. No spaces are written, because the result is
// compared with output stripped of them.
std::string List(const std::vector<long>& values) {
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        out += (i ? "," : "") + std::to_string(values[i]);
    }
    return out + "]";
}

// Widening to long makes bytes print as numbers and lets List serve each element type. The count
// is not checked, so it must not exceed the array's length.
template <class T>
std::vector<long> Values(const T* values, std::size_t count) {
    return std::vector<long>(values, values + count);
}

// The JSON that save-read prints, without white space.
std::string ExpectedJson(const CGStorageData& store) {
    std::string results = "[";
    for (int c = 0; c < CBattleResult::kCampaigns; ++c) {
        results += c ? ",[" : "[";
        for (int level = 0; level < CBattleResult::kLevels; ++level) {
            results += level ? ",[" : "[";
            for (int b = 1; b <= Campaign::kBattles; ++b) {
                // Campaigns and battles are counted from 1 here but levels from 0, hence c + 1
                // beside a plain level. It is also why the comma before a battle depends on b > 1.
                const BattleResult* r = store.battleResult.GetCampaign(c + 1, level)->GetResult(b);
                results += (b > 1 ? "," : "") + std::string("{\"lives_left\":") +
                           std::to_string(r->left) + ",\"lives_lost\":" + std::to_string(r->lost) +
                           "}";
            }
            results += "]";
        }
        results += "]";
    }
    results += "]";
    std::string equipment = "[";
    for (int k = 0; k < CGStorageData::kEquipUnits; ++k) {
        const CEquipUnit& unit = store.equipUnits[k];
        equipment += (k ? "," : "") + std::string("{\"count\":") + std::to_string(unit.count) +
                     ",\"ids\":" + List(Values(unit.ids, 5)) + "}";
    }
    equipment += "]";
    // The comparison is on text, so the order of the keys matters as much as their values. The
    // literal counts are the lengths save-read must print, and game_data is the raw memory of the
    // struct, one number from 0 to 255 for each byte; a change to the store's layout has to be
    // followed here.
    return "{\"money\":{\"gold\":" + std::to_string(store.money.gold) +
           ",\"jewel\":" + std::to_string(store.money.jewel) + "}" +
           ",\"bag\":" + List(Values(store.items.ids, 100)) +
           ",\"shop\":" + List(Values(store.shopItems.ids, 256)) +
           ",\"battle_results\":" + results + ",\"game_data\":" +
           List(Values(reinterpret_cast<const std::uint8_t*>(&store.gameData), 1120)) +
           ",\"statistics\":" + List(Values(store.statistics.values, 258)) +
           ",\"purchase\":" + List(Values(store.purchaseData.bytes, 128)) +
           ",\"equipment\":" + equipment + "}";
}

std::string WithoutSpace(std::string text) {
    // Spaces inside strings would go as well, which is harmless while the expected text has none.
    // The lambda takes unsigned char because isspace is undefined for negative values.
    text.erase(
        std::remove_if(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); }),
        text.end());
    return text;
}

class SaveVerbs : public testsupport::TempDirTest {
protected:
    // The base class is constructed first, so temp can be used here. The file comes from the test
    // support's own writer, not from packtool, so a test does not check the program against
    // itself.
    SaveVerbs() {
        testsupport::FillStore(store, 17);
        file = temp.write("save.dat", testsupport::ReferenceSaveFile(store, kUserId));
    }

    CGStorageData store;
    std::string file;
};

TEST_F(SaveVerbs, SaveReadPrintsTheLoadedStore) {
    auto r = RunPacktool({"save-read", "--user-id", kUserId, file});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(WithoutSpace(r.out), ExpectedJson(store));
}

TEST_F(SaveVerbs, SaveReadFailsWhenTheFileDoesNotLoad) {
    std::string damaged = temp.read("save.dat");
    // One bit is flipped and the length stays the same, so the refusal has to come from the
    // content.
    damaged[20] ^= 0x01;  // inside the user-id body
    std::string damagedPath = temp.write("damaged.dat", damaged);
    // Each case departs from the successful call above in one respect: the id, the file or the
    // key. The last key has one byte, where the working one in the next test has eight.
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"no user id", {"save-read", file}},
        {"another device", {"save-read", "--user-id", "packtool-device2", file}},
        {"damaged", {"save-read", "--user-id", kUserId, damagedPath}},
        {"missing", {"save-read", "--user-id", kUserId, temp.file("none.dat")}},
        {"another data key",
         {"save-read", "--key", "0102030405060708", "--user-id", kUserId, file}},
        {"a bad key", {"save-read", "--key", "01", "--user-id", kUserId, file}},
    };
    for (const auto& [what, args] : cases) {
        ExpectOneLineFailure(RunPacktool(args), what);
    }
}

TEST_F(SaveVerbs, KeyOptionReadsFilesMadeUnderAnotherDataKey) {
    std::string other = temp.write(
        "other.dat", testsupport::ReferenceSaveFile(store, kUserId, {1, 2, 3, 4, 5, 6, 7, 8}));
    // The id is right here, so only the key can be at fault; this shows that the success below is
    // due to --key, whose hex digits spell the bytes 1 to 8 used for the file.
    ExpectOneLineFailure(RunPacktool({"save-read", "--user-id", kUserId, other}), "default key");
    auto r = RunPacktool({"save-read", "--key", "0102030405060708", "--user-id", kUserId, other});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(WithoutSpace(r.out), ExpectedJson(store));

    std::string out = temp.file("resaved.dat");
    // Equal bytes show that the given key is used for writing as well as for reading.
    r = RunPacktool({"save-resave", "--key", "0102030405060708", "--user-id", kUserId, other, out});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(temp.read("resaved.dat"), temp.read("other.dat"));
}

TEST_F(SaveVerbs, SaveResaveGivesTheSameBytesBack) {
    // An empty id passed explicitly is valid, unlike leaving the option out, which fails above.
    // The 300 characters are more than a single byte can count.
    for (const std::string& id : {std::string(kUserId), std::string(), std::string(300, 'q')}) {
        std::string in = temp.write("in.dat", testsupport::ReferenceSaveFile(store, id));
        auto r = RunPacktool({"save-resave", "--user-id", id, in, temp.file("out.dat")});
        ASSERT_EQ(r.status, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(temp.read("out.dat"), temp.read("in.dat")) << id.size();
    }
}

TEST_F(SaveVerbs, SaveResaveWritesNothingWhenTheFileDoesNotLoad) {
    std::string out = temp.file("out.dat");
    ExpectOneLineFailure(RunPacktool({"save-resave", "--user-id", "someone-else", file, out}),
                         "another device");
    // Here the file loads and the target folder is what is absent, so the failure comes from the
    // writing step.
    ExpectOneLineFailure(
        RunPacktool({"save-resave", "--user-id", kUserId, file, temp.file("no-folder/out.dat")}),
        "cannot write");
    // Both checks concern the first call, the one given this path: neither the result nor a .tmp
    // file beside it may remain after a load that failed.
    EXPECT_FALSE(std::filesystem::exists(out));
    EXPECT_FALSE(std::filesystem::exists(out + ".tmp"));
}

}  // namespace
