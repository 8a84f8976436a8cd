#include "tray/TrayDoor.h"
#include "window/MainWindow.h"

// The tray's two faces on the window: the small button shows the tray's state as its caption, and
// the text command, with wording of its own, presses the button.
namespace reelstart {

void MainWindow::trayButtonClick() {
    trayState_ = toggleTray(services_.media, trayState_);
    trayButton_.setCaption(trayButtonCaption(trayState_));
}

void MainWindow::trayCommandClick() {
    trayCommand_.setCaption(toggledEjectCaption(trayCommand_.caption()));
    trayButton_.click();
}

}  // namespace reelstart
