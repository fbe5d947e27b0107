// The cipher container: any bytes are deciphered with the data key without harm, and any
// bytes survive a round trip through Encrypt and Decrypt.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "IbSettings.h"
#include "foundation/Crypt.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) {
        return 0;
    }
    std::vector<char> buffer(data, data + size);
    int n = DecryptBuffer(buffer.data(), static_cast<int>(size));
    if (n > static_cast<int>(size) || n < -1) {
        std::abort();
    }

    Crypt::bf cipher;
    cipher.SetKey(ibsettings::kDataKey.data(), 8);
    int length = cipher.GetEncryptLength(static_cast<int>(size));
    std::vector<unsigned char> container(static_cast<std::size_t>(length));
    cipher.Encrypt(data, static_cast<int>(size), container.data(), length);
    if (cipher.Decrypt(container.data(), length) != static_cast<int>(size) ||
        (size > 0 && std::memcmp(container.data(), data, size) != 0)) {
        std::abort();
    }
    return 0;
}
