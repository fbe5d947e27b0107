// encrypt and decrypt: one cipher container to and from its plain bytes.
#include <cstdint>
#include <vector>

#include "foundation/Crypt.h"
#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

bool Encrypt(const Args& args, Result& result) {
    Key key{};
    std::vector<unsigned char> plain;
    if (!KeyOption(args, key, result.error) || !ReadFile(args.positional[0], plain, result.error)) {
        return false;
    }
    Crypt::bf cipher;
    cipher.SetKey(key.data(), key.size());
    int length =
        plain.size() > INT32_MAX ? -1 : cipher.GetEncryptLength(static_cast<int>(plain.size()));
    if (length < 0) {
        result.error = args.positional[0] + " is too large for a container";
        return false;
    }
    std::vector<unsigned char> container(static_cast<std::size_t>(length));
    cipher.Encrypt(plain.data(), static_cast<int>(plain.size()), container.data(), length);
    return WriteFile(args.positional[1], container.data(), container.size(), result.error);
}

bool Decrypt(const Args& args, Result& result) {
    std::vector<unsigned char> plain;
    if (!ReadContainer(args, args.positional[0], plain, result.error)) {
        return false;
    }
    return WriteFile(args.positional[1], plain.data(), plain.size(), result.error);
}

const VerbRegistration kEncrypt({"encrypt", "[--key HEX] IN OUT", {"--key"}, 2, Encrypt});
const VerbRegistration kDecrypt({"decrypt", "[--key HEX] IN OUT", {"--key"}, 2, Decrypt});

}  // namespace
}  // namespace packtool
