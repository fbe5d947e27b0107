// The shell's answers to the commands it was sent: download progress and completion, and
// purchase results. Reports with a null string are ignored.
#include <jni.h>

#include <string>

#include "IbSettings.h"
#include "engine/platform/JniHelper.h"
#include "platform/Native.h"

using engine::JniHelper;

extern "C" {

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnDownloadProgress)(JNIEnv* env, jclass, jstring url,
                                                                 jint progress) {
    std::string text;
    if (JniHelper::getString(env, url, text)) {
        Native::OnDownloadProgress(text, progress);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnDownloadComplete)(JNIEnv* env, jclass, jstring url,
                                                                 jboolean ok) {
    std::string text;
    if (JniHelper::getString(env, url, text)) {
        Native::OnDownloadComplete(text, ok != JNI_FALSE);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnPurchase)(JNIEnv* env, jclass, jstring product,
                                                         jint code) {
    std::string text;
    if (JniHelper::getString(env, product, text)) {
        Native::OnPurchase(text.c_str(), code);
    }
}

}  // extern "C"
