#include "state/CryptHelper.h"

#include <cstring>

#include "foundation/Crypt.h"
#include "platform/Enviroment.h"

namespace CryptHelper {
namespace {

// Keys a fresh cipher with (key, keyLength), or with the device key for a keyLength of 0. The
// device key is fetched afresh on every use. False for a key that cannot be used (null, or a
// negative length).
bool SetKey(Crypt::bf& cipher, const void* key, int keyLength) {
    if (keyLength != 0) {
        return keyLength > 0 && cipher.SetKey(key, static_cast<unsigned int>(keyLength));
    }
    std::string id = DeviceUserID();
    // The terminating zero byte is part of the key.
    return cipher.SetKey(id.c_str(), static_cast<unsigned int>(id.size() + 1));
}

}  // namespace

std::string FitUserID(std::string id) {
    if (id.size() > kMaxUserIdLength) {
        id.resize(kMaxUserIdLength);
    }
    return id;
}

std::string DeviceUserID() {
    return FitUserID(CEnviroment::Instance()->GetUserID());
}

void Encrypt(const void* data, int n, std::vector<unsigned char>& out, const void* key,
             int keyLength) {
    Crypt::bf cipher;
    int length = SetKey(cipher, key, keyLength) ? cipher.GetEncryptLength(n) : -1;
    out.assign(length > 0 ? static_cast<std::size_t>(length) : 0, 0);
    if (length > 0) {
        cipher.Encrypt(data, n, out.data(), length);
    }
}

int Decrypt(char* buffer, int length, const void* key, int keyLength) {
    Crypt::bf cipher;
    return SetKey(cipher, key, keyLength) ? cipher.Decrypt(buffer, length) : -1;
}

void ReadRecord(MemoryStream& stream, void* record, int size) {
    if (!stream.GetState()) {
        return;
    }
    int length = Crypt::bf().GetEncryptLength(size);
    std::vector<char> buffer(static_cast<std::size_t>(length), 0);
    if (stream.Read(buffer.data(), length) != length ||
        Decrypt(buffer.data(), length, nullptr, 0) != size) {
        stream.SetState(false);
        return;
    }
    std::memcpy(record, buffer.data(), static_cast<std::size_t>(size));
}

}  // namespace CryptHelper
