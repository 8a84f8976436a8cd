/*
 * Plays movies by way of a loaded configuration, from a click on a title and from the Play
 * command. Each test loads titles and paths first, because both commands find the movie by its
 * position in what was loaded. A movie that exists minimizes the window and goes to the shell, and
 * a missing one gives a message instead. The log is cleared after the load, so the comparisons
 * show the command's own requests.
 */
#include <gtest/gtest.h>

#include "native/window/MainWindowFixture.h"
#include "platform/AppError.h"
#include "window/MainWindow.h"

namespace reelstart::testing {
namespace {

using MovieCommands = MainWindowFixture;

TEST_F(MovieCommands, ListClickPlaysTheSelectedTitleAndClearsTheSelection) {
    sys.app.path = "E:\\Reelstart.exe";
    sys.configuration("[Movies]\r\none=E:\\1.avi\r\ntwo=E:\\2.avi\r\nthree=E:\\3.avi\r\n");
    window->loadConfiguration("Configuration.ini");
    // Just the second movie exists, so one click can succeed and the next must fail.
    sys.files.existing = {"E:\\2.avi"};
    sys.log.clear();

    window->titleListClick(-1);  // nothing selected: nothing happens
    EXPECT_TRUE(sys.log.empty());

    // The selection is made by hand because titleListClick is called directly, without a mouse
    // press that would select the row.
    changing(*window).titleList.setSelected(1, true);
    window->titleListClick(1);
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\2.avi [] [] 5"}));
    EXPECT_FALSE(window->titleList().selected(1));

    sys.log.clear();
    changing(*window).titleList.setSelected(2, true);
    window->titleListClick(2);
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\3.avi\" does not exist!"}));
    // The selection is cleared after a failed play too.
    EXPECT_FALSE(window->titleList().selected(2));
}

// A press and release on a title of the laid-out list plays that title: the first as well as the
// last, each by its own path.
TEST_F(MovieCommands, ClickOnATitleOfTheListPlaysThatTitle) {
    sys.app.path = "E:\\Reelstart.exe";
    sys.configuration("[Movies]\r\nFilm one=E:\\1.avi\r\nFilm two=E:\\2.avi\r\n[Options]\r\nshowlist\r\n");
    sys.files.existing = {"E:\\1.avi", "E:\\2.avi"};
    window->loadConfiguration("Configuration.ini");
    // A hidden list would not receive the presses below, so the test stops here if it is not
    // shown.
    ASSERT_TRUE(window->titleList().visible());
    for (int row : {0, 1}) {
        SCOPED_TRACE(row);
        sys.log.clear();
        // rowRect counts from the list's own corner while mouse events use window coordinates, so
        // the list's position is added.
        const Rect r = window->titleList().rowRect(row).offset(window->titleList().left(), window->titleList().top());
        MouseEvent press;
        press.pos = Point{r.left + 5, r.top + r.height() / 2};
        // The press and the release go to the same point and together make the click.
        window->mouseDown(press);
        window->mouseUp(press);
        EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\" + std::to_string(row + 1) + ".avi [] [] 5"}));
        EXPECT_FALSE(window->titleList().selected(row));
    }
}

TEST_F(MovieCommands, PlayCommand) {
    sys.app.path = "E:\\Reelstart.exe";
    sys.configuration("[Movies]\r\none=E:\\1.avi\r\ntwo=E:\\2.avi\r\n");
    window->loadConfiguration("Configuration.ini");
    sys.log.clear();
    // Play takes the first movie without a selection, even when several are loaded.
    window->playCommandClick();
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\1.avi\" does not exist!"}));
    sys.log.clear();
    sys.file("E:\\1.avi");
    window->playCommandClick();
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\1.avi [] [] 5"}));

    // This load empties the movies, so the first position no longer exists and Play raises an
    // error instead of showing a message.
    sys.configuration("[Movies]\r\n");
    window->loadConfiguration("Configuration.ini");
    try {
        window->playCommandClick();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
}

}  // namespace
}  // namespace reelstart::testing
