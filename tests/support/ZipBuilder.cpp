#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <zlib.h>

namespace testsupport {

ZipBuilder& ZipBuilder::add(std::string name, std::string_view bytes, bool stored) {
    m_entries.push_back({std::move(name), {bytes.begin(), bytes.end()}, !stored, std::nullopt});
    return *this;
}

ZipBuilder& ZipBuilder::addClaiming(std::string name, std::string_view bytes, std::uint64_t size,
                                    std::uint32_t crc) {
    m_entries.push_back({std::move(name),
                         {bytes.begin(), bytes.end()},
                         false,
                         ziptool::ZipEntry::Claim{size, crc}});
    return *this;
}

bool ZipBuilder::write(const std::string& path) const {
    std::string error;
    if (!ziptool::WriteZip(path, m_entries, error)) {
        ADD_FAILURE() << error;
        return false;
    }
    return true;
}

std::uint32_t ZipCrc32(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

}  // namespace testsupport
