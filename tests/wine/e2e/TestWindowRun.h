#pragma once
// Fixture for the driver's own tests: the test window running on a fresh disc.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "driver/Driver.h"
#include "testwindow/TestWindowLayout.h"

class TestWindowRun : public e2e::KnownStateCase {
 protected:
  // Started from the disc, as the program is.
  void start(const std::string& arguments) {
    std::string exe = disc.copyIn(e2e::requiredPathFromEnvironment("REELSTART_TESTWINDOW"),
                                  "TestWindow.exe");
    app.emplace(e2e::Program::start(exe, arguments, disc.path()));
  }
  // Waits until the window is shown at its place.
  void showWindow() {
    window = app->waitForWindow(testwindow::kClassName);
    window->waitUntilAt(POINT{testwindow::kPlace.left, testwindow::kPlace.top},
                        e2e::kReactTimeoutMs);
  }

  std::vector<std::string> events() const { return e2e::readLines(disc.at("events.log")); }

  // Waits until the test window has logged `event` (after the first `skip` lines).
  void waitForEvent(const std::string& event, size_t skip = 0) const {
    auto logged = [&] {
      auto lines = events();
      return std::find(lines.begin() + std::min(skip, lines.size()), lines.end(), event) !=
             lines.end();
    };
    if (e2e::becomesTrueWithin(logged, e2e::kReactTimeoutMs)) return;
    std::string seen;
    for (const auto& line : events()) seen += "\n  " + line;
    FAIL() << "the test window did not log \"" << event << "\"; it logged:" << seen;
  }

  // A point of the window on the screen, for reading what it shows there.
  POINT at(int x, int y) const { return window->toScreen(x, y); }
  POINT at(const RECT& zone) const {
    return at((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2);
  }
  // A point of the window (or the middle of a zone), to aim the mouse at.
  e2e::Spot spot(int x, int y) const { return window->spot(x, y); }
  e2e::Spot spot(const RECT& zone) const {
    return spot((zone.left + zone.right) / 2, (zone.top + zone.bottom) / 2);
  }

  e2e::DiscFolder disc;  // declared first, so it goes away after the program
  std::optional<e2e::Program> app;
  std::optional<e2e::TopWindow> window;
};

// The test window started without arguments and shown.
class ShownTestWindow : public TestWindowRun {
 protected:
  void SetUp() override {
    TestWindowRun::SetUp();
    start("");
    showWindow();
  }
};
