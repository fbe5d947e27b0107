// The save file reader: any bytes are read without harm, a file that reads whole never fails
// the owner check, and a store read from them writes a file that reads back to the same records.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "foundation/MemoryStream.h"
#include "platform/Enviroment.h"
#include "state/GStorageData.h"
#include "state/SaveFile.h"

namespace {

bool SameRecords(const CGStorageData& a, const CGStorageData& b) {
    return std::memcmp(&a.money, &b.money, sizeof a.money) == 0 &&
           std::memcmp(&a.items, &b.items, sizeof a.items) == 0 &&
           std::memcmp(&a.shopItems, &b.shopItems, sizeof a.shopItems) == 0 &&
           std::memcmp(a.equipUnits, b.equipUnits, sizeof a.equipUnits) == 0 &&
           std::memcmp(&a.battleResult, &b.battleResult, sizeof a.battleResult) == 0 &&
           std::memcmp(&a.gameData, &b.gameData, sizeof a.gameData) == 0 &&
           std::memcmp(&a.statistics, &b.statistics, sizeof a.statistics) == 0 &&
           std::memcmp(&a.purchaseData, &b.purchaseData, sizeof a.purchaseData) == 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > SaveFile::MaxFileSize() + 64) {
        return 0;
    }
    // The corpus files belong to this device.
    CEnviroment::Instance()->Init("", "", "fuzz-device");
    MemoryStream head(data, static_cast<int>(size));
    const bool otherOwners = SaveFile::IsOtherOwners(head);
    MemoryStream input(data, static_cast<int>(size));
    CGStorageData store;
    if (!SaveFile::Read(input, store)) {
        return 0;
    }
    if (otherOwners) {
        std::abort();
    }
    MemoryStream written;
    if (!SaveFile::Write(written, store) ||
        static_cast<std::size_t>(written.Size()) != SaveFile::FileSize(11)) {
        std::abort();
    }
    written.Beg();
    CGStorageData again;
    if (!SaveFile::Read(written, again) || !SameRecords(store, again)) {
        std::abort();
    }
    return 0;
}
