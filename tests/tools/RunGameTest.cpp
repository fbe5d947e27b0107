// ./run-game builds only what the game needs, the desktop shell and the sample pack: what the
// build tool would run for the targets it names holds no test and no benchmark.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/RunProgram.h"

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The targets of run-game's build line ("cmake --build ... --target A B"); none when it names
// none, which builds everything.
std::vector<std::string> RunGameTargets() {
    std::ifstream script(Env("IB_SOURCE_DIR") + "/run-game");
    std::vector<std::string> targets;
    for (std::string line; std::getline(script, line);) {
        std::istringstream words(line);
        std::string word;
        bool build = false;
        bool named = false;
        while (words >> word) {
            build = build || word == "--build";
            if (build && named) {
                targets.push_back(word);
            }
            named = named || (build && word == "--target");
        }
    }
    return targets;
}

TEST(RunGameTest, BuildsTheShellAndTheSamplePackOnly) {
    const std::vector<std::string> targets = RunGameTargets();
    ASSERT_FALSE(targets.empty()) << "run-game builds every target";
    ASSERT_NE(Env("IB_MAKE_PROGRAM").find("ninja"), std::string::npos) << "the presets use Ninja";
    // Every command a fresh build of those targets runs.
    std::vector<std::string> args = {"-C", Env("IB_BINARY_DIR"), "-t", "commands"};
    args.insert(args.end(), targets.begin(), targets.end());
    const testsupport::ProgramResult r = testsupport::RunProgram(Env("IB_MAKE_PROGRAM"), args);
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("host/CMakeFiles/ironbulwark-desktop.dir/"), std::string::npos);
    EXPECT_NE(r.out.find("packtool build "), std::string::npos) << "the sample pack";
    std::istringstream commands(r.out);
    for (std::string command; std::getline(commands, command);) {
        for (const char* folder : {"tests/CMakeFiles/", "bench/CMakeFiles/", "java/"}) {
            EXPECT_EQ(command.find(folder), std::string::npos) << command;
        }
    }
}

}  // namespace
