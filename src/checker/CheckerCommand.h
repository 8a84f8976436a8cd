#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "checker/common/CheckerPlatform.h"

namespace reelstart::checker {

// Exit statuses of ReelstartCheck.
constexpr int kExitClean = 0;
constexpr int kExitWarnings = 1;
constexpr int kExitUnreadable = 2;  // the configuration cannot be read
constexpr int kExitUsage = 3;       // a wrong command line, or the preview or image could not be written

struct CheckerOptions {
    std::string folder = ".";
    char drive = 'E';
    bool quiet = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> preview;
    int codePage = 1252;
    bool writeAutorun = false;
    std::optional<std::string> image;  // the disc image to write
};

// Reads "[--quiet] [--drive X:] [--codepage N] [--preview FILE.png] [--write-autorun] [--image FILE]
// [disc folder]",
// --help or --version; nothing and an error text when the command line is wrong.
std::optional<CheckerOptions> parseCheckerArguments(const std::vector<std::string>& args, std::string& error);

// The whole command: checks the folder, prints the table, the warnings and the outcome (only the
// warnings with --quiet), writes the preview if asked, and returns the exit status.
int runChecker(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, CheckerPlatform& platform);

extern const char* const kCheckerUsage;
// What --version prints: the checker's version, which is the program's.
extern const char* const kCheckerVersion;

}  // namespace reelstart::checker
