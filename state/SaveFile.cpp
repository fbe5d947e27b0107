/*
 * Defines the layout of the save file: version, user id, the single records, then one container
 * per equipment unit. Write and Read chain the stream operators below in the same order, and a
 * failure in an operator is recorded in the stream's state, which is looked at once at the end.
 * Battle result, game data and statistics are stored as plain images, while money, items, shop
 * stock, purchases and equipment are enciphered. The user id has a key of its own and a length
 * before it, and decides whether the file belongs to this player.
 */
#include "state/SaveFile.h"

#include <algorithm>
#include <vector>

#include "foundation/Crypt.h"
#include "foundation/StreamProxy.h"

namespace {

// Enciphered data can take more room than the plain record, so sizes in the file come from the
// cipher and not from sizeof.
int ContainerLength(std::size_t plain) {
    return Crypt::bf().GetEncryptLength(static_cast<int>(plain));
}

void WriteBytes(MemoryStream& stream, const void* bytes, std::size_t size) {
    int count = static_cast<int>(size);
    // A short write marks the stream as failed, so the operators need no result of their own and
    // Write reports it at the end.
    if (stream.Write(bytes, count) != count) {
        stream.SetState(false);
    }
}

template <class T>
MemoryStream& WritePlain(MemoryStream& stream, const T& record) {
    // The memory image is the file format here: reordering or resizing a field of such a record
    // makes existing saves unreadable or misread.
    WriteBytes(stream, &record, sizeof record);
    return stream;
}

// The record's plain image as a container keyed with the device key, with no length before it.
template <class T>
MemoryStream& WriteEnciphered(MemoryStream& stream, const T& record) {
    std::vector<unsigned char> container;
    CryptHelper::Encrypt(&record, static_cast<int>(sizeof record), container, nullptr, 0);
    WriteBytes(stream, container.data(), container.size());
    return stream;
}

// The record's size in bytes straight into it; a short read keeps the bytes that arrived.
template <class T>
MemoryStream& ReadPlain(MemoryStream& stream, T& record) {
    IStreamProxy(stream) >> record;
    return stream;
}

}  // namespace

namespace SaveFile {

std::size_t FileSize(std::size_t idLength) {
    std::size_t id = std::min(idLength, CryptHelper::kMaxUserIdLength);
    // Adds up what Write puts out, so a record added there must be added here too, or a load
    // bounded by MaxFileSize would cut the file short. The 16-bit integer is the length before the
    // user id, and the 1 in id + 1 is the id's terminating zero.
    std::size_t size = sizeof(CVersion) + sizeof(std::int16_t) + ContainerLength(id + 1) +
                       ContainerLength(sizeof(CMoney)) + ContainerLength(sizeof(CItems)) +
                       ContainerLength(sizeof(CShopItems)) + sizeof(CBattleResult) +
                       sizeof(CGameData) + sizeof(CStatistics) +
                       ContainerLength(sizeof(CPurchaseData));
    // Each unit is enciphered by itself, so its container length is multiplied by 32; enciphering
    // the whole array at once could give another total.
    return size + CGStorageData::kEquipUnits * ContainerLength(sizeof(CEquipUnit));
}

std::size_t MaxFileSize() {
    return FileSize(CryptHelper::kMaxUserIdLength);
}

bool Write(MemoryStream& stream, const CGStorageData& store) {
    // The order is part of the format and must match Read.
    stream << CVersion() << CUserID() << store.money << store.items << store.shopItems
           << store.battleResult << store.gameData << store.statistics << store.purchaseData;
    for (const CEquipUnit& unit : store.equipUnits) {
        stream << unit;
    }
    return stream.GetState();
}

bool Read(MemoryStream& stream, CGStorageData& store) {
    CVersion version;
    CUserID userId;
    // Records are filled as they arrive, before the owner is checked, so a false result can leave
    // store partly overwritten. CGStorageData::Load therefore passes a copy.
    stream >> version >> userId >> store.money >> store.items >> store.shopItems >>
        store.battleResult >> store.gameData >> store.statistics >> store.purchaseData;
    for (CEquipUnit& unit : store.equipUnits) {
        stream >> unit;
    }
    // The id is compared only when the stream is still good; otherwise it may not have been read
    // at all.
    return stream.GetState() && userId.Check();
}

bool IsOtherOwners(MemoryStream& stream) {
    CVersion version;
    CUserID userId;
    // Only the start of the file is needed. A damaged version or id gives false, so such a file is
    // not taken for another user's and is not kept aside.
    stream >> version >> userId;
    return stream.GetState() && !userId.Check();
}

}  // namespace SaveFile

MemoryStream& operator<<(MemoryStream& stream, const CVersion& record) {
    return WritePlain(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CUserID& record) {
    std::string id = CryptHelper::FitUserID(record.GetUserID());
    std::vector<unsigned char> body;
    // The id uses the content key, unlike the records, which use the device key. IsOtherOwners
    // depends on the id being readable even when it is not this player's.
    const ContentKey& key = GetContentKey();
    // The id with its terminating zero byte.
    CryptHelper::Encrypt(id.c_str(), static_cast<int>(id.size() + 1), body, key.data(),
                         static_cast<int>(key.size()));
    // This is the length of the enciphered body, not of the text; the reader needs it because ids
    // vary in length.
    std::int16_t length = static_cast<std::int16_t>(body.size());
    WritePlain(stream, length);
    WriteBytes(stream, body.data(), body.size());
    return stream;
}

MemoryStream& operator<<(MemoryStream& stream, const CMoney& record) {
    // No length is stored, so the reader must know the container's size from the record type;
    // changing the size of the record changes the format.
    return WriteEnciphered(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CItems& record) {
    return WriteEnciphered(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CShopItems& record) {
    return WriteEnciphered(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CBattleResult& record) {
    return WritePlain(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CGameData& record) {
    return WritePlain(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CStatistics& record) {
    return WritePlain(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CPurchaseData& record) {
    return WriteEnciphered(stream, record);
}

MemoryStream& operator<<(MemoryStream& stream, const CEquipUnit& record) {
    return WriteEnciphered(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CVersion& record) {
    ReadPlain(stream, record);
    // The version is judged only if it arrived in full, as a short read leaves a mixture of old
    // and new bytes.
    if (stream.GetState() && !record.Check()) {
        stream.SetState(false);
    }
    return stream;
}

MemoryStream& operator>>(MemoryStream& stream, CUserID& record) {
    std::int16_t length = 0;
    ReadPlain(stream, length);
    if (!stream.GetState()) {
        return stream;
    }
    // The length comes from the file and is signed: -2 converted to size_t would ask for an
    // enormous buffer below.
    if (length <= 0) {
        stream.SetState(false);
        return stream;
    }
    // One byte more than the body, so that the text always ends in a zero byte.
    std::vector<char> body(static_cast<std::size_t>(length) + 1, 0);
    const ContentKey& key = GetContentKey();
    // A short read becomes -1, so the test below handles it together with a failed decryption.
    int plain =
        stream.Read(body.data(), length) != length
            ? -1
            : CryptHelper::Decrypt(body.data(), length, key.data(), static_cast<int>(key.size()));
    // The plain length counts the terminating zero: an id of 8 characters gives 9, and body[8]
    // must be 0. Text without that ending is rejected.
    if (plain <= 0 || body[static_cast<std::size_t>(plain) - 1] != 0) {
        stream.SetState(false);
        return stream;
    }
    record.SetUserID(body.data());
    return stream;
}

MemoryStream& operator>>(MemoryStream& stream, CMoney& record) {
    // Counterpart of WriteEnciphered, used for the records stored under the device key.
    return CryptHelper::Read(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CItems& record) {
    return CryptHelper::Read(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CShopItems& record) {
    return CryptHelper::Read(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CBattleResult& record) {
    // Stored unenciphered, so the bytes go straight into the record; nothing here checks their
    // values.
    return ReadPlain(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CGameData& record) {
    return ReadPlain(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CStatistics& record) {
    return ReadPlain(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CPurchaseData& record) {
    return CryptHelper::Read(stream, record);
}

MemoryStream& operator>>(MemoryStream& stream, CEquipUnit& record) {
    return CryptHelper::Read(stream, record);
}
