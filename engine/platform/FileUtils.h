// The engine's file utilities: how names become paths, the one hook through which every
// engine loader (textures, sprite sheets, fonts, sounds) reads a whole resource, the switch of
// the message box shown for a failed read, and the writable directory.
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FileUtils {
public:
    // Reads a whole resource: the bytes, owned by the caller, or null on failure. size, when
    // given, receives the number of bytes.
    using Reader = std::function<std::unique_ptr<unsigned char[]>(
        const char* name, const char* mode, std::size_t* size)>;

    // Reads through the installed reader; without one, name is a plain file-system path.
    static std::unique_ptr<unsigned char[]> getFileData(const char* name, const char* mode,
                                                        std::size_t* size);
    // Installs the reader behind getFileData (an empty one restores the plain file read) and
    // returns the one it replaces.
    static Reader setFileDataReader(Reader reader);

    // Reads a regular file of the file system whole. Null when name or mode is null, the path
    // is not a regular file or it cannot be opened; size receives the bytes actually read.
    static std::unique_ptr<unsigned char[]> readFile(const char* path, const char* mode,
                                                     std::size_t* size);

    // The full path of a relative resource name: on this platform the name itself.
    static std::string fullPathFromRelativePath(std::string_view name);

    // At a content scale of 2, drops the high-definition suffix "-hd" that ends the file name
    // (before its extension); at any other scale the name is returned as it is.
    static std::string removeSuffixFromFile(std::string_view name);
    // The content scale the suffix removal looks at; the director keeps it up to date.
    static void setContentScaleFactor(float scale);

    // Whether a failed read shows a message box; on at start.
    static void setPopupNotify(bool on);
    static bool isPopupNotify();
    // Shows "Get data from file(<path>) failed!" titled "Notification" while the switch is on.
    static void reportReadFailure(std::string_view path);

    // The directory the game may write to, ending in "/" once set (empty until then).
    static void setWriteablePath(std::string_view path);
    static std::string getWriteablePath();
};

}  // namespace engine
