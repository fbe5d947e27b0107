// Builds zip archives (such as a test's *.apk) from entries given in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "tools/zip/ZipWriter.h"

namespace testsupport {

class ZipBuilder {
public:
    // An entry holding bytes, deflated unless stored is asked for.
    ZipBuilder& add(std::string name, std::string_view bytes, bool stored = false);
    // A damaged entry: the bytes are stored as they are while the archive claims the given
    // uncompressed size and CRC-32.
    ZipBuilder& addClaiming(std::string name, std::string_view bytes, std::uint64_t size,
                            std::uint32_t crc);
    // Writes the archive; a failure is reported as a test failure and answers false.
    bool write(const std::string& path) const;

private:
    std::vector<ziptool::ZipEntry> m_entries;
};

struct ZipFile {
    std::string name;
    std::string bytes;
};

// The entries of the archive at path, in its order, with their uncompressed bytes; a test
// failure (and the entries read so far) when it cannot be read.
std::vector<ZipFile> ReadZip(const std::string& path);

// The CRC-32 of bytes, as a zip directory holds it.
std::uint32_t ZipCrc32(std::string_view bytes);

}  // namespace testsupport
