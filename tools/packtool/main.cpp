// packtool VERB [OPTIONS] ARGS...: the content pack's command-line tool. On success it exits 0
// and stdout holds only the result; on failure stdout is empty, the exit status is non-zero
// and stderr has one line saying why. A call it cannot take (no verb, an unknown verb, a wrong
// option or argument count) exits 2 with that line followed by the usage. `packtool`,
// `packtool --help` and `packtool help [VERB]` print the usage.
#include <algorithm>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/packtool/Verb.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

// Where the verbs' summaries start, so that they line up.
constexpr std::size_t kSummaryColumn = 18;

std::string VerbUsage(const packtool::Verb& verb) {
    return "usage: packtool " + std::string(verb.name) + " " + std::string(verb.usage) + "\n  " +
           std::string(verb.summary) + "\n";
}

std::string Usage() {
    std::string text =
        "usage: packtool VERB [OPTIONS] ARGS...\n"
        "The content pack's tool. HEX is a key of 16 hex digits (default: the build's data "
        "key).\n\nVerbs:\n";
    for (const packtool::Verb& verb : packtool::Verbs()) {
        std::string name = "  " + std::string(verb.name);
        name.resize(std::max(kSummaryColumn, name.size() + 1), ' ');
        text += name + std::string(verb.summary) + "\n" + std::string(kSummaryColumn, ' ') +
                "packtool " + std::string(verb.name) + " " + std::string(verb.usage) + "\n";
    }
    return text + "\n`packtool help VERB` shows one verb.\n";
}

bool IsHelp(std::string_view arg) {
    return arg == "--help" || arg == "-h" || arg == "help";
}

int Print(std::FILE* stream, const std::string& text, int status) {
    std::fputs(text.c_str(), stream);
    return status;
}

// A call that cannot be taken: why, then the usage, on stderr.
int Refuse(const std::string& why, const std::string& usage) {
    return Print(stderr, why + "\n" + usage, kUsage);
}

// Reads the verb's options and plain arguments; false, with why set, when they do not fit it.
bool Parse(const packtool::Verb& verb, int argc, char** argv, packtool::Args& args,
           std::string& why) {
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.size() > 2 && arg.substr(0, 2) == "--") {
            bool known = false;
            for (std::string_view option : verb.options) {
                known = known || option == arg;
            }
            if (!known || i + 1 >= argc) {
                why = known ? std::string(arg) + " needs a value"
                            : "unknown option " + std::string(arg);
                return false;
            }
            args.options.insert_or_assign(std::string(arg), argv[++i]);
        } else {
            args.positional.emplace_back(arg);
        }
    }
    if (args.positional.size() != verb.positional) {
        why = "packtool " + std::string(verb.name) + " takes " + std::to_string(verb.positional) +
              " arguments, not " + std::to_string(args.positional.size());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        return Refuse("packtool needs a verb", Usage());
    }
    const std::string_view first = argv[1];
    if (IsHelp(first)) {
        if (argc == 2) {
            return Print(stdout, Usage(), 0);
        }
        if (argc > 3) {
            return Refuse("packtool help takes one verb", Usage());
        }
        const packtool::Verb* verb = packtool::FindVerb(argv[2]);
        if (verb == nullptr) {
            return Refuse("no verb " + std::string(argv[2]) + " to help with", Usage());
        }
        return Print(stdout, VerbUsage(*verb), 0);
    }
    const packtool::Verb* verb = packtool::FindVerb(first);
    if (verb == nullptr) {
        return Refuse("unknown verb " + std::string(first), Usage());
    }
    for (int i = 2; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--help") {
            return Print(stdout, VerbUsage(*verb), 0);
        }
    }
    packtool::Args args;
    std::string why;
    if (!Parse(*verb, argc, argv, args, why)) {
        return Refuse(why, VerbUsage(*verb));
    }
    packtool::Result result;
    if (!verb->run(args, result)) {
        std::fprintf(stderr, "%s\n", result.error.empty() ? "failed" : result.error.c_str());
        return kFailed;
    }
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : kFailed;
}
