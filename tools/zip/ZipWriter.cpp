/*
 * Writes in-memory entries to a zip file through minizip, finishing each entry before the next is
 * opened. The first failure closes the archive and stops the run, so a false result can still
 * leave a file at the path.
 */
#include "tools/zip/ZipWriter.h"

#include <zip.h>
#include <zlib.h>

namespace ziptool {
namespace {

// 1980-01-01 00:00:00, the earliest time a zip can hold.
zip_fileinfo FixedInfo() {
    zip_fileinfo info{};
    // The month counts from 0, so the zeroed field already means January; the day counts from 1
    // and must be set.
    info.tmz_date.tm_year = 1980;
    info.tmz_date.tm_mday = 1;
    return info;
}

bool WriteEntry(zipFile zip, const ZipEntry& entry) {
    zip_fileinfo info = FixedInfo();
    bool raw = entry.claim.has_value();
    int method = entry.deflate && !raw ? Z_DEFLATED : 0;
    int level = method == 0 ? 0 : Z_BEST_COMPRESSION;
    if (zipOpenNewFileInZip2_64(zip, entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                                method, level, raw ? 1 : 0, 0) != ZIP_OK) {
        return false;
    }
    // A failed write does not return here: the opened entry is still closed, and both results
    // count.
    bool ok = entry.bytes.empty() ||
              zipWriteInFileInZip(zip, entry.bytes.data(),
                                  static_cast<unsigned>(entry.bytes.size())) == ZIP_OK;
    int closed = raw ? zipCloseFileInZipRaw64(zip, entry.claim->size, entry.claim->crc)
                     : zipCloseFileInZip(zip);
    return ok && closed == ZIP_OK;
}

}  // namespace

bool WriteZip(const std::string& path, const std::vector<ZipEntry>& entries, std::string& error) {
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) {
        error = "cannot create " + path;
        return false;
    }
    for (const ZipEntry& entry : entries) {
        // The write call takes an unsigned length, so larger entries are refused before the cast
        // in WriteEntry could cut them.
        if (entry.bytes.size() > 0xFFFFFFFFu || !WriteEntry(zip, entry)) {
            zipClose(zip, nullptr);
            error = "cannot write the entry " + entry.name + " to " + path;
            return false;
        }
    }
    if (zipClose(zip, nullptr) != ZIP_OK) {
        error = "cannot finish " + path;
        return false;
    }
    return true;
}

}  // namespace ziptool
