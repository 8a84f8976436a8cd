#include "tray/TrayDoor.h"
#include "window/MainForm.h"

// The tray's two faces on the window: the small button holds the tray's state in its caption,
// and the text command, with wording of its own, presses the button.
namespace reelstart {

void TMainForm::FlatSpeedButton1Click() {
    FlatSpeedButton1.setCaption(toggleTray(services_.media, FlatSpeedButton1.caption()));
}

void TMainForm::Label2Click() {
    Label2.setCaption(toggledEjectCaption(Label2.caption()));
    FlatSpeedButton1.Click();
}

}  // namespace reelstart
