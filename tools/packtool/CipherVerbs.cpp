// encrypt and decrypt: one cipher container to and from its plain bytes.
#include <vector>

#include "tools/packtool/Verb.h"

namespace packtool {
namespace {

// The key is settled before IN is read, and OUT is written only once the whole container stands in
// memory, so a failure up to there leaves an existing OUT as it was.
bool Encrypt(const Args& args, Result& result) {
    Key key{};
    std::vector<unsigned char> plain;
    if (!KeyOption(args, key, result.error) || !ReadFile(args.positional[0], plain, result.error)) {
        return false;
    }
    std::vector<unsigned char> container;
    if (!Encipher(key, plain, container, result.error)) {
        // The reason from Encipher is worded to follow "is", so the file's path goes in front to
        // make one sentence.
        result.error = args.positional[0] + " is " + result.error;
        return false;
    }
    return WriteFile(args.positional[1], container.data(), container.size(), result.error);
}

// Takes no Key of its own: ReadContainer gets the whole args and does both the reading and the
// deciphering.
bool Decrypt(const Args& args, Result& result) {
    std::vector<unsigned char> plain;
    if (!ReadContainer(args, args.positional[0], plain, result.error)) {
        return false;
    }
    return WriteFile(args.positional[1], plain.data(), plain.size(), result.error);
}

// The 2 is the number of positional arguments, IN and OUT, which Encrypt reads by index.
const VerbRegistration kEncrypt({"encrypt",
                                 "enciphers a file as one content container",
                                 "[--key HEX] IN OUT",
                                 {"--key"},
                                 2,
                                 Encrypt});
const VerbRegistration kDecrypt({"decrypt",
                                 "deciphers one content container to its plain bytes",
                                 "[--key HEX] IN OUT",
                                 {"--key"},
                                 2,
                                 Decrypt});

}  // namespace
}  // namespace packtool
