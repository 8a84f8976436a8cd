// The driver refuses to aim the mouse anywhere but at the window a case means to hit, and brings
// the display back to a known state between cases, saying what an earlier case left behind.
#include <functional>
#include <optional>

#include "TestWindowRun.h"

using namespace testwindow;

namespace {

// A window of the test program itself, standing in for a box that covers part of the screen.
// (SS_NOTIFY: a plain static control would let the point through to the window beneath.)
class CoveringWindow {
 public:
  explicit CoveringWindow(const RECT& place)
      : window_(CreateWindowExA(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "cover",
                                WS_POPUP | WS_VISIBLE | SS_NOTIFY, place.left, place.top,
                                place.right - place.left, place.bottom - place.top, nullptr,
                                nullptr, GetModuleHandleA(nullptr), nullptr)) {}
  ~CoveringWindow() { DestroyWindow(window_); }
  CoveringWindow(const CoveringWindow&) = delete;
  CoveringWindow& operator=(const CoveringWindow&) = delete;

 private:
  HWND window_;
};

// Runs `act` and returns what the driver's refusal said ("" when it did not refuse).
std::string refusal(const std::function<void()>& act) {
  try {
    act();
  } catch (const e2e::E2eError& error) {
    return error.what();
  }
  return "";
}

}  // namespace

TEST_F(ShownTestWindow, RefusesToAimAnywhereButAtTheWindowMeantToBeHit) {
  // The window's own corner at (1, 1) is rounded off; (310, 100) lies right of the window.
  struct Row {
    const char* what;
    std::function<void()> act;
    const char* says;
  };
  const Row rows[] = {
      {"right of the window", [&] { e2e::click(spot(310, 100)); }, "outside the window"},
      {"left of the window", [&] { e2e::mouseMove(spot(-5, 100)); }, "outside the window"},
      {"rounded-off corner", [&] { e2e::click(spot(1, 1)); }, "outside the window's rounded shape"},
      {"a drag ending off the screen", [&] { e2e::drag(spot(150, 100), 0, 2000); },
       "below the 1024 x 768 screen"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const size_t before = events().size();
    const std::string said = refusal(row.act);
    EXPECT_NE(said.find(row.says), std::string::npos) << said;
    EXPECT_EQ(events().size(), before) << "input reached the window";
  }
}

TEST_F(ShownTestWindow, RefusesToAimAtAWindowThatIsCoveredOffTheScreenOrMinimized) {
  {
    SCOPED_TRACE("covered by another window");
    CoveringWindow cover(RECT{kPlace.left + 20, kPlace.top + 70, kPlace.left + 120,
                              kPlace.top + 150});
    const std::string said = refusal([&] { e2e::click(spot(kYellow)); });
    EXPECT_NE(said.find("shows window"), std::string::npos) << said;
    EXPECT_NE(said.find("Static"), std::string::npos) << said;
  }
  {
    SCOPED_TRACE("partly off the screen");
    SetWindowPos(window->handle(), nullptr, GetSystemMetrics(SM_CXSCREEN) - 100, kPlace.top, 0,
                 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    e2e::waitUntil([&] { return window->rect().left == GetSystemMetrics(SM_CXSCREEN) - 100; },
                   e2e::kReactTimeoutMs, "the test window to move to the screen's right edge");
    const std::string said = refusal([&] { e2e::click(spot(kGreen)); });
    EXPECT_NE(said.find("right of the"), std::string::npos) << said;
  }
  {
    SCOPED_TRACE("minimized");
    window->activate();
    e2e::keyPress('M');
    window->waitUntilMinimized(e2e::kReactTimeoutMs);
    const std::string said = refusal([&] { e2e::click(spot(150, 100)); });
    EXPECT_NE(said.find("the window is minimized"), std::string::npos) << said;
  }
}

// A case that leaves a program running or a button held is followed by one that starts clean:
// the driver ends the program, lets go of the button, and says what it found.
TEST_F(TestWindowRun, TheNextCaseFindsWhatWasLeftBehindAndCleansItUp) {
  const std::string exe = disc.copyIn(e2e::requiredPathFromEnvironment("REELSTART_TESTWINDOW"),
                                      "Left Behind.exe");
  // Started outside the driver's Program, so nothing ends it when this scope does.
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  std::string commandLine = "\"" + exe + "\"";
  ASSERT_TRUE(CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                             disc.path().c_str(), &startup, &info));
  CloseHandle(info.hThread);
  e2e::TopWindow left(e2e::waitFor<HWND>(
      [&]() -> std::optional<HWND> {
        for (HWND window : e2e::topWindowsOf(info.dwProcessId, kClassName))
          if (IsWindowVisible(window)) return window;
        return std::nullopt;
      },
      e2e::kStartTimeoutMs, "the left-behind test window"));
  left.waitUntilAt(POINT{kPlace.left, kPlace.top}, e2e::kReactTimeoutMs);
  e2e::mouseMove(left.spot(30, 100));
  e2e::mouseDown();

  const std::string said = refusal(e2e::startFromKnownState);
  EXPECT_NE(said.find("still held: left button"), std::string::npos) << said;
  EXPECT_NE(said.find("Left Behind.exe (process " + std::to_string(info.dwProcessId)),
            std::string::npos)
      << said;
  EXPECT_NE(said.find(kClassName), std::string::npos) << "names the window it showed: " << said;
  EXPECT_EQ(WaitForSingleObject(info.hProcess, 0), WAIT_OBJECT_0) << "the program still runs";
  EXPECT_FALSE(GetAsyncKeyState(VK_LBUTTON) & 0x8000) << "the button is still held";
  CloseHandle(info.hProcess);
  EXPECT_EQ(refusal(e2e::startFromKnownState), "") << "the display is clean again";
}
