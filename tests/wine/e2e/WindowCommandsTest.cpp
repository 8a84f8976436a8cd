// The window's own frame under Wine: its rounded outline, what the system is told about each
// point (drag or click), real drags, Escape and the other keys, the small buttons and their text
// twins, and the debug menu with the colour picker.
#include <functional>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

constexpr char kMenuClass[] = "#32768";
constexpr int kBasicColoursId = 0x2D0;  // the colour dialog's grid of basic colours
const std::vector<std::string> kAllLabels{"showminimize2", "showebutton2", "showplay2",
                                          "showclose2"};

std::string pointText(int x, int y) {
  return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

std::vector<std::string> with(std::vector<std::string> lines,
                              const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
  return lines;
}

}  // namespace

class WindowCommands : public MainWindowRun {
 protected:
  // A disc with a 400 x 300 picture, no movies, and these lines after its [Options] header.
  void startWithPicture(const std::vector<std::string>& optionLines) {
    start(with({"[Picture]", picture(400, 300, RGB(0, 128, 0)), "[Options]"}, optionLines));
  }
  // A 200 x 100 picture over a list of three titles whose files are missing: the window is
  // 345 x 249, the list at (8, 110), 329 x 119, the strip below it from 231.
  void startWithList(const std::vector<std::string>& optionLines = {}) {
    start(with({"[Movies]", "One=one.avi", "Two=two.avi", "Three=three.avi", "[Picture]",
                picture(200, 100, RGB(0, 128, 0)), "[Options]", "showlist"},
               optionLines));
  }

  std::optional<HWND> visibleMenu() const {
    for (HWND menu : e2e::topWindowsOf(app->pid(), kMenuClass))
      if (IsWindowVisible(menu)) return menu;
    return std::nullopt;
  }

  void clickStatusStrip() const {
    e2e::click(spot(window->width() / 4, window->height() - 9));
  }
};

TEST_F(WindowCommands, OutlineIsARoundedRectangleOfTheWindowsSize) {
  struct Row { const char* what; std::function<void()> startDisc; int width, height; };
  const Row rows[] = {
      {"200x100 picture over a list", [this] { startWithList(); }, 345, 249},
      {"400x300 picture alone", [this] { startWithPicture({}); }, 400, 318},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.startDisc();
    const int w = window->width(), h = window->height();
    ASSERT_EQ(w, row.width);
    ASSERT_EQ(h, row.height);
    ASSERT_TRUE(window->hasRegion());
    // A round-rectangle region leaves out the last column and row of its rectangle, on Windows
    // as under Wine; its box is the window's size less one.
    RECT box = window->regionBox();
    EXPECT_EQ(box.left, 0);
    EXPECT_EQ(box.top, 0);
    EXPECT_EQ(box.right, w - 1);
    EXPECT_EQ(box.bottom, h - 1);

    // Corner ellipses 20 x 20: the top row starts 7 pixels in (Wine), the left column 7 down,
    // the same at every corner; points 2 pixels clear of that edge either way, so that a shape
    // rounded with 10 or 30 pixels would put some on the other side.
    struct Point { int x, y; bool inside; };
    const Point points[] = {
        {0, 0, false},          {5, 0, false},          {2, 2, false},         {0, 5, false},
        {w - 7, 0, false},      {w - 4, 2, false},      {w - 2, 5, false},     {5, h - 2, false},
        {2, h - 4, false},      {w - 7, h - 2, false},  {w - 4, h - 4, false}, {9, 0, true},
        {0, 9, true},           {4, 4, true},           {w - 11, 0, true},     {w - 6, 4, true},
        {9, h - 2, true},       {4, h - 6, true},       {w - 6, h - 6, true},  {w / 2, 0, true},
        {w / 2, h / 2, true},   {w - 2, h / 2, true},   {w / 2, h - 2, true},
        {w - 1, h / 2, false},  {w / 2, h - 1, false},
    };
    for (const Point& p : points) {
      SCOPED_TRACE(pointText(p.x, p.y));
      EXPECT_EQ(window->regionContains(p.x, p.y), p.inside);
    }
  }
}

// The window answers "client" where something is to be clicked and "caption" (drag) elsewhere:
// the left end of the button row (over "_" and the first part of "e"), the right end (over "X")
// whether or not the buttons are shown, the text commands' column, the list and the status
// strip. The column's exact bounds are shown with the layout of the text commands.
TEST_F(WindowCommands, TellsTheSystemWhereToDragAndWhereToClick) {
  struct Probe { const char* what; int x, y; LRESULT answer; };
  struct Row {
    const char* what;
    std::function<void()> startDisc;
    std::vector<Probe> probes;
  };
  const Row rows[] = {
      {"all small buttons and text commands, 400 x 343",
       [this] {
         startWithPicture(with({"showebutton1", "showminimize1", "showclose1"}, kAllLabels));
       },
       {{"over _", 12, 12, HTCLIENT},
        {"over e, in the left zone", 34, 12, HTCLIENT},
        {"over e, beyond the left zone", 35, 12, HTCAPTION},
        {"last row of the button row", 12, 24, HTCLIENT},
        {"below the button row", 12, 25, HTCAPTION},
        {"over X", 390, 12, HTCLIENT},
        {"the right zone's first column", 376, 12, HTCLIENT},
        {"left of the right zone", 375, 12, HTCAPTION},
        {"the button row between the zones", 200, 12, HTCAPTION},
        {"picture", 200, 100, HTCAPTION},
        {"the text commands' column", 370, 250, HTCLIENT}}},
      {"nothing shown, 400 x 318",
       [this] { startWithPicture({}); },
       {{"where _ would be", 12, 12, HTCLIENT},
        {"where X would be", 390, 12, HTCLIENT},
        {"the button row between the zones", 200, 12, HTCAPTION},
        {"picture", 200, 100, HTCAPTION},
        {"where the hidden text commands are", 370, 190, HTCLIENT}}},
      {"text commands at [TextPos] left 10 top 50",
       [this] { startWithPicture(with(kAllLabels, {"[TextPos]", "left=10", "top=50"})); },
       {{"the moved column", 12, 60, HTCLIENT},
        {"where the computed column would be", 370, 250, HTCAPTION},
        {"picture", 200, 200, HTCAPTION}}},
      {"picture over a list, 345 x 249",
       [this] { startWithList(); },
       {{"picture", 172, 50, HTCAPTION},
        {"a title", 100, 130, HTCLIENT},
        {"the list's up-arrow strip", 100, 115, HTCLIENT},
        {"the list's left frame", 8, 150, HTCLIENT},
        {"left of the list", 4, 150, HTCAPTION},
        {"between the list and the status strip", 100, 230, HTCAPTION},
        {"status strip", 100, 240, HTCLIENT}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.startDisc();
    for (const Probe& p : row.probes) {
      SCOPED_TRACE(std::string(p.what) + " " + pointText(p.x, p.y));
      EXPECT_EQ(window->hitTest(p.x, p.y), p.answer);
    }
  }
}

TEST_F(WindowCommands, DraggingThePictureMovesTheWindowAndTheListAndStripDoNot) {
  startWithList();
  struct Row { const char* what; int x, y, dx, dy; bool moves; };
  const Row rows[] = {
      {"picture", 172, 50, 60, 40, true},
      {"a title, released off the list", 100, 130, -80, -70, false},
      {"status strip", 100, 240, 60, -30, false},
      {"the hidden _ button's zone", 12, 12, 60, 40, false},
      {"picture again, back", 172, 50, -60, -40, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    const RECT before = window->rect();
    e2e::drag(spot(row.x, row.y), row.dx, row.dy);
    const POINT expected{before.left + (row.moves ? row.dx : 0),
                         before.top + (row.moves ? row.dy : 0)};
    auto placed = [&] {
      RECT now = window->rect();
      return now.left == expected.x && now.top == expected.y;
    };
    // Time enough for a move, whether or not one is expected.
    if (!row.moves || !e2e::becomesTrueWithin(placed, e2e::kReactTimeoutMs)) e2e::pause(300);
    const RECT now = window->rect();
    EXPECT_TRUE(placed()) << "window at " << pointText(now.left, now.top) << ", expected at "
                          << pointText(expected.x, expected.y);
    EXPECT_EQ(window->width(), 345);
    EXPECT_EQ(window->height(), 249);
    EXPECT_FALSE(app->findDialog().has_value()) << "a title was clicked";
  }
}

TEST_F(WindowCommands, EscapeEndsTheProgramEvenWithoutTheCloseButton) {
  startWithPicture({"showminimize1", "showebutton1"});  // "X" hidden
  window->activate();
  for (WORD key : {WORD{VK_RETURN}, WORD{VK_SPACE}, WORD{'X'}, WORD{'Q'}, WORD{VK_DOWN}}) {
    SCOPED_TRACE("key " + std::to_string(key));
    e2e::keyPress(key);
    window->waitUntilIdle(e2e::kReactTimeoutMs);
    EXPECT_TRUE(app->running());
    EXPECT_FALSE(window->minimized());
  }
  e2e::keyPress(VK_ESCAPE);
  EXPECT_EQ(app->waitForExit(), 0u);
}

TEST_F(WindowCommands, CloseAndMinimizeCommandsEndOrMinimizeTheProgram) {
  enum class Outcome { Ends, Minimizes };
  struct Row {
    const char* what;
    std::vector<std::string> optionLines;
    std::function<e2e::Spot(const e2e::TopWindow&)> where;
    Outcome outcome;
  };
  // With [TextPos] left 10 top 50 and all four shown, "Exit" is at (10, 110); without it,
  // "Minimize" ends 20 pixels from the right edge at 318 - 140 from the top.
  const Row rows[] = {
      {"X button", {"showclose1"},
       [](const e2e::TopWindow& w) { return w.spot(w.width() - 13, 12); }, Outcome::Ends},
      {"Exit", with(kAllLabels, {"[TextPos]", "left=10", "top=50"}),
       [](const e2e::TopWindow& w) { return w.spot(14, 120); }, Outcome::Ends},
      {"_ button", {"showminimize1"}, [](const e2e::TopWindow& w) { return w.spot(12, 12); },
       Outcome::Minimizes},
      {"Minimize", {"showminimize2"},
       [](const e2e::TopWindow& w) { return w.spot(w.width() - 23, 178 + 10); },
       Outcome::Minimizes},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    startWithPicture(row.optionLines);
    e2e::click(row.where(*window));
    if (row.outcome == Outcome::Ends) {
      EXPECT_EQ(app->waitForExit(), 0u);
    } else {
      EXPECT_NO_THROW(window->waitUntilMinimized(e2e::kReactTimeoutMs));
      e2e::pause(300);
      EXPECT_TRUE(app->running());
    }
  }
}

TEST_F(WindowCommands, TheStatusStripOpensNothingWithoutDebugMode) {
  startWithPicture({"showclose1"});
  clickStatusStrip();
  EXPECT_FALSE(e2e::becomesTrueWithin([&] { return visibleMenu().has_value(); }, 700));
  EXPECT_FALSE(app->findDialog().has_value());
  EXPECT_TRUE(app->running());
}

// With "debugmode" a click on the strip opens the menu at the window's top-left corner; its one
// item opens the colour dialog, and whatever the user does there, a message names the colour.
TEST_F(WindowCommands, TheDebugMenuTellsTheColourChosenInTheColourDialog) {
  startWithPicture({"debugmode"});
  // The dialog's basic colours: 8 columns, 6 rows; the first column holds (255, 128, 128) in
  // the first row and pure red in the second.
  auto pickBasicColour = [](const e2e::Dialog& dialog, int column, int row) {
    HWND box = GetDlgItem(dialog.handle(), kBasicColoursId);
    ASSERT_NE(box, nullptr) << "no basic colours in the colour dialog";
    RECT r{};
    GetWindowRect(box, &r);
    const int cellWidth = (r.right - r.left) / 8, cellHeight = (r.bottom - r.top) / 6;
    e2e::click(e2e::spotAtScreen(dialog.handle(),
                                 POINT{r.left + column * cellWidth + cellWidth / 2,
                                       r.top + row * cellHeight + cellHeight / 2}));
    dialog.press(IDOK);
  };
  struct Row {
    const char* what;
    std::function<void(const e2e::Dialog&)> choose;
    const char* named;
  };
  const Row rows[] = {
      {"cancelled", [](const e2e::Dialog& dialog) { dialog.press(IDCANCEL); }, "clBlack"},
      {"red confirmed", [&](const e2e::Dialog& dialog) { pickBasicColour(dialog, 0, 1); }, "clRed"},
      {"a colour without a name confirmed",
       [&](const e2e::Dialog& dialog) { pickBasicColour(dialog, 0, 0); }, "$008080FF"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    clickStatusStrip();
    HWND menu =
        e2e::waitFor<HWND>([&] { return visibleMenu(); }, e2e::kReactTimeoutMs, "the debug menu");
    RECT menuPlace{};
    GetWindowRect(menu, &menuPlace);
    const RECT windowPlace = window->rect();
    EXPECT_EQ(menuPlace.left, windowPlace.left) << "menu's left edge";
    EXPECT_EQ(menuPlace.top, windowPlace.top) << "menu's top edge";

    // The menu's one item fills it, within its frame.
    e2e::click(e2e::spotAtScreen(
        menu, POINT{(menuPlace.left + menuPlace.right) / 2, (menuPlace.top + menuPlace.bottom) / 2}));
    e2e::Dialog dialog = app->waitForDialog();
    EXPECT_EQ(GetWindow(dialog.handle(), GW_OWNER), window->handle()) << "owned by the main window";
    row.choose(dialog);
    dialog.waitUntilGone(e2e::kReactTimeoutMs);

    e2e::Dialog box = app->waitForDialog();
    EXPECT_EQ(box.caption(), "Reelstart");
    EXPECT_EQ(box.text(), std::string("The color code for selected color is: ") + row.named);
    EXPECT_EQ(box.buttons(), std::vector<std::string>{"OK"});
    EXPECT_FALSE(box.hasIcon());
    box.press(IDOK);
    box.waitUntilGone(e2e::kReactTimeoutMs);
  }
}
