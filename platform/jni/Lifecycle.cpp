// The library load entry, the two hand-overs the shell makes from its activity before the
// first surface (the device environment and the package archive path), and the entries of the
// rendering thread: surface created, frame, pause and resume.
#include <jni.h>

#include <string>

#include "IbSettings.h"
#include "engine/gl/OpenGLBackend.h"
#include "engine/platform/JniHelper.h"
#include "platform/FrameClock.h"
#include "platform/Native.h"

using engine::JniHelper;

namespace {

// Frames are paced by the shell's surface; the game advances by the measured time.
FrameClock& Clock() {
    static FrameClock clock;
    return clock;
}

}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// Stores nothing unless all three strings give characters.
JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeSetEnviroment)(JNIEnv* env, jclass, jstring storageDir,
                                                            jstring packageName, jstring userId) {
    std::string dir;
    std::string package;
    std::string user;
    const bool gotDir = JniHelper::getString(env, storageDir, dir);
    const bool gotPackage = JniHelper::getString(env, packageName, package);
    const bool gotUser = JniHelper::getString(env, userId, user);
    if (gotDir && gotPackage && gotUser) {
        Native::SetEnviroment(dir.c_str(), package.c_str(), user.c_str());
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeSetPaths)(JNIEnv* env, jclass, jstring path) {
    std::string text;
    if (JniHelper::getString(env, path, text)) {
        Native::SetPaths(text.c_str());
    }
}

// The shell's GL context is current on the calling thread.
JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    // Never destroyed: textures still let go of their names while the process ends.
    static auto* renderer = new engine::gl::OpenGLBackend();
    Clock().Restart();
    Native::Init(width, height, renderer);
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeRender)(JNIEnv*, jclass) {
    Native::Render(Clock().Tick());
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnPause)(JNIEnv*, jclass) {
    Native::OnPause();
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnResume)(JNIEnv*, jclass) {
    Clock().Restart();
    Native::OnResume();
}

}  // extern "C"
