// The driver never leaves a program behind and says plainly what it waited for in vain.
#include <functional>

#include "TestWindowRun.h"

using namespace testwindow;

// Starts from the known state: nothing left on the display by an earlier case.
using ProgramLifetime = e2e::KnownStateCase;

TEST_F(ProgramLifetime, EndsTheProcessWhenTheObjectGoesAway) {
  e2e::DiscFolder disc;
  // Declared outside the block because the id is needed after the Program object is gone.
  DWORD pid = 0;
  {
    auto app =
        e2e::Program::startOnDisc(disc, e2e::requiredPathFromEnvironment("REELSTART_TESTWINDOW"));
    // Waiting for the window proves the program was up and running, so its end can be put down to
    // the object's destruction at the closing brace.
    app.waitForWindow(kClassName);
    pid = app.pid();
  }
  // No handle means the id no longer names a process, which passes too. An ended process can still
  // be opened while something holds a handle to it, so then a wait of 0 ms tells ended from
  // running without giving it extra time.
  HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, pid);
  if (process) {
    EXPECT_EQ(WaitForSingleObject(process, 0), WAIT_OBJECT_0) << "process " << pid << " still runs";
    CloseHandle(process);
  }
}

TEST_F(ShownTestWindow, WaitsGiveUpNamingWhatTheyWaitedFor) {
  struct Row {
    const char* what;
    std::function<void()> wait;
    const char* message;
  };
  const Row rows[] = {
      {"window of an unknown class", [&] { app->waitForWindow("NoSuchClass", 300); },
       "timed out after 300 ms waiting for a visible NoSuchClass window of TestWindow.exe"},
      {"dialog that never comes", [&] { app->waitForDialog(300); },
       "timed out after 300 ms waiting for a dialog box of TestWindow.exe"},
      {"exit that never comes", [&] { app->waitForExit(300); },
       "timed out after 300 ms waiting for TestWindow.exe"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    try {
      row.wait();
      // Records the failure without leaving the loop, so the remaining rows still run.
      ADD_FAILURE() << "did not give up";
    } catch (const e2e::E2eError& error) {
      EXPECT_NE(std::string(error.what()).find(row.message), std::string::npos) << error.what();
    }
  }
}

TEST_F(ProgramLifetime, SaysWhenTheProgramEndedInsteadOfShowingAWindow) {
  e2e::DiscFolder disc;
  e2e::RecorderLog log;  // the recorder ends at once, with exit code 0
  auto app = e2e::Program::start(e2e::recorderExe(), "", disc.path());
  try {
    // The wait has to notice the exit itself: a plain timeout also throws E2eError, but its text
    // would lack the exit code looked for below.
    app.waitForWindow(kClassName);
    ADD_FAILURE() << "found a window";
  } catch (const e2e::E2eError& error) {
    EXPECT_NE(std::string(error.what()).find("ended with exit code 0 before showing"),
              std::string::npos)
        << error.what();
  }
}
