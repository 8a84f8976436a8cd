// The window as a user sees it under Wine: its size and place around the disc's picture, the
// places of the picture, the list, the close button and the text commands, and the configured
// colours read back off the screen.
#include <algorithm>
#include <functional>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

constexpr COLORREF kPictureColor = RGB(0, 128, 0);

std::string pointText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

bool onScreen(POINT p) {
  return p.x >= 0 && p.y >= 0 && p.x < GetSystemMetrics(SM_CXSCREEN) &&
         p.y < GetSystemMetrics(SM_CYSCREEN);
}

// The configuration of a disc: its picture, options and [TextPos] lines, and `titles` movies.
std::vector<std::string> discLines(const std::string& pictureName,
                                   const std::vector<std::string>& options, int titles,
                                   const std::vector<std::string>& extra = {}) {
  std::vector<std::string> lines{"[Movies]"};
  for (int i = 1; i <= titles; ++i)
    lines.push_back("Title " + std::to_string(i) + "=movie" + std::to_string(i) + ".avi");
  if (!pictureName.empty()) lines.insert(lines.end(), {"[Picture]", pictureName});
  lines.push_back("[Options]");
  lines.insert(lines.end(), options.begin(), options.end());
  lines.insert(lines.end(), extra.begin(), extra.end());
  return lines;
}

}  // namespace

class LayoutOnScreen : public MainWindowRun {
 protected:
  // The picture fills `where` exactly: the pixels just inside each edge show it and those just
  // outside do not. Points outside the window's rounded shape (which leaves out the window's
  // last column and row) or off the screen cannot be read and are left.
  void expectPictureAt(const RECT& where) const {
    const int midX = (where.left + where.right) / 2, midY = (where.top + where.bottom) / 2;
    struct Probe { const char* edge; int x, y; bool picture; };
    const Probe probes[] = {
        {"left edge", where.left, midY, true},         {"left of it", where.left - 1, midY, false},
        {"right edge", where.right - 1, midY, true},   {"right of it", where.right, midY, false},
        {"top edge", midX, where.top, true},           {"above it", midX, where.top - 1, false},
        {"bottom edge", midX, where.bottom - 1, true}, {"below it", midX, where.bottom, false},
    };
    // What must show the picture first (awaited), then what must not.
    for (bool picture : {true, false}) {
      for (const Probe& p : probes) {
        if (p.picture != picture) continue;
        SCOPED_TRACE(std::string("picture ") + p.edge + " " + pointText(p.x, p.y));
        if (!window->regionContains(p.x, p.y) || !onScreen(at(p.x, p.y))) continue;
        if (p.picture)
          EXPECT_TRUE(shows(p.x, p.y, kPictureColor));
        else
          EXPECT_NE(pixel(p.x, p.y), kPictureColor);
      }
    }
  }

  // The list's 1-pixel frame lies at `top` and at the window's margins of 8 pixels.
  void expectListAt(int top) const {
    const int w = window->width(), middle = top + kListHeight / 2;
    struct Probe { const char* what; int x, y; bool frame; };
    const Probe probes[] = {
        {"left frame", kListLeft, middle, true},      {"left of it", kListLeft - 1, middle, false},
        {"right frame", w - kListLeft - 1, middle, true},
        {"right of it", w - kListLeft, middle, false},
        {"top frame", w / 2, top, true},              {"above it", w / 2, top - 1, false},
        {"bottom frame", w / 2, top + kListHeight - 1, true},
        {"below it", w / 2, top + kListHeight, false},
    };
    for (bool frame : {true, false}) {
      for (const Probe& p : probes) {
        if (p.frame != frame) continue;
        SCOPED_TRACE(std::string("list ") + p.what + " " + pointText(p.x, p.y));
        if (p.frame)
          EXPECT_TRUE(shows(p.x, p.y, kBorder));
        else
          EXPECT_NE(pixel(p.x, p.y), kBorder);
      }
    }
  }

  // The close button (25 wide) ends 1 pixel from the window's right edge: its frame's right
  // column is the last one the rounded shape shows.
  void expectCloseButtonAtRightEdge() const {
    const int w = window->width();
    EXPECT_TRUE(shows(w - 26, 12, kBorder)) << "X's left frame";
    EXPECT_TRUE(shows(w - 2, 12, kBorder)) << "X's right frame";
    EXPECT_TRUE(shows(w - 27, 12, kWhite)) << "left of X";
  }
};

TEST_F(LayoutOnScreen, SizesAndCentresTheWindowAroundThePicture) {
  struct Row {
    const char* what;
    int pictureWidth, pictureHeight;  // 0: no picture
    std::vector<std::string> options;
    int titles;
    int width, height;
    RECT picture;
    int listTop;  // -1: no list
  };
  const std::vector<std::string> allButtons{"showebutton1", "showminimize1", "showclose1"};
  std::vector<std::string> buttonsAndList = allButtons;
  buttonsAndList.push_back("showlist");
  const Row rows[] = {
      {"400x300, all three small buttons, list", 400, 300, buttonsAndList, 3,
       400, 335 + 119 + 20, {0, 25, 400, 325}, 335},
      {"200x100, no buttons, no list", 200, 100, {}, 0, 345, 118, {72, 0, 272, 100}, -1},
      {"no picture, nothing shown", 0, 0, {}, 0, 345, 18, {}, -1},
      {"150x60 narrow, only X, list", 150, 60, {"showclose1", "showlist"}, 3,
       345, 95 + 119 + 20, {97, 25, 247, 85}, 95},
      {"600x80 wide, no buttons, list", 600, 80, {"showlist"}, 2,
       600, 90 + 119 + 20, {0, 0, 600, 80}, 90},
      {"345x345, only _", 345, 345, {"showminimize1"}, 0,
       345, 345 + 18 + 25, {0, 25, 345, 370}, -1},
      {"201x51 odd width", 201, 51, {}, 0, 345, 69, {72, 0, 273, 51}, -1},
      {"300x800 taller than the screen", 300, 800, {}, 0, 345, 818, {22, 0, 322, 800}, -1},
  };
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string name;
    if (row.pictureWidth > 0) name = picture(row.pictureWidth, row.pictureHeight, kPictureColor);
    start(discLines(name, row.options, row.titles));

    EXPECT_EQ(window->width(), row.width);
    EXPECT_EQ(window->height(), row.height);
    RECT r = window->rect();
    EXPECT_EQ(r.left, std::max(0, (screenWidth - row.width) / 2)) << "centred across";
    EXPECT_EQ(r.top, std::max(0, (screenHeight - row.height) / 2)) << "centred down";
    if (row.pictureWidth > 0) expectPictureAt(row.picture);
    if (row.listTop >= 0) expectListAt(row.listTop);
    if (std::find(row.options.begin(), row.options.end(), "showclose1") != row.options.end())
      expectCloseButtonAtRightEdge();
  }
}

// The text commands stack at 20-pixel steps from their base, right-aligned 20 pixels from the
// window's edge or at [TextPos]. The base (minimizeCommand's top) and the bottom of the column (exitCommand's
// top + 24) are where the window's clickable column starts and ends, so its hit-test answers
// show them to the pixel; the red ink of the captions shows which command is where.
TEST_F(LayoutOnScreen, StacksTheTextCommandsAtTheirPlace) {
  struct Row {
    const char* what;
    std::vector<std::string> options;
    std::vector<std::string> textPos;
    int tops[4];                  // Minimize, Eject, Play, Exit; -1: hidden
    int columnLeft;               // -1: computed from the right edge
    int columnTop, columnBottom;  // exclusive bounds of the clickable column
  };
  // Picture 400x300 without buttons and list: the window is 400 x 318, the base 318 - 140.
  const Row rows[] = {
      {"all four, computed place", {"showminimize2", "showebutton2", "showplay2", "showclose2"}, {},
       {178, 198, 218, 238}, -1, 178, 238 + 24},
      {"only Play and Exit", {"showplay2", "showclose2"}, {},
       {-1, -1, 198, 218}, -1, 178, 218 + 24},
      {"only Exit", {"showclose2"}, {}, {-1, -1, -1, 198}, -1, 178, 198 + 24},
      {"none: the column stays", {}, {}, {-1, -1, -1, -1}, -1, 178, 178 + 24},
      {"all four at [TextPos] left 10 top 50",
       {"showminimize2", "showebutton2", "showplay2", "showclose2"},
       {"[TextPos]", "left=10", "top=50"},
       {50, 70, 90, 110}, 10, 50, 110 + 24},
  };
  constexpr int kRight = 400 - 20;  // the computed column ends 20 pixels from the right edge
  // A caption's box: the 19-pixel characters with their leading and descenders, at most the
  // 24 pixels of the labels' design height.
  constexpr int kCaptionHeight = 24;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::vector<std::string> lines =
        discLines(picture(400, 300, kPictureColor), row.options, 0, row.textPos);
    lines.insert(lines.end(), {"[Colors]", "foreground=clRed"});
    start(lines);
    ASSERT_EQ(window->width(), 400);
    ASSERT_EQ(window->height(), 318);

    // Where the captions' ink is: every red row lies in a visible command's box, and
    // every visible command has red ink. Only the text commands are red on this disc.
    const int inkLeft = row.columnLeft >= 0 ? row.columnLeft : kRight - 150;
    const int inkRight = row.columnLeft >= 0 ? row.columnLeft + 150 : kRight;
    constexpr int kAboveStrip = 318 - kStripHeight;  // the strip's caption is red too
    const int* firstShown = std::find_if(std::begin(row.tops), std::end(row.tops),
                                         [](int top) { return top >= 0; });
    if (firstShown != std::end(row.tops)) {
      // The captions are drawn together: once one shows on the screen, all do.
      EXPECT_TRUE(e2e::becomesTrueWithin(
          [&] {
            return grabWindowArea(inkLeft, *firstShown, inkRight, *firstShown + kCaptionHeight)
                       .count(kRed) > 0;
          },
          e2e::kReactTimeoutMs))
          << "no red caption ever showed at top " << *firstShown;
    }
    Snapshot column = grabWindowArea(inkLeft, 0, inkRight, kAboveStrip);
    const int width = inkRight - inkLeft;
    auto redInRow = [&](int y) {
      for (int x = 0; x < width; ++x)
        if (column.pixels[static_cast<size_t>(y * width + x)] == kRed) return true;
      return false;
    };
    for (int y = 0; y < kAboveStrip; ++y) {
      if (!redInRow(y)) continue;
      bool inABox = false;
      for (int top : row.tops)
        inABox = inABox || (top >= 0 && y >= top && y < top + kCaptionHeight);
      EXPECT_TRUE(inABox) << "red ink at y = " << y << " outside every visible command";
    }
    const char* names[] = {"Minimize", "Eject", "Play", "Exit"};
    for (int i = 0; i < 4; ++i) {
      if (row.tops[i] < 0) continue;
      bool ink = false;
      for (int y = row.tops[i]; y < row.tops[i] + kCaptionHeight; ++y) ink = ink || redInRow(y);
      EXPECT_TRUE(ink) << names[i] << " shows no red caption at top " << row.tops[i];
    }

    // The column, to the pixel: inside its bounds the window answers "client", just outside
    // "caption" (the body drags the window).
    const int x = row.columnLeft >= 0 ? row.columnLeft + 2 : kRight - 2;
    const int y = (row.columnTop + row.columnBottom) / 2;
    struct Probe { const char* what; int x, y; LRESULT answer; };
    std::vector<Probe> probes{
        {"top of the column", x, row.columnTop + 1, HTCLIENT},
        {"above it", x, row.columnTop, HTCAPTION},
        {"bottom of the column", x, row.columnBottom - 1, HTCLIENT},
        {"below it", x, row.columnBottom, HTCAPTION},
    };
    if (row.columnLeft >= 0) {
      probes.push_back({"left end of the column", row.columnLeft + 1, y, HTCLIENT});
      probes.push_back({"left of it", row.columnLeft, y, HTCAPTION});
    } else {
      probes.push_back({"right end of the column", kRight - 1, y, HTCLIENT});
      probes.push_back({"right of it", kRight, y, HTCAPTION});
    }
    for (const Probe& p : probes) {
      SCOPED_TRACE(std::string(p.what) + " " + pointText(p.x, p.y));
      EXPECT_EQ(window->hitTest(p.x, p.y), p.answer);
    }
  }
}

// One disc with every colour set: the strip and the body in "background", the list's item area
// in "listbox", a pressed row in "selcolor", and "foreground" on the text commands, the strip's
// caption and the small buttons but not on the list's titles.
TEST_F(LayoutOnScreen, ShowsTheConfiguredColours) {
  constexpr COLORREF kBackground = RGB(128, 128, 255);  // $00FF8080
  constexpr COLORREF kYellow = RGB(255, 255, 0);
  constexpr COLORREF kAqua = RGB(0, 255, 255);
  start({"[Movies]", "Title 1=missing1.avi", "Title 2=missing2.avi", "Title 3=missing3.avi",
         "[Picture]", picture(400, 100, kPictureColor),
         "[Colors]", "background=$00FF8080", "foreground=clRed", "listbox=clYellow",
         "selcolor=clAqua",
         "[Options]", "showlist", "showebutton1", "showminimize1", "showclose1", "showplay2",
         "[TextPos]", "left=10", "top=30"});
  // Picture at top 25, list at 100 + 25 + 10 = 135, window 400 x (135 + 119 + 20).
  constexpr int kListTop = 135, kWidth = 400, kHeight = 274;
  ASSERT_EQ(window->width(), kWidth);
  ASSERT_EQ(window->height(), kHeight);
  const int rowRight = kWidth - kListLeft - 10;  // right part of a row, clear of its title

  struct Sample { const char* what; int x, y; COLORREF color; };
  const Sample samples[] = {
      {"status strip", 20, kHeight - 9, kBackground},
      {"window body between the buttons", 200, 12, kBackground},
      {"the list's up-arrow strip", kListLeft + 20, kListTop + 6, kBackground},
      {"the list's item area", rowRight, kListTop + rowMiddle(0), kYellow},
      {"an unselected row", rowRight, kListTop + rowMiddle(1), kYellow},
  };
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.what);
    EXPECT_NO_THROW(e2e::waitForPixel(at(s.x, s.y), s.color, e2e::kReactTimeoutMs));
  }

  auto isBlack = [](COLORREF c) { return c == kBlack; };
  struct Ink { const char* what; RECT area; std::function<bool(COLORREF)> matches; bool shown; };
  const Ink inks[] = {
      {"\"Play\" in foreground", {10, 50, 110, 69}, leansRed, true},
      {"the strip's caption in foreground", {0, kHeight - 18, kWidth, kHeight}, leansRed, true},
      {"\"X\" in foreground", {kWidth - 25, 1, kWidth - 2, 24}, leansRed, true},
      {"a title in the list's own black", {kListLeft + 3, kListTop + 13, 200, kListTop + 30},
       isBlack, true},
      {"no foreground on the titles", {kListLeft + 3, kListTop + 13, 200, kListTop + 70}, leansRed,
       false},
  };
  for (const Ink& ink : inks) {
    SCOPED_TRACE(ink.what);
    Snapshot area = grabWindowArea(ink.area.left, ink.area.top, ink.area.right, ink.area.bottom);
    if (ink.shown)
      EXPECT_GT(area.countIf(ink.matches), 0);
    else
      EXPECT_EQ(area.countIf(ink.matches), 0);
  }

  // A row shows selected while the button is held on it; released off the list nothing is
  // clicked (the titles' files are missing, so a click would bring up a message).
  e2e::mouseMove(spot(100, kListTop + rowMiddle(1)));
  e2e::mouseDown();
  EXPECT_NO_THROW(
      e2e::waitForPixel(at(rowRight, kListTop + rowMiddle(1)), kAqua, e2e::kReactTimeoutMs));
  EXPECT_EQ(pixel(rowRight, kListTop + rowMiddle(0)), kYellow) << "only the pressed row";
  e2e::mouseMove(spot(200, 60));
  e2e::mouseUp();
  EXPECT_FALSE(dialogShowsWithin(500));
}

// A small button's looks under the real mouse: normal (window colour, grey frame), under the
// cursor (light fill, white edges), pressed (silver, the caption one pixel right and down), and
// normal again once the cursor has gone, without a click when released off the button.
TEST_F(LayoutOnScreen, ASmallButtonShowsItsLooks) {
  constexpr COLORREF kBackground = RGB(128, 128, 255);
  constexpr COLORREF kSilver = RGB(192, 192, 192);
  start({"[Picture]", picture(400, 300, kPictureColor), "[Colors]", "background=$00FF8080",
         "[Options]", "showebutton1"});
  // The tray button "e" at (24, 0), 17 x 25.
  const RECT button{24, 0, 41, 25};
  auto grabButton = [&] {
    return grabWindowArea(button.left, button.top, button.right, button.bottom);
  };
  // The caption's ink: its dark pixels' bounding box, in the button's coordinates.
  auto inkBox = [&] {
    Snapshot shot = grabButton();
    RECT box{100, 100, -1, -1};
    const int width = button.right - button.left;
    for (size_t i = 0; i < shot.pixels.size(); ++i) {
      const COLORREF c = shot.pixels[i];
      if (GetRValue(c) >= 100 || GetGValue(c) >= 100 || GetBValue(c) >= 100) continue;
      const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
      box = RECT{std::min<LONG>(box.left, x), std::min<LONG>(box.top, y),
                 std::max<LONG>(box.right, x), std::max<LONG>(box.bottom, y)};
    }
    return box;
  };
  struct Look { COLORREF fill, edge; };
  auto expectLook = [&](const char* what, Look look) {
    SCOPED_TRACE(what);
    EXPECT_NO_THROW(e2e::waitForPixel(at(26, 3), look.fill, e2e::kReactTimeoutMs)) << "fill";
    for (POINT edge : {POINT{24, 12}, POINT{40, 12}, POINT{32, 0}, POINT{32, 24}}) {
      EXPECT_EQ(pixel(edge.x, edge.y), look.edge)
          << "edge " << pointText(edge.x, edge.y) << ": " << e2e::colorText(pixel(edge.x, edge.y));
    }
  };

  expectLook("normal", {kBackground, kBorder});
  const Snapshot normal = grabButton();
  e2e::mouseMove(spot(32, 12));
  expectLook("under the cursor", {kFocused, kWhite});
  const RECT hoverInk = inkBox();
  e2e::mouseDown();
  expectLook("pressed", {kSilver, kWhite});
  const RECT pressedInk = inkBox();
  EXPECT_EQ(pressedInk.left, hoverInk.left + 1) << "caption moved right";
  EXPECT_EQ(pressedInk.top, hoverInk.top + 1) << "caption moved down";
  EXPECT_EQ(pressedInk.right, hoverInk.right + 1);
  EXPECT_EQ(pressedInk.bottom, hoverInk.bottom + 1);

  // Held and moved off the button, then released: the normal look and the same caption.
  e2e::mouseMove(spot(200, 150));
  expectLook("held off the button", {kBackground, kBorder});
  e2e::mouseUp();
  window->waitUntilIdle(e2e::kReactTimeoutMs);
  EXPECT_EQ(grabButton(), normal) << "the release off the button clicked it";

  // The look under the cursor ends by itself once the cursor has gone, onto the picture (which
  // drags the window) or off the window, with no further input: the program notices the leave
  // within about 100 ms, but on a busy machine its timers come late, so only the end is awaited.
  struct Away { const char* where; std::function<void()> move; };
  const Away aways[] = {
      {"onto the picture", [&] { e2e::mouseMove(spot(200, 150)); }},
      {"off the window", [] { e2e::moveAway(); }},
  };
  for (const Away& away : aways) {
    SCOPED_TRACE(std::string("cursor moved ") + away.where);
    e2e::mouseMove(spot(32, 12));
    expectLook("under the cursor again", {kFocused, kWhite});
    away.move();
    EXPECT_TRUE(
        e2e::becomesTrueWithin([&] { return pixel(26, 3) == kBackground; }, e2e::kReactTimeoutMs))
        << "the look under the cursor stays";
  }
}
