// Whole-file writes that never leave a torn file, and bounded whole-file reads. A crash or a
// full disk at any moment of a write leaves either the old file or the new one.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace SafeFile {

// The mode of every file the game writes, at most (the umask may take more away): no one else
// on the device may change the game's files.
inline constexpr unsigned kFileMode = 0644;
// The mode of every folder the game or its shell makes, at most: no one else may put files of
// theirs into the game's folders.
inline constexpr unsigned kFolderMode = 0755;

// Replaces the file at path with size bytes: writes them to path + ".tmp" in the same folder,
// flushes that to the disk, closes it and renames it over path. False when any step fails; path
// is then untouched and the temporary file removed. A new file gets kFileMode.
bool Write(const std::string& path, const void* bytes, std::size_t size);

// Reads at most maxBytes from the start of the file at path into bytes. False when the file
// cannot be opened or read.
bool Read(const std::string& path, std::size_t maxBytes, std::vector<unsigned char>& bytes);

}  // namespace SafeFile
