// The driver reads a window as the system shows it: place, shape, hit-test answers, pixels,
// and moves it by dragging its body with the real mouse.
#include "TestWindowRun.h"

using namespace testwindow;

namespace {

std::string pointText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

}  // namespace

TEST_F(ShownTestWindow, ReadsPlaceAndRoundedShape) {
  RECT r = window->rect();
  EXPECT_EQ(r.left, kPlace.left);
  EXPECT_EQ(r.top, kPlace.top);
  EXPECT_EQ(window->width(), kPlace.right - kPlace.left);
  EXPECT_EQ(window->height(), kPlace.bottom - kPlace.top);
  EXPECT_EQ(window->title(), kTitle);
  ASSERT_TRUE(window->hasRegion());

  struct Row { int x, y; bool inside; };
  const Row rows[] = {
      {1, 1, false},      // rounded off: top-left corner
      {298, 1, false},    // top-right corner
      {1, 198, false},    // bottom-left corner
      {298, 198, false},  // bottom-right corner
      {4, 4, true},       // within the corner's curve
      {150, 100, true},   // middle
      {150, 1, true},     // top edge between the corners
      {1, 100, true},     // left edge between the corners
      {310, 100, false},  // right of the window
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(pointText(row.x, row.y));
    EXPECT_EQ(window->regionContains(row.x, row.y), row.inside);
  }
}

TEST_F(ShownTestWindow, AsksTheWindowWhatIsUnderThePoint) {
  struct Row { const char* what; int x, y; LRESULT answer; };
  const Row rows[] = {
      {"green square", 270, 25, HTCLIENT},
      {"yellow column", 30, 100, HTCLIENT},
      {"body, left half", 100, 20, HTCAPTION},
      {"body, right half", 200, 150, HTCAPTION},
      {"just right of the yellow column", 61, 100, HTCAPTION},
      {"left of the window", -5, 100, HTNOWHERE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_EQ(window->hitTest(row.x, row.y), row.answer);
  }
}

TEST_F(ShownTestWindow, ReadsPaintedPixelsOffTheScreen) {
  struct Row { const char* what; POINT p; COLORREF color; };
  const Row rows[] = {
      {"left half", at(75, 100), kRed},
      {"right half", at(225, 150), kBlue},
      {"green square", at(kGreen), kGreenColor},
      {"yellow column", at(kYellow), kYellowColor},
  };
  window->waitUntilIdle(e2e::kReactTimeoutMs);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    EXPECT_NO_THROW(e2e::waitForPixel(row.p, row.color, e2e::kReactTimeoutMs));
  }
  // Outside the region the screen shows what lies beneath, not the window's red.
  EXPECT_NE(e2e::screenPixel(at(1, 1)), kRed) << e2e::colorText(e2e::screenPixel(at(1, 1)));
}

TEST_F(ShownTestWindow, SeesTheWindowMinimized) {
  EXPECT_FALSE(window->minimized());
  window->activate();
  e2e::keyPress('M');
  EXPECT_NO_THROW(window->waitUntilMinimized(e2e::kReactTimeoutMs));
  EXPECT_TRUE(app->running());
}

TEST_F(ShownTestWindow, DraggingTheBodyMovesTheWindowAndAZoneDoesNot) {
  struct Row { const char* what; int x, y; bool moves; };
  const Row rows[] = {
      {"body", 150, 100, true},
      {"yellow column", 30, 100, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    RECT before = window->rect();
    e2e::drag(spot(row.x, row.y), 60, 40);
    POINT expected{before.left + (row.moves ? 60 : 0), before.top + (row.moves ? 40 : 0)};
    auto placed = [&] {
      RECT now = window->rect();
      return now.left == expected.x && now.top == expected.y;
    };
    if (row.moves)
      e2e::becomesTrueWithin(placed, e2e::kReactTimeoutMs);
    else
      e2e::pause(300);  // time enough for a move that should not happen
    RECT now = window->rect();
    EXPECT_TRUE(placed()) << "window at " << pointText(now.left, now.top) << ", expected at "
                          << pointText(expected.x, expected.y);
    EXPECT_EQ(window->width(), kPlace.right - kPlace.left);
  }
}
