// The program's messages under Wine, seen as a user sees them: a plain box in the middle of the
// screen with the program's title and no icon, the text wrapped at half the screen's width, "&"
// marking a mnemonic and "&&" showing one "&", and one OK button that Enter and Escape both
// press. The messages here are those of titles whose movie files are missing.
#include <string>
#include <vector>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

const char kTitle[] = "Reelstart";

// Movie paths that exist nowhere, so a click on their title shows "does not exist".
const std::string kPlain = "D:\\nowhere\\ab.rsmovie";
const std::string kMnemonic = "D:\\nowhere\\a&b.rsmovie";
const std::string kAmpersand = "D:\\nowhere\\a&&b.rsmovie";
// Short words, so that each wrapped line ends within a word of the width it is wrapped at.
std::string longPath() {
  std::string path = "D:\\nowhere\\";
  for (int i = 0; i < 30; ++i) path += "part " + std::to_string(i) + " of a long name ";
  return path + "x.rsmovie";
}

std::string missingText(const std::string& path) { return "Error, \"" + path + "\" does not exist!"; }

RECT screenRectOf(HWND window) {
  RECT r{};
  GetWindowRect(window, &r);
  return r;
}

// The first and last columns of a screen area that hold a stroke of dark text, once the area
// looks the same twice in a row; {-1, -1} when none does.
std::pair<int, int> inkColumns(const RECT& area) {
  const int width = area.right - area.left;
  std::vector<COLORREF> before;
  std::pair<int, int> columns{-1, -1};
  e2e::becomesTrueWithin([&] {
    std::vector<COLORREF> now = e2e::grabScreen(area);
    columns = {-1, -1};
    for (size_t i = 0; i < now.size(); ++i) {
      const COLORREF c = now[i];
      if (GetRValue(c) >= 128 || GetGValue(c) >= 128 || GetBValue(c) >= 128) continue;
      const int x = static_cast<int>(i % static_cast<size_t>(width));
      if (columns.first < 0 || x < columns.first) columns.first = x;
      if (x > columns.second) columns.second = x;
    }
    const bool steady = now == before && columns.first >= 0;
    before = std::move(now);
    return steady;
  }, e2e::kReactTimeoutMs);
  return columns;
}

}  // namespace

class Messages : public MainWindowRun {
 protected:
  // A 200 x 100 picture over a list of the titles: the window is 345 x 249, the list at (8, 110).
  void startWithTitles(const std::vector<std::string>& paths) {
    std::vector<std::string> lines{"[Movies]"};
    for (size_t i = 0; i < paths.size(); ++i) lines.push_back("T" + std::to_string(i) + "=" + paths[i]);
    for (const char* line : {"[Picture]", "", "[Options]", "showlist"}) lines.push_back(line);
    lines[paths.size() + 2] = picture(200, 100, RGB(0, 128, 0));
    start(lines);
  }
  // Clicks the title in the list's row and waits for the box it brings.
  e2e::Dialog openMessage(int row) {
    e2e::click(spot(kListLeft + 100, 110 + rowMiddle(row)));
    e2e::Dialog box = app->waitForDialog();
    e2e::waitUntil([&] { return IsWindowVisible(box.handle()) != FALSE; }, e2e::kReactTimeoutMs,
                   "the message to show");
    return box;
  }
  static HWND textControl(const e2e::Dialog& box) { return GetDlgItem(box.handle(), e2e::kMessageTextId); }
  // Closes the box with a key, as a user would, and checks that the program carries on.
  void closeWith(const e2e::Dialog& box, WORD key) {
    box.activate();
    e2e::keyPress(key);
    box.waitUntilGone(e2e::kReactTimeoutMs);
    EXPECT_TRUE(app->running());
    EXPECT_FALSE(window->minimized());
  }
};

TEST_F(Messages, APlainBoxInTheMiddleOfTheScreenThatEnterAndEscapeClose) {
  const std::string path = longPath();
  startWithTitles({kPlain, path});
  const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  struct Row {
    const char* what;
    int row;
    std::string text;
    WORD closeKey;
  };
  const Row rows[] = {
      {"short text, closed with Enter", 0, missingText(kPlain), VK_RETURN},
      {"long text, closed with Escape", 1, missingText(path), VK_ESCAPE},
  };
  int oneLineHeight = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::Dialog box = openMessage(row.row);
    EXPECT_EQ(box.caption(), kTitle);
    EXPECT_EQ(box.text(), row.text);
    EXPECT_FALSE(box.hasIcon());
    EXPECT_EQ(box.buttons(), std::vector<std::string>{"OK"});
    const RECT r = box.rect();
    EXPECT_NEAR((r.left + r.right) / 2, screenWidth / 2, 1) << "not centred: " << e2e::pointText({r.left, r.top});
    EXPECT_NEAR((r.top + r.bottom) / 2, screenHeight / 2, 1) << "not centred: " << e2e::pointText({r.left, r.top});

    const RECT text = screenRectOf(textControl(box));
    const RECT ok = screenRectOf(GetDlgItem(box.handle(), IDOK));
    EXPECT_GE(ok.top, text.bottom) << "the button is not below the text";
    EXPECT_NEAR((ok.left + ok.right) / 2, (r.left + r.right) / 2, 1) << "the button is not centred";
    if (row.row == 0) {
      oneLineHeight = text.bottom - text.top;
      EXPECT_LT(r.right - r.left, screenWidth / 2) << "a short text makes a narrow box";
    } else {
      // Wrapped at half the screen's width: the longest line is nearly that wide, none wider.
      EXPECT_LE(text.right - text.left, screenWidth / 2);
      EXPECT_GE(text.right - text.left, screenWidth / 2 - 60);
      EXPECT_GE(r.right - r.left, screenWidth / 2);
      EXPECT_LE(r.right - r.left, screenWidth / 2 + 60);
      EXPECT_GE(text.bottom - text.top, 5 * oneLineHeight) << "not wrapped into lines";
      const std::pair<int, int> ink = inkColumns(text);
      EXPECT_GE(ink.second, text.right - text.left - 60) << "the text stops short of its lines' width";
    }
    closeWith(box, row.closeKey);
  }
}

// "&" marks the next character and is not shown itself: a path with one shows as wide as
// without it. "&&" shows one "&": wider than without.
TEST_F(Messages, AmpersandMarksAMnemonicAndTwoShowOne) {
  startWithTitles({kPlain, kMnemonic, kAmpersand});
  struct Row {
    const char* what;
    std::string path;
  };
  const Row rows[] = {{"plain", kPlain}, {"one &", kMnemonic}, {"two &", kAmpersand}};
  int widths[3] = {};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(rows[i].what);
    e2e::Dialog box = openMessage(i);
    EXPECT_EQ(box.text(), missingText(rows[i].path)) << "the text as the program passed it";
    const std::pair<int, int> ink = inkColumns(screenRectOf(textControl(box)));
    ASSERT_GE(ink.first, 0) << "no text seen";
    widths[i] = ink.second - ink.first + 1;
    closeWith(box, VK_RETURN);
  }
  EXPECT_NEAR(widths[1], widths[0], 1) << "the single \"&\" is shown";
  EXPECT_GE(widths[2], widths[0] + 4) << "\"&&\" shows no \"&\"";
  EXPECT_LE(widths[2], widths[0] + 12) << "\"&&\" shows more than one \"&\"";
}
