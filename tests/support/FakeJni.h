// A stand-in Java VM and JNI environment for tests that run without a JVM. It implements the
// few JNI calls the engine's JNI support makes, records them, and can be told to fail: a
// missing shell class or method, a throwing showMessageBox, no characters for a string.
// While it lives it is the engine's VM (JniHelper::setJavaVM); one at a time.
#pragma once

#include <jni.h>

#include <deque>
#include <string>
#include <vector>

namespace testsupport {

class FakeJni {
public:
    FakeJni();
    ~FakeJni();
    FakeJni(const FakeJni&) = delete;
    FakeJni& operator=(const FakeJni&) = delete;

    JNIEnv* env() { return &m_env; }
    JavaVM* vm() { return &m_vm; }

    // A Java string owned by the fake, as the shell would pass one.
    jstring string(const std::string& text);

    // What the tests set.
    bool classExists = true;
    bool methodExists = true;
    bool methodThrows = false;
    bool charsFail = false;
    bool threadAttached = true;

    // What the fake saw.
    struct Call {
        std::string title;
        std::string text;
    };
    std::vector<Call> calls;              // showMessageBox(title, text)
    std::vector<std::string> newStrings;  // every NewStringUTF argument, in order
    std::vector<std::string> foundClasses;
    int findClassCalls = 0;
    int attachCalls = 0;
    int liveLocalStrings = 0;
    int liveGlobalRefs = 0;  // made by NewGlobalRef and not yet deleted
    int charsTaken = 0;
    int charsReleased = 0;
    bool invalidUtf = false;  // a NewStringUTF argument was not valid modified UTF-8
    bool exceptionPending = false;

private:
    JNINativeInterface_ m_functions{};
    JNIInvokeInterface_ m_invoke{};
    JNIEnv m_env{};
    JavaVM m_vm{};
    std::deque<std::string> m_strings;
};

}  // namespace testsupport
