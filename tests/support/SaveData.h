// Save-file fixtures: stores filled with distinct values, a comparison that names the first
// record that differs, a save file written straight from the file layout with the cipher
// container (independent of the game's writer), and the device user id for one test.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "IbSettings.h"
#include "state/GStorageData.h"

namespace testsupport {

// Fills every record with values that differ between records, between slots and between seeds.
// seed is kept in the last statistic (SeedOf).
void FillStore(CGStorageData& store, int seed);
int SeedOf(const CGStorageData& store);

// The name of the first record whose bytes differ ("" when all are equal).
std::string FirstDifference(const CGStorageData& a, const CGStorageData& b);

// The save file of store for the device userId, laid out record by record: the version record,
// the 16-bit length and the user-id container under dataKey, the records (enciphered ones as
// containers under userId and its zero byte), the 32 equipment units last.
std::string ReferenceSaveFile(const CGStorageData& store, const std::string& userId,
                              const std::array<std::uint8_t, 8>& dataKey = ibsettings::kDataKey);

// The container of plain under key, as the cipher writes it with zero padding.
std::string Container(std::string_view plain, std::string_view key);
// Deciphers a container under key into plain; false when the cipher refuses it.
bool Decipher(std::string container, std::string_view key, std::string& plain);

// Sets the device user id for as long as it lives; the environment's earlier texts come back.
class DeviceUserId {
public:
    explicit DeviceUserId(const std::string& id);
    ~DeviceUserId();
    DeviceUserId(const DeviceUserId&) = delete;
    DeviceUserId& operator=(const DeviceUserId&) = delete;

private:
    std::string m_storageDir, m_packageName, m_userId;
};

}  // namespace testsupport
