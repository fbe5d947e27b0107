/*
 * Runs JniHelper and messageBox against a fake Java VM that counts calls, references and pending
 * exceptions. While a FakeJni exists its VM is the current one, so messageBox calls the Java shell
 * class instead of the recorder. The helper caches the shell class between calls, and setting the
 * VM drops that cache. The fake's switches make single JNI steps fail, and the tests then check
 * that no exception stays pending.
 */
#include "engine/platform/JniHelper.h"

#include <gtest/gtest.h>

#include <string>

#include "IbSettings.h"
#include "engine/platform/MessageBox.h"
#include "support/FakeJni.h"
#include "support/MessageBoxRecorder.h"

namespace {

using testsupport::FakeJni;

TEST(JniHelperTest, EnvironmentOfTheCurrentThread) {
    // Has to come before the FakeJni below, whose construction supplies the VM, and relies on
    // earlier tests leaving none set.
    EXPECT_EQ(engine::JniHelper::getEnv(), nullptr);  // no VM yet
    FakeJni jni;
    EXPECT_EQ(engine::JniHelper::getEnv(), jni.env());
    // A thread unknown to the VM is attached on demand. The earlier call needed no attaching, so
    // the count is 1.
    jni.threadAttached = false;
    EXPECT_EQ(engine::JniHelper::getEnv(), jni.env());
    EXPECT_EQ(jni.attachCalls, 1);
}

TEST(JniHelperTest, ShellClassIsLookedUpOnceAndMissingOneLeavesNoException) {
    FakeJni jni;
    jni.classExists = false;
    EXPECT_EQ(engine::JniHelper::getShellClass(jni.env()), nullptr);
    // A failed class lookup raises a Java exception, and most JNI calls are not allowed while one
    // is pending, so the helper has to clear it.
    EXPECT_FALSE(jni.exceptionPending);
    jni.classExists = true;
    jclass shell = engine::JniHelper::getShellClass(jni.env());
    EXPECT_NE(shell, nullptr);
    EXPECT_EQ(engine::JniHelper::getShellClass(jni.env()), shell);
    // Three requests make two lookups: the failure is not cached and is tried again, while the
    // success serves the third request.
    EXPECT_EQ(jni.findClassCalls, 2);
    EXPECT_EQ(jni.foundClasses.back(), ibsettings::kShellClassJni);
}

// The load entry may run again in the same process: the cached class goes back to the VM.
TEST(JniHelperTest, SettingTheVmAgainDeletesTheCachedClassAndLooksItUpAnew) {
    FakeJni jni;
    ASSERT_NE(engine::JniHelper::getShellClass(jni.env()), nullptr);
    EXPECT_EQ(jni.liveGlobalRefs, 1);
    // Even the same VM drops the cached global reference, so the live count goes back to 0 and the
    // next request looks the class up afresh.
    engine::JniHelper::setJavaVM(jni.vm());
    EXPECT_EQ(jni.liveGlobalRefs, 0);
    EXPECT_NE(engine::JniHelper::getShellClass(jni.env()), nullptr);
    EXPECT_EQ(jni.findClassCalls, 2);
    EXPECT_EQ(jni.liveGlobalRefs, 1);
    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(jni.liveGlobalRefs, 0);
    EXPECT_EQ(engine::JniHelper::getShellClass(nullptr), nullptr);  // nothing cached is kept
}

TEST(JniHelperTest, GetStringTestsForNullAndReleases) {
    FakeJni jni;
    // The old text shows that a failed call leaves the output alone.
    std::string out = "kept";
    EXPECT_FALSE(engine::JniHelper::getString(jni.env(), nullptr, out));
    EXPECT_EQ(out, "kept");
    EXPECT_EQ(jni.charsTaken, 0);

    EXPECT_TRUE(engine::JniHelper::getString(jni.env(), jni.string("/sdcard"), out));
    EXPECT_EQ(out, "/sdcard");
    EXPECT_EQ(jni.charsReleased, 1);

    // The string exists but its characters cannot be fetched. The output keeps the previous result
    // and the exception is cleared.
    jni.charsFail = true;
    EXPECT_FALSE(engine::JniHelper::getString(jni.env(), jni.string("x"), out));
    EXPECT_EQ(out, "/sdcard");
    EXPECT_FALSE(jni.exceptionPending);
}

TEST(JniHelperTest, ModifiedUtf8) {
    // Modified UTF-8 writes a zero byte as C0 80 and a character above U+FFFF as two surrogates of
    // three bytes each: U+1F600 becomes D83D and DE00. Bad input is replaced byte by byte with
    // U+FFFD (EF BF BD), so the two bytes E2 82 give two replacements.
    const std::pair<std::string, std::string> cases[] = {
        {"plain ascii", "plain ascii"},
        {"caf\xC3\xA9", "caf\xC3\xA9"},    // two-byte form kept
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},  // three-byte form kept
        {"\xED\xA0\x80", "\xED\xA0\x80"},  // a lone surrogate is allowed
        {std::string("a\0b", 3),
         "a\xC0\x80"
         "b"},                                                     // zero byte
        {"\xF0\x9F\x98\x80", "\xED\xA0\xBD\xED\xB8\x80"},          // U+1F600 as a surrogate pair
        {"\xFF", "\xEF\xBF\xBD"},                                  // never a lead byte
        {"\x80x", "\xEF\xBF\xBDx"},                                // stray continuation
        {"\xC3", "\xEF\xBF\xBD"},                                  // cut short
        {"\xE2\x82", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // cut short
        {"\xC1\xBF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                  // overlong
        {"\xE0\x80\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // overlong
        {"\xF4\x90\x80\x80", std::string(12, ' ')},                // beyond U+10FFFF
    };
    for (const auto& [in, out] : cases) {
        std::string got = engine::JniHelper::toModifiedUtf8(in);
        // Twelve spaces mark the row where just the first replacement is compared, not the whole
        // result.
        if (out == std::string(12, ' ')) {
            EXPECT_EQ(got.substr(0, 3), "\xEF\xBF\xBD");
        } else {
            EXPECT_EQ(got, out);
        }
    }
}

class JniMessageBoxTest : public ::testing::Test {
protected:
    // Its VM makes messageBox take the Java route for the whole test.
    FakeJni jni;
    testsupport::MessageBoxRecorder sink;  // must stay unused while a VM is set
};

TEST_F(JniMessageBoxTest, CallsTheShellWithTitleThenText) {
    // messageBox takes the text first and the title second, the reverse of the order in which the
    // shell gets them.
    engine::messageBox("show_ad", "@cmd@");
    engine::messageBox("text", nullptr);
    ASSERT_EQ(jni.calls.size(), 2u);
    EXPECT_EQ(jni.calls[0].title, "@cmd@");
    EXPECT_EQ(jni.calls[0].text, "show_ad");
    // A null title goes out as an empty string, whereas a null text cancels the call.
    EXPECT_EQ(jni.calls[1].title, "");
    EXPECT_EQ(jni.calls[1].text, "text");
    // The Java strings made for a call must be released after it, or they would pile up in native
    // code that does not return to Java.
    EXPECT_EQ(jni.liveLocalStrings, 0);
    EXPECT_TRUE(sink.messages().empty());
}

TEST_F(JniMessageBoxTest, NullTextSendsNothing) {
    engine::messageBox(nullptr, "@cmd@");
    EXPECT_TRUE(jni.calls.empty());
    EXPECT_TRUE(jni.newStrings.empty());
}

TEST_F(JniMessageBoxTest, InvalidTextIsSanitisedBeforeNewStringUTF) {
    // Both arguments hold bad bytes, the title a sequence cut short, so the flag below covers the
    // title as well as the text.
    engine::messageBox("bad \xFF byte \xF0\x9F\x98\x80", "t\xC3");
    EXPECT_FALSE(jni.invalidUtf);
    ASSERT_EQ(jni.calls.size(), 1u);
    EXPECT_EQ(jni.calls[0].text, "bad \xEF\xBF\xBD byte \xED\xA0\xBD\xED\xB8\x80");
}

TEST_F(JniMessageBoxTest, FailuresLeaveNoExceptionPending) {
    jni.classExists = false;
    engine::messageBox("a", "b");
    EXPECT_FALSE(jni.exceptionPending);

    jni.classExists = true;
    // The class is found now but its method is not. No Java string may have been made by then, so
    // the strings have to come after both lookups.
    jni.methodExists = false;
    engine::messageBox("a", "b");
    EXPECT_FALSE(jni.exceptionPending);
    EXPECT_TRUE(jni.calls.empty());
    EXPECT_TRUE(jni.newStrings.empty());

    jni.methodExists = true;
    // The call reaches the shell and throws there. It is recorded, and afterwards the exception
    // must be cleared and the strings released just as on success.
    jni.methodThrows = true;
    engine::messageBox("a", "b");
    EXPECT_EQ(jni.calls.size(), 1u);
    EXPECT_FALSE(jni.exceptionPending);
    EXPECT_EQ(jni.liveLocalStrings, 0);
}

}  // namespace
