/*
 * Receives the shell's calls and routes them to the director, the application and the managers.
 * The first Init builds the view and starts the game; every later one only restores what the lost
 * GL context held. Whether the director has a view tells the two cases apart, and the same test
 * holds back frames, touches and resumes that come too early. Keys, messages, download reports and
 * purchase results go to their dispatchers without that test.
 */
#include "platform/Native.h"

#include "engine/director/Director.h"
#include "engine/platform/Log.h"
#include "engine/texture/TextureCache.h"
#include "foundation/ScaleValue.h"
#include "platform/DownloadMgr.h"
#include "platform/Enviroment.h"
#include "platform/GameApp.h"
#include "platform/GlView.h"
#include "platform/KeyDispatch.h"
#include "platform/MsgDispatch.h"
#include "platform/PurchaseMgr.h"
#include "platform/ResourceLookup.h"
#include "platform/SingleTouch.h"
#include "state/GData.h"

namespace {

engine::Director* TheDirector() {
    return engine::Director::sharedDirector();
}

bool HasSurface() {
    return TheDirector()->getOpenGLView() != nullptr;
}

// Made by the first surface and never deleted: the engine runs it for the whole process.
CGameApp*& TheApp() {
    // Null until the first surface; returned by reference so that FirstSurface can fill it in.
    static CGameApp* app = nullptr;
    return app;
}

void FirstSurface(int width, int height) {
    // Every content read comes after the first surface, whether or not a package was handed.
    InstallResourceLookup();
    GlView* view = GlView::Instance();
    // CreateView does nothing while the frame has no area, so the size goes in first.
    view->setFrameSize(width, height);
    CEnviroment* environment = CEnviroment::Instance();
    environment->SetScreenSize(width, height);
    // Read only after SetScreenSize, since the scale is 1 before and 2 after; it multiplies both
    // design sides below.
    const int scale = environment->GetScale();
    view->CreateView(kDesignWidth * scale, kDesignHeight * scale, true);
    // From here on HasSurface is true, and another Init takes the recreate path.
    TheDirector()->setOpenGLView(view);

    TheApp() = new CGameApp();
    TheApp()->run();
}

// The GL context was lost and made anew: every texture name is gone with the old one.
void RecreatedSurface() {
    engine::TextureCache::sharedTextureCache()->reloadAllTextures();
    // The pictures the game decoded itself upload their pixels again.
    CGData::Instance().ToggleGlRestore();
    TheDirector()->setGLDefaultValues();
}

}  // namespace

namespace Native {

void SetEnviroment(const char* storageDir, const char* packageName, const char* userId) {
    // A single null drops all three texts, so the environment never holds a partly replaced set.
    if (storageDir && packageName && userId) {
        CEnviroment::Instance()->Init(storageDir, packageName, userId);
    }
}

void SetPaths(const char* packagePath) {
    if (packagePath == nullptr) {
        return;
    }
    engine::logPrint("Quarn", packagePath);
    SetPackagePath(packagePath);
}

void Init(int width, int height, engine::gl::Backend* renderer) {
    engine::Director* director = TheDirector();
    // Attached before either path below, because both may issue GL calls. A null or already
    // attached renderer leaves the director's current one in place.
    if (renderer != nullptr && renderer != director->getRenderer()) {
        director->attachRenderer(renderer);
    }
    if (HasSurface()) {
        RecreatedSurface();
    } else {
        FirstSurface(width, height);
    }
}

void OnPause() {
    // A pause before the first surface finds no application and is dropped.
    if (TheApp() != nullptr) {
        TheApp()->applicationDidEnterBackground();
    }
}

void OnResume() {
    if (TheApp() != nullptr && HasSurface()) {
        TheApp()->applicationWillEnterForeground();
    }
}

void Render(float dt) {
    if (HasSurface()) {
        TheDirector()->step(dt);
    }
}

bool KeyDown(int key) {
    // The listeners' answer does not come back here, so a back or menu key goes on to the keypad
    // dispatcher even when a listener took it. The result is the keypad dispatcher's own; other
    // keys give false.
    KeyDispatch::Instance()->onKeyDown(key);
    engine::KeypadDispatcher* keypad = TheDirector()->getKeypadDispatcher();
    switch (key) {
        case KeyDispatch::kBackKey:
            return keypad->dispatchKeypadMessage(engine::KeypadMessage::kBack);
        case KeyDispatch::kMenuKey:
            return keypad->dispatchKeypadMessage(engine::KeypadMessage::kMenu);
        default:
            return false;
    }
}

void OnMessage(int first, int second, const std::string& text) {
    MsgDispatch::Instance()->onMessage(first, second, text);
}

void TouchesBegin(int id, float x, float y) {
    // Before the first surface there is no view to map the position with, so the touch is dropped.
    if (HasSurface()) {
        SingleTouch::Instance()->Begin(id, x, y);
    }
}

void TouchesEnd(int id, float x, float y) {
    if (HasSurface()) {
        SingleTouch::Instance()->End(id, x, y);
    }
}

void TouchesMove(int count, const int* ids, const float* xs, const float* ys) {
    if (HasSurface()) {
        SingleTouch::Instance()->Move(count, ids, xs, ys);
    }
}

void TouchesCancel(int count, const int* ids, const float* xs, const float* ys) {
    if (HasSurface()) {
        SingleTouch::Instance()->Cancel(count, ids, xs, ys);
    }
}

void OnDownloadProgress(const std::string& url, int progress) {
    CDownloadMgr::Instance()->OnProgress(url, progress);
}

void OnDownloadComplete(const std::string& url, bool ok) {
    CDownloadMgr::Instance()->OnComplete(url, ok);
}

void OnPurchase(const char* product, int code) {
    // The product pointer is handed on as it is; onPurchase ignores null.
    PurchaseMgr::Instance()->onPurchase(product, code);
}

}  // namespace Native
