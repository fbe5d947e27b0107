// Every test program gets the locations it may need through its environment.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

std::string Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

TEST(TestEnvironmentTest, AllFourVariablesAreSet) {
    EXPECT_TRUE(std::filesystem::exists(Env("IB_SOURCE_DIR") + "/CMakePresets.json"));
    EXPECT_TRUE(std::filesystem::exists(Env("IB_BINARY_DIR") + "/CMakeCache.txt"));
    EXPECT_EQ(access(Env("IB_PACKTOOL").c_str(), X_OK), 0) << Env("IB_PACKTOOL");
    EXPECT_EQ(std::filesystem::path(Env("IB_SAMPLE_APK")).filename(), "sample.apk");
}

}  // namespace
