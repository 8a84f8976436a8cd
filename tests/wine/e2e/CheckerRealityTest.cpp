// The checker's warnings held against the real program: for each thing ReelstartCheck warns about
// as ruining a disc, the same disc is shown by Reelstart.exe under Wine and the fault is read off
// the screen (a part off the screen, text whose pixels are those of what lies under it, a box the
// user gets), then ReelstartCheck.exe of this build is run on that disc and must warn about it.
#include <algorithm>
#include <cstdint>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

struct CheckOutput {
  DWORD status = 0;
  std::string text;
};

// ReelstartCheck.exe (built beside Reelstart.exe) on a folder, its output read through a pipe.
CheckOutput runChecker(const std::string& arguments) {
  const std::string exe = e2e::joinPath(e2e::folderOf(e2e::reelstartExe()), "ReelstartCheck.exe");
  SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
  HANDLE readEnd = nullptr, writeEnd = nullptr;
  if (!CreatePipe(&readEnd, &writeEnd, &inherit, 0)) throw e2e::E2eError("no pipe for the checker");
  SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdOutput = writeEnd;
  startup.hStdError = writeEnd;
  startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
  PROCESS_INFORMATION process{};
  std::string commandLine = "\"" + exe + "\" " + arguments;
  const BOOL started = CreateProcessA(nullptr, &commandLine[0], nullptr, nullptr, TRUE, CREATE_NO_WINDOW,
                                      nullptr, nullptr, &startup, &process);
  CloseHandle(writeEnd);
  if (!started) {
    CloseHandle(readEnd);
    throw e2e::E2eError("ReelstartCheck.exe did not start: " + exe);
  }
  CheckOutput out;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0) out.text.append(buffer, got);
  WaitForSingleObject(process.hProcess, 60000);
  GetExitCodeProcess(process.hProcess, &out.status);
  CloseHandle(process.hProcess);
  CloseHandle(process.hThread);
  CloseHandle(readEnd);
  return out;
}

bool has(const std::string& text, const std::string& piece) { return text.find(piece) != std::string::npos; }

// The columns a text spans when GDI draws it as the program draws the list's titles (its font,
// black on white): the width of its ink.
int inkWidth(const std::string& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), 300, -30, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  HFONT font = CreateFontA(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "MS Sans Serif");
  HGDIOBJ oldFont = SelectObject(dc, font);
  RECT all{0, 0, 300, 30};
  FillRect(dc, &all, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  TextOutA(dc, 10, 5, text.data(), static_cast<int>(text.size()));
  GdiFlush();
  int left = 300, right = -1;
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 300; ++x)
      if ((pixels[y * 300 + x] & 0xFFFFFF) != 0xFFFFFF) left = std::min(left, x), right = std::max(right, x);
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  return right < 0 ? 0 : right - left + 1;
}

}  // namespace

class CheckerReality : public MainWindowRun {
 protected:
  CheckOutput check() { return runChecker("--quiet --drive " + disc.drive() + " \"" + disc.path() + "\""); }
};

// A big photo: the window runs off the screen, the strip and the list with it.
TEST_F(CheckerReality, WindowLargerThanTheScreen) {
  const std::string cover = picture(1200, 900, RGB(0, 128, 0));
  start({"[Movies]", "One=one.avi", "Two=two.avi", "[Picture]", cover, "[Options]", "showlist", "showclose1"});
  const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
  EXPECT_EQ(window->height(), 900 + 25 + 10 + 119 + 20);
  EXPECT_GT(window->rect().bottom, screenHeight) << "the window's bottom is below the screen";
  EXPECT_GE(at(0, window->height() - kStripHeight).y, screenHeight) << "the status strip is off the screen";
  const CheckOutput out = check();
  EXPECT_EQ(out.status, 1u) << out.text;
  EXPECT_TRUE(has(out.text, "the window is 1200 x 1074 pixels")) << out.text;
  EXPECT_TRUE(has(out.text, "the title list and the status strip are partly or wholly off the screen")) << out.text;
  EXPECT_TRUE(has(out.text, "scale 'cover.bmp' down to at most")) << out.text;
}

// A typo leaves the window white, and the white text of the strip and of "X" is white on white:
// every pixel of them is the window's white.
TEST_F(CheckerReality, WhiteTextOnTheWhiteWindow) {
  start({"[Colors]", "background=clGrey", "foreground=$FFFFFF", "[Options]", "showclose1"});
  const int w = window->width(), h = window->height();
  // The window's rounded shape leaves out its last row and its corners.
  const Snapshot strip = grabWindowArea(20, h - kStripHeight, w - 20, h - 1);
  EXPECT_EQ(strip.count(kWhite), static_cast<int>(strip.pixels.size())) << ::testing::PrintToString(strip);
  const Snapshot cross = grabWindowArea(w - 25, 6, w - 8, 22);  // inside the "X" button's frame, round its caption
  EXPECT_EQ(cross.count(kWhite), static_cast<int>(cross.pixels.size())) << ::testing::PrintToString(cross);
  const CheckOutput out = check();
  EXPECT_EQ(out.status, 1u) << out.text;
  EXPECT_TRUE(has(out.text, "Configuration.ini:3: warning: the text colour clWhite stands out too little")) << out.text;
  EXPECT_TRUE(has(out.text, "Configuration.ini:2: warning: 'background=clGrey': 'clGrey' is not a colour")) << out.text;
}

// One digit short: "$00FFFFF" is $000FFFFF, a yellow, not the white meant.
TEST_F(CheckerReality, ColourWithADigitShort) {
  start({"[Colors]", "background=clBlack", "foreground=$00FFFFF"});
  const int w = window->width(), h = window->height();
  const Snapshot strip = grabWindowArea(20, h - kStripHeight, w - 20, h);
  EXPECT_GT(strip.countIf([](COLORREF c) { return GetRValue(c) > 150 && GetGValue(c) > 150 && GetBValue(c) < 60; }), 0)
      << "yellow text " << ::testing::PrintToString(strip);
  EXPECT_EQ(strip.count(kWhite), 0) << "no white text";
  const CheckOutput out = check();
  EXPECT_TRUE(has(out.text, "the colour has 7 hexadecimal digits, so it is read as $000FFFFF")) << out.text;
}

TEST_F(CheckerReality, EmptyConfiguration) {
  start({});
  EXPECT_EQ(window->width(), kMinWidth);
  EXPECT_EQ(window->height(), kStripHeight);
  const CheckOutput out = check();
  EXPECT_EQ(out.status, 1u) << out.text;
  EXPECT_TRUE(has(out.text, "Configuration.ini is empty: the window is only the status strip, 345 x 18 pixels")) << out.text;
}

// Notepad's "Configuration.ini" is Configuration.ini.txt: the program finds no configuration.
TEST_F(CheckerReality, ConfigurationSavedWithTxt) {
  disc.write("Configuration.ini.txt", configuration({"[Options]", "showclose1"}));
  app.emplace(e2e::Program::startOnDisc(disc, e2e::reelstartExe()));
  const e2e::Dialog box = app->waitForDialog();
  EXPECT_TRUE(has(box.text(), "Cannot open file Configuration.ini")) << box.text();
  app.reset();
  const CheckOutput out = check();
  EXPECT_EQ(out.status, 2u) << out.text;
  EXPECT_TRUE(has(out.text, "but 'Configuration.ini.txt' is here")) << out.text;
}

// "use microdvd" on a PC without the player: a message box before the window, which the checker's
// note tells the author about (the player is a choice, not a mistake).
TEST_F(CheckerReality, MicroDvdAsksEveryUser) {
  disc.write("Configuration.ini", configuration({"[Options]", "showclose1", "[Player]", "use microdvd"}));
  app.emplace(e2e::Program::startOnDisc(disc, e2e::reelstartExe()));
  const e2e::Dialog box = app->waitForDialog(e2e::kStartTimeoutMs);
  EXPECT_TRUE(has(box.text(), "MicroDVD not found")) << box.text();
  app.reset();
  // A note, which --quiet leaves out: the whole report.
  const CheckOutput out = runChecker("--drive " + disc.drive() + " \"" + disc.path() + "\"");
  EXPECT_TRUE(has(out.text, "Configuration.ini:4: note: 'use microdvd': the movies play with the MicroDVD player; on a PC without it")) << out.text;
  EXPECT_TRUE(has(out.text, "MicroDVD not found")) << out.text;
}

// "debugmode" left on: a click on the strip opens the author's menu for every user.
TEST_F(CheckerReality, DebugModeLeftOn) {
  start({"[Options]", "showclose1", "debugmode"});
  e2e::click(spot(window->width() / 2, window->height() - kStripHeight / 2));
  EXPECT_TRUE(e2e::becomesTrueWithin([] { return FindWindowA("#32768", nullptr) != nullptr; }, e2e::kReactTimeoutMs))
      << "the popup menu opened";
  e2e::keyPress(VK_ESCAPE);
  const CheckOutput out = check();
  EXPECT_TRUE(has(out.text, "Configuration.ini:3: warning: 'debugmode' is on")) << out.text;
}

// "showexit2" is no option: no "Exit" where "showclose2" puts it. The checker names it.
TEST_F(CheckerReality, OptionNamedByMeaning) {
  const std::string cover = picture(400, 300, RGB(224, 224, 192));
  auto redInk = [&] {
    const int w = window->width();
    return grabWindowArea(w / 2, 150, w - 1, 290).countIf(leansRed);
  };
  start({"[Picture]", cover, "[Colors]", "foreground=clRed", "[Options]", "showclose2"});
  EXPECT_GT(redInk(), 0) << "\"Exit\" is shown with showclose2";
  start({"[Picture]", cover, "[Colors]", "foreground=clRed", "[Options]", "showexit2"});
  EXPECT_EQ(redInk(), 0) << "nothing is shown with showexit2";
  const CheckOutput out = check();
  EXPECT_TRUE(has(out.text, "Configuration.ini:6: warning: 'showexit2' is not an option; write 'showclose2' (text command \"Exit\")"))
      << out.text;
}

// Titles saved as UTF-8: Windows shows them in its ANSI code page, so under Western Windows (1252)
// "Amélie" is drawn as "AmÃ©lie", two characters for the "é". The first row of the list is as
// wide as GDI draws "AmÃ©lie", not "Amélie" (which a file saved in 1252 gets), and the checker
// says so, with the title as it shows.
TEST_F(CheckerReality, TitlesSavedAsUtf8ShowAsOtherCharacters) {
  if (GetACP() != 1252) GTEST_SKIP() << "Wine runs with ANSI code page " << GetACP() << " here, not 1252";
  const std::string meant = "Am\xE9lie", shown = "Am\xC3\xA9lie";  // both in code page 1252
  ASSERT_NE(inkWidth(meant), inkWidth(shown));
  const int listTop = 10;  // no picture, no buttons
  auto firstTitleInk = [&] {
    const Snapshot row = grabWindowArea(kListLeft + 3, listTop + kFirstRowTop, window->width() - kListLeft - 3,
                                        listTop + kFirstRowTop + kRowHeight);
    const int width = row.area.right - row.area.left;
    int left = width, right = -1;
    for (size_t i = 0; i < row.pixels.size(); ++i) {
      if ((row.pixels[i] & 0xFFFFFF) == kWhite) continue;
      left = std::min(left, static_cast<int>(i % width));
      right = std::max(right, static_cast<int>(i % width));
    }
    return right < 0 ? 0 : right - left + 1;
  };
  struct Saved {
    const char* as;
    std::string title;
    const std::string& looks;
  } saved[] = {{"code page 1252", meant, meant}, {"UTF-8", "Am\xC3\xA9lie", shown}};
  for (const Saved& s : saved) {
    SCOPED_TRACE(s.as);
    start({"[Movies]", s.title + "=one.avi", "Two=two.avi", "[Colors]", "listbox=clWhite", "[Options]", "showlist"});
    EXPECT_EQ(firstTitleInk(), inkWidth(s.looks));
  }
  const CheckOutput out = check();
  EXPECT_EQ(out.status, 1u) << out.text;
  EXPECT_TRUE(has(out.text, "Configuration.ini:2: warning: the titles are saved as UTF-8, but the program shows text in "
                            "the ANSI code page of the Windows it runs on: with 1252 (Western European) it shows "
                            "'Am\xC3\xA9lie' as 'Am\xC3\x83\xC2\xA9lie'"))
      << out.text;
}
