// packtool VERB [OPTIONS] ARGS...: the content pack's command-line tool. On success it exits 0
// and stdout holds only the result; on failure stdout is empty, the exit status is non-zero
// and stderr has one line saying why.
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/packtool/Verb.h"

namespace {

constexpr int kFailed = 1;
constexpr int kUsage = 2;

void PrintUsage() {
    std::string text = "usage:";
    for (const packtool::Verb& verb : packtool::Verbs()) {
        text += " packtool " + std::string(verb.name) + " " + std::string(verb.usage) + ";";
    }
    text.back() = '\n';
    std::fputs(text.c_str(), stderr);
}

bool Parse(const packtool::Verb& verb, int argc, char** argv, packtool::Args& args,
           std::string& error) {
    for (int i = 2; i < argc; ++i) {
        std::string_view arg = argv[i];
        if (arg.size() > 2 && arg.substr(0, 2) == "--") {
            bool known = false;
            for (std::string_view option : verb.options) {
                known = known || option == arg;
            }
            if (!known || i + 1 >= argc) {
                error = known ? std::string(arg) + " needs a value"
                              : "unknown option " + std::string(arg);
                return false;
            }
            args.options.insert_or_assign(std::string(arg), argv[++i]);
        } else {
            args.positional.emplace_back(arg);
        }
    }
    if (args.positional.size() != verb.positional) {
        error = "usage: packtool " + std::string(verb.name) + " " + std::string(verb.usage);
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        PrintUsage();
        return kUsage;
    }
    const packtool::Verb* verb = packtool::FindVerb(argv[1]);
    if (verb == nullptr) {
        std::fprintf(stderr, "unknown verb %s\n", argv[1]);
        return kUsage;
    }
    packtool::Args args;
    std::string error;
    if (!Parse(*verb, argc, argv, args, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return kUsage;
    }
    packtool::Result result;
    if (!verb->run(args, result)) {
        std::fprintf(stderr, "%s\n", result.error.empty() ? "failed" : result.error.c_str());
        return kFailed;
    }
    std::fwrite(result.out.data(), 1, result.out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : kFailed;
}
