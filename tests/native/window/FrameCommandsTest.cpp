/*
 * Checks how the window behaves as its own frame: which spots drag it, how its outline follows its
 * size, and what its keys, buttons, debug menu and tray commands ask of the system. The fixture
 * builds a fresh window for each test, but the rows of one table share it, so state carries over
 * from row to row. The fakes write requests into sys.log as text, which is why the log is cleared
 * just before the action whose requests are compared. The geometry tests lay out a sample window
 * first, because hit zones and outline follow from the layout.
 */
#include <gtest/gtest.h>

#include "native/window/MainWindowFixture.h"
#include "window/MainWindow.h"

namespace reelstart::testing {
namespace {

class Frame : public MainWindowFixture {
protected:
    // Lays out a 400 x 300 picture with the button row, the window at (100, 50).
    void layOutSampleWindow(bool list) {
        // The fake needs the picture's size under this name before load is asked for it.
        sys.pictures.files["p.bmp"] = {400, 300, ""};
        changing(*window).coverPicture.setPicture(sys.pictures.load("p.bmp"));
        // Titles are added on every call and not cleared, so a second layout in the same test
        // works with four of them.
        changing(*window).titleList.addItem("a");
        changing(*window).titleList.addItem("b");
        changing(*window).titleList.setVisible(list);
        // One visible small button is enough to reserve the 25-pixel row above the picture, so
        // without the list the height is 25 + 300 + 18 = 343.
        changing(*window).closeButton.setVisible(true);
        window->layOut();
    }
    // The cursor is set in screen coordinates, so callers add the window's origin. defaultResult
    // is the answer hitTest starts from.
    int hitAt(int x, int y, int defaultResult = kHitClient) {
        sys.frame.cursor = Point{x, y};
        return window->hitTest(defaultResult);
    }
};

// In window coordinates the button row is y below 25, and it answers as client for x up to 34 and
// again from 376. The command column answers for x 333 to 379 and y 204 to 226: it is 48 wide like
// "Minimize", and its edges do not count.
TEST_F(Frame, HitTestZones) {
    layOutSampleWindow(false);  // 400 x 343; labels at left 332, top 203 (all hidden)
    // Screen position of the window, so L + 333, T + 204 is the point (333, 204) inside it.
    const int L = 100, T = 50;
    struct Case {
        const char* note;
        int x, y;
        int expected;
    };
    const Case cases[] = {
        {"picture drags", L + 200, T + 150, kHitCaption},
        {"left end of the button row", L + 5, T + 5, kHitClient},
        {"just inside the left zone", L + 34, T + 24, kHitClient},
        {"past the left zone, over the 'e' button", L + 35, T + 5, kHitCaption},
        {"below the button row", L + 5, T + 25, kHitCaption},
        {"right end of the row", L + 400 - 24, T + 5, kHitClient},
        {"just outside the right zone", L + 400 - 25, T + 5, kHitCaption},
        {"command column, hidden labels still count", L + 333, T + 204, kHitClient},
        {"command column left edge is exclusive", L + 332, T + 204, kHitCaption},
        {"command column right edge is exclusive", L + 380, T + 204, kHitCaption},
        {"command column top edge is exclusive", L + 333, T + 203, kHitCaption},
        {"command column reaches 24 below Exit's top", L + 333, T + 203 + 23, kHitClient},
        {"command column bottom edge is exclusive", L + 333, T + 203 + 24, kHitCaption},
        {"the status strip answers for itself", L + 200, T + 343 - 5, kHitClient},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(hitAt(c.x, c.y), c.expected);
    }
    // The same point gave kHitCaption above when the starting answer was kHitClient.
    EXPECT_EQ(hitAt(L + 200, T + 150, 0), 0) << "only client hits are changed";
}

TEST_F(Frame, ListAnswersForItselfOnlyWhileShown) {
    layOutSampleWindow(true);  // list at (8, 335), 384 x 119
    // The point is (20, 340) inside the window, just within the list's left and top edges of 8 and
    // 335.
    EXPECT_EQ(hitAt(100 + 20, 50 + 340), kHitClient);
    // No new layout follows, so the list keeps its rectangle and its visibility alone changes the
    // answer.
    changing(*window).titleList.setVisible(false);
    EXPECT_EQ(hitAt(100 + 20, 50 + 340), kHitCaption);
}

// The outline is set with every size the window takes, shown or not: a window that first appears
// minimized (a start-up play) and is restored later has it too.
TEST_F(Frame, OutlineFollowsEverySizeWithoutAShow) {
    // Nothing has been laid out by the test yet: building the window in SetUp already set this
    // outline.
    EXPECT_EQ(sys.frame.regionWidth, 524) << "the design size's outline";
    EXPECT_EQ(sys.frame.regionHeight, 380);
    struct Case {
        const char* note;
        bool list;
        int width, height;
    };
    // The list ends at 335 + 119 and 20 more pixels follow, giving 474. Without it the window ends
    // 8 below the list's top, at 343.
    const Case cases[] = {
        {"with the list", true, 400, 474},
        {"without the list", false, 400, 343},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        layOutSampleWindow(c.list);
        // Guards the point of the test: the outline must be right although the window was not
        // shown.
        EXPECT_FALSE(sys.frame.visible);
        EXPECT_EQ(sys.frame.window.width(), c.width);
        EXPECT_EQ(sys.frame.window.height(), c.height);
        EXPECT_EQ(sys.frame.regionWidth, c.width);
        EXPECT_EQ(sys.frame.regionHeight, c.height);
        EXPECT_EQ(sys.frame.regionEllipse, 20);
    }
}

// The fakes record "terminate" and "minimize" without ending anything, so one window can go
// through all the rows.
TEST_F(Frame, KeysAndCommands) {
    struct Case {
        const char* note;
        std::function<void(MainWindow&)> act;
        EventLog expected;
    };
    const Case cases[] = {
        {"Escape closes even with the button hidden",
         [](MainWindow& window) { window.windowKeyDown(kEscapeKey); },
         {"terminate"}},
        {"other keys do nothing",
         [](MainWindow& window) {
             window.windowKeyDown(13);
             window.windowKeyDown(88);
         },
         {}},
        {"X", [](MainWindow& window) { changing(window).closeButton.click(); }, {"terminate"}},
        {"_", [](MainWindow& window) { changing(window).minimizeButton.click(); }, {"minimize"}},
        {"Minimize", [](MainWindow& window) { changing(window).minimizeCommand.click(); }, {"minimize"}},
        {"Exit", [](MainWindow& window) { changing(window).exitCommand.click(); }, {"terminate"}},
        {"strip without debug mode", [](MainWindow& window) { changing(window).statusStrip.click(); }, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Without this, a row would also see the requests of the rows before it.
        sys.log.clear();
        c.act(*window);
        EXPECT_EQ(sys.log, c.expected);
    }
}

TEST_F(Frame, DebugMenuAndColourPicker) {
    // The debug option has to be loaded first, since a click on the strip does nothing without it.
    sys.configuration("[Options]\r\ndebugmode\r\n");
    window->loadConfiguration("Configuration.ini");
    sys.log.clear();
    sys.dialogs.menuAnswer = 0;  // "Color Selector..."
    changing(*window).statusStrip.click();
    EXPECT_EQ(sys.log, (EventLog{"menu at 100,50: Color Selector...", "color dialog",
                                 "message: The color code for selected color is: clBlack"}));

    struct Case {
        bool confirmed;
        Color chosen;
        const char* text;
    };
    // A dialog that is not confirmed reports clBlack whatever colour it holds. Red is the lowest
    // byte, so 0x0000FF is clRed, and a colour without a name is written as $ and eight hex
    // digits.
    for (const Case& c :
         {Case{false, 0x123456, "clBlack"}, Case{true, 0x0000FF, "clRed"}, Case{true, 0x0080FF80, "$0080FF80"}}) {
        SCOPED_TRACE(c.text);
        sys.log.clear();
        sys.dialogs.colorConfirmed = c.confirmed;
        sys.dialogs.colorAnswer = c.chosen;
        window->colorSelectorClick();
        // The dialog itself is logged first, so the message is the last entry.
        EXPECT_EQ(sys.log.back(), std::string("message: The color code for selected color is: ") + c.text);
    }
}

// The tray's two faces: the button's caption is the tray's state, the text command keeps its own
// wording and presses the button.
TEST_F(Frame, TrayToggle) {
    struct Step {
        const char* press;  // "button" or "label"
        const char* mci;
        const char* buttonAfter;
        const char* labelAfter;
    };
    // The button's caption decides the command: "e" opens and "c" closes. The text command changes
    // its wording just when it is pressed itself, so after the second step it still reads "Close"
    // over a closed tray. Pressing it then opens the tray all the same and turns it to "Eject".
    const Step steps[] = {
        {"label", "SET CDAUDIO DOOR OPEN WAIT", "c", "Close"},
        {"button", "SET CDAUDIO DOOR CLOSED WAIT", "e", "Close"},
        {"label", "SET CDAUDIO DOOR OPEN WAIT", "c", "Eject"},
        {"button", "SET CDAUDIO DOOR CLOSED WAIT", "e", "Eject"},
        {"button", "SET CDAUDIO DOOR OPEN WAIT", "c", "Eject"},
    };
    // A mode other than the 1 used during the command, so the log can show that the earlier mode
    // is put back afterwards.
    sys.media.mode = 7;
    for (const Step& s : steps) {
        SCOPED_TRACE(std::string(s.press) + " -> " + s.buttonAfter);
        sys.log.clear();
        if (std::string(s.press) == "label") {
            changing(*window).trayCommand.click();
        } else {
            changing(*window).trayButton.click();
        }
        EXPECT_EQ(sys.log, (EventLog{"error mode 1", std::string("mci: ") + s.mci, "error mode 7"}));
        EXPECT_EQ(window->trayButton().caption(), s.buttonAfter);
        EXPECT_EQ(window->trayCommand().caption(), s.labelAfter);
    }
}

}  // namespace
}  // namespace reelstart::testing
