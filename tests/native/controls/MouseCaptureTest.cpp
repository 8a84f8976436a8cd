// The mouse belongs to the control that got the first press while any button is held, and a
// capture the system takes away ends the press without a click: a left press on "Play" or on a
// list arrow, a right press and release meanwhile, the left released outside the window, or the
// mouse taken away; afterwards the next click anywhere works and no arrow goes on repeating.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlSurface.h"
#include "controls/FlatListBox.h"
#include "controls/TextLabel.h"
#include "native/controls/FakeHost.h"

namespace reelstart::testing {
namespace {

// "Play" and "Exit" as the window places them by design, and the title list with 30 titles.
struct WindowScene {
    FakeHost host;
    TextLabel play{host, "Play"};
    TextLabel exit{host, "Exit"};
    FlatListBox list{host};
    ControlSurface surface;
    std::vector<std::string> clicks;

    WindowScene() {
        play.setBounds(8, 88, 30, 21);
        exit.setBounds(8, 112, 30, 21);
        list.setBounds(8, 160, 345, 119);
        for (int i = 0; i < 30; ++i) list.addItem("Movie " + std::to_string(i));
        for (Control* c : std::initializer_list<Control*>{&play, &exit, &list}) surface.add(*c);
        play.onClick = [this] { clicks.push_back("Play"); };
        exit.onClick = [this] { clicks.push_back("Exit"); };
        list.onItemClick = [this](int) { clicks.push_back("list"); };
    }
};

constexpr Point kOnPlay{20, 95};
constexpr Point kOnExit{20, 120};
constexpr Point kOnDownArrow{108, 160 + 112};
constexpr Point kOutside{-40, 500};  // where a captured mouse reports a release off the window

// One step of a case: a press ('d'), a release ('u') or the capture taken away ('x').
struct Step {
    char act;
    MouseButton button;
    Point at;
    const char* stillCaptured;  // the control that has the mouse afterwards
};

void run(WindowScene& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(std::string(1, step.act) + " " + std::to_string(static_cast<int>(step.button)));
        if (step.act == 'd') s.surface.mouseDown({step.at, step.button, false});
        if (step.act == 'u') s.surface.mouseUp({step.at, step.button, false});
        if (step.act == 'x') s.surface.captureLost();
        const Control* c = s.surface.captured();
        const std::string name = c == &s.play ? "Play" : c == &s.list ? "list" : c ? "other" : "none";
        EXPECT_EQ(name, step.stillCaptured);
    }
}

const MouseButton L = MouseButton::Left;
const MouseButton R = MouseButton::Right;

TEST(MouseCapture, APressOnPlayEndedOutsideOrLostClicksNothingAndTheNextClickWorks) {
    struct Case {
        const char* order;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"right pressed and released, then the left released outside",
         {{'d', L, kOnPlay, "Play"}, {'d', R, kOnPlay, "Play"}, {'u', R, kOnPlay, "Play"}, {'u', L, kOutside, "none"}}},
        {"right pressed, the left released outside, then the right",
         {{'d', L, kOnPlay, "Play"}, {'d', R, kOnPlay, "Play"}, {'u', L, kOutside, "Play"}, {'u', R, kOutside, "none"}}},
        {"the mouse taken away; the left released over Play reaches no press",
         {{'d', L, kOnPlay, "Play"}, {'d', R, kOnPlay, "Play"}, {'x', L, {}, "none"}, {'u', L, kOnPlay, "none"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        WindowScene s;
        run(s, c.steps);
        EXPECT_TRUE(s.clicks.empty()) << s.clicks.front();
        s.surface.mouseDown({kOnExit, L, false});
        s.surface.mouseUp({kOnExit, L, false});
        EXPECT_EQ(s.clicks, std::vector<std::string>{"Exit"}) << "the next click";
    }
}

TEST(MouseCapture, AHeldArrowStopsWhenTheLastButtonIsReleasedOrTheMouseIsLost) {
    struct Case {
        const char* order;
        std::vector<Step> steps;
        int topWhenLetGo;  // the arrow scrolls at once and every 100 ms after 600 ms
    };
    const Case cases[] = {
        {"right pressed and released, then the left released outside",
         {{'d', L, kOnDownArrow, "list"}, {'d', R, kOnDownArrow, "list"}, {'u', R, kOnDownArrow, "list"},
          {'u', L, kOutside, "none"}},
         1},
        {"right pressed, the left released outside, then the right",
         {{'d', L, kOnDownArrow, "list"}, {'d', R, kOnDownArrow, "list"}, {'u', L, kOutside, "list"},
          {'u', R, kOutside, "none"}},
         1},
        {"the mouse taken away", {{'d', L, kOnDownArrow, "list"}, {'x', L, {}, "none"}}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        WindowScene s;
        run(s, c.steps);
        EXPECT_EQ(s.list.topIndex(), c.topWhenLetGo);
        EXPECT_FALSE(s.host.anyTimerRunning());
        s.host.advance(2000);
        EXPECT_EQ(s.list.topIndex(), c.topWhenLetGo) << "the arrow went on repeating";
        EXPECT_TRUE(s.clicks.empty()) << s.clicks.front();
        s.surface.mouseDown({kOnPlay, L, false});
        s.surface.mouseUp({kOnPlay, L, false});
        EXPECT_EQ(s.clicks, std::vector<std::string>{"Play"}) << "the next click";
    }
}

// While the first press's control has the mouse, the release of the left button inside it still
// clicks it when another button is held, and the mouse stays with it until that one is released.
TEST(MouseCapture, TheLeftReleasedInsideStillClicksWhileAnotherButtonIsHeld) {
    WindowScene s;
    run(s, {{'d', L, kOnPlay, "Play"}, {'d', R, kOnPlay, "Play"}, {'u', L, kOnPlay, "Play"}});
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Play"});
    run(s, {{'d', L, kOnExit, "Play"}, {'u', L, kOnExit, "Play"}, {'u', R, kOnExit, "none"}});
    EXPECT_EQ(s.clicks, std::vector<std::string>{"Play"}) << "presses while the mouse is Play's are Play's";
}

}  // namespace
}  // namespace reelstart::testing
