/*
 * Swaps in a sink that appends to this object's list and moves the previous one back at the end,
 * so nested recorders must end in reverse order.
 */
#include "support/MessageBoxRecorder.h"

#include <ostream>

namespace testsupport {

MessageBoxRecorder::MessageBoxRecorder() {
    m_previous =
        engine::setMessageBoxSink([this](const std::string& title, const std::string& text) {
            m_messages.push_back({title, text});
        });
}

MessageBoxRecorder::~MessageBoxRecorder() {
    engine::setMessageBoxSink(std::move(m_previous));
}

void PrintTo(const ShownMessage& message, std::ostream* os) {
    *os << "{title \"" << message.title << "\", text \"" << message.text << "\"}";
}

}  // namespace testsupport
