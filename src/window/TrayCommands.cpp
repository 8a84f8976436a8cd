#include "tray/TrayDoor.h"
#include "window/MainWindow.h"

// The tray's two faces on the window: the small button holds the tray's state in its caption,
// and the text command, with wording of its own, presses the button.
namespace reelstart {

void MainWindow::trayButtonClick() { trayButton.setCaption(toggleTray(services_.media, trayButton.caption())); }

void MainWindow::trayCommandClick() {
    trayCommand.setCaption(toggledEjectCaption(trayCommand.caption()));
    trayButton.click();
}

}  // namespace reelstart
