// save-read and save-resave: a save file through the game's own CGStorageData::Load (the file
// given, no backup fallback) on the device named by --user-id. --key replaces the data key of
// the file's user-id record.
#include <cstdint>
#include <string>

#include "foundation/Crypt.h"
#include "platform/Enviroment.h"
#include "state/GStorageData.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

// Prepares the game's state and loads the save for both verbs. The key and the user id go into
// process-wide state, not into the store, so both must be set before Load, whose success depends
// on them.
bool LoadStore(const Args& args, const std::string& path, CGStorageData& store,
               std::string& error) {
    // main refuses unknown options and options without a value, but not absent ones, so a needed
    // option has to be checked here.
    auto userId = args.options.find("--user-id");
    if (userId == args.options.end()) {
        error = "--user-id is needed";
        return false;
    }
    Key key{};
    if (!KeyOption(args, key, error)) {
        return false;
    }
    SetContentKey(key);
    CEnviroment::Instance()->Init("", "", userId->second.c_str());
    if (!store.Load(path)) {
        // Load tells only success or failure, so the message lists the possible causes.
        error = path + " does not load (missing, damaged, or another device's or key's)";
        return false;
    }
    return true;
}

// A JSON array of count numbers, "[]" for none. to_string widens a byte to int, so byte arrays
// come out as numbers and not as characters.
template <class T>
std::string Numbers(const T* values, std::size_t count) {
    std::string out = "[";
    for (std::size_t i = 0; i < count; ++i) {
        out += (i ? ", " : "") + std::to_string(values[i]);
    }
    return out + "]";
}

// Nested arrays in the order campaign, level, battle, with one object for each battle.
std::string BattleResults(const CBattleResult& results) {
    std::string out = "[";
    for (int c = 0; c < CBattleResult::kCampaigns; ++c) {
        out += c ? ", [" : "[";
        for (int level = 0; level < CBattleResult::kLevels; ++level) {
            out += level ? ", [" : "[";
            // The campaigns lie in one flat array, all levels of the first, then all of the
            // second: c = 1 and level = 2 is entry kLevels + 2.
            const Campaign& campaign = results.campaigns[c * CBattleResult::kLevels + level];
            for (int b = 0; b < Campaign::kBattles; ++b) {
                const BattleResult& result = campaign.battles[b];
                // The std::string makes this a string concatenation; two plain literals cannot be
                // added.
                out += (b ? ", " : "") + std::string("{\"lives_left\": ") +
                       std::to_string(result.left) +
                       ", \"lives_lost\": " + std::to_string(result.lost) + "}";
            }
            out += "]";
        }
        out += "]";
    }
    return out + "]";
}

// ids always lists all kSlots entries, whatever count says, so a reader must not take the array's
// length for the count.
std::string Equipment(const CGStorageData& store) {
    std::string out = "[";
    for (int k = 0; k < CGStorageData::kEquipUnits; ++k) {
        const CEquipUnit& unit = store.equipUnits[k];
        out += (k ? ", " : "") + std::string("{\"count\": ") + std::to_string(unit.count) +
               ", \"ids\": " + Numbers(unit.ids, CEquipUnit::kSlots) + "}";
    }
    return out + "]";
}

std::string StoreJson(const CGStorageData& store) {
    // The game data is shown as its raw bytes in memory, not field by field. Any padding is
    // included, and numbers wider than a byte appear in the machine's byte order.
    const auto* gameData = reinterpret_cast<const std::uint8_t*>(&store.gameData);
    return "{\n  \"money\": {\"gold\": " + std::to_string(store.money.gold) +
           ", \"jewel\": " + std::to_string(store.money.jewel) + "},\n" +
           "  \"bag\": " + Numbers(store.items.ids, CItems::kSlots) + ",\n" +
           "  \"shop\": " + Numbers(store.shopItems.ids, CShopItems::kSlots) + ",\n" +
           "  \"battle_results\": " + BattleResults(store.battleResult) + ",\n" +
           "  \"game_data\": " + Numbers(gameData, sizeof(CGameData)) + ",\n" +
           "  \"statistics\": " + Numbers(store.statistics.values, CStatistics::kValues) + ",\n" +
           "  \"purchase\": " + Numbers(store.purchaseData.bytes, CPurchaseData::kBytes) + ",\n" +
           "  \"equipment\": " + Equipment(store) + "\n}\n";
}

bool SaveRead(const Args& args, Result& result) {
    CGStorageData store;
    if (!LoadStore(args, args.positional[0], store, result.error)) {
        return false;
    }
    result.out = StoreJson(store);
    return true;
}

// The key and user id set by LoadStore are still in force at Save, as nothing between changes
// them. Save is reached only after IN has loaded, so a failed load does not write OUT.
bool SaveResave(const Args& args, Result& result) {
    CGStorageData store;
    if (!LoadStore(args, args.positional[0], store, result.error)) {
        return false;
    }
    // The store has no file names, so marking it dirty writes nothing by itself.
    store.SetDirty(true);
    if (!store.Save(args.positional[1])) {
        result.error = "cannot write " + args.positional[1];
        return false;
    }
    return true;
}

const VerbRegistration kSaveRead({"save-read",
                                  "prints a save file as the game loads it, as JSON",
                                  "[--key HEX] --user-id ID FILE",
                                  {"--key", "--user-id"},
                                  1,
                                  SaveRead});
// SaveResave reads positional[0] and positional[1] unchecked, so this count must stay at 2 or
// more.
const VerbRegistration kSaveResave({"save-resave",
                                    "loads a save file and writes it again as the game does",
                                    "[--key HEX] --user-id ID IN OUT",
                                    {"--key", "--user-id"},
                                    2,
                                    SaveResave});

}  // namespace
}  // namespace packtool
