// The platform message box: the one way the game tells the Java shell anything. In a JVM it
// calls the shell's static showMessageBox(String title, String text); otherwise it hands
// (title, text) to the sink that the desktop shell or a test installs.
#pragma once

#include <functional>
#include <string>

namespace engine {

using MessageBoxSink = std::function<void(const std::string& title, const std::string& text)>;

// Text first, then title. A null text sends nothing; a null title is sent as "".
void messageBox(const char* text, const char* title);

// Installs the sink used outside a JVM (an empty one drops messages); returns the previous one.
MessageBoxSink setMessageBoxSink(MessageBoxSink sink);

}  // namespace engine
