// Records what the game sends through the platform message box while it lives (outside a JVM),
// then puts the previous sink back.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/platform/MessageBox.h"

namespace testsupport {

struct ShownMessage {
    std::string title;
    std::string text;
    friend bool operator==(const ShownMessage&, const ShownMessage&) = default;
};

class MessageBoxRecorder {
public:
    MessageBoxRecorder();
    ~MessageBoxRecorder();
    MessageBoxRecorder(const MessageBoxRecorder&) = delete;
    MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

    // Every message so far, oldest first.
    const std::vector<ShownMessage>& messages() const { return m_messages; }
    void clear() { m_messages.clear(); }

private:
    std::vector<ShownMessage> m_messages;
    engine::MessageBoxSink m_previous;
};

void PrintTo(const ShownMessage& message, std::ostream* os);

}  // namespace testsupport
