#pragma once
// The end-to-end test driver: starts a program under Wine on a disc of its own and watches and
// drives it like a user, from outside its process. One include for test files.
//
//   e2e::DiscFolder disc;                              // fresh folder on the test drive
//   disc.write("Configuration.ini", "[Movies]\r\n...");
//   e2e::Program app = e2e::Program::start(e2e::reelstartExe(), "", disc.path());
//   e2e::TopWindow window = app.waitForWindow("TMainForm");
//   e2e::click(window.spot(20, 100));
//   e2e::Dialog box = app.waitForDialog();
//   EXPECT_EQ(box.text(), "...");  box.press(IDOK);
//
// Declare the DiscFolder before the Program: objects go away in reverse order, so the program
// is ended before its disc is removed. Every wait is bounded and throws E2eError with a message
// naming what did not happen.
#include "driver/Dialog.h"
#include "driver/DiscFolder.h"
#include "driver/Files.h"
#include "driver/KnownState.h"
#include "driver/Program.h"
#include "driver/Recorder.h"
#include "driver/Registry.h"
#include "driver/Screen.h"
#include "driver/TopWindow.h"
#include "driver/UserInput.h"
#include "driver/Wait.h"
#include "driver/WineSettings.h"

namespace e2e {

// Reelstart.exe of this build (from REELSTART_EXE).
inline std::string reelstartExe() { return requiredPathFromEnvironment("REELSTART_EXE"); }

}  // namespace e2e

namespace e2e {
// The class of Reelstart's main window, by which outside programs find it.
constexpr char kReelstartWindowClass[] = "TMainForm";
}  // namespace e2e
