/*
 * Turns script text into events sorted by frame and answers which of them belong to a given frame.
 * Load reads a whole file and hands its text to Parse, which splits it into lines and has
 * ParseLine fill an event from each line that is neither blank nor a comment. The first bad line
 * ends the parse with no script. The sort at the end of Parse is what lets At find a frame by
 * binary search.
 */
#include "host/Script.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace desktop {

namespace {

struct Word {
    const char* name;
    ScriptEvent::Kind kind;
    int key;  // for the key names
};

// back and menu are kKey events with their code already filled in; for key itself the 0 is
// replaced by the number read from the line.
constexpr Word kWords[] = {
    {"down", ScriptEvent::kDown, 0},
    {"move", ScriptEvent::kMove, 0},
    {"up", ScriptEvent::kUp, 0},
    {"tap", ScriptEvent::kTap, 0},
    {"key", ScriptEvent::kKey, 0},
    {"back", ScriptEvent::kKey, 4},
    {"menu", ScriptEvent::kKey, 82},
    {"hide", ScriptEvent::kHide, 0},
    {"show", ScriptEvent::kShow, 0},
    {"new-context", ScriptEvent::kNewContext, 0},
    {"screenshot", ScriptEvent::kScreenshot, 0},
    {"quit", ScriptEvent::kQuit, 0},
};

bool HasPoint(ScriptEvent::Kind kind) {
    return kind == ScriptEvent::kDown || kind == ScriptEvent::kMove || kind == ScriptEvent::kUp ||
           kind == ScriptEvent::kTap;
}

// One line's event; false when the line is not one.
bool ParseLine(const std::string& line, ScriptEvent& event) {
    std::istringstream in(line);
    std::string word;
    if (!(in >> event.frame >> word) || event.frame < 1) {
        return false;
    }
    const Word* found = std::find_if(std::begin(kWords), std::end(kWords),
                                     [&](const Word& w) { return word == w.name; });
    if (found == std::end(kWords)) {
        return false;
    }
    event.kind = found->kind;
    event.key = found->key;
    if (HasPoint(event.kind) && !(in >> event.x >> event.y)) {
        return false;
    }
    // Tested by word, not by kind: back and menu are kKey too, and asking them for a number would
    // refuse the line.
    if (word == "key" && !(in >> event.key)) {
        return false;
    }
    // The name is read up to the next white space, so a file name with a space in it leaves a rest
    // and the line is refused.
    if (event.kind == ScriptEvent::kScreenshot && !(in >> event.file)) {
        return false;
    }
    std::string rest;
    return !(in >> rest);
}

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, std::string& error) {
    Script script;
    std::istringstream in{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        const auto first = line.find_first_not_of(" \t\r");
        if (first == std::string::npos || line[first] == '#') {
            continue;
        }
        ScriptEvent event;
        if (!ParseLine(line, event)) {
            error = "script line " + std::to_string(number) + " is not an event: " + line;
            return std::nullopt;
        }
        script.m_events.push_back(std::move(event));
    }
    // Lines may come in any frame order; At needs them sorted, and a stable sort keeps the script
    // order within a frame.
    std::stable_sort(script.m_events.begin(), script.m_events.end(),
                     [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return script;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
    std::error_code ec;
    // On Linux a folder can be opened as a stream that then reads nothing, which would pass for an
    // empty script.
    if (std::filesystem::is_directory(path, ec)) {
        error = "the script " + path + " is a folder";
        return std::nullopt;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = "cannot read the script " + path;
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    return Parse(text.str(), error);
}

// With events at frames 1, 3, 3 and 7, At(3) spans the middle two and At(2) is empty. The span
// points into m_events, so it must not outlive the script.
std::span<const ScriptEvent> Script::At(long frame) const {
    ScriptEvent key;
    key.frame = frame;
    const auto [first, last] = std::equal_range(
        m_events.begin(), m_events.end(), key,
        [](const ScriptEvent& a, const ScriptEvent& b) { return a.frame < b.frame; });
    return {first, last};
}

}  // namespace desktop
