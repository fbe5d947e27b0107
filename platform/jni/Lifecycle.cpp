// The library load entry and the two hand-overs the shell makes from its activity before the
// first surface: the device environment and the package archive path.
#include <jni.h>

#include <string>

#include "IbSettings.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/Log.h"
#include "platform/Enviroment.h"
#include "platform/ResourceLookup.h"

using engine::JniHelper;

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
        CEnviroment::Instance()->Init(dir.c_str(), package.c_str(), user.c_str());
    }
}

// Logs the path (the one line the game writes to the platform log) and offers it to the
// resource lookup, which takes it only when it names a package archive.
JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeSetPaths)(JNIEnv* env, jclass, jstring path) {
    std::string text;
    if (!JniHelper::getString(env, path, text)) {
        return;
    }
    engine::logPrint("Quarn", text.c_str());
    SetPackagePath(text.c_str());
}

}  // extern "C"
