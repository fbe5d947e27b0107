// The desktop shell's files: the folders and the user id, with their modes, and a user id that
// the machine gives again when its file is lost.
#include "host/Storage.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/FileModes.h"
#include "support/TempDir.h"

namespace {

using testsupport::ModeOf;

// Both machine ids are 32 lowercase hex digits, the form MachineUserId accepts; the bad ids below
// each break that form.
constexpr const char* kMachine = "5f0c2a9e4b7d41c3a8e6d2b19f3c7a60";
constexpr const char* kOtherMachine = "0123456789abcdef0123456789abcdef";

// The length is checked as well as the digits, since an empty string has no wrong character and
// would pass the second test alone.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(MachineUserIdTest, OneIdPerMachineAndUserThatDoesNotShowTheMachineId) {
    const std::string id = desktop::MachineUserId(kMachine, 1000);
    EXPECT_TRUE(IsHexId(id)) << id;
    EXPECT_EQ(desktop::MachineUserId(kMachine, 1000), id) << "the same on every run";
    EXPECT_NE(id, kMachine);
    // A set drops equal entries, so a size of 4 proves that no two of these ids are the same.
    const std::set<std::string> ids = {id, desktop::MachineUserId(kMachine, 0),
                                       desktop::MachineUserId(kMachine, 1001),
                                       desktop::MachineUserId(kOtherMachine, 1000)};
    EXPECT_EQ(ids.size(), 4u) << "another user or machine, another id";
    // Empty, too short, in capitals, one character too long, and a plain word: each must give an
    // empty string and not an id made from bad input.
    for (const char* bad : {"", "5f0c2a9e", "5F0C2A9E4B7D41C3A8E6D2B19F3C7A60",
                            "5f0c2a9e4b7d41c3a8e6d2b19f3c7a60x", "uninitialized"}) {
        EXPECT_EQ(desktop::MachineUserId(bad, 1000), "") << bad;
    }
}

TEST(MachineUserIdTest, TheMachineIdIsReadAsThisMachineHasIt) {
    const std::string machine = desktop::ReadMachineId();
    // An empty string means that there is no machine id, which is a property of the machine
    // running the test and not a failure.
    if (machine.empty()) {
        GTEST_SKIP() << "this machine has no machine id";
    }
    EXPECT_TRUE(IsHexId(machine));
    EXPECT_EQ(desktop::ReadMachineId(), machine);
}

class StorageTest : public testsupport::TempDirTest {
protected:
    // Works on the same folder at each call within a test, so a second call acts as a later start
    // of the shell. A failure is only recorded here, because a fatal assertion cannot be used in a
    // function that returns a value; callers must check the result before they use it.
    std::optional<desktop::Storage> Prepare(const std::string& machine = kMachine) {
        std::string error;
        auto storage = desktop::PrepareStorage(temp.file("data"), machine, error);
        EXPECT_TRUE(storage.has_value()) << error;
        return storage;
    }
};

TEST_F(StorageTest, FoldersAndTheUserIdAreTheShellsAloneWhateverTheUmask) {
    // A umask of 0 takes nothing off the requested modes, so a folder asked for with 0777 would
    // show up as 0777 and fail below.
    const testsupport::ScopedUmask open(0);
    const auto storage = Prepare();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->storageDir, temp.file("data/storage"));
    // This path ends with a slash and storageDir does not.
    EXPECT_EQ(storage->writableDir, temp.file("data/files/"));
    for (const char* folder : {"data", "data/storage", "data/files"}) {
        EXPECT_EQ(ModeOf(temp.file(folder)), 0755) << folder;
    }
    EXPECT_EQ(ModeOf(temp.file("data/user-id")), 0644);
    // The listing must match exactly, so a leftover temporary file would fail the test too.
    EXPECT_EQ(testsupport::Listing(temp.file("data")),
              (std::vector<std::string>{"files", "storage", "user-id"}));
}

TEST_F(StorageTest, ALostOrDamagedUserIdComesBackFromTheMachine) {
    const auto first = Prepare();
    ASSERT_TRUE(first);
    // The id comes from the machine id together with the real user id of the process.
    EXPECT_EQ(first->userId, desktop::MachineUserId(kMachine, ::getuid()));
    EXPECT_EQ(temp.read("data/user-id"), first->userId + "\n");
    struct Case {
        const char* what;
        const char* content;  // nullptr: no file
    };
    const Case cases[] = {{"removed", nullptr},
                          {"emptied", ""},
                          {"damaged", "not an id\n"},
                          {"cut to a capital", "XYZ"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Removed first in each round, since the round before has put the file back; the nullptr
        // case then really starts without one.
        std::filesystem::remove(temp.file("data/user-id"));
        if (c.content != nullptr) {
            temp.write("data/user-id", c.content);
        }
        const auto again = Prepare();
        ASSERT_TRUE(again);
        EXPECT_EQ(again->userId, first->userId);
        // The file must be repaired too, not just the right id returned.
        EXPECT_EQ(temp.read("data/user-id"), first->userId + "\n");
    }
}

TEST_F(StorageTest, AUserIdFileThatHoldsAnIdWins) {
    // This id is not the one kMachine would give, so getting it back shows that the file is
    // consulted first.
    temp.write("data/user-id", "e2e0000000000000000000000000beef\n");
    const auto storage = Prepare();
    ASSERT_TRUE(storage);
    EXPECT_EQ(storage->userId, "e2e0000000000000000000000000beef");
    EXPECT_EQ(temp.read("data/user-id"), "e2e0000000000000000000000000beef\n") << "kept as is";
}

TEST_F(StorageTest, AMachineWithoutAnIdGetsARandomOneKeptInTheFile) {
    const auto first = Prepare("");
    ASSERT_TRUE(first);
    EXPECT_TRUE(IsHexId(first->userId));
    // Without a machine id nothing can be derived again, so the same id can only come from the
    // file.
    const auto second = Prepare("");
    ASSERT_TRUE(second);
    EXPECT_EQ(second->userId, first->userId) << "the file keeps it";
}

TEST_F(StorageTest, AFolderThatCannotBeMadeIsAnError) {
    // A plain file now has the name the data folder needs.
    temp.write("data", "a file in the way");
    std::string error;
    EXPECT_FALSE(desktop::PrepareStorage(temp.file("data"), kMachine, error));
    EXPECT_NE(error.find("cannot make"), std::string::npos) << error;
    // An empty folder name is refused with a message of its own.
    EXPECT_FALSE(desktop::PrepareStorage("", kMachine, error));
    EXPECT_NE(error.find("no folder for the game's files"), std::string::npos) << error;
}

}  // namespace
