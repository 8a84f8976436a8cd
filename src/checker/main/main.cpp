// ReelstartCheck: explains a disc folder's Configuration.ini line by line, warns about likely
// mistakes, tells what Reelstart will do with the disc, and can draw a preview of its window.
#include <exception>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CheckerMain.h"
#include "checker/CheckerCommand.h"
#include "checker/ConsoleLines.h"
#include "checker/ImageCommand.h"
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

// A dropped folder with nothing to warn about can become a disc image beside it, to mount with a
// double-click and try as a viewer's PC will before burning; an earlier one is replaced only when
// the author says so.
int offerDiscImage(const std::vector<std::string>& args) {
    using namespace reelstart::checker;
    std::string error;
    const auto options = parseCheckerArguments(args, error);
    if (!options || options->image || options->help || options->version) return kExitClean;
    const std::string image = imageBesideFolder(options->folder);
    if (image.empty()) return kExitClean;
    const std::filesystem::path imagePath = std::filesystem::u8path(image);
    std::cout << "\nNo warnings: the disc can be written as " << imagePath.filename().u8string()
              << " beside the folder, to mount with a double-click and try before burning.\n";
    if (!askYesNo(std::cout, "write a disc image? y/n")) return kExitClean;
    std::error_code ec;
    if (std::filesystem::exists(imagePath, ec) &&
        !askYesNo(std::cout, imagePath.filename().u8string() + " is there already: replace it? y/n")) {
        return kExitClean;
    }
    try {
        DiscFiles disc(std::filesystem::u8path(options->folder), options->drive, options->codePage);
        return writeDiscImage(disc, image, std::cout, std::cerr, false);
    } catch (const std::exception& problem) {
        std::cerr << "ReelstartCheck: the disc image was not written: " << problem.what() << "\n";
        return kExitUsage;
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
        if (status == reelstart::checker::kExitClean) status = offerDiscImage(args);
    }
    std::cout.flush();
    std::cerr.flush();
    waitForKeyBeforeClosing(std::cout);
    return status;
}
