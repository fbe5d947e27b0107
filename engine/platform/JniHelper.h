// JNI support: the Java VM the library was loaded into, the JNI environment of the calling
// thread, the shell class (cached as a global reference) and safe string conversion.
#pragma once

#include <jni.h>

#include <string>
#include <string_view>

namespace engine {

class JniHelper {
public:
    // Set by the library load entry; null outside a JVM. Forgets the cached shell class,
    // deleting its global reference through the VM set before, when there was one.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();

    // The environment of the current thread, attaching the thread when needed; null without
    // a VM or when the VM refuses.
    static JNIEnv* getEnv();

    // The shell class named by the build settings, looked up once; null (no exception left
    // pending) when it cannot be found.
    static jclass getShellClass(JNIEnv* env);

    // Copies the characters of a Java string into out; false (out untouched) for a null string
    // or when the runtime gives no characters.
    static bool getString(JNIEnv* env, jstring string, std::string& out);

    // A new Java string from text (null counts as ""), made valid modified UTF-8 first; null
    // when the runtime cannot make it (no exception left pending).
    static jstring newStringUTF(JNIEnv* env, const char* text);

    // text as valid modified UTF-8: zero bytes become C0 80, four-byte sequences become
    // surrogate pairs, and every byte that starts no valid sequence becomes U+FFFD.
    static std::string toModifiedUtf8(std::string_view text);

    // Clears a pending Java exception; true when there was one.
    static bool clearException(JNIEnv* env);
};

}  // namespace engine
