/*
 * Fills stores with values computed from a seed, compares stores as raw bytes, and assembles a
 * save file from those same bytes and the cipher. Image gives the byte view that both the
 * comparison and the file rely on, and Container wraps the enciphered parts. The device user id is
 * swapped through the shared environment and put back on destruction.
 */
#include "support/SaveData.h"

#include <cstring>

#include "foundation/Crypt.h"
#include "platform/Enviroment.h"

namespace testsupport {
namespace {

// A view into the record itself, not a copy, so the record must outlive it. Any padding bytes are
// part of it.
template <class T>
std::string_view Image(const T& record) {
    return {reinterpret_cast<const char*>(&record), sizeof record};
}

// Shifting out the low byte first gives the same file on any host: the 32-bit value 4096 (0x1000)
// becomes 00 10 00 00. The argument's type sets the number of bytes written.
template <class T>
void AppendLittle(std::string& out, T value) {
    for (std::size_t i = 0; i < sizeof value; ++i) {
        out += static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF);
    }
}

}  // namespace

void FillStore(CGStorageData& store, int seed) {
    store.money = CMoney(1000 + seed, 2000 + seed);
    for (int i = 0; i < CItems::kSlots; ++i) {
        store.items[i] = static_cast<std::uint16_t>(seed * 7 + i + 1);
    }
    for (int i = 0; i < CShopItems::kSlots; ++i) {
        store.shopItems[i] = static_cast<std::uint16_t>(seed * 3 + 500 + i);
    }
    for (int k = 0; k < CGStorageData::kEquipUnits; ++k) {
        CEquipUnit& unit = store.equipUnits[k];
        // For seeds from 0 up the count stays within 3 to 5: k = 1 with seed 4 gives 3 + 5 % 3 =
        // 5.
        unit.count = static_cast<std::uint16_t>(3 + (k + seed) % 3);
        for (int j = 0; j < CEquipUnit::kSlots; ++j) {
            unit.ids[j] = static_cast<std::uint16_t>(seed + 100 * k + j + 1);
        }
    }
    // n runs on across campaigns, so battles at the same position in two campaigns still differ.
    int n = 0;
    for (Campaign& campaign : store.battleResult.campaigns) {
        for (BattleResult& result : campaign.battles) {
            result = BattleResult(seed + n, n % 11);
            result.reserved[0] = n;
            result.reserved[1] = -seed;
            ++n;
        }
    }
    std::uint8_t* game = reinterpret_cast<std::uint8_t*>(&store.gameData);
    for (std::size_t i = 0; i < sizeof store.gameData; ++i) {
        game[i] = static_cast<std::uint8_t>(seed + i * 13);
    }
    for (int i = 0; i < CStatistics::kValues; ++i) {
        store.statistics.values[i] = seed * 1000 + i;
    }
    // Must follow the loop, which has just written seed * 1000 + i into this slot; SeedOf reads it
    // back.
    store.statistics.values[CStatistics::kValues - 1] = seed;
    for (int i = 0; i < CPurchaseData::kBytes; ++i) {
        store.purchaseData.bytes[i] = static_cast<std::uint8_t>(seed * 5 + i);
    }
}

int SeedOf(const CGStorageData& store) {
    return store.statistics.values[CStatistics::kValues - 1];
}

std::string FirstDifference(const CGStorageData& a, const CGStorageData& b) {
    // The order of the table decides which name is returned when several records differ.
    const std::pair<const char*, bool> records[] = {
        {"money", Image(a.money) == Image(b.money)},
        {"bag", Image(a.items) == Image(b.items)},
        {"shop", Image(a.shopItems) == Image(b.shopItems)},
        {"equipment", Image(a.equipUnits) == Image(b.equipUnits)},
        {"battle results", Image(a.battleResult) == Image(b.battleResult)},
        {"game data", Image(a.gameData) == Image(b.gameData)},
        {"statistics", Image(a.statistics) == Image(b.statistics)},
        {"purchase", Image(a.purchaseData) == Image(b.purchaseData)},
    };
    for (const auto& [name, same] : records) {
        if (!same) {
            return name;
        }
    }
    return "";
}

std::string Container(std::string_view plain, std::string_view key) {
    Crypt::bf cipher;
    cipher.SetKey(key.data(), static_cast<unsigned int>(key.size()));
    int length = cipher.GetEncryptLength(static_cast<int>(plain.size()));
    std::string out(static_cast<std::size_t>(length), '\0');
    cipher.Encrypt(plain.data(), static_cast<int>(plain.size()), out.data(), length);
    return out;
}

// container is taken by value because Decrypt works in place on the buffer. Its result is the
// plain length, or negative on refusal, in which case plain keeps its old content.
bool Decipher(std::string container, std::string_view key, std::string& plain) {
    Crypt::bf cipher;
    cipher.SetKey(key.data(), static_cast<unsigned int>(key.size()));
    int n = cipher.Decrypt(container.data(), static_cast<int>(container.size()));
    if (n < 0) {
        return false;
    }
    plain = container.substr(0, static_cast<std::size_t>(n));
    return true;
}

std::string ReferenceSaveFile(const CGStorageData& store, const std::string& userId,
                              const std::array<std::uint8_t, 8>& dataKey) {
    // The zero byte becomes part of the string, so it counts in the key's length: a 3-character id
    // gives a 4-byte key.
    std::string deviceKey = userId + '\0';
    std::string_view data(reinterpret_cast<const char*>(dataKey.data()), dataKey.size());
    std::string out;
    AppendLittle(out, std::int32_t{4096});
    AppendLittle(out, std::uint32_t{0x93e170a2});
    std::string body = Container(deviceKey, data);
    // The length is that of the enciphered body, not of the id inside it.
    AppendLittle(out, static_cast<std::int16_t>(body.size()));
    out += body;
    out += Container(Image(store.money), deviceKey);
    out += Container(Image(store.items), deviceKey);
    out += Container(Image(store.shopItems), deviceKey);
    // These three records go in as plain bytes, between enciphered ones.
    out += Image(store.battleResult);
    out += Image(store.gameData);
    out += Image(store.statistics);
    out += Container(Image(store.purchaseData), deviceKey);
    // Each unit gets a container of its own rather than one for the whole array.
    for (const CEquipUnit& unit : store.equipUnits) {
        out += Container(Image(unit), deviceKey);
    }
    return out;
}

DeviceUserId::DeviceUserId(const std::string& id) {
    CEnviroment* environment = CEnviroment::Instance();
    // The old texts are copied before Init replaces them. Init takes all three at once, so the
    // directory and package name are passed back unchanged.
    m_storageDir = environment->GetExternalStorageDir();
    m_packageName = environment->GetPackageName();
    m_userId = environment->GetUserID();
    environment->Init(m_storageDir.c_str(), m_packageName.c_str(), id.c_str());
}

DeviceUserId::~DeviceUserId() {
    CEnviroment::Instance()->Init(m_storageDir.c_str(), m_packageName.c_str(), m_userId.c_str());
}

}  // namespace testsupport
