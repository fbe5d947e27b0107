/*
 * Parses the text form of a level map and compiles it to the game's binary form. ParseMapSource
 * hands the text line by line to a Parser, which is either between layers, reading head lines, or
 * inside one, reading grid rows. Its Finish then checks what only the whole text can show: both
 * names, the required layers and one common size. CompileMap checks nothing itself, so it should
 * get only a map that has parsed.
 */
#include "tools/packtool/MapSource.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "content/MapData.h"
#include "content/ResourceName.h"
#include "foundation/Text.h"

namespace packtool {
namespace {

// Finish looks these up by name, so their order is free and further layers may stand beside them.
constexpr std::array<std::string_view, 4> kRequiredLayers = {"background", "road", "building",
                                                             "land"};
// The longest text the map's strings may hold.
constexpr std::size_t kMaxText = 65534;
// The head counts the layers in 16 bits.
constexpr std::size_t kMaxLayers = 0xFFFF;

// Any other mark counts as 1, so a grid may use # for a plain set tile. The digit 0 falls there
// too: it gives 1, and only a dot gives 0.
std::uint16_t CellValue(char c) {
    if (c == '.') {
        return 0;
    }
    if (c >= '1' && c <= '9') {
        return static_cast<std::uint16_t>(c - '0');
    }
    return 1;
}

// Accepts printable ASCII without the space. Bytes of 0x80 and up fail whether char is signed or
// not: they are either negative or above 0x7F.
bool Visible(char c) {
    return c > ' ' && c < 0x7F;
}

// Fills the caller's map and error by reference, so both must outlive it. m_layer tells the state:
// it points to the layer whose rows are being read and is null between layers.
class Parser {
public:
    Parser(MapSource& map, std::string& error) : m_map(map), m_error(error) {}

    bool Line(int number, std::string_view raw) {
        m_number = number;
        std::string line = Trim(raw);
        // A blank line closes the open layer; between layers it does nothing.
        if (line.empty()) {
            return EndLayer();
        }
        // Must come before the comment test: inside a layer a line that starts with # is a row of
        // tiles, so comments can stand only between layers.
        if (m_layer != nullptr) {
            return Row(line);
        }
        if (line[0] == '#') {
            return true;
        }
        std::size_t space = line.find_first_of(" \t");
        std::string word = line.substr(0, space);
        std::string value = space == std::string::npos ? "" : Trim(line.substr(space));
        if (word == "battle" || word == "picture") {
            return Name(word, value, word == "battle" ? m_map.battle : m_map.picture);
        }
        if (word == "layer") {
            return StartLayer(value);
        }
        return Fail("expected \"battle\", \"picture\" or \"layer\", found \"" + line + "\"");
    }

    // The last layer is closed first, while m_number still holds the last line for its message.
    // Setting it to 0 then makes Fail leave the line out, as the later problems belong to no
    // single line.
    bool Finish() {
        if (!EndLayer()) {
            return false;
        }
        m_number = 0;
        if (m_map.battle.empty() || m_map.picture.empty()) {
            return Fail(m_map.battle.empty() ? "no battle line" : "no picture line");
        }
        for (std::string_view name : kRequiredLayers) {
            if (std::none_of(m_map.layers.begin(), m_map.layers.end(),
                             [&](const MapSource::Layer& l) { return l.name == name; })) {
                return Fail("no layer " + std::string(name));
            }
        }
        // The loop above has found the required layers, so the list is not empty and front() is
        // valid.
        const MapSource::Layer& first = m_map.layers.front();
        for (const MapSource::Layer& layer : m_map.layers) {
            if (layer.width != first.width || layer.height != first.height) {
                return Fail("layer " + layer.name + " is " + Size(layer) + ", layer " + first.name +
                            " " + Size(first));
            }
        }
        return true;
    }

private:
    static std::string Size(const MapSource::Layer& layer) {
        return std::to_string(layer.width) + " x " + std::to_string(layer.height);
    }

    bool Name(const std::string& word, const std::string& value, std::string& field) {
        // An empty field means that no such line has been read yet.
        if (!field.empty()) {
            return Fail("a second " + word + " line");
        }
        // The game refuses a map whose names would leave the package.
        if (!IsResourceName(value) || value.size() > kMaxText ||
            value.find_first_of(" \t") != std::string::npos) {
            return Fail("\"" + value + "\" is no " + word + " name");
        }
        field = value;
        return true;
    }

    bool StartLayer(const std::string& name) {
        if (name.empty() || name.size() > kMaxText ||
            name.find_first_of(" \t") != std::string::npos) {
            return Fail("\"" + name + "\" is no layer name");
        }
        for (const MapSource::Layer& layer : m_map.layers) {
            if (layer.name == name) {
                return Fail("a second layer " + name);
            }
        }
        if (m_map.layers.size() == kMaxLayers) {
            return Fail("more than " + std::to_string(kMaxLayers) + " layers");
        }
        m_map.layers.push_back({name, 0, 0, {}});
        // The pointer lasts until the next push_back, which only happens here, and Line comes here
        // only when no layer is open.
        m_layer = &m_map.layers.back();
        return true;
    }

    bool Row(const std::string& row) {
        if (!std::all_of(row.begin(), row.end(), Visible)) {
            return Fail("a grid row holds a space or an invisible character");
        }
        // The first row sets the width, and each later one must match it.
        if (m_layer->height > 0 && row.size() != static_cast<std::size_t>(m_layer->width)) {
            return Fail("this row has " + std::to_string(row.size()) + " tiles, the rows above " +
                        std::to_string(m_layer->width));
        }
        // The height is tested before this row is added, so a layer may have exactly kMaxSide rows
        // and the next one fails.
        if (row.size() > CLayerData::kMaxSide || m_layer->height == CLayerData::kMaxSide) {
            return Fail("layer " + m_layer->name + " is larger than " +
                        std::to_string(CLayerData::kMaxSide) + " tiles a side");
        }
        m_layer->width = static_cast<int>(row.size());
        m_layer->height += 1;
        // Cells are appended row after row, so the tile at x, y of a layer is cells[y * width +
        // x].
        std::transform(row.begin(), row.end(), std::back_inserter(m_layer->cells), CellValue);
        return true;
    }

    // Also called with no layer open, where it succeeds; only a layer without any row is an error.
    bool EndLayer() {
        if (m_layer != nullptr && m_layer->height == 0) {
            return Fail("layer " + m_layer->name + " has no rows");
        }
        m_layer = nullptr;
        return true;
    }

    // Always returns false, so that callers can report and give up in one statement.
    bool Fail(const std::string& why) {
        m_error = m_number > 0 ? "line " + std::to_string(m_number) + ": " + why : why;
        return false;
    }

    MapSource& m_map;
    std::string& m_error;
    MapSource::Layer* m_layer = nullptr;
    int m_number = 0;
};

// Writes the low byte first: 0x1234 becomes 34 12. PutU32 builds on this, low half first.
void PutU16(std::vector<unsigned char>& out, std::uint16_t value) {
    out.push_back(static_cast<unsigned char>(value & 0xFF));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

void PutU32(std::vector<unsigned char>& out, std::uint32_t value) {
    PutU16(out, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(out, static_cast<std::uint16_t>(value >> 16));
}

// The length in bytes goes in front of the text, and no terminator follows it.
void PutString(std::vector<unsigned char>& out, const std::string& text) {
    PutU32(out, static_cast<std::uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

bool ParseMapSource(std::string_view text, MapSource& map, std::string& error) {
    // Starts from an empty map, so nothing from an earlier parse remains; after a failure it may
    // be half filled.
    map = MapSource{};
    Parser parser(map, error);
    int number = 0;
    while (!text.empty()) {
        std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // A last line without a newline is still parsed, and the text is then empty, which ends
        // the loop.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        if (!parser.Line(++number, line)) {
            return false;
        }
    }
    return parser.Finish();
}

// The fields carry no names or offsets, so their order and widths are the format and must match
// what the game's map reader expects.
std::vector<unsigned char> CompileMap(const MapSource& map) {
    std::vector<unsigned char> out;
    PutU32(out, MapHead::kMagic);
    PutU16(out, MapHead::kVersion);
    // The cast loses nothing for a parsed map, as StartLayer stops at 65535 layers.
    PutU16(out, static_cast<std::uint16_t>(map.layers.size()));
    PutString(out, map.battle);
    PutString(out, map.picture);
    for (const MapSource::Layer& layer : map.layers) {
        PutString(out, layer.name);
        PutU32(out, static_cast<std::uint32_t>(layer.width));
        PutU32(out, static_cast<std::uint32_t>(layer.height));
        for (std::uint16_t cell : layer.cells) {
            PutU16(out, cell);
        }
    }
    return out;
}

}  // namespace packtool
