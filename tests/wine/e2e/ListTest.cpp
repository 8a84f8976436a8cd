// The title list under real mouse input: a click on a title launches that movie through the
// shell (the stand-in player is the program for ".rsmovie" files), clicks anywhere else in the
// list launch nothing, a double click launches once and leaves nothing to launch later, and the
// strips and the wheel scroll. Which title is at the top is read by clicking the first row.
#include <cstdlib>
#include <functional>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

// No picture and no buttons: the window is 345 x 149, the list at (8, 10), 329 x 119.
constexpr int kListTop = 10;
constexpr int kListWidth = kMinWidth - 2 * kListLeft;
constexpr int kRowX = 100;  // across the rows, well inside the list
constexpr int kTopStripY = 5;
constexpr int kBottomStripY = kListHeight - 6;
constexpr DWORD kNoReactionMs = 300;  // a launch minimizes the window at once

std::string movieName(int number) { return "movie" + std::to_string(number) + ".rsmovie"; }

}  // namespace

class List : public MainWindowRun {
 protected:
  // A disc with `titles` movies "Title 1".. whose files exist, shown in the list.
  void startWithTitles(int titles) {
    std::vector<std::string> lines{"[Movies]"};
    for (int i = 1; i <= titles; ++i) {
      disc.write(movieName(i), "");
      lines.push_back("Title " + std::to_string(i) + "=" + disc.at(movieName(i)));
    }
    lines.insert(lines.end(), {"[Options]", "showlist"});
    start(lines);
    ASSERT_EQ(window->height(), kListTop + kListHeight + 20);
    window->activate();
  }

  // A point of the list, relative to its top-left corner, to aim the mouse at.
  e2e::Spot inList(int x, int y) const { return spot(kListLeft + x, kListTop + y); }
  // A click on its own: a click on the spot of the previous one within the double-click time
  // would be taken by the system as the second of a double click, so it waits that time out.
  void clickList(int x, int y) {
    const POINT p = at(kListLeft + x, kListTop + y);
    const DWORD sinceLast = GetTickCount() - lastClickTicks_;
    const bool sameSpot = std::abs(p.x - lastClick_.x) <= GetSystemMetrics(SM_CXDOUBLECLK) &&
                          std::abs(p.y - lastClick_.y) <= GetSystemMetrics(SM_CYDOUBLECLK);
    if (sameSpot && sinceLast <= GetDoubleClickTime())
      e2e::pause(GetDoubleClickTime() - sinceLast + 50);
    e2e::click(inList(x, y));
    lastClick_ = p;
    lastClickTicks_ = GetTickCount();
  }

  // Waits for the next launch and returns the number of the movie it opened (0 if it opened
  // something else), after checking that the shell ran the stand-in player on it.
  int nextLaunchedMovie() {
    auto launches = log.waitForLaunches(++launches_, e2e::kStartTimeoutMs);
    EXPECT_EQ(launches.size(), launches_) << "more launches than clicks on titles";
    const e2e::Launch& last = launches[launches_ - 1];
    const std::string prefix = "\"" + e2e::recorderExe() + "\" \"" + disc.at("movie");
    const std::string& line = last.commandLine;
    if (line.rfind(prefix, 0) != 0) {
      ADD_FAILURE() << "launched: " << line;
      return 0;
    }
    return std::stoi(line.substr(prefix.size()));
  }

  // Nothing launched: the window is not minimized (as a launch does at once) and no launch is
  // recorded beyond those already counted.
  void expectNothingLaunched() const {
    EXPECT_FALSE(e2e::becomesTrueWithin([&] { return window->minimized(); }, kNoReactionMs))
        << "the window minimized as for a launch";
    EXPECT_EQ(log.launches().size(), launches_);
  }

  // Clicks the first visible row and returns which title was there; the launch minimizes the
  // window, which is then restored.
  int titleAtTop() {
    clickList(kRowX, rowMiddle(0));
    int movie = nextLaunchedMovie();
    window->waitUntilMinimized(e2e::kReactTimeoutMs);
    restore();
    return movie;
  }

  void holdList(int x, int y, DWORD ms) const {
    e2e::mouseMove(inList(x, y));
    e2e::mouseDown();
    e2e::pause(ms);
    e2e::mouseUp();
  }

  MovieFileType movieType;
  e2e::RecorderLog log;  // before the program starts: the player finds its log through it
  size_t launches_ = 0;
  POINT lastClick_{-100, -100};
  DWORD lastClickTicks_ = 0;
};

TEST_F(List, AClickOnTheSecondTitleLaunchesItAndLeavesNoRowSelected) {
  startWithTitles(3);
  clickList(kRowX, rowMiddle(1));
  EXPECT_EQ(nextLaunchedMovie(), 2);
  EXPECT_NO_THROW(window->waitUntilMinimized(e2e::kReactTimeoutMs));
  EXPECT_TRUE(app->running());

  restore();
  const int rowRight = kListWidth - 10;
  for (int row = 0; row < 3; ++row) {
    SCOPED_TRACE("row " + std::to_string(row));
    COLORREF shown = pixel(kListLeft + rowRight, kListTop + rowMiddle(row));
    EXPECT_EQ(shown, kItemsRect) << e2e::colorText(shown);
  }
  // Nothing is left selected for a click elsewhere to launch.
  clickList(kRowX, kTopStripY);
  expectNothingLaunched();
}

TEST_F(List, ClicksOffTheTitlesLaunchNothing) {
  startWithTitles(3);  // rows 3 and 4 are empty
  struct Row { const char* what; int x, y; };
  const Row rows[] = {
      {"gap between the first two rows", kRowX, kFirstRowTop + kRowHeight},
      {"gap between the second and third rows", kRowX, kFirstRowTop + kRowPitch + kRowHeight + 1},
      {"left margin beside a title", 1, rowMiddle(0)},
      {"right margin beside a title", kListWidth - 2, rowMiddle(1)},
      {"empty row", kRowX, rowMiddle(3)},
      {"last empty row", kRowX, rowMiddle(4)},
      {"up-arrow strip", kRowX, kTopStripY},
      {"down-arrow strip", kRowX, kBottomStripY},
      {"left frame", 0, rowMiddle(1)},
      {"top frame", kRowX, 0},
      {"bottom frame", kRowX, kListHeight - 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    clickList(row.x, row.y);
    expectNothingLaunched();
  }
  // The clicks reached a working list: the third title still launches.
  clickList(kRowX, rowMiddle(2));
  EXPECT_EQ(nextLaunchedMovie(), 3);
}

// A double click launches once. Under Wine its second press does not reach the list, because the
// first click's launch has minimized the window by then (Windows delivers input already queued
// for a window that has since been minimized; Wine drops it), so this shows the single launch
// and that nothing is left to launch; the next case makes a double click's second press land.
TEST_F(List, ADoubleClickLaunchesOnceAndLeavesNothingToLaunchLater) {
  startWithTitles(3);
  e2e::quickDoubleClick(inList(kRowX, rowMiddle(0)));
  EXPECT_EQ(nextLaunchedMovie(), 1);
  window->waitUntilMinimized(e2e::kReactTimeoutMs);
  e2e::pause(1000);  // a second launch would have been recorded by now
  EXPECT_EQ(log.launches().size(), 1u) << "the double click launched twice";

  restore();
  struct Row { const char* what; int x, y; };
  const Row rows[] = {
      {"up-arrow strip", kRowX, kTopStripY},
      {"gap below the title", kRowX, kFirstRowTop + kRowHeight},
      {"empty row", kRowX, rowMiddle(4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    clickList(row.x, row.y);
    expectNothingLaunched();
  }
}

// Presses on a title that make no click: the first of a double click released off the list and
// its second press back on the title (which selects nothing), then a press on another title
// released off the list (which selects it). Later clicks on a strip, a gap or an empty row
// launch nothing.
TEST_F(List, ASelectionWithoutAClickIsNeverLaunchedLater) {
  LongDoubleClickTime longer(2000);  // time for the moves between the two presses
  startWithTitles(3);
  const int rowRight = kListWidth - 10;
  const e2e::Spot offTheList = spot(kListLeft / 2, 60);
  auto pressReleasedOffTheList = [&](int row) {
    e2e::mouseMove(inList(kRowX, rowMiddle(row)));
    e2e::mouseDown();
    e2e::mouseMove(offTheList);
    e2e::mouseUp();
  };

  pressReleasedOffTheList(0);
  e2e::click(inList(kRowX, rowMiddle(0)));  // the second press of a double click
  expectNothingLaunched();
  window->waitUntilIdle(e2e::kReactTimeoutMs);
  EXPECT_EQ(pixel(kListLeft + rowRight, kListTop + rowMiddle(0)), kItemsRect)
      << "the second press of the double click selected the title";

  pressReleasedOffTheList(1);
  expectNothingLaunched();
  EXPECT_NO_THROW(e2e::waitForPixel(at(kListLeft + rowRight, kListTop + rowMiddle(1)),
                                    kItemsSelect, e2e::kReactTimeoutMs))
      << "a press on a title selects it";
  struct Row { const char* what; int x, y; };
  const Row rows[] = {
      {"up-arrow strip", kRowX, kTopStripY},
      {"gap below the second title", kRowX, kFirstRowTop + kRowPitch + kRowHeight},
      {"empty row", kRowX, rowMiddle(4)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    clickList(row.x, row.y);
    expectNothingLaunched();
  }
  // The list still launches what is clicked.
  clickList(kRowX, rowMiddle(2));
  EXPECT_EQ(nextLaunchedMovie(), 3);
}

// 20 titles, 5 rows: the first visible title can go from 1 to 16. Each step scrolls, then the
// first row is clicked to see which title is there.
TEST_F(List, StripsAndTheWheelScroll) {
  startWithTitles(20);
  UINT lines = 3;
  SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
  const int notch = lines == 0 || lines == WHEEL_PAGESCROLL ? 5 : static_cast<int>(lines);
  const int last = 16;

  struct Row {
    const char* what;
    std::function<void()> act;
    // The title at the top afterwards, given the one before.
    std::function<int(int)> lowest, highest;
  };
  auto exactly = [](int change) { return [change](int before) { return before + change; }; };
  const Row rows[] = {
      {"one wheel notch toward the user", [&] { e2e::wheel(inList(kRowX, 60), -1); },
       exactly(notch), exactly(notch)},
      {"one notch away from the user", [&] { e2e::wheel(inList(kRowX, 60), 1); },
       exactly(-notch), exactly(-notch)},
      {"the down strip held for 450 ms: one row, no repeat yet",
       [&] { holdList(kRowX, kBottomStripY, 450); }, exactly(1), exactly(1)},
      // At once, after 600 ms and then every 100 ms: 11 rows in 1.5 s when the timers are on
      // time (as seen under Wine); one more if the release is handled late, a few less if the
      // machine is busy.
      {"the down strip held for 1.5 s repeats", [&] { holdList(kRowX, kBottomStripY, 1500); },
       exactly(7), exactly(12)},
      {"the up strip pressed for 200 ms", [&] { holdList(kRowX, kTopStripY, 200); },
       exactly(-1), exactly(-1)},
      {"ten notches toward the user stop at the last full page",
       [&] { e2e::wheel(inList(kRowX, 60), -10); }, [&](int) { return last; },
       [&](int) { return last; }},
      {"the down strip at the end scrolls no further", [&] { holdList(kRowX, kBottomStripY, 200); },
       exactly(0), exactly(0)},
      {"ten notches away stop at the first title", [&] { e2e::wheel(inList(kRowX, 60), 10); },
       [](int) { return 1; }, [](int) { return 1; }},
  };
  int top = 1;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act();
    int now = titleAtTop();
    EXPECT_GE(now, row.lowest(top)) << "title " << now << " at the top, was " << top;
    EXPECT_LE(now, row.highest(top)) << "title " << now << " at the top, was " << top;
    top = now;
  }
}
