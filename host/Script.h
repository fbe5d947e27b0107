// An automation script for the desktop shell: touches, keys and shell events by frame.
//
// One event a line, "<frame> <event>", the frame (counted from 1) being the one the event comes
// before; events of one frame keep their order. Blank lines and lines starting with "#" are
// skipped. Positions are surface pixels, y downwards from the top, as the mouse gives them.
//
//   down X Y | move X Y | up X Y    the finger
//   tap X Y                         down and up
//   key CODE | back | menu          a key (back is 4, menu 82)
//   hide | show                     the window is hidden (the game pauses) or shown again
//   new-context                     the GL context is lost and made anew
//   screenshot FILE                 the frame, once drawn, as a PNG
//   quit                            the shell ends after this frame
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace desktop {

struct ScriptEvent {
    enum Kind { kDown, kMove, kUp, kTap, kKey, kHide, kShow, kNewContext, kScreenshot, kQuit };

    long frame = 0;
    Kind kind = kQuit;
    float x = 0;
    float y = 0;
    int key = 0;
    std::string file;
};

class Script {
public:
    // Nothing, with error naming the line, for a line that is not an event.
    static std::optional<Script> Parse(std::string_view text, std::string& error);
    // Reads and parses a file; nothing, with error set, for a folder or a file it cannot read.
    static std::optional<Script> Load(const std::string& path, std::string& error);

    // The events that come before the frame, in script order.
    std::span<const ScriptEvent> At(long frame) const;

private:
    std::vector<ScriptEvent> m_events;  // by frame, stable
};

}  // namespace desktop
