#include <gtest/gtest.h>

#include "app/Startup.h"
#include "support/FakeServices.h"
#include "window/MainForm.h"

namespace reelstart::testing {
namespace {

// Records the start-up steps the host sees, in the shared log.
class FakeHost : public ProgramHost {
public:
    FakeHost(FakeSystem& sys) : sys_(sys) {}
    void attach(TMainForm&) override { sys_.log.push_back("attach"); }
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
    FakeSystem& sys_;
};

TEST(Startup, GuardThenCreateHandlerThenLoop) {
    FakeSystem sys;
    sys.configuration("[Options]\nshowclose1\n");
    FakeHost host(sys);
    runProgram(sys.services, host);
    EXPECT_EQ(sys.log, (EventLog{"mutex: Reelstart.exe", "attach", "hide", "show", "run", "detach", "close mutex"}));
}

TEST(Startup, SecondCopyStillLoadsCompletelyThenEnds) {
    FakeSystem sys;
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

TEST(Startup, MutexNameIsTheProgramFileNameWithItsCase) {
    struct Case {
        std::string path, name;
    };
    for (const Case& c : {Case{"E:\\Disc\\ReelStart.EXE", "ReelStart.EXE"}, Case{"D:Setup.exe", "Setup.exe"},
                          Case{"\\\\server\\share\\x\\Run.exe", "Run.exe"}}) {
        SCOPED_TRACE(c.path);
        FakeSystem sys;
        sys.app.path = c.path;
        TMainForm form(sys.services);
        EXPECT_EQ(sys.log.front(), "mutex: " + c.name);
        EXPECT_TRUE(form.JustOne1->owns());
        EXPECT_FALSE(sys.app.terminated());
    }
}

TEST(Startup, GuardEndsTheProgramWhenNoMutexCanBeMade) {
    FakeSystem sys;
    sys.mutexes.failCreate = true;
    TMainForm form(sys.services);
    EXPECT_TRUE(sys.app.terminated());
    EXPECT_FALSE(form.JustOne1->owns());
}

TEST(Startup, AfterTheFirstCopyEndsANewOneStartsNormally) {
    FakeSystem sys;
    {
        TMainForm first(sys.services);
        TMainForm second(sys.services);
        EXPECT_TRUE(sys.app.terminated());
    }
    sys.app.terminateRequested = false;
    TMainForm third(sys.services);
    EXPECT_FALSE(sys.app.terminated());
    EXPECT_TRUE(third.JustOne1->owns());
}

TEST(Startup, ErrorInCreateHandlerIsShownAndTheRestIsSkipped) {
    FakeSystem sys;  // no Configuration.ini at all
    FakeHost host(sys);
    runProgram(sys.services, host);
    EXPECT_EQ(sys.log, (EventLog{"mutex: Reelstart.exe", "attach", "hide",
                                 "error: Cannot open file Configuration.ini.", "run", "detach", "close mutex"}));
}

}  // namespace
}  // namespace reelstart::testing
