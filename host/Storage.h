// Where the desktop shell keeps the game's files, in the user's XDG data folder (or a folder
// given on the command line):
//   <root>/storage/   the external storage directory; the game keeps its own folder in it
//   <root>/files/     the engine's writable directory
//   <root>/user-id    the device user id, made once and kept
#pragma once

#include <optional>
#include <string>

namespace desktop {

struct Storage {
    std::string storageDir;
    std::string writableDir;  // ends in "/"
    std::string userId;
};

// The root under the XDG data folder: $XDG_DATA_HOME/ironbulwark2, else
// $HOME/.local/share/ironbulwark2; empty when neither is set.
std::string DefaultDataDir();

// Makes the folders and reads the user id, making a new one on the first run; nothing, with
// error set, when a folder or the id cannot be made.
std::optional<Storage> PrepareStorage(const std::string& root, std::string& error);

}  // namespace desktop
