/*
 * Exercises the one environment object of the process and the path function built on it.
 * SetScreenSize fixes the scale and resource path and also writes the sub-path used by the
 * resource lookup, while Init supplies the storage directory, package and user from which the
 * app's own folder is derived. The first test looks at the untouched state, so it must run before
 * anything else in the process calls SetScreenSize or Init.
 */
#include "platform/Enviroment.h"

#include <gtest/gtest.h>

#include "platform/ResourceLookup.h"

namespace {

// The environment is one per process; these tests run in order in one program and each sets
// what it reads.
TEST(EnviromentTest, ScaleIsOneUntilTheFirstSurfaceThenTwo) {
    CEnviroment* env = CEnviroment::Instance();
    EXPECT_EQ(env, CEnviroment::Instance());
    EXPECT_EQ(env->GetScale(), 1);
    EXPECT_EQ(env->GetResourcePath(), "");
    EXPECT_EQ(env->GetSelfStorageDir(), "") << "nothing handed over yet: no folder, not \"/\"";
    EXPECT_FALSE(env->HasSelfStorageDir());

    std::string savedSubPath = GetAppendResourcePath();
    // The size of the surface plays no part: 1 by 1 and 4000 by 3000 both give scale 2 and
    // "large/".
    for (auto [w, h] : {std::pair{800, 480}, std::pair{1, 1}, std::pair{4000, 3000}}) {
        env->SetScreenSize(w, h);
        EXPECT_EQ(env->GetScale(), 2);
        EXPECT_EQ(env->GetResourcePath(), "large/");
        EXPECT_EQ(GetAppendResourcePath(), "large/");
    }
    // SetScreenSize overwrote the lookup's process-wide sub-path, so the saved one goes back for
    // whatever runs next.
    setAppendResourcePath(savedSubPath.c_str());
}

TEST(EnviromentTest, InitCopiesAndEndsTheStorageDirectoryInOneSlash) {
    CEnviroment* env = CEnviroment::Instance();
    struct Case {
        const char* given;
        const char* stored;
    };
    // A slash is added only where one is missing, and "" stays "": turning it into "/" would make
    // the root look like a chosen directory.
    const Case cases[] = {{"/sdcard/", "/sdcard/"}, {"/sdcard", "/sdcard/"}, {"", ""}};
    for (const Case& c : cases) {
        env->Init(c.given, "com.quarn.ironbulwark2", "user-7");
        EXPECT_EQ(env->GetExternalStorageDir(), c.stored) << c.given;
    }
    EXPECT_EQ(env->GetPackageName(), "com.quarn.ironbulwark2");
    EXPECT_EQ(env->GetUserID(), "user-7");
    // The last row left the storage directory empty, so the package name alone yields no folder.
    EXPECT_EQ(env->GetSelfStorageDir(), "") << "never a folder beside the working directory";

    std::string dir = "/sdcard/x";
    env->Init(dir.c_str(), "pkg", "id");
    dir = "changed";
    EXPECT_EQ(env->GetExternalStorageDir(), "/sdcard/x/");  // a copy, not a reference
    env->Init("/a", "p2", "u2");
    EXPECT_EQ(env->GetPackageName(), "p2");
    EXPECT_EQ(env->GetUserID(), "u2");
}

TEST(EnviromentTest, SelfStorageFile) {
    CEnviroment::Instance()->Init("/sdcard", "pkg", "id");
    EXPECT_EQ(GetSelfStorageFile(""), "/sdcard/pkg/");
    EXPECT_EQ(GetSelfStorageFile("save.dat"), "/sdcard/pkg/save.dat");
    // The name is appended as it stands, so its own leading slash makes a double one.
    EXPECT_EQ(GetSelfStorageFile("/More"), "/sdcard/pkg//More");
}

// The app keeps files only in a folder of its own under an absolute storage directory.
TEST(EnviromentTest, TheAppsFolderNeedsAnAbsoluteStorageDirectoryAndOnePackageFolder) {
    struct Case {
        const char* storage;
        const char* package;
        const char* folder;  // "" for none
    };
    // "/" already ends in a slash, so "pkg" gives "/pkg/". A package that is empty, "." or "..",
    // or that holds a slash, would name the storage directory itself, its parent or a deeper path,
    // so no folder is given.
    const Case cases[] = {
        {"/sdcard", "com.quarn.ironbulwark2", "/sdcard/com.quarn.ironbulwark2/"},
        {"/", "pkg", "/pkg/"},
        {"", "com.quarn.ironbulwark2", ""},
        {"sdcard", "pkg", ""},
        {"./sdcard", "pkg", ""},
        {"/sdcard", "", ""},
        {"/sdcard", ".", ""},
        {"/sdcard", "..", ""},
        {"/sdcard", "../etc", ""},
        {"/sdcard", "a/b", ""},
    };
    CEnviroment* env = CEnviroment::Instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.storage) + " + " + c.package);
        env->Init(c.storage, c.package, "id");
        EXPECT_EQ(env->HasSelfStorageDir(), c.folder[0] != '\0');
        EXPECT_EQ(env->GetSelfStorageDir(), c.folder);
        // Without a folder the answer is "", not the bare "save.dat", which would resolve against
        // the working directory.
        EXPECT_EQ(GetSelfStorageFile("save.dat"), c.folder[0] ? std::string(c.folder) + "save.dat" : "");
    }
}

}  // namespace
