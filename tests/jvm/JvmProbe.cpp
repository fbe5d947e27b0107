// Test-only native methods of the class JvmProbe: they look inside libironbulwark.so, which
// this library links dynamically, so that both share one copy of the game's state. Never part
// of libironbulwark.so itself.
#include <SDL.h>
#include <dlfcn.h>
#include <jni.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/director/Director.h"
#include "engine/gl/Gl.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/MessageBox.h"
#include "engine/touch/Touch.h"
#include "engine/touch/TouchSet.h"
#include "engine/touch/TouchesReceiver.h"
#include "platform/DownloadMgr.h"
#include "platform/Enviroment.h"
#include "platform/GlView.h"
#include "platform/KeyDispatch.h"
#include "platform/MsgDispatch.h"
#include "platform/PurchaseMgr.h"
#include "platform/ResourceLookup.h"
#include "state/GData.h"

using engine::JniHelper;

namespace {

// What the probe's listeners saw, oldest first.
std::vector<std::string>& Reports() {
    static std::vector<std::string> reports;
    return reports;
}

std::string Text(JNIEnv* env, jstring s) {
    std::string out;
    JniHelper::getString(env, s, out);
    return out;
}

jobjectArray Strings(JNIEnv* env, const std::vector<std::string>& texts) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray array =
        env->NewObjectArray(static_cast<jsize>(texts.size()), stringClass, nullptr);
    for (jsize i = 0; i < static_cast<jsize>(texts.size()); ++i) {
        jstring s = JniHelper::newStringUTF(env, texts[i].c_str());
        env->SetObjectArrayElement(array, i, s);
        env->DeleteLocalRef(s);
    }
    return array;
}

std::string Number(float value) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

struct DownloadRecorder : DownloadCallback {
    void OnDownloadProgress(const std::string& url, int progress) override {
        Reports().push_back("progress " + url + " " + std::to_string(progress));
    }
    void OnDownloadComplete(const std::string& url, int result) override {
        Reports().push_back("complete " + url + " " + std::to_string(result));
    }
};

struct PurchaseRecorder : CPurchaseNotify {
    void onPurchase(const char* product, int code) override {
        Reports().push_back("purchase " + std::to_string(index) + " " + product + " " +
                            std::to_string(code));
    }
    int index = 0;
};

struct KeyRecorder : KeyNotify {
    bool onKeyDown(int key) override {
        Reports().push_back("key " + std::to_string(key));
        return false;
    }
};

struct MessageRecorder : MsgNotify {
    bool onMessage(int a, int b, const std::string& text) override {
        Reports().push_back("message " + std::to_string(a) + " " + std::to_string(b) + " " + text);
        return true;
    }
};

// Takes the view's touch events in place of the director's dispatcher, so that even events
// with an empty set show.
struct TouchRecorder : engine::TouchesReceiver {
    void touchesBegan(const engine::TouchSet& t, engine::Event*) override { Record("began", t); }
    void touchesMoved(const engine::TouchSet& t, engine::Event*) override { Record("moved", t); }
    void touchesEnded(const engine::TouchSet& t, engine::Event*) override { Record("ended", t); }
    void touchesCancelled(const engine::TouchSet& t, engine::Event*) override {
        Record("cancelled", t);
    }

    static void Record(const char* event, const engine::TouchSet& touches) {
        std::string line = event;
        for (const engine::Touch* touch : touches) {
            const engine::Point& p = touch->getLocationInView();
            line += " " + std::to_string(touch->getId()) + ":" + Number(p.x) + "," + Number(p.y);
        }
        Reports().push_back(line);
    }
};

struct Capture {
    int savedStderr = -1;
    std::FILE* file = nullptr;
};

Capture& StderrCapture() {
    static Capture capture;
    return capture;
}

}  // namespace

extern "C" {

// The probe's own load entry, so that the JVM does not find libironbulwark.so's through this
// library's dependencies and call it again.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM*, void*) {
    return JNI_VERSION_1_4;
}

// Calls libironbulwark.so's load entry again and answers its result.
JNIEXPORT jint JNICALL Java_JvmProbe_callLoadEntry(JNIEnv* env, jclass) {
    void* library = dlopen("libironbulwark.so", RTLD_NOW | RTLD_NOLOAD);
    if (library == nullptr) {
        return -1;
    }
    using LoadEntry = jint (*)(JavaVM*, void*);
    auto entry = reinterpret_cast<LoadEntry>(dlsym(library, "JNI_OnLoad"));
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    const jint version = entry ? entry(vm, nullptr) : -1;
    dlclose(library);
    return version;
}

JNIEXPORT jboolean JNICALL Java_JvmProbe_vmIsStored(JNIEnv* env, jclass) {
    JavaVM* vm = nullptr;
    env->GetJavaVM(&vm);
    return vm != nullptr && JniHelper::getJavaVM() == vm && JniHelper::getEnv() == env;
}

JNIEXPORT jobjectArray JNICALL Java_JvmProbe_environment(JNIEnv* env, jclass) {
    const CEnviroment* e = CEnviroment::Instance();
    return Strings(env, {e->GetExternalStorageDir(), e->GetPackageName(), e->GetUserID()});
}

JNIEXPORT jstring JNICALL Java_JvmProbe_packagePath(JNIEnv* env, jclass) {
    return JniHelper::newStringUTF(env, GetPackagePath().c_str());
}

JNIEXPORT jboolean JNICALL Java_JvmProbe_captureStderr(JNIEnv*, jclass) {
    Capture& c = StderrCapture();
    std::fflush(stderr);
    c.file = std::tmpfile();
    c.savedStderr = c.file ? dup(STDERR_FILENO) : -1;
    return c.savedStderr >= 0 && dup2(fileno(c.file), STDERR_FILENO) >= 0;
}

JNIEXPORT jstring JNICALL Java_JvmProbe_endCapture(JNIEnv* env, jclass) {
    Capture& c = StderrCapture();
    std::fflush(stderr);
    dup2(c.savedStderr, STDERR_FILENO);
    close(c.savedStderr);
    std::string text;
    std::rewind(c.file);
    for (int ch = std::fgetc(c.file); ch != EOF; ch = std::fgetc(c.file)) {
        text += static_cast<char>(ch);
    }
    std::fclose(c.file);
    c = Capture();
    return JniHelper::newStringUTF(env, text.c_str());
}

JNIEXPORT void JNICALL Java_JvmProbe_listenDownloads(JNIEnv* env, jclass, jstring url) {
    static DownloadRecorder recorder;
    CDownloadMgr::Instance()->AddCallBack(&recorder, Text(env, url));
}

JNIEXPORT jboolean JNICALL Java_JvmProbe_download(JNIEnv* env, jclass, jstring url, jstring path) {
    return CDownloadMgr::Instance()->Download(Text(env, url), Text(env, path));
}

JNIEXPORT jboolean JNICALL Java_JvmProbe_isPending(JNIEnv* env, jclass, jstring url) {
    return CDownloadMgr::Instance()->IsPending(Text(env, url));
}

// Two listeners; the one numbered 0 lies at the lower address.
JNIEXPORT void JNICALL Java_JvmProbe_listenPurchases(JNIEnv*, jclass) {
    static PurchaseRecorder recorders[2];
    recorders[1].index = 1;
    PurchaseMgr::Instance()->Reg(&recorders[1]);
    PurchaseMgr::Instance()->Reg(&recorders[0]);
}

JNIEXPORT void JNICALL Java_JvmProbe_purchase(JNIEnv* env, jclass, jstring product) {
    PurchaseMgr::Instance()->Purchase(Text(env, product).c_str());
}

JNIEXPORT void JNICALL Java_JvmProbe_listenKeys(JNIEnv*, jclass) {
    static KeyRecorder recorder;
    KeyDispatch::Instance()->Reg(&recorder);
}

JNIEXPORT void JNICALL Java_JvmProbe_listenMessages(JNIEnv*, jclass) {
    static MessageRecorder recorder;
    MsgDispatch::Instance()->Reg(&recorder);
}

// The first surface, as far as touches need it: a 960 by 640 design view stretched over
// width x height pixels, handed to the director; its touch events go to the probe.
JNIEXPORT void JNICALL Java_JvmProbe_makeSurface(JNIEnv*, jclass, jint width, jint height) {
    static TouchRecorder recorder;
    GlView* view = GlView::Instance();
    view->setFrameSize(width, height);
    view->CreateView(960, 640, true);
    engine::Director::sharedDirector()->setOpenGLView(view);
    view->setTouchesReceiver(&recorder);
}

// A hidden window whose GL context is made current on the calling thread, as the shell's
// surface would be before it calls nativeInit; false when there is no display.
JNIEXPORT jboolean JNICALL Java_JvmProbe_makeGlContext(JNIEnv*, jclass, jint width, jint height) {
    // The JVM keeps the process's signals for itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return JNI_FALSE;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_Window* window =
        SDL_CreateWindow("jvm test", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width,
                         height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        return JNI_FALSE;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    return context != nullptr && SDL_GL_MakeCurrent(window, context) == 0;
}

// The colour (0xRRGGBB) of the pixel at (x, y) of the frame drawn last, counted from the
// lower-left corner.
JNIEXPORT jint JNICALL Java_JvmProbe_pixel(JNIEnv*, jclass, jint x, jint y) {
    unsigned char rgba[4] = {};
    engine::gl::Backend& gl = engine::gl::current();
    gl.pixelStorei(engine::gl::kPackAlignment, 1);
    gl.readPixels(x, y, 1, 1, engine::gl::kRgba, engine::gl::kUnsignedByte, rgba);
    return (rgba[0] << 16) | (rgba[1] << 8) | rgba[2];
}

// The engine's writable directory, which the platform would give the engine.
JNIEXPORT void JNICALL Java_JvmProbe_setWritablePath(JNIEnv* env, jclass, jstring path) {
    engine::FileUtils::setWriteablePath(Text(env, path));
}

// The state the lifecycle entries leave behind: the running scene's type and the hub's flags.
JNIEXPORT jobjectArray JNICALL Java_JvmProbe_gameState(JNIEnv* env, jclass) {
    engine::Director* director = engine::Director::sharedDirector();
    const CGData& hub = CGData::Instance();
    return Strings(env, {std::string("scenes ") + std::to_string(director->getSceneCount()),
                         std::string("paused ") + (director->isPaused() ? "true" : "false"),
                         std::string("background ") + (hub.GetEnterBackGround() ? "true" : "false"),
                         std::string("glRestore ") + (hub.GetGlRestore() ? "true" : "false")});
}

JNIEXPORT jobjectArray JNICALL Java_JvmProbe_reports(JNIEnv* env, jclass) {
    jobjectArray array = Strings(env, Reports());
    Reports().clear();
    return array;
}

// Shows a message box (null strings passed as null) and answers whether no Java exception is
// pending afterwards.
JNIEXPORT jboolean JNICALL Java_JvmProbe_messageBox(JNIEnv* env, jclass, jstring text,
                                                    jstring title) {
    std::string textChars;
    std::string titleChars;
    const bool hasText = JniHelper::getString(env, text, textChars);
    const bool hasTitle = JniHelper::getString(env, title, titleChars);
    engine::messageBox(hasText ? textChars.c_str() : nullptr,
                       hasTitle ? titleChars.c_str() : nullptr);
    return !env->ExceptionCheck();
}

}  // extern "C"
