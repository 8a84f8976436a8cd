// The tray commands on a machine without a CD drive (the Wine set-up has none): the small "e"/"c"
// button and the "Eject"/"Close" text command bring up no box, never hang the window, and toggle
// their captions, each on its own. The captions are not read as text: each state's look is taken
// off the screen the first time it shows and compared with what shows later.
#include <algorithm>
#include <functional>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

// The tray button "e" at (24, 0), 17 x 25; with [TextPos] left 10 top 50, "Eject" is the only
// text command shown and stands at (10, 70).
constexpr RECT kButton{24, 0, 41, 25};
constexpr RECT kLabel{10, 70, 110, 94};
constexpr DWORD kNoBoxMs = 300;

enum class Face { First, Second };  // button: "e" then "c"; text command: "Eject" then "Close"

// The rightmost column with red ink in a snapshot of the text command.
int inkRight(const mainwindow::Snapshot& label) {
  const int width = label.area.right - label.area.left;
  int right = -1;
  for (size_t i = 0; i < label.pixels.size(); ++i)
    if (mainwindow::leansRed(label.pixels[i])) right = std::max(right, static_cast<int>(i) % width);
  return right;
}

}  // namespace

class Tray : public MainWindowRun {
 protected:
  void SetUp() override {
    MainWindowRun::SetUp();
    start({"[Picture]", picture(400, 300, RGB(0, 128, 0)), "[Colors]", "foreground=clRed",
           "[Options]", "showebutton1", "showebutton2", "[TextPos]", "left=10", "top=50"});
  }

  // What an area shows once the button in it has its normal look again (the mouse-over look
  // ends after the cursor has left) and nothing changes any more: the same pixels, without that
  // look, in three grabs 100 ms apart. Wine puts a window's drawing on the screen a while after
  // the paint, so on a busy machine a look the window has already left (pressed, mouse-over) can
  // still show, or show late; a single check of each condition would take it for the settled look.
  Snapshot settled(const RECT& area) const {
    auto grabArea = [&] { return grabWindowArea(area.left, area.top, area.right, area.bottom); };
    Snapshot last = grabArea();
    int same = 0;
    auto steadyWithoutMouseOverLook = [&] {
      e2e::pause(100);
      Snapshot now = grabArea();
      same = (now == last && now.count(kFocused) == 0) ? same + 1 : 0;
      last = std::move(now);
      return same >= 2;
    };
    if (!e2e::becomesTrueWithin(steadyWithoutMouseOverLook, e2e::kReactTimeoutMs))
      ADD_FAILURE() << "the area does not settle without the mouse-over look; last seen: "
                    << testing::PrintToString(last);
    return last;
  }

  // Clicks (or double clicks) at a point, then checks that the window still answers, that no box
  // came up, and moves the cursor away.
  void press(const e2e::Spot& where, bool twice = false) const {
    if (twice) {
      // Well apart from the previous click, so that the system sees exactly one double click.
      e2e::pause(GetDoubleClickTime());
      e2e::doubleClick(where);
    } else {
      e2e::click(where);
    }
    EXPECT_NO_THROW(window->waitUntilIdle(e2e::kReactTimeoutMs)) << "the window hangs";
    EXPECT_FALSE(dialogShowsWithin(kNoBoxMs)) << "a box came up";
    parkCursor();
  }

  // The look of a face: taken the first time it shows, compared with it afterwards.
  void expectFace(const RECT& area, Face face, std::optional<Snapshot> (&looks)[2],
                  const char* what) const {
    Snapshot now = settled(area);
    std::optional<Snapshot>& known = looks[face == Face::First ? 0 : 1];
    const std::optional<Snapshot>& other = looks[face == Face::First ? 1 : 0];
    if (!known) {
      known = now;
      if (other) {
        EXPECT_NE(now, *other) << what << " looks the same with either caption";
      }
      return;
    }
    // The look already taken for this face is what must show: wait for it (a repaint may reach
    // the screen late) and compare what is shown last.
    if (now != *known)
      e2e::becomesTrueWithin([&] { return (now = settled(area)) == *known; }, e2e::kReactTimeoutMs);
    EXPECT_EQ(now, *known) << what << " does not show the expected caption";
  }
};

TEST_F(Tray, CommandsToggleTheirCaptionsWithoutADrive) {
  std::optional<Snapshot> buttonLooks[2], labelLooks[2];
  expectFace(kButton, Face::First, buttonLooks, "the tray button");
  expectFace(kLabel, Face::First, labelLooks, "the text command");
  const e2e::Spot button = spot(32, 12), label = spot(14, 80);

  struct Row { const char* what; std::function<void()> act; Face button, label; };
  const Row rows[] = {
      {"e: opens", [&] { press(button); }, Face::Second, Face::First},
      {"c: closes", [&] { press(button); }, Face::First, Face::First},
      {"Eject: opens through the button", [&] { press(label); }, Face::Second, Face::Second},
      {"c on the button: the text keeps Close", [&] { press(button); }, Face::First, Face::Second},
      {"Close: the text turns back, the button opens", [&] { press(label); }, Face::Second,
       Face::First},
      {"a double click on the button counts twice", [&] { press(button, true); }, Face::Second,
       Face::First},
      {"one more click", [&] { press(button); }, Face::First, Face::First},
      {"a double click from the other face", [&] { press(button, true); }, Face::First,
       Face::First},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    row.act();
    expectFace(kButton, row.button, buttonLooks, "the tray button");
    expectFace(kLabel, row.label, labelLooks, "the text command");
  }
  EXPECT_TRUE(app->running());
  // The text command is as wide as its caption: "Close" reaches further right than "Eject".
  ASSERT_TRUE(labelLooks[0] && labelLooks[1]);
  EXPECT_GT(inkRight(*labelLooks[1]), inkRight(*labelLooks[0]));
}
