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

// Runs the program, sends it the signal once its stderr holds text, and waits for its end. A
// test failure (and a killed program) when it ends before, never writes the text or does not
// end within a minute of either.
ProgramResult RunProgramAndSignal(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& text, int signal);

// The packtool under test (IB_PACKTOOL), run with args.
ProgramResult RunPacktool(const std::vector<std::string>& args);

// A tool's failed run: a non-zero status, nothing on stdout and one line on stderr. what names
// the case in the failure message.
void ExpectOneLineFailure(const ProgramResult& r, const std::string& what);

// A packtool call it cannot take: status 2, nothing on stdout, one line saying why on stderr,
// then the usage of the verb (all verbs when verb is empty).
void ExpectUsageFailure(const ProgramResult& r, const std::string& verb, const std::string& what);

}  // namespace testsupport
