#include "catalogue/MoviePath.h"
#include "playback/PlayerPath.h"
#include "window/MainWindow.h"

// The window's movie handlers, each a call into the catalogue or playback.
namespace reelstart {

std::string MainWindow::resolvedMoviePath(const std::string& path) {
    return resolveMoviePath(path, services_.files, programDrive(services_.app.programPath()));
}

void MainWindow::choosePlayerPath() {
    playerPath_ = resolvePlayerPath(services_.registry, services_.dialogs, services_.files);
}

void MainWindow::playMovie(int index) { launcher_.play(movies_.pathAt(index), playSettings()); }

// A click anywhere in the list: the title its press selected, if any, plays; the list is left
// without a selection.
void MainWindow::titleListClick(int index) {
    if (index == -1) return;
    titleList_.setSelected(index, false);
    launcher_.playIfPresent(movies_.pathAt(index), playSettings());
}

void MainWindow::playCommandClick() { launcher_.playIfPresent(movies_.pathAt(0), playSettings()); }

}  // namespace reelstart
