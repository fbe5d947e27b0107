// A process killed with SIGKILL while it saves never costs more than the save in progress: after
// every kill both copies load, each holding the last state whose save began or the one before.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include "state/GStorageData.h"
#include "support/SaveData.h"
#include "support/TempDir.h"

namespace {

using testsupport::FillStore;
using testsupport::FirstDifference;
using testsupport::SeedOf;

constexpr int kKills = 200;
// The kill comes up to this many save times after the child began its first save, so that
// some kills land inside a write, some between the two copies and some between saves, however
// fast this build saves.
constexpr double kMaxDelayInSaves = 3.0;

unsigned CrashSeed() {
    if (const char* text = std::getenv("IB_SAVE_CRASH_SEED")) {
        return static_cast<unsigned>(std::strtoul(text, nullptr, 10));
    }
    return std::random_device()();
}

void SleepMicroseconds(long microseconds) {
    timespec delay{microseconds / 1000000, (microseconds % 1000000) * 1000};
    while (nanosleep(&delay, &delay) != 0 && errno == EINTR) {
    }
}

class SaveCrash : public testsupport::TempDirTest {
protected:
    CGStorageData Named() const {
        CGStorageData store;
        store.SetFileName(temp.file("save.dat").c_str());
        store.SetBackupFileName(temp.file("backup/save.dat").c_str());
        return store;
    }

    // The child: saves the states first, first + 1, ... and announces each on the pipe before
    // its save begins, until it is killed.
    [[noreturn]] void SaveForever(int announce, int first) const {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        CGStorageData store = Named();
        for (int state = first;; ++state) {
            if (write(announce, &state, sizeof state) != sizeof state) {
                _exit(1);
            }
            FillStore(store, state);
            store.SetDirty(true);
        }
    }

    // Runs a child from state first, kills it at a random moment and answers the last state
    // whose save it had begun.
    int KillWhileSaving(int first, long delayMicroseconds) const {
        int fds[2];
        if (pipe(fds) != 0) {
            ADD_FAILURE() << "no pipe";
            return first - 1;
        }
        pid_t child = fork();
        if (child == 0) {
            close(fds[0]);
            SaveForever(fds[1], first);
        }
        close(fds[1]);
        int began = first - 1;
        int state = 0;
        if (child < 0) {
            ADD_FAILURE() << "cannot fork";
            close(fds[0]);
            return began;
        }
        // Wait until the child runs, so that the delay counts from its first save.
        if (read(fds[0], &state, sizeof state) == sizeof state) {
            began = state;
            SleepMicroseconds(delayMicroseconds);
        }
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(fds[0], &state, sizeof state) == sizeof state) {
            began = state;
        }
        close(fds[0]);
        return began;
    }

    // The state a copy holds, checked whole; -1 when it does not load.
    int StateIn(const std::string& path) const {
        CGStorageData store;
        if (!store.Load(path)) {
            return -1;
        }
        CGStorageData expected;
        FillStore(expected, SeedOf(store));
        EXPECT_EQ(FirstDifference(store, expected), "") << path << " is a mix of states";
        return SeedOf(store);
    }

    testsupport::DeviceUserId device{"crash-device"};
};

TEST_F(SaveCrash, SigkillWhileSavingKeepsTheLastOrPreviousState) {
    unsigned seed = CrashSeed();
    std::printf(
        "save crash seed %u (IB_SAVE_CRASH_SEED=%u repeats the kill delays, counted in save "
        "times)\n",
        seed, seed);
    RecordProperty("seed", std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> delayInSaves(0.0, kMaxDelayInSaves);

    std::filesystem::create_directories(temp.file("backup"));
    CGStorageData store = Named();
    const int kTimedSaves = 5;
    auto start = std::chrono::steady_clock::now();
    for (int state = kTimedSaves - 1; state >= 0; --state) {
        FillStore(store, state);
        store.SetDirty(true);
    }
    ASSERT_FALSE(store.IsDirty());
    double saveMicroseconds =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
            .count() /
        kTimedSaves;
    std::printf("one save takes %.0f us\n", saveMicroseconds);

    int onDisk = 0;
    int betweenCopies = 0;
    int insideSave = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int began =
            KillWhileSaving(onDisk + 1, static_cast<long>(delayInSaves(random) * saveMicroseconds));
        SCOPED_TRACE("kill " + std::to_string(kill) + " during state " + std::to_string(began));
        int primary = StateIn(temp.file("save.dat"));
        int backup = StateIn(temp.file("backup/save.dat"));
        EXPECT_TRUE(primary == began || primary == began - 1) << primary;
        EXPECT_TRUE(backup == began || backup == began - 1) << backup;
        EXPECT_LE(backup, primary) << "the primary is written first";

        CGStorageData loaded = Named();
        ASSERT_TRUE(loaded.Load());
        EXPECT_EQ(SeedOf(loaded), primary);

        betweenCopies += primary != backup;
        insideSave += primary == began - 1;
        if (primary != backup) {
            // Bring the copies together so that the next child starts from one state.
            loaded.SetDirty(true);
        }
        onDisk = primary;
        if (HasFailure()) {
            break;
        }
    }
    std::printf("kills: %d, between the two copies: %d, before the primary was replaced: %d\n",
                kKills, betweenCopies, insideSave);
}

}  // namespace
