/*
 * Checks where log lines go: to stderr as "tag: text" by default, or to a sink while one is
 * installed.
 */
#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "support/TempDir.h"

namespace {

// Runs body with stderr sent to a file; returns what was written.
template <class Body>
std::string CaptureStderr(const testsupport::TempDir& dir, Body body) {
    // Flushing before the switch keeps earlier buffered output out of the file; the flush after
    // body gets its output into the file before descriptor 2 is pointed back.
    std::fflush(stderr);
    int saved = dup(2);
    std::FILE* file = std::fopen(dir.file("stderr").c_str(), "w");
    dup2(fileno(file), 2);
    body();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::fclose(file);
    return dir.read("stderr");
}

TEST(LogTest, OneLineToStderr) {
    testsupport::TempDir dir;
    std::string written = CaptureStderr(dir, [] {
        engine::logPrint("Quarn", "/data/app/game.apk");
        // A null tag prints as empty, and "%s" comes out as written because the text is not used
        // as a format.
        engine::logPrint(nullptr, "100%s");
    });
    EXPECT_EQ(written, "Quarn: /data/app/game.apk\n: 100%s\n");
}

TEST(LogTest, ASinkTakesTheLinesInsteadUntilItIsRemoved) {
    testsupport::TempDir dir;
    std::string taken;
    std::string written = CaptureStderr(dir, [&] {
        engine::setLogSink([&](const char* tag, const char* text) {
            taken += std::string(tag) + "|" + text + "\n";
        });
        engine::logPrint("content", "a.txt.cpt");
        // The sink builds a std::string from the tag, so it relies on a null arriving as an empty
        // string.
        engine::logPrint(nullptr, nullptr);
        EXPECT_TRUE(engine::setLogSink({}));
        engine::logPrint("Quarn", "back");
    });
    EXPECT_EQ(taken, "content|a.txt.cpt\n|\n");
    EXPECT_EQ(written, "Quarn: back\n");
}

}  // namespace
