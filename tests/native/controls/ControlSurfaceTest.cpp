/*
 * Drives a ControlSurface with paint, mouse and key events and checks which control receives what,
 * and in which order. Each Probe writes its events to the log it shares with the other controls of
 * a Scene, and a test empties that log with take after each step. The scene is laid out so that
 * its controls overlap, which brings out the stacking rules, the enter and leave events, and the
 * hold a pressed control has on the mouse.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/ControlSurface.h"
#include "native/controls/FakeCanvas.h"
#include "native/controls/FakeHost.h"

namespace reelstart::testing {
namespace {

using Log = std::vector<std::string>;

// A control that writes down every event it gets, as "name:event".
class Probe : public Control {
public:
    // Takes a rectangle by its edges, but setBounds wants a size: the list, from 10, 30 to 100,
    // 100, becomes 90 wide and 70 high.
    Probe(ControlHost& host, Log& log, std::string name, Rect r, bool windowed = false, bool focusable = false)
        : Control(host), log_(log), name_(std::move(name)), windowed_(windowed), focusable_(focusable) {
        setBounds(r.left, r.top, r.width(), r.height());
    }
    bool windowed() const override { return windowed_; }
    bool focusable() const override { return focusable_; }
    void paint(Canvas&) override { note("paint"); }
    // Left and other buttons get different names in the log, so a right press during a left drag
    // can be told apart.
    void mouseDown(const MouseEvent& e) override { note(e.button == MouseButton::Left ? "down" : "other-down"); }
    void mouseMove(Point) override { note("move"); }
    void mouseUp(const MouseEvent& e) override { note(e.button == MouseButton::Left ? "up" : "other-up"); }
    void mouseEnter() override { note("enter"); }
    void mouseLeave() override { note("leave"); }
    void mouseWheel(int delta) override { note("wheel " + std::to_string(delta)); }
    void keyDown(int key) override { note("key " + std::to_string(key)); }

private:
    void note(const std::string& what) { log_.push_back(name_ + ":" + what); }
    Log& log_;
    std::string name_;
    bool windowed_, focusable_;
};

// Two window-less buttons side by side, a windowed list below that the second button overlaps,
// in the window's order: buttons, then the list.
struct Scene {
    // Declared before the probes because members are built in this order and each probe is given
    // references to host and log.
    FakeHost host;
    Log log;
    Probe a{host, log, "a", Rect{0, 0, 25, 25}};
    Probe b{host, log, "b", Rect{20, 0, 60, 40}};
    Probe list{host, log, "list", Rect{10, 30, 100, 100}, true, true};
    ControlSurface surface;

    Scene() {
        surface.add(a);
        // Added before b on purpose. If the order of adding alone decided, b would cover the list;
        // that the list still wins where they overlap shows that windowed controls lie above
        // window-less ones.
        surface.add(list);
        surface.add(b);
    }
    Log take() {
        Log out;
        // Swapping empties the log while handing it out, so the next call returns only newer
        // events.
        out.swap(log);
        return out;
    }
};

const char* nameOf(const Scene& s, const Control* c) {
    if (c == &s.a) return "a";
    if (c == &s.b) return "b";
    if (c == &s.list) return "list";
    return "none";
}

// Right and bottom edges do not belong to a control. a spans 0 to 25, so y = 24 is its last row
// and the point 5, 25 already misses it. At 30, 35 both b and the list are hit, and the windowed
// list wins.
TEST(ControlSurface, TopmostVisibleControlAtAPoint) {
    struct Case { const char* name; Point p; bool hideB; const char* expected; };
    const Case cases[] = {
        {"only a", {5, 5}, false, "a"},
        {"a and b overlap: the later is on top", {22, 5}, false, "b"},
        {"b hidden: a shows through", {22, 5}, true, "a"},
        {"the windowed list is above b, though added before it", {30, 35}, false, "list"},
        {"b alone below its overlap with the list", {50, 20}, false, "b"},
        {"nothing", {200, 5}, false, "none"},
        {"right edges are outside", {60, 5}, false, "none"},
        {"bottom edges are outside", {5, 25}, false, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.b.setVisible(!c.hideB);
        EXPECT_STREQ(nameOf(s, s.surface.controlAt(c.p)), c.expected);
    }
}

TEST(ControlSurface, PaintsVisibleControlsInTheClipWindowedLast) {
    struct Case { const char* name; Rect clip; bool hideA; Log painted; };
    // The one-pixel clip from x = 25 to 26 begins where a ends, so a is not painted, while b,
    // which starts at 20, is. The clip from y = 50 down misses b, whose bottom is 40, and reaches
    // only the list.
    const Case cases[] = {
        {"everything", {0, 0, 200, 200}, false, {"a:paint", "b:paint", "list:paint"}},
        {"hidden a", {0, 0, 200, 200}, true, {"b:paint", "list:paint"}},
        {"only the list's lower part", {0, 50, 200, 200}, false, {"list:paint"}},
        {"a clip touching a's edge only", {25, 0, 26, 1}, false, {"b:paint"}},
        {"empty window part", {150, 150, 160, 160}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.a.setVisible(!c.hideA);
        FakeCanvas canvas;
        // Drops anything logged during the set-up, so only the painting is compared.
        s.take();
        s.surface.paint(canvas, c.clip);
        EXPECT_EQ(s.take(), c.painted);
    }
}

TEST(ControlSurface, EnterAndLeaveFollowTheCursor) {
    Scene s;
    struct Step { const char* name; Point p; bool leaveWindow; Log events; };
    // The steps share one scene and build on each other, because the events depend on which
    // control was under the cursor before. The leave for the old control comes ahead of the enter
    // for the new one, and leaving the window twice gives only one leave.
    const Step steps[] = {
        {"onto a", {5, 5}, false, {"a:enter", "a:move"}},
        {"within a", {6, 6}, false, {"a:move"}},
        {"onto b where it covers a", {22, 5}, false, {"a:leave", "b:enter", "b:move"}},
        {"onto the list", {30, 60}, false, {"b:leave", "list:enter", "list:move"}},
        {"off every control", {150, 150}, false, {"list:leave"}},
        {"onto b", {50, 10}, false, {"b:enter", "b:move"}},
        {"out of the window", {}, true, {"b:leave"}},
        {"out again", {}, true, {}},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.leaveWindow) s.surface.mouseLeaveWindow();
        else s.surface.mouseMove(step.p);
        EXPECT_EQ(s.take(), step.events);
    }
}

TEST(ControlSurface, PressedControlKeepsTheMouseUntilRelease) {
    Scene s;
    // act is 'd' for press, 'm' for move and 'u' for release; the button has no effect on moves.
    // captured names the control that must hold the mouse after the step.
    struct Step { const char* name; char act; Point p; MouseButton button; Log events; const char* captured; };
    // While a is held, it gets every move and button event wherever the cursor is, and b and the
    // list get nothing, not even an enter. a itself still gets leave and enter as the cursor
    // crosses its edge. The right button's release does not end the hold; the left one's does, and
    // the list under the cursor is entered at once. A press on empty space holds nothing, so the
    // later release goes to b.
    const Step steps[] = {
        {"press on a", 'd', {5, 5}, MouseButton::Left, {"a:enter", "a:down"}, "a"},
        {"drag onto b", 'm', {50, 10}, MouseButton::Left, {"a:leave", "a:move"}, "a"},
        {"drag onto the list", 'm', {30, 60}, MouseButton::Left, {"a:move"}, "a"},
        {"right press meanwhile", 'd', {30, 60}, MouseButton::Right, {"a:other-down"}, "a"},
        {"right release", 'u', {30, 60}, MouseButton::Right, {"a:other-up"}, "a"},
        {"back over a", 'm', {6, 6}, MouseButton::Left, {"a:enter", "a:move"}, "a"},
        {"away again", 'm', {30, 60}, MouseButton::Left, {"a:leave", "a:move"}, "a"},
        {"release over the list", 'u', {30, 60}, MouseButton::Left, {"a:up", "list:enter"}, "none"},
        {"free moves reach the list", 'm', {31, 61}, MouseButton::Left, {"list:move"}, "none"},
        {"press on nothing", 'd', {150, 150}, MouseButton::Left, {"list:leave"}, "none"},
        {"release on b", 'u', {50, 10}, MouseButton::Left, {"b:enter", "b:up"}, "none"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        if (step.act == 'd') s.surface.mouseDown({step.p, step.button, false});
        if (step.act == 'u') s.surface.mouseUp({step.p, step.button, false});
        if (step.act == 'm') s.surface.mouseMove(step.p);
        // Comparing the whole list also catches events sent to a second control, or sent in the
        // wrong order.
        EXPECT_EQ(s.take(), step.events);
        EXPECT_STREQ(nameOf(s, s.surface.captured()), step.captured);
    }
}

TEST(ControlSurface, KeysAndWheelGoToTheFocusedVisibleControl) {
    Scene s;
    s.surface.keyDown(40);
    s.surface.mouseWheel(-120);
    EXPECT_TRUE(s.take().empty()) << "nothing focused yet";

    s.surface.mouseDown({{30, 60}, MouseButton::Left, false});  // the list takes the focus
    s.surface.mouseUp({{30, 60}, MouseButton::Left, false});
    s.surface.mouseDown({{5, 5}, MouseButton::Left, false});  // a window-less button does not
    s.surface.mouseUp({{5, 5}, MouseButton::Left, false});
    // The click on a came later but a is not focusable, so the focus stays with the list.
    EXPECT_EQ(s.surface.focused(), &s.list);
    // Removes the events of the clicks above before the keys are checked.
    s.take();
    s.surface.keyDown(34);
    s.surface.mouseWheel(-120);
    EXPECT_EQ(s.take(), (Log{"list:key 34", "list:wheel -120"}));

    // The list had the focus when it was hidden. Keys and wheel must then be dropped, not passed
    // on to another control.
    s.list.setVisible(false);
    s.surface.keyDown(34);
    s.surface.mouseWheel(120);
    EXPECT_TRUE(s.take().empty()) << "a hidden control gets no keys";
}

}  // namespace
}  // namespace reelstart::testing
