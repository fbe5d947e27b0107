// Runs a program (such as packtool) with arguments and captures its exit status, stdout and
// stderr.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

struct ProgramResult {
    int status = -1;  // the exit status; -1 when the program could not run or was killed
    std::string out;
    std::string err;
};

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args);

// The packtool under test (IB_PACKTOOL), run with args.
ProgramResult RunPacktool(const std::vector<std::string>& args);

}  // namespace testsupport
