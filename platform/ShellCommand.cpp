#include "platform/ShellCommand.h"

#include "engine/platform/MessageBox.h"

namespace ShellCommand {

void Send(const char* title, const std::string& text) {
    engine::messageBox(text.c_str(), title);
}

}  // namespace ShellCommand
