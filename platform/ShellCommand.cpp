/*
 * Builds the text of a shell command and sends it as a message box; SendEvent escapes its fields
 * before joining them.
 */
#include "platform/ShellCommand.h"

#include "engine/platform/MessageBox.h"

namespace ShellCommand {

void Send(const char* title, const std::string& text) {
    engine::messageBox(text.c_str(), title);
}

std::string EventField(const std::string& text) {
    std::string field;
    field.reserve(text.size());
    for (const char c : text) {
        // The percent sign is escaped too, so that a literal "%2C" stays distinct from an escaped
        // comma: "a,b%" becomes "a%2Cb%25".
        if (c == '%') {
            field += "%25";
        } else if (c == ',') {
            field += "%2C";
        } else {
            field += c;
        }
    }
    return field;
}

void SendEvent(std::initializer_list<std::string> fields) {
    std::string text;
    for (const std::string& field : fields) {
        if (&field != fields.begin()) {
            text += ',';
        }
        text += EventField(field);
    }
    Send(kAnalyticsEvent, text);
}

}  // namespace ShellCommand
