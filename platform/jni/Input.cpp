// Keys, messages and touches from the shell. Touch reports that come before the first surface
// (while the director has no view) are dropped; the move and cancel reports read as many
// pointers as the shortest of their three arrays holds, a null array counting as empty.
#include <jni.h>

#include <algorithm>
#include <string>
#include <vector>

#include "IbSettings.h"
#include "engine/director/Director.h"
#include "engine/platform/JniHelper.h"
#include "platform/KeyDispatch.h"
#include "platform/MsgDispatch.h"
#include "platform/SingleTouch.h"

namespace {

bool HasSurface() {
    return engine::Director::sharedDirector()->getOpenGLView() != nullptr;
}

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

// Offers the key to the game's listeners; the shell learns that the back and the menu key were
// taken, whatever the listeners did.
JNIEXPORT jboolean JNICALL IB_SHELL_NATIVE(nativeKeyDown)(JNIEnv*, jclass, jint key) {
    KeyDispatch::Instance()->onKeyDown(key);
    engine::KeypadDispatcher* keypad = engine::Director::sharedDirector()->getKeypadDispatcher();
    switch (key) {
        case KeyDispatch::kBackKey:
            return keypad->dispatchKeypadMessage(engine::KeypadMessage::kBack) ? JNI_TRUE
                                                                               : JNI_FALSE;
        case KeyDispatch::kMenuKey:
            return keypad->dispatchKeypadMessage(engine::KeypadMessage::kMenu) ? JNI_TRUE
                                                                               : JNI_FALSE;
        default:
            return JNI_FALSE;
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnMessage)(JNIEnv* env, jclass, jint a, jint b,
                                                        jstring text) {
    std::string message;
    if (engine::JniHelper::getString(env, text, message)) {
        MsgDispatch::Instance()->onMessage(a, b, message);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesBegin)(JNIEnv*, jclass, jint id, jfloat x,
                                                           jfloat y) {
    if (HasSurface()) {
        SingleTouch::Instance()->Begin(id, x, y);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesEnd)(JNIEnv*, jclass, jint id, jfloat x,
                                                         jfloat y) {
    if (HasSurface()) {
        SingleTouch::Instance()->End(id, x, y);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesMove)(JNIEnv* env, jclass, jintArray ids,
                                                          jfloatArray xs, jfloatArray ys) {
    if (HasSurface()) {
        const Pointers p(env, ids, xs, ys);
        SingleTouch::Instance()->Move(p.count(), p.ids.data(), p.xs.data(), p.ys.data());
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeTouchesCancel)(JNIEnv* env, jclass, jintArray ids,
                                                            jfloatArray xs, jfloatArray ys) {
    if (HasSurface()) {
        const Pointers p(env, ids, xs, ys);
        SingleTouch::Instance()->Cancel(p.count(), p.ids.data(), p.xs.data(), p.ys.data());
    }
}

}  // extern "C"
