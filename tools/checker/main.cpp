// ReelstartCheck: explains a disc folder's Configuration.ini line by line, warns about likely
// mistakes, tells what Reelstart will do with the disc, and can draw a preview of its window.
#include <iostream>
#include <string>
#include <vector>

#include "CheckerMain.h"
#include "checker/CheckerCommand.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    auto platform = makeCheckerPlatform();
    return reelstart::checker::runChecker(args, std::cout, std::cerr, *platform);
}
