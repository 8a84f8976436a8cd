// Real mouse and key input reaches the window under the cursor or in the foreground; message
// boxes, error boxes and file dialogs are read and answered as a user would.
#include <functional>

#include "TestWindowRun.h"


using namespace testwindow;

TEST_F(ShownTestWindow, DeliversMouseAndKeyInput) {
  struct Row {
    const char* what;
    std::function<void()> act;
    const char* logged;
  };
  // Expected texts follow from the input: the clicks log the same window coordinates that spot was
  // given, one wheel step back is -120 (Windows counts 120 per notch), and the A key has the
  // virtual-key code 65.
  const Row rows[] = {
      {"left click", [this] { e2e::click(spot(30, 100)); }, "click 30 100"},
      {"right click", [this] { e2e::click(spot(40, 80), e2e::MouseButton::Right); }, "right 40 80"},
      {"double click", [this] { e2e::doubleClick(spot(20, 150)); }, "double 20 150"},
      {"wheel toward the user", [this] { e2e::wheel(spot(150, 100), -1); }, "wheel -120"},
      {"key", [] { e2e::keyPress('A'); }, "key 65"},
  };
  // Keys go to the foreground window, not to the one under the cursor, so the last row depends on
  // this.
  window->activate();
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    size_t before = events().size();
    row.act();
    waitForEvent(row.logged, before);
  }
}

TEST_F(ShownTestWindow, EscapeEndsTheProgramWithItsExitCode) {
  window->activate();
  e2e::keyPress(VK_ESCAPE);
  // Waiting for the exit first makes the next check reliable, since a process's windows are gone
  // once it has ended.
  EXPECT_EQ(app->waitForExit(), static_cast<DWORD>(kEscapeExitCode));
  EXPECT_FALSE(window->exists());
}

TEST_F(ShownTestWindow, ReadsAMessageBoxAndAnswersItEveryWay) {
  struct Row {
    const char* what;
    std::function<void(const e2e::Dialog&)> answer;
    const char* logged;
  };
  const Row rows[] = {
      {"OK pressed", [](const e2e::Dialog& box) { box.press(IDOK); }, "box 1"},
      {"OK pressed by its caption", [](const e2e::Dialog& box) { box.pressButton("OK"); },
       "box 1"},
      {"Enter key", [](const e2e::Dialog& box) { box.activate(); e2e::keyPress(VK_RETURN); },
       "box 1"},
      // Known difference: Windows answers IDOK (1) when Escape closes an MB_OK box, Wine 8
      // answers IDCANCEL (2).
      {"Escape key", [](const e2e::Dialog& box) { box.activate(); e2e::keyPress(VK_ESCAPE); },
       "box 2"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // Three rows in succession expect the same "box 1", so the log's length from before the click
    // is passed on to tell this row's entry from an earlier one.
    size_t before = events().size();
    e2e::click(spot(kGreen));
    e2e::Dialog box = app->waitForDialog();
    EXPECT_EQ(box.caption(), kTitle);
    EXPECT_EQ(box.text(), kBoxText);
    EXPECT_EQ(box.buttons(), std::vector<std::string>{"OK"});
    EXPECT_FALSE(box.hasIcon());
    row.answer(box);
    // The next row clicks the green square again to open a box of its own, so this one has to be
    // gone first.
    box.waitUntilGone(e2e::kReactTimeoutMs);
    waitForEvent(row.logged, before);
  }
}

TEST_F(TestWindowRun, ReadsAnErrorBoxShownBeforeTheWindow) {
  start("--box-at-start");
  e2e::Dialog box = app->waitForDialog(e2e::kStartTimeoutMs);
  // Checked while the box is still open; the window is awaited only after OK is pressed.
  EXPECT_FALSE(app->findWindow(kClassName).has_value());
  EXPECT_EQ(box.caption(), kTitle);
  EXPECT_EQ(box.text(), kStartBoxText);
  EXPECT_TRUE(box.hasIcon());
  box.press(IDOK);
  showWindow();
  waitForEvent("startbox 1");
}

TEST_F(ShownTestWindow, FillsInAFileDialog) {
  // The returned path is both what goes into the dialog and what the log must show; its blank
  // would expose a name cut short there.
  const std::string movie = disc.write("movies\\first movie.avi", "");
  window->activate();
  e2e::keyPress('O');
  e2e::Dialog dialog = app->waitForDialog();
  dialog.chooseFile(movie);
  waitForEvent("open " + movie);
}
