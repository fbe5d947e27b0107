// The game's native entries: everything a shell calls. The Java shell reaches them through the
// JNI methods of platform/jni, the desktop shell and the end-to-end tests call them directly.
//
// The environment and the package path are handed over before the first surface; every other
// entry belongs on the rendering thread. Reports that need the engine's view (touches, pause
// and resume) and arrive before the first surface are dropped.
#pragma once

#include <string>

namespace engine::gl {
class Backend;
}

namespace Native {

// The external storage directory, the package name and the device user id; nothing is stored
// unless all three are given.
void SetEnviroment(const char* storageDir, const char* packageName, const char* userId);
// Logs the path (the one line the game writes to the platform log) and offers it to the
// resource lookup, which takes it only when it names a package archive.
void SetPaths(const char* packagePath);

// A GL surface of width x height pixels was created; renderer draws into the context current
// on this thread (null runs without drawing). The first surface fixes the screen scale, the
// stretched 960 by 640 view and starts the game; a later one means the GL context was made
// anew: the textures are uploaded again, the hub's GL-restore flag flips and the default GL
// state is applied, while size, scale and view stay as the first surface left them.
void Init(int width, int height, engine::gl::Backend* renderer);
// The activity pauses and resumes (the application's background and foreground hooks).
void OnPause();
void OnResume();
// One frame: the engine advances dt seconds and draws.
void Render(float dt);

// Offers the key to the game; true for the back key (4) and the menu key (82).
bool KeyDown(int key);
void OnMessage(int first, int second, const std::string& text);
// One finger is followed (see SingleTouch); positions are surface pixels, y downwards.
void TouchesBegin(int id, float x, float y);
void TouchesEnd(int id, float x, float y);
void TouchesMove(int count, const int* ids, const float* xs, const float* ys);
void TouchesCancel(int count, const int* ids, const float* xs, const float* ys);

// Answers to the commands the game sent.
void OnDownloadProgress(const std::string& url, int progress);
void OnDownloadComplete(const std::string& url, bool ok);
void OnPurchase(const char* product, int code);

}  // namespace Native
