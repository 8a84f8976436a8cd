#include <gtest/gtest.h>

#include "platform/standin/StandInServices.h"
#include "tray/TrayDoor.h"

namespace reelstart::testing {

using namespace standin;

namespace {

TEST(TrayDoor, EachPressMovesTheTrayFromTheStateShown) {
    struct Case {
        TrayState state;
        TrayState next;
        const char* caption;     // the button's while in the state
        const char* actionName;  // pressing the button then, read aloud
        EventLog expected;       // with the error mode 7 before the press
    };
    const Case cases[] = {
        {TrayState::Closed,
         TrayState::Open,
         "e",
         "Eject",
         {"error mode 1", "mci: SET CDAUDIO DOOR OPEN WAIT", "error mode 7"}},
        {TrayState::Open,
         TrayState::Closed,
         "c",
         "Close tray",
         {"error mode 1", "mci: SET CDAUDIO DOOR CLOSED WAIT", "error mode 7"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        StandInSystem sys;
        sys.media.mode = 7;
        EXPECT_STREQ(trayButtonCaption(c.state), c.caption);
        EXPECT_STREQ(trayActionName(c.state), c.actionName);
        EXPECT_EQ(toggleTray(sys.media, c.state), c.next);
        EXPECT_EQ(sys.log, c.expected);
    }
}

TEST(TrayDoor, WithoutADriveTheStateStillToggles) {
    StandInSystem sys;
    sys.media.throwOnSend = true;
    sys.media.mode = 3;
    EXPECT_EQ(toggleTray(sys.media, TrayState::Closed), TrayState::Open);
    EXPECT_EQ(sys.media.mode, 3u) << "error mode restored after a failure";
}

TEST(TrayDoor, TheTextTwinTogglesItsOwnWording) {
    EXPECT_STREQ(toggledEjectCaption("Eject"), "Close");
    EXPECT_STREQ(toggledEjectCaption("Close"), "Eject");
    EXPECT_STREQ(toggledEjectCaption("anything else"), "Eject");
}

}  // namespace
}  // namespace reelstart::testing
