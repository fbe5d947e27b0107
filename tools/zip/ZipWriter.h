// Writes zip archives that depend only on their entries: fixed timestamps and attributes, and
// the entries in the order given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ziptool {

struct ZipEntry {
    std::string name;
    std::vector<unsigned char> bytes;
    bool deflate = true;
    // For building damaged archives in tests: the entry is stored as it is, and its directory
    // record claims this uncompressed size and CRC-32.
    struct Claim {
        std::uint64_t size;
        std::uint32_t crc;
    };
    std::optional<Claim> claim;
};

// Writes the archive to path; false with a reason in error when it cannot.
bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries, std::string& error);

}  // namespace ziptool
