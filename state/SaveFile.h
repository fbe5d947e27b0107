// The save file: the whole store as one file of fixed records in a fixed order, always written
// whole. All integers are little-endian; L is the length of the enciphered user-id body.
//
//   offset        bytes  record
//   0             8      CVersion, plain
//   8             2      int16 L
//   10            L      CUserID: the id and a zero byte, enciphered with the data key
//   10 + L        16     CMoney          enciphered with the device key
//   26 + L        208    CItems          device key
//   234 + L       520    CShopItems      device key
//   754 + L       12288  CBattleResult   plain
//   13042 + L     1120   CGameData       plain
//   14162 + L     1032   CStatistics     plain
//   15194 + L     136    CPurchaseData   device key
//   15330 + L     16     32 x CEquipUnit, device key, in index order
//
// A complete file is 15842 + L bytes long; bytes after the last unit are ignored. The records
// are read and written through a MemoryStream: a read that cannot be completed marks the stream
// failed, and a failed stream reads nothing more, so no record after the first failing one
// changes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/MemoryStream.h"
#include "state/CryptHelper.h"
#include "state/GStorageData.h"

// The first record: the format's version and the kind tag that identifies a save file.
struct CVersion {
    static constexpr std::int32_t kVersion = 4096;
    static constexpr std::uint32_t kKind = 0x93e170a2;

    std::int32_t version = kVersion;
    std::uint32_t kind = kKind;

    // The kind tag is checked; the version is not compared.
    bool Check() const { return kind == kKind; }
};

static_assert(sizeof(CVersion) == 8);

// The second record: the user id of the device that wrote the file.
class CUserID {
public:
    // Holds the device user id.
    CUserID() : m_userId(CryptHelper::DeviceUserID()) {}

    std::string GetUserID() const { return m_userId; }
    void SetUserID(const std::string& id) { m_userId = id; }
    // The id is the device's own, byte for byte.
    bool Check() const { return m_userId == CryptHelper::DeviceUserID(); }

private:
    std::string m_userId;
};

namespace SaveFile {

// The size of a complete file for a user id of idLength bytes (cut as the device id is).
std::size_t FileSize(std::size_t idLength);
// The largest complete file: the longest user id's.
std::size_t MaxFileSize();

// The whole store in file order, behind a new CVersion and a CUserID of the device. False when
// a write fell short.
bool Write(MemoryStream& stream, const CGStorageData& store);
// Reads a whole file into store; true when every record was read and the stored user id is the
// device's. On false the records after the first failing one are unchanged.
bool Read(MemoryStream& stream, CGStorageData& store);
// Whether the file's head (version and user-id records) reads whole and names another user id
// than the device's: the file fails the owner check, rather than being damaged.
bool IsOtherOwners(MemoryStream& stream);

}  // namespace SaveFile

MemoryStream& operator<<(MemoryStream& stream, const CVersion& record);
MemoryStream& operator<<(MemoryStream& stream, const CUserID& record);
MemoryStream& operator<<(MemoryStream& stream, const CMoney& record);
MemoryStream& operator<<(MemoryStream& stream, const CItems& record);
MemoryStream& operator<<(MemoryStream& stream, const CShopItems& record);
MemoryStream& operator<<(MemoryStream& stream, const CBattleResult& record);
MemoryStream& operator<<(MemoryStream& stream, const CGameData& record);
MemoryStream& operator<<(MemoryStream& stream, const CStatistics& record);
MemoryStream& operator<<(MemoryStream& stream, const CPurchaseData& record);
MemoryStream& operator<<(MemoryStream& stream, const CEquipUnit& record);

MemoryStream& operator>>(MemoryStream& stream, CVersion& record);
MemoryStream& operator>>(MemoryStream& stream, CUserID& record);
MemoryStream& operator>>(MemoryStream& stream, CMoney& record);
MemoryStream& operator>>(MemoryStream& stream, CItems& record);
MemoryStream& operator>>(MemoryStream& stream, CShopItems& record);
MemoryStream& operator>>(MemoryStream& stream, CBattleResult& record);
MemoryStream& operator>>(MemoryStream& stream, CGameData& record);
MemoryStream& operator>>(MemoryStream& stream, CStatistics& record);
MemoryStream& operator>>(MemoryStream& stream, CPurchaseData& record);
MemoryStream& operator>>(MemoryStream& stream, CEquipUnit& record);
