// ReelstartCheck: explains a disc folder's Configuration.ini line by line, warns about likely
// mistakes, tells what Reelstart will do with the disc, and can draw a preview of its window.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CheckerMain.h"
#include "checker/CheckerCommand.h"
#include "checker/ConsoleLines.h"
#include "checker/OwnConsole.h"

namespace {

int check(const std::vector<std::string>& args) {
    std::unique_ptr<reelstart::checker::CheckerPlatform> platform;
    try {
        platform = makeCheckerPlatform();
    } catch (const std::exception& error) {  // e.g. the preview's font is gone since the build
        std::cerr << "ReelstartCheck: " << error.what() << "\n";
        return reelstart::checker::kExitUsage;
    }
    return reelstart::checker::runChecker(args, std::cout, std::cerr, *platform);
}

// Lines that fit the console window, broken between words; a pipe or a file gets them as they are.
void fitLinesToConsole() {
    for (std::ostream* stream : {&std::cout, &std::cerr}) {
        const auto columns = consoleColumns(stream == &std::cerr);
        if (!columns) continue;
        stream->flush();
        // Each line is written whole once it ends; a flush after every part of one (the error
        // stream's habit) would write it unwrapped.
        stream->unsetf(std::ios::unitbuf);
        // Never freed: the streams are flushed once more after every static object is gone.
        stream->rdbuf(new reelstart::checker::WrappedLines(stream->rdbuf(), *columns));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args = commandLineArguments(argc, argv);
    writeTextToConsoleAsShown();
    fitLinesToConsole();
    if (!startedInOwnConsole()) return check(args);
    // A window of its own, from Explorer: it stays until the author has read it, and the preview
    // is drawn beside the folder.
    int status;
    if (args.empty()) {
        std::cout << reelstart::checker::kDropFolderHint << reelstart::checker::kCheckerUsage;
        status = reelstart::checker::kExitUsage;
    } else {
        const auto start = reelstart::checker::startInOwnConsole(args, desktopFolder());
        status = check(start.args);
        const bool drawn = status == reelstart::checker::kExitClean || status == reelstart::checker::kExitWarnings;
        if (drawn && !start.previewNote.empty()) std::cout << "\n(" << start.previewNote << ")\n";
    }
    std::cout.flush();
    std::cerr.flush();
    waitForKeyBeforeClosing(std::cout);
    return status;
}
