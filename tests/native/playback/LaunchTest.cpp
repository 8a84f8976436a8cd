#include <gtest/gtest.h>

#include "platform/AppError.h"
#include "playback/Launch.h"
#include "platform/standin/StandInServices.h"

namespace reelstart::testing {

using namespace standin;

namespace {

class Launch : public ::testing::Test {
protected:
    StandInSystem sys;
    MovieLauncher launcher{sys.app, sys.shell, sys.files, sys.dialogs};
};

TEST_F(Launch, LaunchThroughShellOrPlayer) {
    struct Case {
        const char* note;
        bool useMicroDvd, playerExists, autoTerminate;
        EventLog expected;
    };
    const Case cases[] = {
        {"shell", false, true, false, {"minimize", "shell: E:\\my movies\\a.avi [] [] 5"}},
        {"player configured but missing", true, false, false, {"minimize", "shell: E:\\my movies\\a.avi [] [] 5"}},
        {"player, both paths quoted", true, true, false,
         {"minimize",
          "start: C:\\Program Files\\P\\MDVDP.exe | \"C:\\Program Files\\P\\MDVDP.exe\" \"E:\\my movies\\a.avi\" | 5"}},
        {"autoterminate", false, false, true, {"minimize", "shell: E:\\my movies\\a.avi [] [] 5", "terminate"}},
    };
    const std::string player = "C:\\Program Files\\P\\MDVDP.exe";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        sys.log.clear();
        sys.files.existing.clear();
        if (c.playerExists) sys.files.existing.insert(player);
        launcher.play("E:\\my movies\\a.avi", PlaySettings{c.useMicroDvd, c.autoTerminate, player});
        EXPECT_EQ(sys.log, c.expected);
    }
}

TEST_F(Launch, LongPathsReachTheShellWhole) {
    const std::string longPath = "E:\\" + std::string(150, 'x') + "\\film.avi";
    launcher.play(longPath, PlaySettings{false, false, ""});
    EXPECT_EQ(sys.log.back(), "shell: " + longPath + " [] [] 5");
}

TEST_F(Launch, AMissingMovieIsReportedAndNotLaunched) {
    const std::string noPlayer;
    launcher.playIfPresent("E:\\gone.avi", PlaySettings{false, true, noPlayer});
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\gone.avi\" does not exist!"}));
    sys.log.clear();
    sys.file("E:\\here.avi");
    launcher.playIfPresent("E:\\here.avi", PlaySettings{false, true, noPlayer});
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\here.avi [] [] 5", "terminate"}));
}

// The shell may fail in ways of its own; the program has already minimized itself by then.
TEST_F(Launch, ShellFailuresAreSwallowed) {
    class ThrowingShell : public Shell {
    public:
        std::intptr_t execute(const std::string&, const std::string&, const std::string&, int) override {
            throw AppError("no association");
        }
        bool startProgram(const std::string&, const std::string&, int) override { return false; }
    } shell;
    EXPECT_EQ(executeFile(shell, "E:\\a.avi", "", "", kShowCommand), 0);
    EXPECT_EQ(executeFile(sys.shell, "E:\\a.avi", "", "", kShowCommand), 42) << "the shell's own result";
}

}  // namespace
}  // namespace reelstart::testing
