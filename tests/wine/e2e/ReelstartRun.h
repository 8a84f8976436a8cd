#pragma once
// What the end-to-end cases of Reelstart itself share: its window's fixed measures, a picture
// file made to measure, places on the window, colours read off the screen, and the movie file
// type that the shell opens with the stand-in player.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/Driver.h"

namespace reelstart_e2e {

constexpr const char* kMainClass = e2e::kReelstartWindowClass;
constexpr char kTitle[] = "Reelstart";
// The window as designed, shown so when the load ends early and no layout runs.
constexpr int kDesignWidth = 524;
constexpr int kDesignHeight = 380;
// The layout never makes the window narrower than this; the status strip is this high.
constexpr int kMinimumWidth = 345;
constexpr int kStripHeight = 18;
// The row of small buttons, when any of them is shown.
constexpr int kButtonRowHeight = 25;
constexpr COLORREF kDesignColor = RGB(255, 255, 255);

// Movies of the tests end in this, so the shell opens them with the stand-in player.
constexpr char kMovieType[] = ".rsmovie";

// Makes the stand-in player the shell's program for movie files while it exists.
class MovieFileType {
 public:
  MovieFileType() { e2e::registerFileType(kMovieType, e2e::recorderExe()); }
  ~MovieFileType() { e2e::unregisterFileType(kMovieType); }
  MovieFileType(const MovieFileType&) = delete;
  MovieFileType& operator=(const MovieFileType&) = delete;
};

// What the shell starts for a movie file: the stand-in, given the movie quoted.
inline std::string shellCommandLine(const std::string& movie) {
  return "\"" + e2e::recorderExe() + "\" \"" + movie + "\"";
}

// The bytes of an uncompressed 24-bit bitmap file of one colour.
inline std::string solidBitmap(int width, int height, COLORREF color) {
  const int stride = (width * 3 + 3) / 4 * 4;
  const std::uint32_t pixels = static_cast<std::uint32_t>(stride * height);
  std::string bytes;
  auto put = [&bytes](std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i) bytes += static_cast<char>(value >> (8 * i) & 0xFF);
  };
  bytes += "BM";
  put(54 + pixels, 4);
  put(0, 4);
  put(54, 4);  // where the rows start
  put(40, 4);  // the information header
  put(static_cast<std::uint32_t>(width), 4);
  put(static_cast<std::uint32_t>(height), 4);
  put(1, 2);
  put(24, 2);
  put(0, 4);  // no compression
  put(pixels, 4);
  put(2835, 4);
  put(2835, 4);
  put(0, 4);
  put(0, 4);
  std::string row;
  for (int x = 0; x < width; ++x) {
    row += static_cast<char>(GetBValue(color));
    row += static_cast<char>(GetGValue(color));
    row += static_cast<char>(GetRValue(color));
  }
  row.resize(static_cast<size_t>(stride), '\0');
  for (int y = 0; y < height; ++y) bytes += row;
  return bytes;
}

// Waits until the program's main window is shown where the program puts it, centred on the
// screen, and is drawn there.
inline e2e::TopWindow waitUntilShown(const e2e::Program& app) {
  e2e::TopWindow window = app.waitForWindow(kMainClass);
  window.waitUntilAt(e2e::centredOnScreen(window.width(), window.height()), e2e::kReactTimeoutMs);
  window.waitUntilIdle(e2e::kReactTimeoutMs);
  window.waitUntilDrawn(e2e::kReactTimeoutMs);
  return window;
}

// A point of the status strip clear of its caption and of the window's rounded corners.
inline POINT stripPoint(const e2e::TopWindow& window) {
  return window.toScreen(30, window.height() - kStripHeight / 2);
}

// The place of a window of this size centred on the screen.
inline RECT centredOnScreen(int width, int height) {
  const POINT topLeft = e2e::centredOnScreen(width, height);
  return RECT{topLeft.x, topLeft.y, topLeft.x + width, topLeft.y + height};
}

// "(left, top)-(right, bottom)", to compare places and name them in failures.
inline std::string rectText(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" +
         std::to_string(r.right) + ", " + std::to_string(r.bottom) + ")";
}

// Whether any pixel of a screen rectangle shows the colour, e.g. the strokes of a text.
inline bool screenShows(const RECT& area, COLORREF color) {
  for (COLORREF seen : e2e::grabScreen(area))
    if (seen == color) return true;
  return false;
}

// Whether the box shows the stop sign, read off the screen: a quarter of the icon or more is
// plainly red (the warning sign is yellow, information and question are blue). Wine hands out
// no other process's icon handle to compare with.
inline bool showsStopIcon(const e2e::Dialog& box) {
  HWND icon = nullptr;
  for (HWND child = GetWindow(box.handle(), GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    if (e2e::windowClassName(child) == "Static" && IsWindowVisible(child) &&
        (GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON)
      icon = child;
  if (!icon) return false;
  RECT area{};
  GetWindowRect(icon, &area);
  auto mostlyRed = [&] {
    size_t red = 0;
    std::vector<COLORREF> colors = e2e::grabScreen(area);
    for (COLORREF c : colors)
      if (GetRValue(c) >= 160 && GetGValue(c) < 100 && GetBValue(c) < 100) ++red;
    return !colors.empty() && red * 4 >= colors.size();
  };
  return e2e::becomesTrueWithin(mostlyRed, e2e::kReactTimeoutMs);  // the box may still paint
}

// The error box as a user reads it: caption, text, the stop sign, a single OK.
inline void expectErrorBox(const e2e::Dialog& box, const std::string& text) {
  EXPECT_EQ(box.caption(), kTitle);
  EXPECT_EQ(box.text(), text);
  EXPECT_TRUE(showsStopIcon(box)) << "no stop sign";
  EXPECT_EQ(box.buttons(), std::vector<std::string>{"OK"});
}

// A message of the program's own: caption, text, no icon, a single OK.
inline void expectMessage(const e2e::Dialog& box, const std::string& text) {
  EXPECT_EQ(box.caption(), kTitle);
  EXPECT_EQ(box.text(), text);
  EXPECT_FALSE(box.hasIcon());
  EXPECT_EQ(box.buttons(), std::vector<std::string>{"OK"});
}

// Waits until the screen point shows the colour; the failure names what it shows instead.
inline ::testing::AssertionResult showsColor(POINT point, COLORREF color) {
  try {
    e2e::waitForPixel(point, color, e2e::kReactTimeoutMs);
    return ::testing::AssertionSuccess();
  } catch (const e2e::E2eError& error) {
    return ::testing::AssertionFailure() << error.what();
  }
}

// Restores the minimized window as a click on its taskbar button does.
inline void restore(const e2e::TopWindow& window) {
  PostMessageA(window.handle(), WM_SYSCOMMAND, SC_RESTORE, 0);
  e2e::waitUntil([&] { return !window.minimized(); }, e2e::kReactTimeoutMs,
                 "the main window to be restored");
  window.waitUntilIdle(e2e::kReactTimeoutMs);
  window.waitUntilDrawn(e2e::kReactTimeoutMs);
}

}  // namespace reelstart_e2e
