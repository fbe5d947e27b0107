/*
 * Stands in for a Java VM: plain functions fill the JNI tables, and engine::JniHelper is given the
 * fake VM that leads to them. The functions carry no object of their own, so they reach the living
 * FakeJni through g_current, whose flags choose success or failure and whose counters and lists
 * record each call. Handles are plain addresses: two static ints for the class and method, and
 * stored std::string objects for the strings.
 */
#include "support/FakeJni.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdarg>

#include "engine/platform/JniHelper.h"

namespace testsupport {
namespace {

FakeJni* g_current = nullptr;
int g_shellClass = 0;  // its address stands for the shell class
int g_method = 0;      // and this one for showMessageBox

// Needs a living FakeJni, as g_current is null outside its lifetime.
FakeJni& Current() {
    return *g_current;
}

// Modified UTF-8: no zero byte, no four-byte forms, no overlong forms except C0 80.
bool IsModifiedUtf8(const std::string& s) {
    const auto* p = reinterpret_cast<const unsigned char*>(s.data());
    std::size_t n = s.size();
    for (std::size_t i = 0; i < n;) {
        unsigned char c = p[i];
        // The bounds test comes first, so a sequence cut off at the end fails: a lone C3 matches
        // no branch and returns false.
        auto cont = [&](std::size_t k) { return i + k < n && (p[i + k] & 0xC0) == 0x80; };
        if (c >= 0x01 && c <= 0x7F) {
            i += 1;
        } else if ((c & 0xE0) == 0xC0 && cont(1) &&
                   (c >= 0xC2 || (c == 0xC0 && p[i + 1] == 0x80))) {
            i += 2;
        } else if ((c & 0xF0) == 0xE0 && cont(1) && cont(2) && (c != 0xE0 || p[i + 1] >= 0xA0)) {
            // E2 82 AC passes as one step of three bytes. After E0 the second byte must be at
            // least A0, which bars overlong forms; a lead byte of F0 falls through to false.
            i += 3;
        } else {
            return false;
        }
    }
    return true;
}

jclass JNICALL FindClass(JNIEnv*, const char* name) {
    FakeJni& f = Current();
    ++f.findClassCalls;
    f.foundClasses.push_back(name);
    if (!f.classExists) {
        f.exceptionPending = true;
        return nullptr;
    }
    return reinterpret_cast<jclass>(&g_shellClass);
}

// An unknown name or signature fails as a missing method does: null with an exception pending.
jmethodID JNICALL GetStaticMethodID(JNIEnv*, jclass cls, const char* name, const char* sig) {
    FakeJni& f = Current();
    EXPECT_EQ(cls, reinterpret_cast<jclass>(&g_shellClass));
    if (!f.methodExists || std::string(name) != "showMessageBox" ||
        std::string(sig) != "(Ljava/lang/String;Ljava/lang/String;)V") {
        f.exceptionPending = true;
        return nullptr;
    }
    return reinterpret_cast<jmethodID>(&g_method);
}

// JNIEnv's C++ CallStaticVoidMethod forwards to the va_list form.
void JNICALL CallStaticVoidMethodV(JNIEnv*, jclass, jmethodID method, va_list args) {
    FakeJni& f = Current();
    EXPECT_EQ(method, reinterpret_cast<jmethodID>(&g_method));
    // The arguments must be handles from NewStringUTF or string(), since they are cast back to
    // std::string and copied.
    auto* title = reinterpret_cast<std::string*>(va_arg(args, jstring));
    auto* text = reinterpret_cast<std::string*>(va_arg(args, jstring));
    f.calls.push_back({*title, *text});
    f.exceptionPending = f.methodThrows;
}

jstring JNICALL NewStringUTF(JNIEnv* env, const char* text) {
    FakeJni& f = Current();
    f.newStrings.push_back(text);
    // Once set, the flag stays set, so one bad string among several still shows.
    f.invalidUtf = f.invalidUtf || !IsModifiedUtf8(text);
    jstring s = f.string(text);
    ++f.liveLocalStrings;
    (void)env;
    return s;
}

const char* JNICALL GetStringUTFChars(JNIEnv*, jstring s, jboolean* isCopy) {
    FakeJni& f = Current();
    if (f.charsFail) {
        f.exceptionPending = true;  // an OutOfMemoryError
        return nullptr;
    }
    if (isCopy) {
        *isCopy = JNI_TRUE;
    }
    ++f.charsTaken;
    return reinterpret_cast<std::string*>(s)->c_str();
}

void JNICALL ReleaseStringUTFChars(JNIEnv*, jstring, const char*) {
    ++Current().charsReleased;
}

void JNICALL DeleteLocalRef(JNIEnv*, jobject ref) {
    FakeJni& f = Current();
    // Whatever is not the shell class counts as a string. Strings made directly with string() were
    // never added to this count, so deleting one would lower it wrongly.
    if (ref != reinterpret_cast<jobject>(&g_shellClass)) {
        --f.liveLocalStrings;
    }
}

// Returns the same address, so the later comparisons with the shell class still hold for the
// global reference.
jobject JNICALL NewGlobalRef(JNIEnv*, jobject ref) {
    ++Current().liveGlobalRefs;
    return ref;
}

void JNICALL DeleteGlobalRef(JNIEnv*, jobject ref) {
    FakeJni& f = Current();
    EXPECT_EQ(ref, reinterpret_cast<jobject>(&g_shellClass));
    --f.liveGlobalRefs;
}

// Only reports; the exception stays pending until ExceptionClear or the next static call
// overwrites the flag.
jboolean JNICALL ExceptionCheck(JNIEnv*) {
    return Current().exceptionPending ? JNI_TRUE : JNI_FALSE;
}

void JNICALL ExceptionClear(JNIEnv*) {
    Current().exceptionPending = false;
}

jint JNICALL GetEnv(JavaVM*, void** env, jint version) {
    FakeJni& f = Current();
    EXPECT_GE(version, JNI_VERSION_1_4);
    if (!f.threadAttached) {
        *env = nullptr;
        return JNI_EDETACHED;
    }
    *env = f.env();
    return JNI_OK;
}

// Marks the thread attached, so a later GetEnv succeeds instead of returning JNI_EDETACHED.
jint JNICALL AttachCurrentThread(JavaVM*, void** env, void*) {
    FakeJni& f = Current();
    ++f.attachCalls;
    f.threadAttached = true;
    *env = f.env();
    return JNI_OK;
}

}  // namespace

FakeJni::FakeJni() {
    EXPECT_EQ(g_current, nullptr) << "one FakeJni at a time";
    g_current = this;
    m_functions.FindClass = FindClass;
    m_functions.GetStaticMethodID = GetStaticMethodID;
    m_functions.CallStaticVoidMethodV = CallStaticVoidMethodV;
    m_functions.NewStringUTF = NewStringUTF;
    m_functions.GetStringUTFChars = GetStringUTFChars;
    m_functions.ReleaseStringUTFChars = ReleaseStringUTFChars;
    m_functions.DeleteLocalRef = DeleteLocalRef;
    m_functions.NewGlobalRef = NewGlobalRef;
    m_functions.DeleteGlobalRef = DeleteGlobalRef;
    m_functions.ExceptionCheck = ExceptionCheck;
    m_functions.ExceptionClear = ExceptionClear;
    m_env.functions = &m_functions;
    m_invoke.GetEnv = GetEnv;
    m_invoke.AttachCurrentThread = AttachCurrentThread;
    m_vm.functions = &m_invoke;
    // The VM is handed over last, once both tables are filled.
    engine::JniHelper::setJavaVM(&m_vm);
}

// The VM is withdrawn before the references are counted, and g_current is cleared last because the
// table functions dereference it.
FakeJni::~FakeJni() {
    engine::JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(liveGlobalRefs, 0) << "global references left behind";
    g_current = nullptr;
}

// The handle is the stored element's address, so m_strings must not move its elements as it grows.
jstring FakeJni::string(const std::string& text) {
    m_strings.push_back(text);
    return reinterpret_cast<jstring>(&m_strings.back());
}

}  // namespace testsupport
