/*
 * Turns the command line into options and either answers at once or starts the game. A parse error
 * prints the usage to stderr and exits with 2, while help and version print to stdout and exit
 * with 0.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "game/app/App.h"
#include "game/app/CommandLine.h"
#include "game/content/Sandboxes.h"
#include "platform/services/Application.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program's name.
    std::vector<std::string> args(argv + 1, argv + argc);
    sawari::ParseResult parsed = sawari::ParseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "sawari: %s\n%s", parsed.error.c_str(), sawari::UsageText().c_str());
        return 2;
    }
    // Tested before version, so help wins when both are given.
    if (parsed.options.help) {
        std::fputs(sawari::UsageText().c_str(), stdout);
        std::fputs("Sandboxes for --demo:\n", stdout);
        for (const sawari::Sandbox& s : sawari::Sandboxes()) {
            std::printf("  %-18s  %s\n", s.name.c_str(), s.description.c_str());
        }
        return 0;
    }
    if (parsed.options.version) {
        std::printf("sawari %s\n", sawari::Application::version().c_str());
        return 0;
    }
    return sawari::RunApp(parsed.options);
}
