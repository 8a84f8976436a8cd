// The window host keeps the mouse for its window from the first button pressed until the last is
// released, and tells the window when another window takes the mouse away in between. Real
// window messages go to the real host, on a window of this test's thread.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/win32/Win32Application.h"
#include "controls/ControlSurface.h"
#include "platform/win32/DialogsWin32.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {
namespace {

// The window's events as the host delivers them, by name. The buttons held are kept by a surface
// of controls, as the main window keeps them.
class RecordedEvents : public WindowEvents {
public:
    std::vector<std::string> seen;
    void paint(Canvas&, const Rect&) override {}
    void mouseDown(const MouseEvent& e) override {
        seen.push_back("down " + name(e.button));
        surface_.mouseDown(e);
    }
    void mouseMove(Point) override {}
    void mouseUp(const MouseEvent& e) override {
        seen.push_back("up " + name(e.button));
        surface_.mouseUp(e);
    }
    void mouseLeave() override {}
    void mouseWheel(int) override {}
    void captureLost() override {
        seen.push_back("capture lost");
        surface_.captureLost();
    }
    unsigned heldButtons() const override { return surface_.heldButtons(); }
    void keyDown(int) override {}
    void timer(int) override {}
    int hitTest(int defaultResult) override { return defaultResult; }

private:
    ControlSurface surface_;
    static std::string name(MouseButton b) {
        return b == MouseButton::Left ? "left" : b == MouseButton::Right ? "right" : "middle";
    }
};

class WindowHostMouseCapture : public ::testing::Test {
protected:
    HWND owner = nullptr;
    DialogsWin32 dialogs{&owner};
    GdiFontCache fonts;
    Win32Application app{GetModuleHandleA(nullptr), dialogs, fonts};
    RecordedEvents events;
    HWND window = nullptr;

    void SetUp() override {
        window = app.window().hwnd();
        ASSERT_NE(window, nullptr);
        app.window().attach(&events);
    }
    void TearDown() override {
        app.window().attach(nullptr);
        ReleaseCapture();
    }
    void send(UINT msg) { SendMessageA(window, msg, 0, MAKELPARAM(10, 10)); }
};

TEST_F(WindowHostMouseCapture, KeptWhileAnyButtonIsHeldReleasedWithTheLast) {
    struct Case {
        const char* order;
        UINT messages[4];
        bool capturedAfter[4];
    };
    const Case cases[] = {
        {"left held, right pressed and released, left released",
         {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONUP}, {true, true, true, false}},
        {"left held, right pressed, left released, right released",
         {WM_LBUTTONDOWN, WM_RBUTTONDOWN, WM_LBUTTONUP, WM_RBUTTONUP}, {true, true, true, false}},
        {"a double click's second press counts as a press",
         {WM_LBUTTONDBLCLK, WM_MBUTTONDOWN, WM_LBUTTONUP, WM_MBUTTONUP}, {true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        events.seen.clear();
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            send(c.messages[i]);
            EXPECT_EQ(GetCapture() == window, c.capturedAfter[i]);
        }
        EXPECT_EQ(events.seen.size(), 4u);
        EXPECT_EQ(std::count(events.seen.begin(), events.seen.end(), "capture lost"), 0)
            << "the host's own release is no loss";
    }
}

TEST_F(WindowHostMouseCapture, ALossWhileHeldIsReportedOnceAndTheNextPressCapturesAgain) {
    HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    send(WM_LBUTTONDOWN);
    send(WM_RBUTTONDOWN);
    ASSERT_EQ(GetCapture(), window);
    SetCapture(other);  // e.g. another window's drag in this thread; the system does it on its own too
    EXPECT_EQ(events.seen, (std::vector<std::string>{"down left", "down right", "capture lost"}));

    ReleaseCapture();
    events.seen.clear();
    send(WM_LBUTTONDOWN);
    EXPECT_EQ(GetCapture(), window) << "the held buttons were forgotten with the loss";
    send(WM_LBUTTONUP);
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"down left", "up left"}));
    DestroyWindow(other);
}

TEST_F(WindowHostMouseCapture, NothingHeldNothingLost) {
    HWND other = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    SetCapture(window);  // taken by someone else's code, not by a press
    SetCapture(other);
    EXPECT_TRUE(events.seen.empty());
    ReleaseCapture();
    DestroyWindow(other);
}

}  // namespace
}  // namespace reelstart
