/*
 * Checks the arithmetic that places the picture, the list, the small buttons and the text
 * commands, and that gives the window its size. Each row of the table sets up a fresh window, lets
 * setTextPosition lay it out and compares the result with worked numbers. Heights add up from the
 * top: button row, picture, gap, list if shown, status strip. The computed place of the commands
 * depends in turn on the list's top. A second test sends the largest integers down the same path.
 */
#include <gtest/gtest.h>

#include "shared/ChangingControls.h"
#include "platform/standin/StandInServices.h"
#include "window/MainWindow.h"

namespace reelstart::testing {

using namespace standin;

namespace {

// Text is 6 pixels a character in the fakes: "Minimize" is 48 wide.
struct LayoutCase {
    const char* note;
    int pictureWidth, pictureHeight;  // 0 x 0: no picture
    bool buttons[3];                  // the small buttons "e", "X" and "_"
    bool list;
    bool labels[4];  // Minimize, Eject, Play, Exit
    // -1 in both means no configured place, so the layout computes one. Other values become the
    // top and left of the first command directly, as 50 and 10 do in "configured place".
    int textTop, textLeft;
    // expected
    int width, height;
    // The picture is centred in a window at least 345 wide: one of 200 pixels starts at (345 -
    // 200) / 2 = 72, rounded down. Its top is 25 when at least one small button is visible and 0
    // otherwise.
    int imageLeft, imageTop;
    // The list starts 10 below the picture and is 16 narrower than the window: 25 + 300 + 10 = 335
    // and 400 - 16 = 384. Both hold for a hidden list too.
    int listTop, listWidth;
    // Without a configured place this is 68 in from the right edge: 400 - 68 = 332, or 345 - 68 =
    // 277.
    int labelLeft;
    // Minimize sits at the base. Each later command goes 20 below the one before it if visible and
    // shares its top if hidden, so Play and Exit alone at base 178 give 178, 178, 198, 218. The
    // computed base is 48 below the list's top when the list is shown and 132 above it when
    // hidden: without a picture, 10 - 132 = -122.
    int labelTops[4];
};

// clang-format off
const LayoutCase kCases[] = {
    {"big picture, buttons and list", 400, 300, {true, true, true}, true, {false, false, false, false}, -1, -1,
     400, 335 + 119 + 20, 0, 25, 335, 384, 332, {383, 383, 383, 383}},
    {"narrow picture, no buttons, no list", 200, 100, {false, false, false}, false, {false, false, false, false}, -1, -1,
     345, 118, 72, 0, 110, 329, 277, {-22, -22, -22, -22}},
    {"no picture at all", 0, 0, {false, false, false}, false, {false, false, false, false}, -1, -1,
     345, 18, 172, 0, 10, 329, 277, {-122, -122, -122, -122}},
    {"all four commands, computed place", 400, 300, {false, false, false}, false, {true, true, true, true}, -1, -1,
     400, 318, 0, 0, 310, 384, 332, {178, 198, 218, 238}},
    {"only Play and Exit", 400, 300, {false, false, false}, false, {false, false, true, true}, -1, -1,
     400, 318, 0, 0, 310, 384, 332, {178, 178, 198, 218}},
    {"configured place", 400, 300, {true, true, true}, false, {true, true, true, true}, 50, 10,
     400, 343, 0, 25, 335, 384, 10, {50, 70, 90, 110}},
    {"narrow picture with buttons keeps the row", 200, 100, {true, true, true}, false, {false, false, false, false}, -1, -1,
     345, 143, 72, 25, 135, 329, 277, {3, 3, 3, 3}},
    {"narrow picture with list", 200, 100, {false, false, false}, true, {false, false, false, false}, -1, -1,
     345, 110 + 119 + 20, 72, 0, 110, 329, 277, {158, 158, 158, 158}},
    {"only the \"e\" button keeps the row", 400, 300, {true, false, false}, false, {false, false, false, false}, -1, -1,
     400, 343, 0, 25, 335, 384, 332, {203, 203, 203, 203}},
    {"only the \"X\" button keeps the row", 400, 300, {false, true, false}, false, {false, false, false, false}, -1, -1,
     400, 343, 0, 25, 335, 384, 332, {203, 203, 203, 203}},
    {"only the \"_\" button keeps the row", 400, 300, {false, false, true}, false, {false, false, false, false}, -1, -1,
     400, 343, 0, 25, 335, 384, 332, {203, 203, 203, 203}},
};
// clang-format on

TEST(Layout, Table) {
    for (const LayoutCase& c : kCases) {
        SCOPED_TRACE(c.note);
        // A new system and window for each row, so no picture or visibility is left from the row
        // before.
        StandInSystem sys;
        MainWindow window(sys.services);
        if (c.pictureWidth) {
            sys.pictures.files["p.bmp"] = {c.pictureWidth, c.pictureHeight, ""};
            changing(window).coverPicture.setPicture(sys.pictures.load("p.bmp"));
        }
        const ChangingControls controls = changing(window);
        // The order must match the buttons flags of LayoutCase, and that of the labels below its
        // labels and labelTops.
        FlatButton* buttons[] = {&controls.trayButton, &controls.closeButton, &controls.minimizeButton};
        for (int i = 0; i < 3; ++i) buttons[i]->setVisible(c.buttons[i]);
        changing(window).titleList.setVisible(c.list);
        TextLabel* labels[] = {&controls.minimizeCommand, &controls.trayCommand, &controls.playCommand,
                               &controls.exitCommand};
        for (int i = 0; i < 4; ++i) labels[i]->setVisible(c.labels[i]);

        // This comes last because it runs the layout, which needs the picture and all visibilities
        // in place.
        window.setTextPosition(c.textTop, c.textLeft);

        EXPECT_EQ(window.clientWidth(), c.width);
        EXPECT_EQ(window.clientHeight(), c.height);
        // The system's window is exactly as large as the client area, with nothing added for a
        // border.
        EXPECT_EQ(sys.frame.window.width(), c.width);
        EXPECT_EQ(sys.frame.window.height(), c.height);
        EXPECT_EQ(window.coverPicture().left(), c.imageLeft);
        EXPECT_EQ(window.coverPicture().top(), c.imageTop);
        EXPECT_EQ(window.titleList().top(), c.listTop);
        EXPECT_EQ(window.titleList().width(), c.listWidth);
        EXPECT_EQ(window.closeButton().left(), c.width - 26);
        EXPECT_EQ(window.statusStrip().top(), c.height - 18) << "the strip stays docked to the bottom";
        for (int i = 0; i < 4; ++i) {
            SCOPED_TRACE(labels[i]->caption());
            EXPECT_EQ(labels[i]->left(), c.labelLeft);
            EXPECT_EQ(labels[i]->top(), c.labelTops[i]);
        }
    }
}

}  // namespace
}  // namespace reelstart::testing

namespace reelstart::testing {
namespace {

// Positions at the ends of the integer range wrap as the system's 32-bit arithmetic does, instead
// of overflowing (undefined behaviour the sanitizers of the native build would report).
TEST(Layout, TextPositionsAtTheEndsOfTheRange) {
    StandInSystem sys;
    MainWindow window(sys.services);
    // With Minimize and Eject hidden, Play is one step and Exit two steps below the base.
    changing(window).playCommand.setVisible(true);
    changing(window).exitCommand.setVisible(true);
    window.setTextPosition(2147483647, 2147483647);
    EXPECT_EQ(window.minimizeCommand().top(), 2147483647);
    // The base plus 20 passes the largest integer: the first pixel lands on -2147483648 and the
    // other 19 count up from there. Exit is 20 further.
    EXPECT_EQ(window.playCommand().top(), -2147483648 + 19);
    EXPECT_EQ(window.exitCommand().top(), -2147483648 + 39);
    // Edges computed from such positions wrap as well, and the far corner must still not be taken
    // for the command column.
    sys.frame.cursor = Point{2147483647, 2147483647};
    EXPECT_EQ(window.hitTest(kHitClient), kHitCaption);
}

}  // namespace
}  // namespace reelstart::testing
