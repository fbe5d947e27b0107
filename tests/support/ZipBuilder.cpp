/*
 * Gathers entries in memory, has the zip writer put them on disk, and reads archives back through
 * minizip for comparison. Nothing reaches the disk before write(), which leaves the entries in
 * place, so one builder can write several archives.
 */
#include "support/ZipBuilder.h"

#include <gtest/gtest.h>
#include <unzip.h>
#include <zlib.h>

namespace testsupport {

ZipBuilder& ZipBuilder::add(std::string name, std::string_view bytes, bool stored) {
    m_entries.push_back({std::move(name), {bytes.begin(), bytes.end()}, !stored, std::nullopt});
    return *this;
}

ZipBuilder& ZipBuilder::addClaiming(std::string name, std::string_view bytes, std::uint64_t size,
                                    std::uint32_t crc) {
    // The false asks for no deflating, and the claim carries the size and CRC-32 to record in
    // place of the real ones.
    m_entries.push_back({std::move(name),
                         {bytes.begin(), bytes.end()},
                         false,
                         ziptool::ZipEntry::Claim{size, crc}});
    return *this;
}

std::vector<ZipFile> ReadZip(const std::string& path) {
    std::vector<ZipFile> files;
    unzFile zip = unzOpen64(path.c_str());
    if (zip == nullptr) {
        ADD_FAILURE() << path << " does not open as a zip";
        return files;
    }
    for (int rc = unzGoToFirstFile(zip); rc == UNZ_OK; rc = unzGoToNextFile(zip)) {
        char name[512];
        unz_file_info64 info{};
        if (unzGetCurrentFileInfo64(zip, &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
                UNZ_OK ||
            unzOpenCurrentFile(zip) != UNZ_OK) {
            ADD_FAILURE() << path << ": an entry does not read";
            break;
        }
        // The entry joins the result before its bytes are read, so one that fails below is still
        // returned, at its claimed size.
        ZipFile& file = files.emplace_back();
        file.name = name;
        file.bytes.resize(static_cast<std::size_t>(info.uncompressed_size));
        const int read = file.bytes.empty()
                             ? 0
                             : unzReadCurrentFile(zip, file.bytes.data(),
                                                  static_cast<unsigned>(file.bytes.size()));
        // minizip reports a CRC mismatch only on closing an entry that was read to its end, so
        // both the close result and the byte count are checked.
        if (unzCloseCurrentFile(zip) != UNZ_OK || read != static_cast<int>(file.bytes.size())) {
            ADD_FAILURE() << path << ": " << name << " does not read whole";
            break;
        }
    }
    unzClose(zip);
    return files;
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
