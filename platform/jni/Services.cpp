// The shell's answers to the commands it was sent: download progress and completion, and
// purchase results.
#include <jni.h>

#include <string>

#include "IbSettings.h"
#include "engine/platform/JniHelper.h"
#include "platform/DownloadMgr.h"
#include "platform/PurchaseMgr.h"

using engine::JniHelper;

extern "C" {

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnDownloadProgress)(JNIEnv* env, jclass, jstring url,
                                                                 jint progress) {
    std::string text;
    if (JniHelper::getString(env, url, text)) {
        CDownloadMgr::Instance()->OnProgress(text, progress);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnDownloadComplete)(JNIEnv* env, jclass, jstring url,
                                                                 jboolean ok) {
    std::string text;
    if (JniHelper::getString(env, url, text)) {
        CDownloadMgr::Instance()->OnComplete(text, ok != JNI_FALSE);
    }
}

JNIEXPORT void JNICALL IB_SHELL_NATIVE(nativeOnPurchase)(JNIEnv* env, jclass, jstring product,
                                                         jint code) {
    std::string text;
    if (JniHelper::getString(env, product, text)) {
        PurchaseMgr::Instance()->onPurchase(text.c_str(), code);
    }
}

}  // extern "C"
