// The cipher of the save file's records. Each enciphered record is one cipher container, keyed
// either with the device key (the device user id and its terminating zero byte, so a save file
// belongs to the device that wrote it) or with the data key (the user-id record, which reads
// alike on every device). The data key is the content key (Crypt.h), which a tool reading files
// made under another key may replace for the record and the containers alike.
#pragma once

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "foundation/Crypt.h"
#include "foundation/MemoryStream.h"

namespace CryptHelper {

// The longest user id whose user-id record still fits its signed 16-bit length field: 32756
// bytes and the zero byte make a 32760-byte container.
constexpr std::size_t kMaxUserIdLength = 32756;

// id cut to kMaxUserIdLength bytes.
std::string FitUserID(std::string id);
// The device user id as the save file uses it: the environment's, cut by FitUserID. The user-id
// record, its check and the device key all use this one value.
std::string DeviceUserID();

// The container of the n plain bytes at data into out, which is resized to the container's
// length (its padding zero). keyLength bytes at key are the key; a keyLength of 0 means the
// device key. A null key or a negative n or keyLength leaves out empty.
void Encrypt(const void* data, int n, std::vector<unsigned char>& out, const void* key,
             int keyLength);

// Deciphers a container in place, the key chosen as for Encrypt: the plain length, 0 for a
// length of 0, -1 when the container or the key is refused.
int Decrypt(char* buffer, int length, const void* key, int keyLength);

// Reads the container of size plain bytes, keyed with the device key, into record. When the
// container is cut short or does not decipher to exactly size bytes the stream is marked failed
// and the record stays as it was; a failed stream reads nothing.
void ReadRecord(MemoryStream& stream, void* record, int size);

// Reads one record enciphered with the device key (see ReadRecord).
template <class T>
requires std::is_trivially_copyable_v<T> MemoryStream& Read(MemoryStream& stream, T& record) {
    ReadRecord(stream, &record, static_cast<int>(sizeof(T)));
    return stream;
}

}  // namespace CryptHelper
