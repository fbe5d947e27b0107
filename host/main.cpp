// ironbulwark-desktop: the game in a window on a PC.
#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "host/DesktopShell.h"
#include "host/Options.h"

#ifndef IB_DEFAULT_PACKAGE
#define IB_DEFAULT_PACKAGE "sample.apk"
#endif

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string program = argc > 0 ? argv[0] : "ironbulwark-desktop";
    // Looked for before parsing, so --help wins even beside arguments that ParseOptions would
    // refuse.
    if (std::find(args.begin(), args.end(), "--help") != args.end()) {
        std::cout << desktop::Usage(program);
        return 0;
    }
    std::string error;
    const auto options = desktop::ParseOptions(args, IB_DEFAULT_PACKAGE, error);
    // Bad arguments end with status 2 before a shell is made; otherwise the exit status is
    // whatever Run returns.
    if (!options) {
        std::cerr << program << ": " << error << '\n' << desktop::Usage(program);
        return 2;
    }
    return desktop::DesktopShell(*options).Run();
}
