#include <gtest/gtest.h>

#include "platform/standin/StandInServices.h"
#include "tray/TrayDoor.h"

namespace reelstart::testing {

using namespace standin;

namespace {

TEST(TrayDoor, EachPressMovesTheTrayFromTheStateShown) {
    struct Case {
        const char* state;
        const char* next;
        EventLog expected;  // with the error mode 7 before the press
    };
    const Case cases[] = {
        {"e", "c", {"error mode 1", "mci: SET CDAUDIO DOOR OPEN WAIT", "error mode 7"}},
        {"c", "e", {"error mode 1", "mci: SET CDAUDIO DOOR CLOSED WAIT", "error mode 7"}},
        {"E", "E", {"error mode 1", "error mode 7"}},  // not a state the button shows: nothing moves
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        StandInSystem sys;
        sys.media.mode = 7;
        EXPECT_EQ(toggleTray(sys.media, c.state), c.next);
        EXPECT_EQ(sys.log, c.expected);
    }
}

TEST(TrayDoor, WithoutADriveTheStateStillToggles) {
    StandInSystem sys;
    sys.media.throwOnSend = true;
    sys.media.mode = 3;
    EXPECT_EQ(toggleTray(sys.media, "e"), "c");
    EXPECT_EQ(sys.media.mode, 3u) << "error mode restored after a failure";
}

TEST(TrayDoor, TheTextTwinTogglesItsOwnWording) {
    EXPECT_STREQ(toggledEjectCaption("Eject"), "Close");
    EXPECT_STREQ(toggledEjectCaption("Close"), "Eject");
    EXPECT_STREQ(toggledEjectCaption("anything else"), "Eject");
}

}  // namespace
}  // namespace reelstart::testing
