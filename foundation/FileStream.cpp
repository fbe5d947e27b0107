/*
 * Locates one resource, deciphers its bytes in the buffer they were read into and copies only the
 * plain part into the stream.
 */
#include "foundation/FileStream.h"

#include <climits>
#include <string>

#include "engine/platform/FileUtils.h"
#include "foundation/ContentReport.h"
#include "foundation/Crypt.h"
#include "platform/ResourceLookup.h"

IFileStream::IFileStream(const char* name) {
    if (name == nullptr) {
        return;
    }
    std::string file = engine::FileUtils::fullPathFromRelativePath(
        engine::FileUtils::removeSuffixFromFile(std::string(name) + ".cpt"));
    std::size_t size = 0;
    auto bytes = ReadResourceFile(file.c_str(), "rb", &size);
    if (!bytes || size == 0 || size > static_cast<std::size_t>(INT_MAX)) {
        return;
    }
    int plain = DecryptBuffer(reinterpret_cast<char*>(bytes.get()), static_cast<int>(size));
    // Zero is a container with nothing in it, so only a negative result is logged.
    if (plain < 0) {
        ReportBrokenContent(file, "does not decipher with the data key");
    }
    if (plain > 0) {
        Write(bytes.get(), plain);
        // Write leaves the position behind the last byte, so it must go back for readers.
        Beg();
    }
}
