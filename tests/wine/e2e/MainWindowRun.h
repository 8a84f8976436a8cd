#pragma once
// Fixture for the main-window cases: Reelstart.exe started from a disc of its own, the disc
// written from configuration lines and solid pictures of exact sizes, and the screen read back
// in the window's own coordinates (the window has no frame, so they are its client coordinates).
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <ostream>
#include <optional>
#include <string>
#include <vector>

#include "../../shared/PictureBytes.h"
#include "driver/Driver.h"

namespace mainwindow {

// Colours as the screen shows them. COLORREF is 0x00BBGGRR like the configuration's colours.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBorder = RGB(0xA0, 0x96, 0x83);       // frames: $8396A0
constexpr COLORREF kItemsRect = RGB(0xEB, 0xEA, 0xE1);    // the list's item area: 14805739
constexpr COLORREF kItemsSelect = RGB(0xF7, 0xDE, 0x9C);  // a selected row: $9CDEF7
constexpr COLORREF kFocused = RGB(0xEB, 0xEA, 0xE1);      // a button under the cursor: $E1EAEB

// Fixed sizes of the window's parts.
constexpr int kMinWidth = 345;
constexpr int kStripHeight = 18;
constexpr int kListLeft = 8;
constexpr int kListHeight = 119;

// A point of the list given relative to its own top-left corner; rows are 17 high, 19 apart,
// the first at 13 below the list's top edge, 3 in from its sides.
constexpr int kFirstRowTop = 13;
constexpr int kRowPitch = 19;
constexpr int kRowHeight = 17;
inline int rowMiddle(int row) { return kFirstRowTop + row * kRowPitch + kRowHeight / 2; }

inline std::string configuration(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// A copy of a screen area, row by row, for comparing what the screen showed at two moments.
struct Snapshot {
  RECT area{};
  std::vector<std::uint32_t> pixels;
  bool operator==(const Snapshot& other) const { return pixels == other.pixels; }
  bool operator!=(const Snapshot& other) const { return !(*this == other); }
  // How many pixels show exactly this colour.
  int count(COLORREF color) const {
    int n = 0;
    for (std::uint32_t p : pixels) n += p == color ? 1 : 0;
    return n;
  }
  template <class Predicate>
  int countIf(Predicate matches) const {
    int n = 0;
    for (std::uint32_t p : pixels) n += matches(static_cast<COLORREF>(p)) ? 1 : 0;
    return n;
  }
};

// For failure messages: the colours of a snapshot with their pixel counts.
inline void PrintTo(const Snapshot& shot, std::ostream* out) {
  std::map<std::uint32_t, int> counts;
  for (std::uint32_t p : shot.pixels) ++counts[p];
  *out << (shot.area.right - shot.area.left) << "x" << (shot.area.bottom - shot.area.top) << " at ("
       << shot.area.left << ", " << shot.area.top << "):";
  for (const auto& [color, n] : counts) *out << " " << e2e::colorText(color) << " x" << n;
}

// Text is drawn smoothed, so thin strokes have no pixel of the pure text colour: a red caption
// shows as pixels clearly redder than they are green or blue, which neither a black caption nor
// the backgrounds used here give.
inline bool leansRed(COLORREF c) {
  return GetRValue(c) > GetGValue(c) + 32 && GetRValue(c) > GetBValue(c) + 32;
}

// Copies the screen area with one blit, so that all its pixels are of the same moment.
inline Snapshot grab(const RECT& area) {
  Snapshot shot;
  shot.area = area;
  for (COLORREF c : e2e::grabScreen(area)) shot.pixels.push_back(c);
  return shot;
}

// Makes the stand-in player the shell's program for ".rsmovie" files while it exists.
class MovieFileType {
 public:
  static constexpr char kExtension[] = ".rsmovie";
  MovieFileType() { e2e::registerFileType(kExtension, e2e::recorderExe()); }
  ~MovieFileType() { e2e::unregisterFileType(kExtension); }
  MovieFileType(const MovieFileType&) = delete;
  MovieFileType& operator=(const MovieFileType&) = delete;
};

// A longer double-click time for the programs started while it exists (each reads the setting
// as it starts), so that two presses with moves between them still make a double click.
class LongDoubleClickTime {
 public:
  explicit LongDoubleClickTime(UINT ms) : previous_(GetDoubleClickTime()) { set(ms); }
  ~LongDoubleClickTime() { set(previous_); }
  LongDoubleClickTime(const LongDoubleClickTime&) = delete;
  LongDoubleClickTime& operator=(const LongDoubleClickTime&) = delete;

 private:
  static void set(UINT ms) {
    SystemParametersInfoA(SPI_SETDOUBLECLICKTIME, ms, nullptr, SPIF_UPDATEINIFILE);
  }
  UINT previous_;
};

class MainWindowRun : public e2e::KnownStateCase {
 protected:
  // Writes a solid 24-bit bitmap onto the disc; returns its name for a [Picture] line.
  std::string picture(int width, int height, COLORREF color,
                      const std::string& name = "cover.bmp") {
    disc.write(name, picturebytes::solidBitmap(width, height, GetRValue(color), GetGValue(color),
                                               GetBValue(color)));
    return name;
  }
  // Ends the program if it runs, writes "Configuration.ini" from the lines, starts the program
  // from the disc with the cursor away from where its window comes up, and waits until the
  // window is shown, centred and drawn on the screen.
  void start(const std::vector<std::string>& lines) {
    app.reset();  // one copy runs at a time
    disc.write("Configuration.ini", configuration(lines));
    e2e::moveAway();
    app.emplace(e2e::Program::startOnDisc(disc, e2e::reelstartExe()));
    window = app->waitForWindow(e2e::kReelstartWindowClass);
    // The program centres its window when it first shows it.
    window->waitUntilAt(e2e::centredOnScreen(window->width(), window->height()),
                        e2e::kReactTimeoutMs);
    window->waitUntilIdle(e2e::kReactTimeoutMs);
    window->waitUntilDrawn(e2e::kReactTimeoutMs);
  }

  // A point of the window on the screen, for reading what it shows there.
  POINT at(int x, int y) const { return window->toScreen(x, y); }
  // The same point, to aim the mouse at.
  e2e::Spot spot(int x, int y) const { return window->spot(x, y); }
  COLORREF pixel(int x, int y) const { return e2e::screenPixel(at(x, y)); }
  // Whether the window's point shows the colour, once its drawing has reached the screen (a
  // moment after the program painted); the failure names the colour shown instead. A point
  // that must NOT show a colour is read with pixel() after a point of the same drawing has
  // been seen with this.
  ::testing::AssertionResult shows(int x, int y, COLORREF color) const {
    try {
      e2e::waitForPixel(at(x, y), color, e2e::kReactTimeoutMs);
      return ::testing::AssertionSuccess();
    } catch (const e2e::E2eError& error) {
      return ::testing::AssertionFailure() << error.what();
    }
  }
  // A rectangle of the window, in screen coordinates.
  RECT screenArea(int left, int top, int right, int bottom) const {
    POINT from = at(left, top), to = at(right, bottom);
    return RECT{from.x, from.y, to.x, to.y};
  }
  Snapshot grabWindowArea(int left, int top, int right, int bottom) const {
    return grab(screenArea(left, top, right, bottom));
  }

  // Puts the cursor in the screen's top-left corner, away from the window (which is centred),
  // and waits until the window has handled it.
  void parkCursor() const {
    e2e::moveAway();
    window->waitUntilIdle(e2e::kReactTimeoutMs);
  }
  // Restores the minimized window as its taskbar button would, and makes it the foreground one.
  void restore() const {
    ShowWindow(window->handle(), SW_RESTORE);
    e2e::waitUntil([&] { return !window->minimized() && window->visible(); }, e2e::kReactTimeoutMs,
                   "the window to be restored");
    window->activate();
    parkCursor();
    window->waitUntilDrawn(e2e::kReactTimeoutMs);
  }
  // Whether a box or dialog of the program shows up within `ms`.
  bool dialogShowsWithin(DWORD ms) const {
    return e2e::becomesTrueWithin([&] { return app->findDialog().has_value(); }, ms);
  }

  e2e::DiscFolder disc;  // declared first, so it goes away after the program
  std::optional<e2e::Program> app;
  std::optional<e2e::TopWindow> window;
};

}  // namespace mainwindow
