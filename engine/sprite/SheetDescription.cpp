/*
 * Turns the XML of a sprite sheet into a list of frames. parse() walks down plist, dict and
 * frames, then pairs each key with the element after it; readFrame() fills a frame from that
 * element through valueOf() and readNumbers(). Trouble in the outer structure fails the whole
 * parse, while trouble in one entry's rectangle drops that entry alone.
 */
#include "engine/sprite/SheetDescription.h"

#include <tinyxml2.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <set>

namespace engine {
namespace {

using tinyxml2::XMLElement;

bool isNamed(const XMLElement* e, const char* name) {
    return e != nullptr && std::strcmp(e->Name(), name) == 0;
}

// The value element that follows <key>name</key> in a property-list dictionary, or null.
const XMLElement* valueOf(const XMLElement* dict, const char* name) {
    // dict must not be null; callers check it with isNamed() first. The first matching key wins.
    for (const XMLElement* key = dict->FirstChildElement("key"); key != nullptr;
         key = key->NextSiblingElement("key")) {
        const char* text = key->GetText();
        if (text != nullptr && std::strcmp(text, name) == 0) {
            return key->NextSiblingElement();
        }
    }
    return nullptr;
}

// Reads exactly `count` finite numbers out of a string such as "{{1,2},{3,4}}"; braces,
// commas and spaces separate them, anything else is refused.
bool readNumbers(const XMLElement* value, float* out, int count) {
    if (!isNamed(value, "string") || value->GetText() == nullptr) {
        return false;
    }
    const char* p = value->GetText();
    const char* end = p + std::strlen(p);
    int found = 0;
    while (p < end) {
        if (*p == '{' || *p == '}' || *p == ',' || *p == ' ') {
            ++p;
            continue;
        }
        double number = 0;
        auto [next, error] = std::from_chars(p, end, number);
        // A number beyond count is refused before it is stored, so out is not overrun: with count
        // 2, "{1,2,3}" fails at the 3.
        if (error != std::errc() || found == count) {
            return false;
        }
        float f = static_cast<float>(number);
        // from_chars also takes words such as inf and nan.
        if (!std::isfinite(f)) {
            return false;
        }
        out[found++] = f;
        p = next;
    }
    return found == count;
}

bool readFrame(const XMLElement* entry, SheetFrame& frame) {
    float r[4];
    if (!isNamed(entry, "dict") || !readNumbers(valueOf(entry, "frame"), r, 4) || r[2] < 0 ||
        r[3] < 0) {
        return false;
    }
    frame.rect = Rect(r[0], r[1], r[2], r[3]);
    frame.rotated = isNamed(valueOf(entry, "rotated"), "true");
    float v[2];
    // v may be half filled when a read fails, so it is used only after a success.
    frame.offset = readNumbers(valueOf(entry, "offset"), v, 2) ? Point(v[0], v[1]) : Point();
    // A negative size counts as unreadable: "{-1,5}" gives the rectangle's size.
    frame.sourceSize = readNumbers(valueOf(entry, "sourceSize"), v, 2) && v[0] >= 0 && v[1] >= 0
                           ? Size(v[0], v[1])
                           : frame.rect.size;
    return true;
}

}  // namespace

bool SheetDescription::parse(const char* data, std::size_t size) {
    m_frames.clear();
    tinyxml2::XMLDocument doc;
    if (data == nullptr || doc.Parse(data, size) != tinyxml2::XML_SUCCESS) {
        return false;
    }
    const XMLElement* plist = doc.RootElement();
    const XMLElement* root = isNamed(plist, "plist") ? plist->FirstChildElement() : nullptr;
    if (!isNamed(root, "dict")) {
        return false;
    }
    const XMLElement* frames = valueOf(root, "frames");
    if (!isNamed(frames, "dict")) {
        return false;
    }
    std::set<std::string> seen;
    for (const XMLElement* key = frames->FirstChildElement(); key != nullptr;
         key = key->NextSiblingElement()) {
        if (!isNamed(key, "key") || key->GetText() == nullptr) {
            // Values are siblings of their keys, so the walk steps over them here.
            continue;
        }
        SheetFrame frame;
        frame.name = key->GetText();
        // The name is recorded only after a good read, so a broken entry does not block a later
        // one of the same name.
        if (readFrame(key->NextSiblingElement(), frame) && seen.insert(frame.name).second) {
            m_frames.push_back(std::move(frame));
        }
    }
    return true;
}

}  // namespace engine
