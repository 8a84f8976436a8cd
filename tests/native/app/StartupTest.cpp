#include <gtest/gtest.h>

#include "app/Startup.h"
#include "platform/AppError.h"
#include "platform/standin/StandInServices.h"
#include "window/MainForm.h"

namespace reelstart::testing {

using namespace standin;

namespace {

// Records the start-up steps the host sees, in the shared log.
class FakeHost : public ProgramHost {
public:
    FakeHost(StandInSystem& sys) : sys_(sys) {}
    void attach(WindowEvents&) override { sys_.log.push_back("attach"); }
    void detach() override { sys_.log.push_back("detach"); }
    void guarded(const std::function<void()>& f) override {
        try {
            f();
        } catch (const std::exception& e) {
            sys_.dialogs.showError(errorBoxText(e.what()));
        }
    }
    void run() override { sys_.log.push_back(sys_.app.terminated() ? "run (ends at once)" : "run"); }

private:
    StandInSystem& sys_;
};

TEST(Startup, GuardThenCreateHandlerThenLoop) {
    StandInSystem sys;
    sys.configuration("[Options]\nshowclose1\n");
    FakeHost host(sys);
    runProgram(sys.services, host);
    EXPECT_EQ(sys.log, (EventLog{"mutex: Reelstart.exe", "attach", "hide", "show", "run", "detach", "close mutex"}));
}

TEST(Startup, SecondCopyStillLoadsCompletelyThenEnds) {
    StandInSystem sys;
    sys.mutexes.held.insert("Reelstart.exe");  // a first copy is running
    sys.configuration("[Movies]\nFilm=E:\\film.avi\n");
    sys.file("E:\\film.avi");
    FakeHost host(sys);
    runProgram(sys.services, host);
    // The start-up play happens during loading; the loop then ends at once. The guard owns no
    // mutex, so it closes none.
    EXPECT_EQ(sys.log, (EventLog{"mutex: Reelstart.exe", "terminate", "attach", "hide", "minimize",
                                 "shell: E:\\film.avi [] [] 5", "show", "run (ends at once)", "detach"}));
}

TEST(Startup, ErrorInCreateHandlerIsShownAndTheRestIsSkipped) {
    StandInSystem sys;  // no Configuration.ini at all
    FakeHost host(sys);
    runProgram(sys.services, host);
    EXPECT_EQ(sys.log, (EventLog{"mutex: Reelstart.exe", "attach", "hide",
                                 "error: Cannot open file Configuration.ini.", "run", "detach", "close mutex"}));
}

}  // namespace
}  // namespace reelstart::testing
