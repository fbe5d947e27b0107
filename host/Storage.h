// Where the desktop shell keeps the game's files, in the user's XDG data folder (or a folder
// given on the command line):
//   <root>/storage/   the external storage directory; the game keeps its own folder in it
//   <root>/files/     the engine's writable directory
//   <root>/user-id    the device user id, kept as one line of hexadecimal digits
// Folders are made with mode 0755 and files with 0644 at most, so that no one else on the
// machine can put files of theirs in the game's place (a more-games list, its icons).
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

// The machine's id (/etc/machine-id, else /var/lib/dbus/machine-id): 32 hexadecimal digits, or
// empty when neither file holds one.
std::string ReadMachineId();
// The user id the machine gives the user uid: 32 hexadecimal digits made from the machine id
// and uid by a one-way hash, the same on every run, which does not show the machine id. Empty
// when machineId is not 32 hexadecimal digits.
std::string MachineUserId(const std::string& machineId, unsigned uid);

// Makes the folders and reads the user id. A user-id file that holds an id wins; when it is
// missing or damaged, the machine's id for this user is written in its place (a random one
// on a machine without an id), so that the save files keep their owner. Nothing, with error
// set, when a folder or the id cannot be made.
std::optional<Storage> PrepareStorage(const std::string& root, std::string& error);
// The same with the machine id given.
std::optional<Storage> PrepareStorage(const std::string& root, const std::string& machineId,
                                      std::string& error);

}  // namespace desktop
