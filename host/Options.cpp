/*
 * Turns the command line into an Options value, or into an error text at the first argument that
 * does not fit. ParseOptions looks each flag up in two tables, one for switches and one for flags
 * with a value, whose setters parse and store in one step. A new flag needs an entry in one of the
 * tables and a line in Usage. The number parsers accept a text just when all of it is a number, so
 * trailing characters make a value bad instead of being ignored.
 */
#include "host/Options.h"

#include <charconv>
#include <cmath>
#include <utility>

namespace desktop {

namespace {

template <class T>
std::optional<T> ParseNumber(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    // from_chars skips no blanks and takes no plus sign. It stops at the first character that does
    // not fit, so for 12px last is not end and the text is refused; a value too large for T sets
    // ec.
    const auto [last, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || last != end || text.empty()) {
        return std::nullopt;
    }
    return value;
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    const auto w = ParseNumber<int>(text.substr(0, x));
    // A second x stays in this part: 960x640x2 leaves 640x2, which is not a whole number text.
    // Width and height are written after all tests, so a refused size changes neither.
    const auto h = ParseNumber<int>(text.substr(x + 1));
    // Above 16384 no GL implementation gives a surface.
    if (!w || !h || *w < 1 || *h < 1 || *w > 16384 || *h > 16384) {
        return false;
    }
    width = *w;
    height = *h;
    return true;
}

}  // namespace

std::optional<float> ParseSeconds(const std::string& text) {
    const auto slash = text.find('/');
    if (slash != std::string::npos) {
        const auto a = ParseNumber<float>(text.substr(0, slash));
        const auto b = ParseNumber<float>(text.substr(slash + 1));
        // Written as a negation so that NaN, which from_chars can read, is refused along with zero
        // and negative divisors.
        if (!a || !b || !(*b > 0)) {
            return std::nullopt;
        }
        const float value = *a / *b;
        // The quotient is tested again, since a tiny or huge operand can bring it to 0 or
        // infinity; 1/64 gives 0.015625.
        return value > 0 && std::isfinite(value) ? std::optional<float>(value) : std::nullopt;
    }
    const auto value = ParseNumber<float>(text);
    return value && *value > 0 && std::isfinite(*value) ? value : std::nullopt;
}

namespace {

// The longest fixed step, in seconds: a frame is never meant to be longer.
constexpr float kLongestStep = 1;

// Flags without a value.
constexpr std::pair<const char*, bool Options::*> kSwitches[] = {
    {"--log-reports", &Options::logReports},
    {"--silent", &Options::silent},
};

// Flags with a value: each stores its value in the options; false for a bad one.
using Setter = bool (*)(Options&, const std::string&);
// The path setters assign first and then test what they stored, so an empty value counts as bad.
constexpr std::pair<const char*, Setter> kValued[] = {
    {"--package", [](Options& o, const std::string& v) { return !(o.packagePath = v).empty(); }},
    {"--data", [](Options& o, const std::string& v) { return !(o.dataDir = v).empty(); }},
    {"--script", [](Options& o, const std::string& v) { return !(o.scriptPath = v).empty(); }},
    {"--screenshot",
     [](Options& o, const std::string& v) { return !(o.screenshotPath = v).empty(); }},
    {"--size", [](Options& o, const std::string& v) { return ParseSize(v, o.width, o.height); }},
    {"--fixed-step",
     [](Options& o, const std::string& v) {
         // Stored even when the limit below refuses it; ParseOptions then returns nothing, so the
         // half-filled options are dropped.
         o.fixedStep = ParseSeconds(v);
         return o.fixedStep && *o.fixedStep <= kLongestStep;
     }},
    {"--frames",
     [](Options& o, const std::string& v) {
         o.frames = ParseNumber<long>(v);
         return o.frames && *o.frames >= 1;
     }},
    {"--purchases",
     [](Options& o, const std::string& v) {
         o.approvePurchases = v == "approve";
         return v == "approve" || v == "decline";
     }},
};

}  // namespace

std::optional<Options> ParseOptions(const std::vector<std::string>& args,
                                    const std::string& defaultPackage, std::string& error) {
    Options options;
    // Stands unless --package replaces it. A flag given twice keeps its last value, since each
    // setter overwrites.
    options.packagePath = defaultPackage;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        bool known = false;
        for (const auto& [name, field] : kSwitches) {
            if (flag == name) {
                options.*field = true;
                known = true;
            }
        }
        for (const auto& [name, set] : kValued) {
            // Once a flag has matched, the remaining entries are passed over, which also keeps a
            // switch from being looked up here.
            if (known || flag != name) {
                continue;
            }
            if (i + 1 >= args.size()) {
                error = flag + " needs a value";
                return std::nullopt;
            }
            // Moves i past the value so the outer loop does not read it as a flag. The value is
            // taken as it is: --data --silent names a folder called --silent.
            const std::string& value = args[++i];
            if (!set(options, value)) {
                error = "bad value for " + flag + ": " + value;
                return std::nullopt;
            }
            known = true;
        }
        if (!known) {
            error = "unknown option " + flag;
            return std::nullopt;
        }
    }
    return options;
}

std::string Usage(const std::string& program) {
    // The defaults are written out as text here, so a changed default has to be changed in this
    // text as well.
    return "usage: " + program +
           " [options]\n"
           "Runs Iron Bulwark 2 in a window. The mouse is one finger; Escape is the back key,\n"
           "F10 the menu key.\n"
           "  --package PATH       the package archive (default: the build's sample.apk)\n"
           "  --data DIR           the game's folder (default: $XDG_DATA_HOME/ironbulwark2)\n"
           "  --size WxH           the surface in pixels (default 960x640)\n"
           "  --purchases approve|decline\n"
           "                       how the purchase sandbox answers (default decline)\n"
           "  --log-reports        write every command the game sends to the log, one line\n"
           "                       each (the format is in host/Commands.h)\n"
           "  --silent             no sound\n"
           "Automation:\n"
           "  --fixed-step S       every frame advances S seconds, at most 1 (\"1/64\" or\n"
           "                       \"0.015625\")\n"
           "  --frames N           quit after N frames\n"
           "  --script FILE        touches and keys by frame (see host/Script.h)\n"
           "  --screenshot FILE    write the last frame as a PNG\n";
}

}  // namespace desktop
