// The game's resource lookup, installed as the engine's resource reader. A name starting with
// "/" is a file-system path; any other is the entry "assets/" + sub-path + name of the package
// archive (a zip), matched exactly, letter case included.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

// Installs ReadResourceFile as the engine's resource reader, so that the engine's own loaders
// follow the same rule; without a package path every relative read then fails.
void InstallResourceLookup();

// Whether path is named as a package archive: it contains ".apk".
bool IsPackageName(const char* path);
// Takes the package archive path when it is named as one (true), otherwise keeps the previous
// one (false). Also installs the lookup as the engine's resource reader.
bool SetPackagePath(const char* path);
std::string GetPackagePath();

// Forgets the package path and the sub-path, as at start (for tests).
void ResetResourceLookup();

// The sub-path put between "assets/" and a relative name ("large/" once the screen is known).
void setAppendResourcePath(const char* path);
std::string GetAppendResourcePath();

// Reads a whole file under the lookup rule: the bytes, owned by the caller, or null. size,
// when given, receives the byte count (0 on a failed relative read). A failed read shows the
// engine's failure message box while its switch is on, naming the path that was looked up.
std::unique_ptr<unsigned char[]> ReadResourceFile(const char* name, const char* mode,
                                                  std::size_t* size);

// Whether the file exists under the lookup rule; false for a null or empty name.
bool FileExist(const char* name);

// Whether the zip archive at archivePath holds the entry, matched exactly.
bool FileIsInZip(const char* archivePath, const char* entryName);

// Whether the file at path is a regular file that opens as a zip archive: a package the lookup
// can read at all (a folder, an empty file or one that is cut short or not a zip is none).
bool IsZipArchive(const char* path);
