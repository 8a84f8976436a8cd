// ReelstartCheck: explains a disc folder's Configuration.ini line by line, warns about likely
// mistakes, tells what Reelstart will do with the disc, and can draw a preview of its window.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "CheckerMain.h"
#include "checker/CheckerCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args = commandLineArguments(argc, argv);
    std::unique_ptr<reelstart::checker::CheckerPlatform> platform;
    try {
        platform = makeCheckerPlatform();
    } catch (const std::exception& error) {  // e.g. the preview's font is gone since the build
        std::cerr << "ReelstartCheck: " << error.what() << "\n";
        return reelstart::checker::kExitUsage;
    }
    return reelstart::checker::runChecker(args, std::cout, std::cerr, *platform);
}
