// packtool's verbs. Each verb group lives in its own file and registers its verbs with a
// static VerbRegistration; main() finds the verb by name, checks its arguments and runs it.
// A verb puts its result in Result::out (printed on success only) or one line in
// Result::error (printed to stderr on failure; check writes one line per problem).
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ziptool {
struct ZipEntry;
}

namespace packtool {

struct Args {
    std::vector<std::string> positional;
    std::map<std::string, std::string, std::less<>> options;  // "--name" -> value
};

struct Result {
    std::string out;
    std::string error;
};

struct Verb {
    std::string_view name;
    std::string_view summary;               // what it does, in one short line
    std::string_view usage;                 // the arguments, as shown in the usage line
    std::vector<std::string_view> options;  // the "--name VALUE" options it takes
    std::size_t positional;                 // how many plain arguments it takes
    bool (*run)(const Args& args, Result& result);
};

struct VerbRegistration {
    explicit VerbRegistration(Verb verb);
};

// The registered verbs, sorted by name.
const std::vector<Verb>& Verbs();
const Verb* FindVerb(std::string_view name);

using Key = std::array<std::uint8_t, 8>;
// The --key option (16 hex digits), or the data key when it is absent.
bool KeyOption(const Args& args, Key& key, std::string& error);

// Reads the container at path and deciphers it with the --key option's key: plain gets the
// plain bytes. Fails when the file cannot be read or does not decipher.
bool ReadContainer(const Args& args, const std::string& path, std::vector<unsigned char>& plain,
                   std::string& error);

// The cipher container of plain under key; fails when plain is too large for a container.
bool Encipher(const Key& key, const std::vector<unsigned char>& plain,
              std::vector<unsigned char>& container, std::string& error);

// The regular files under dir, as paths relative to it with "/" separators, sorted.
bool ListFiles(const std::string& dir, std::vector<std::string>& files, std::string& error);

// Writes a package archive of the entries in their order through a temporary beside path, so
// that a failure leaves no partial archive.
bool WritePackage(const std::string& path, const std::vector<ziptool::ZipEntry>& entries,
                  std::string& error);

// Makes the package archive at path the game's package, with the sub-path "large/" and its
// content read under key, and turns the game's message box for a failed read and its log off:
// the verbs report what is missing themselves. Fails for a name without ".apk" and for a file that does
// not open as a zip archive.
bool InstallPackage(const std::string& path, const Key& key, std::string& error);

// Reads a regular file whole.
bool ReadFile(const std::string& path, std::vector<unsigned char>& bytes, std::string& error);
// Writes a file through a temporary beside it, so that a failure leaves no partial output.
bool WriteFile(const std::string& path, const unsigned char* bytes, std::size_t size,
               std::string& error);

}  // namespace packtool
