#pragma once
// The checker's command run inside the test's own process, on the Windows platform, with what it
// writes to standard output and standard error kept apart.
#include <sstream>
#include <string>
#include <vector>

#include "checker/CheckerCommand.h"
#include "checker/main/CheckerMain.h"

namespace reelstart::checker::test {

inline int check(const std::vector<std::string>& args, std::string& out, std::string& err) {
    auto platform = makeCheckerPlatform();
    std::ostringstream o, e;
    const int status = runChecker(args, o, e, *platform);
    out = o.str();
    err = e.str();
    return status;
}

}  // namespace reelstart::checker::test
