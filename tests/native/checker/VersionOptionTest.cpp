#include <gtest/gtest.h>

#include <sstream>

#include "TempDisc.h"
#include "Version.h"
#include "checker/CheckerCommand.h"

namespace reelstart::checker::test {
namespace {

// --version names the checker with the version of the program it belongs to (the one the status
// strip shows), and checks nothing: neither the folder nor the other options are looked at.
TEST(Command, VersionNamesTheProgramsVersionAndChecksNothing) {
    const std::string expected = "ReelstartCheck " REELSTART_VERSION_TEXT " (Reelstart " REELSTART_VERSION_TEXT
                                 " by " REELSTART_COMPANY ")\n";
    const std::vector<std::vector<std::string>> commandLines = {
        {"--version"},
        {"--version", "no such folder"},
        {"--quiet", "--drive", "D:", "--version"},
    };
    for (const auto& args : commandLines) {
        SCOPED_TRACE(args.back());
        std::ostringstream out, err;
        EXPECT_EQ(runChecker(args, out, err, testPlatform()), kExitClean);
        EXPECT_EQ(out.str(), expected);
        EXPECT_EQ(err.str(), "");
    }
    std::ostringstream out, err;
    EXPECT_EQ(runChecker({"--versions"}, out, err, testPlatform()), kExitUsage);
}

}  // namespace
}  // namespace reelstart::checker::test
