// The mouse stays with the window while any of its buttons is held: a left press on "Play" or on
// a list arrow, a right press and release meanwhile, and the left released outside the window.
// Afterwards the next click works and the arrow has stopped scrolling, whichever button is
// released first.
#include <string>
#include <vector>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

// A 345 x 120 picture with "Play" over it ([TextPos] top=10, left=20: one step below the top),
// and the list of 60 titles 10 below the picture.
constexpr int kPictureHeight = 120;
constexpr int kPlayX = 20 + 10;
constexpr int kPlayY = 10 + 20 + 9;
constexpr int kListTop = kPictureHeight + 10;
constexpr int kBottomArrowY = kListTop + kListHeight - 6;
constexpr int kRowX = 100;
constexpr int kTitles = 60;  // enough for the arrow to scroll for seconds when nothing stops it
constexpr DWORD kNoReactionMs = 300;

std::string movieName(int number) { return "movie" + std::to_string(number) + ".rsmovie"; }

// The order in which the two buttons held over the window are let go.
enum class Order { RightFirst, LeftFirst };

}  // namespace

class MouseCaptureOnScreen : public MainWindowRun, public ::testing::WithParamInterface<Order> {
 protected:
  void SetUp() override {
    MainWindowRun::SetUp();
    std::vector<std::string> lines{"[Movies]"};
    for (int i = 1; i <= kTitles; ++i) {
      disc.write(movieName(i), "");
      lines.push_back("Title " + std::to_string(i) + "=" + disc.at(movieName(i)));
    }
    lines.insert(lines.end(), {"[Picture]", picture(kMinWidth, kPictureHeight, kWhite), "[TextPos]",
                               "top=10", "left=20", "[Options]", "showlist", "showplay2"});
    start(lines);
    ASSERT_EQ(window->height(), kListTop + kListHeight + 20) << "the list is not shown";
    window->activate();
  }

  // Left pressed at the spot, right pressed and released meanwhile in the order of the case,
  // the left released outside the window.
  void pressAndLetGoOutside(const e2e::Spot& where) {
    const RECT r = window->rect();
    const POINT outside{r.right + 40, (r.top + r.bottom) / 2};
    e2e::mouseMove(where);
    e2e::mouseDown(e2e::MouseButton::Left);
    e2e::mouseDown(e2e::MouseButton::Right);
    if (GetParam() == Order::RightFirst) {
      e2e::mouseUp(e2e::MouseButton::Right);
      e2e::placeCursor(outside);
      e2e::mouseUp(e2e::MouseButton::Left);
    } else {
      e2e::placeCursor(outside);
      e2e::mouseUp(e2e::MouseButton::Left);
      e2e::mouseUp(e2e::MouseButton::Right);
    }
    window->waitUntilIdle(e2e::kReactTimeoutMs);
  }

  // Whether a launch comes within `ms`, with the window minimizing for it.
  bool launchesWithin(DWORD ms) const {
    return e2e::becomesTrueWithin([&] { return log.launches().size() > launches_; }, ms);
  }
  // The next launch's movie number, once the window has minimized for it; then restored.
  int nextLaunchedMovie() {
    auto launches = log.waitForLaunches(++launches_, e2e::kReactTimeoutMs);
    const std::string prefix = "\"" + e2e::recorderExe() + "\" \"" + disc.at("movie");
    const std::string& line = launches.back().commandLine;
    window->waitUntilMinimized(e2e::kReactTimeoutMs);
    restore();
    if (line.rfind(prefix, 0) != 0) {
      ADD_FAILURE() << "launched: " << line;
      return 0;
    }
    return std::stoi(line.substr(prefix.size()));
  }

  MovieFileType movieType;
  e2e::RecorderLog log;  // before the program starts: the player finds its log through it
  size_t launches_ = 0;
};

TEST_P(MouseCaptureOnScreen, PlayLetGoOutsideClicksNothingAndTheNextClickWorks) {
  pressAndLetGoOutside(spot(kPlayX, kPlayY));
  EXPECT_FALSE(launchesWithin(kNoReactionMs)) << "released outside, yet Play played";
  EXPECT_FALSE(window->minimized());

  // Elsewhere: a press that Play still held on to would take it.
  e2e::click(spot(kListLeft + kRowX, kListTop + rowMiddle(0)));
  EXPECT_EQ(nextLaunchedMovie(), 1) << "the next click, on the first title";
}

TEST_P(MouseCaptureOnScreen, AnArrowLetGoOutsideStopsScrollingAndTheNextClickWorks) {
  pressAndLetGoOutside(spot(kListLeft + kRowX, kBottomArrowY));
  // Past the arrow's 600 ms delay, a list still scrolling moves a row every 100 ms.
  e2e::pause(800);
  const Snapshot rows = grabWindowArea(kListLeft, kListTop, kListLeft + 300, kListTop + kListHeight);
  e2e::pause(500);
  EXPECT_EQ(grabWindowArea(kListLeft, kListTop, kListLeft + 300, kListTop + kListHeight), rows)
      << "the list went on scrolling";
  EXPECT_FALSE(launchesWithin(kNoReactionMs));

  // The arrow scrolled at its press (and more if the press was held past the delay).
  e2e::click(spot(kListLeft + kRowX, kListTop + rowMiddle(0)));
  EXPECT_GE(nextLaunchedMovie(), 2) << "the next click on the first row";
}

INSTANTIATE_TEST_SUITE_P(Orders, MouseCaptureOnScreen, ::testing::Values(Order::RightFirst, Order::LeftFirst),
                         [](const ::testing::TestParamInfo<Order>& info) {
                           return info.param == Order::RightFirst ? std::string("RightReleasedFirst")
                                                                  : std::string("LeftReleasedFirst");
                         });
