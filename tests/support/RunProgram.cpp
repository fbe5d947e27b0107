/*
 * Forks and executes a program with its output sent to files in a temporary directory, then reads
 * those files back into a ProgramResult once the child has been reaped. The plain run blocks until
 * the child ends; the signalling run polls the child and its stderr file under a time limit. Each
 * started child is waited for exactly once, since its pid means nothing after that. The two Expect
 * functions check the captured result of a failed run.
 */
#include "support/RunProgram.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "support/TempDir.h"

namespace testsupport {

namespace {

// Starts program with args, its output into the files of dir: the child's pid, or -1.
pid_t Start(const std::string& program, const std::vector<std::string>& args, const TempDir& dir) {
    // Paths and argv are built before the fork, so the child only has to open, redirect and
    // execute. argv points into program and args, and ends with the null that execv requires.
    std::string outPath = dir.file("stdout");
    std::string errPath = dir.file("stderr");
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);

    pid_t pid = fork();
    if (pid == 0) {
        int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        int in = open("/dev/null", O_RDONLY);
        if (out < 0 || err < 0 || in < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
            dup2(in, 0) < 0) {
            // _exit skips the exit handlers and stdio buffers copied from the test process, which
            // would otherwise run or be written twice. The caller sees a failed redirection or
            // execv as status 127.
            _exit(127);
        }
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pid < 0) {
        ADD_FAILURE() << "cannot start " << program;
    }
    return pid;
}

// Waits for the child's end: its exit status, or -1 when it was killed or did not exit.
int Wait(pid_t pid) {
    int status = 0;
    return waitpid(pid, &status, 0) == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

ProgramResult Collect(int status, const TempDir& dir) {
    ProgramResult result;
    result.status = status;
    result.out = dir.read("stdout");
    result.err = dir.read("stderr");
    return result;
}

// Waits up to a minute for the child to end, or until ready() answers true while it runs:
// true when the child has ended (status then holds its exit status, or -1).
template <class Ready>
bool WaitAtMostAMinute(pid_t pid, Ready ready, int& status) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (std::chrono::steady_clock::now() < giveUp) {
        int raw = 0;
        // With WNOHANG the call returns 0 while the child runs. Testing this before ready() means
        // a child that wrote the text and then ended counts as ended.
        if (waitpid(pid, &raw, WNOHANG) == pid) {
            status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
            return true;
        }
        if (ready()) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& args) {
    TempDir dir;
    pid_t pid = Start(program, args, dir);
    return pid < 0 ? ProgramResult() : Collect(Wait(pid), dir);
}

ProgramResult RunProgramAndSignal(const std::string& program, const std::vector<std::string>& args,
                                  const std::string& text, int signal) {
    TempDir dir;
    pid_t pid = Start(program, args, dir);
    if (pid < 0) {
        return {};
    }
    int status = -1;
    const auto written = [&] { return dir.read("stderr").find(text) != std::string::npos; };
    if (WaitAtMostAMinute(pid, written, status)) {
        ADD_FAILURE() << program << " ended before it wrote " << text;
        return Collect(status, dir);
    }
    // Reads the file once more to tell the text from the timeout, which also accepts text that
    // arrived after the last poll.
    if (!written()) {
        ADD_FAILURE() << program << " did not write " << text << " within a minute";
        // SIGKILL can't be caught, so the blocking Wait that follows returns and reaps the child,
        // giving status -1.
        kill(pid, SIGKILL);
        return Collect(Wait(pid), dir);
    }
    kill(pid, signal);
    if (!WaitAtMostAMinute(
            pid, [] { return false; }, status)) {
        ADD_FAILURE() << program << " did not end within a minute of the signal";
        kill(pid, SIGKILL);
        return Collect(Wait(pid), dir);
    }
    return Collect(status, dir);
}

void ExpectOneLineFailure(const ProgramResult& r, const std::string& what) {
    EXPECT_NE(r.status, 0) << what;
    EXPECT_EQ(r.out, "") << what;
    // Counts newlines, so a message without a final newline counts as no line and fails.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << what << ": " << r.err;
}

void ExpectUsageFailure(const ProgramResult& r, const std::string& verb, const std::string& what) {
    EXPECT_EQ(r.status, 2) << what;
    EXPECT_EQ(r.out, "") << what;
    const std::size_t end = r.err.find('\n');
    ASSERT_NE(end, std::string::npos) << what << ": " << r.err;
    const std::string usage = r.err.substr(end + 1);
    if (verb.empty()) {
        EXPECT_EQ(usage.rfind("usage: packtool VERB", 0), 0u) << what << ": " << r.err;
    } else {
        // rfind with position 0 matches only at the very start. The space after the verb keeps a
        // longer verb with the same beginning from passing.
        EXPECT_EQ(usage.rfind("usage: packtool " + verb + " ", 0), 0u) << what << ": " << r.err;
    }
}

ProgramResult RunPacktool(const std::vector<std::string>& args) {
    const char* packtool = std::getenv("IB_PACKTOOL");
    if (packtool == nullptr || *packtool == '\0') {
        ADD_FAILURE() << "IB_PACKTOOL is not set";
        return {};
    }
    return RunProgram(packtool, args);
}

}  // namespace testsupport
