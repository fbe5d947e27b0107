// Keys, messages and touches from the shell. Touch reports that come before the first surface
// are dropped; the move and cancel reports read as many pointers as the shortest of their three
// arrays holds, a null array counting as empty.
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IbSettings.h"
#include "engine/platform/JniHelper.h"
#include "platform/Native.h"

namespace {

jsize Length(JNIEnv* env, jarray array) {
    return array ? env->GetArrayLength(array) : 0;
}

// The first n entries of the three arrays of one pointer report, n the shortest length.
struct Pointers {
    Pointers(JNIEnv* env, jintArray idArray, jfloatArray xArray, jfloatArray yArray) {
        const jsize n = std::min({Length(env, idArray), Length(env, xArray), Length(env, yArray)});
        ids.resize(n);
        xs.resize(n);
        ys.resize(n);
        if (n > 0) {
            env->GetIntArrayRegion(idArray, 0, n, ids.data());
            env->GetFloatArrayRegion(xArray, 0, n, xs.data());
            env->GetFloatArrayRegion(yArray, 0, n, ys.data());
        }
    }

    int count() const { return static_cast<int>(ids.size()); }

    std::vector<jint> ids;
    std::vector<jfloat> xs;
    std::vector<jfloat> ys;
};

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL IB_SHELL_NATIVE(nativeKeyDown)(JNIEnv*, jclass, jint key) {
    return Native::KeyDown(key) ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnMessage)(JNIEnv* env, jclass, jint a, jint b,
                                                        jstring text) {
    std::string message;
    if (engine::JniHelper::getString(env, text, message)) {
        Native::OnMessage(a, b, message);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x,
                                                           jfloat y) {
    Native::TouchesBegin(id, x, y);
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x,
                                                         jfloat y) {
    Native::TouchesEnd(id, x, y);
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesMove)(JNIEnv* env, jclass, jintArray ids,
                                                          jfloatArray xs, jfloatArray ys) {
    const Pointers p(env, ids, xs, ys);
    Native::TouchesMove(p.count(), p.ids.data(), p.xs.data(), p.ys.data());
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesCancel)(JNIEnv* env, jclass, jintArray ids,
                                                            jfloatArray xs, jfloatArray ys) {
    const Pointers p(env, ids, xs, ys);
    Native::TouchesCancel(p.count(), p.ids.data(), p.xs.data(), p.ys.data());
}

}  // extern "C"
