/*
 * Drives a button through a ControlSurface with mouse events and checks its look, its click count
 * and what it paints. The mouse tests are tables of steps which play() runs on one fresh
 * ButtonScene, so each step starts from the state the previous one left and their order matters.
 * The painting tests bring a button into a look first, then record its drawing on a FakeCanvas.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlSurface.h"
#include "controls/FlatButton.h"
#include "native/controls/FakeCanvas.h"
#include "native/controls/FakeHost.h"

namespace reelstart::testing {
namespace {

using Look = FlatButton::Look;

// The close button "X" at its design place (0, 0, 25, 25) on the window, counting its clicks.
// The colours are all different here so that each edge can be told apart.
struct ButtonScene {
    // Must be declared before the button, whose initialiser takes it; destruction runs in reverse,
    // so the host also outlives the button and the surface.
    FakeHost host;
    FlatButton button{host, "X"};
    ControlSurface surface;
    int clicks = 0;

    ButtonScene() {
        button.setBounds(0, 0, 25, 25);
        button.pressedColor = 0x00333333;
        button.shadowColor = 0x00222222;
        button.highlightColor = 0x00111111;
        button.font = Font{"MS Sans Serif", 11, 0x00445566};
        surface.add(button);
        // The handler captures this scene's address, so a scene must stay where it was built and
        // not be copied.
        button.onClick = [this] { ++clicks; };
    }
    // Starts with an empty canvas on each call, so the ops returned belong to this one paint.
    FakeCanvas painted() {
        FakeCanvas canvas;
        button.paint(canvas);
        return canvas;
    }
};

enum class Act { Move, Down, DoubleDown, Up, RightDown, RightUp, LeaveWindow, CaptureLost };

// One event and what must hold right after it. `clicks` is the running total since the scene was
// built, not the clicks of this step.
struct Step {
    const char* name;
    Act act;
    Point at;
    Look look;
    int clicks;
};

// Uses non-fatal checks, so a failing step is reported under its name and the later steps still
// run. LeaveWindow and CaptureLost ignore `at`, which is why their rows pass {}.
void play(ButtonScene& s, const std::vector<Step>& steps) {
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        switch (step.act) {
            case Act::Move: s.surface.mouseMove(step.at); break;
            case Act::Down: s.surface.mouseDown({step.at, MouseButton::Left, false}); break;
            case Act::DoubleDown: s.surface.mouseDown({step.at, MouseButton::Left, true}); break;
            case Act::Up: s.surface.mouseUp({step.at, MouseButton::Left, false}); break;
            case Act::RightDown: s.surface.mouseDown({step.at, MouseButton::Right, false}); break;
            case Act::RightUp: s.surface.mouseUp({step.at, MouseButton::Right, false}); break;
            case Act::LeaveWindow: s.surface.mouseLeaveWindow(); break;
            case Act::CaptureLost: s.surface.captureLost(); break;
        }
        EXPECT_EQ(s.button.look(), step.look);
        EXPECT_EQ(s.clicks, step.clicks);
    }
}

// Over is the middle of the 25 x 25 button; Away is on the same row but past its right edge, as 60
// >= 25.
constexpr Point Over{12, 12};
constexpr Point Away{60, 12};

// The press is at (12, 12) and the release at (3, 20): a click needs both inside the button, not
// at the same pixel. While the button is held, moving away shows Normal and moving back shows
// Pressed again, not Hover.
TEST(FlatButton, LookAndClickFollowTheMouse) {
    ButtonScene s;
    play(s, {
        {"start", Act::Move, {200, 200}, Look::Normal, 0},
        {"cursor over it", Act::Move, Over, Look::Hover, 0},
        {"left press", Act::Down, Over, Look::Pressed, 0},
        {"held, moved away", Act::Move, Away, Look::Normal, 0},
        {"held, moved back", Act::Move, {3, 20}, Look::Pressed, 0},
        {"released over it", Act::Up, {3, 20}, Look::Hover, 1},
        {"cursor away", Act::Move, Away, Look::Normal, 1},
    });
}

// The release outside uses up the press, so the last release over the button finds none pending
// and the total stays 0.
TEST(FlatButton, ReleaseAwayDoesNotClick) {
    ButtonScene s;
    play(s, {
        {"press", Act::Down, Over, Look::Pressed, 0},
        {"held, moved away", Act::Move, Away, Look::Normal, 0},
        {"released away", Act::Up, Away, Look::Normal, 0},
        {"back over it", Act::Move, Over, Look::Hover, 0},
        {"a release without a press", Act::Up, Over, Look::Hover, 0},
    });
}

TEST(FlatButton, OtherButtonsDoNotPressOrClick) {
    ButtonScene s;
    play(s, {
        {"over it", Act::Move, Over, Look::Hover, 0},
        {"right press", Act::RightDown, Over, Look::Hover, 0},
        {"right release", Act::RightUp, Over, Look::Hover, 0},
    });
}

// A double click on the tray button counts twice: open, then close again.
TEST(FlatButton, EachPressOfADoubleClickClicks) {
    ButtonScene s;
    play(s, {
        {"over it", Act::Move, Over, Look::Hover, 0},
        {"first press", Act::Down, Over, Look::Pressed, 0},
        {"first release", Act::Up, Over, Look::Hover, 1},
        {"second press, a double click", Act::DoubleDown, Over, Look::Pressed, 1},
        {"second release", Act::Up, Over, Look::Hover, 2},
    });
}

TEST(FlatButton, HoverEndsWhenTheCursorLeavesTheWindow) {
    ButtonScene s;
    play(s, {
        {"over it", Act::Move, Over, Look::Hover, 0},
        {"cursor leaves the window", Act::LeaveWindow, {}, Look::Normal, 0},
    });
    EXPECT_FALSE(s.host.invalidated.empty());
    // Looks at the last invalidation, since the move onto the button may have added its own.
    EXPECT_EQ(s.host.invalidated.back(), s.button.bounds());
    // The first fill is the background, which in the normal look takes the window's colour; at(0)
    // throws if nothing was filled.
    EXPECT_EQ(s.painted().of(DrawOp::Fill).at(0).color, s.host.color);
}

// The system takes the mouse away in mid-press: the button is no longer pressed, and a release
// over it that still reaches the window clicks nothing.
TEST(FlatButton, ALostMouseEndsThePressWithoutAClick) {
    // The total stays 0 through the first release and reaches 1 with the next full press and
    // release, which shows that losing the mouse cancels one press without leaving the button
    // stuck.
    ButtonScene s;
    play(s, {
        {"press", Act::Down, Over, Look::Pressed, 0},
        {"the mouse taken away", Act::CaptureLost, {}, Look::Normal, 0},
        {"released over it", Act::Up, Over, Look::Hover, 0},
        {"a click again", Act::Down, Over, Look::Pressed, 0},
        {"released", Act::Up, Over, Look::Hover, 1},
    });
}

// click() is called on the button itself, past the surface's mouse routing, so being hidden does
// not stop it.
TEST(FlatButton, ClickFromCodeRunsEvenWhenHidden) {
    ButtonScene s;
    s.button.setVisible(false);
    s.button.click();
    EXPECT_EQ(s.clicks, 1);
}

TEST(FlatButton, PaintsEachLook) {
    struct Case {
        const char* name;
        std::vector<Act> acts;
        Color fill;
        // True when the border is one Frame op. Otherwise the edges are made of lines, and only
        // then are topLeft and bottomRight compared.
        bool flatFrame;
        Color topLeft, bottomRight;
        int captionShift;
    };
    // Read for its colours alone; each case below acts on a scene of its own.
    const ButtonScene ref;
    const Case cases[] = {
        {"normal", {}, ref.host.color, true, 0, 0, 0},
        {"mouse over", {Act::Move}, 0xE1EAEB, false, ref.button.highlightColor, ref.button.shadowColor, 0},
        {"pressed", {Act::Move, Act::Down}, ref.button.pressedColor, false, ref.button.shadowColor,
         ref.button.highlightColor, 1},
    };
    const Rect r{0, 0, 25, 25};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ButtonScene s;
        for (Act a : c.acts) {
            if (a == Act::Move) s.surface.mouseMove(Over);
            if (a == Act::Down) s.surface.mouseDown({Over, MouseButton::Left, false});
        }
        FakeCanvas canvas = s.painted();
        EXPECT_TRUE(canvas.has(DrawOp::Fill, r, c.fill));
        if (c.flatFrame) {
            EXPECT_TRUE(canvas.has(DrawOp::Frame, r, s.button.borderColor));
            EXPECT_TRUE(canvas.of(DrawOp::Line).empty());
        } else {
            // Every pixel of the top and left edges in one colour, of the bottom and right in the
            // other; what is drawn later wins where two edges meet.
            std::vector<std::vector<Color>> pixel(25, std::vector<Color>(25, -1));
            // Replays the lines pixel by pixel. The end point is left out: a line from (0, 0) to
            // (24, 0) covers x = 0 to 23. A pixel that no line reaches keeps the initial -1 and
            // fails the comparison below.
            for (const DrawOp& op : canvas.of(DrawOp::Line)) {
                // The sign of the distance, -1, 0 or 1, gives a step of one pixel along a
                // horizontal, vertical or 45-degree line.
                int dx = (op.to.x > op.from.x) - (op.to.x < op.from.x);
                int dy = (op.to.y > op.from.y) - (op.to.y < op.from.y);
                for (Point p = op.from; !(p == op.to); p = {p.x + dx, p.y + dy}) {
                    // Fatal on purpose: it keeps the indexes within the 25 x 25 grid, and it ends
                    // the walk if a line of another slope steps past its end point.
                    ASSERT_TRUE(r.contains(p)) << p;
                    pixel[p.y][p.x] = op.color;
                }
            }
            // Runs from 1 to 23 to skip the corners. Two of them are checked after the loop; the
            // top-right and bottom-left ones join edges of different colours, so either colour is
            // accepted there.
            for (int i = 1; i < 24; ++i) {
                SCOPED_TRACE("edge pixel " + std::to_string(i));
                EXPECT_EQ(pixel[0][i], c.topLeft);
                EXPECT_EQ(pixel[i][0], c.topLeft);
                EXPECT_EQ(pixel[24][i], c.bottomRight);
                EXPECT_EQ(pixel[i][24], c.bottomRight);
            }
            EXPECT_EQ(pixel[0][0], c.topLeft);
            EXPECT_EQ(pixel[24][24], c.bottomRight);
        }
        // "X" is 6 x 13 with the fake measure: centred at (9, 6) in a 25 x 25 button.
        auto texts = canvas.of(DrawOp::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "X");
        // (25 - 6) / 2 = 9 and (25 - 13) / 2 = 6 in whole pixels; the pressed look moves the
        // caption to (10, 7).
        EXPECT_EQ(texts[0].from, (Point{9 + c.captionShift, 6 + c.captionShift}));
        EXPECT_EQ(texts[0].font, s.button.font);
    }
}

TEST(FlatButton, CaptionChangeRepaints) {
    ButtonScene s;
    // Drops what building the scene invalidated, so the single entry expected below comes from the
    // caption change.
    s.host.invalidated.clear();
    s.button.setCaption("c");
    EXPECT_EQ(s.button.caption(), "c");
    ASSERT_EQ(s.host.invalidated.size(), 1u);
    EXPECT_EQ(s.host.invalidated[0], s.button.bounds());
    EXPECT_EQ(s.painted().texts(), std::vector<std::string>{"c"});
}

}  // namespace
}  // namespace reelstart::testing
