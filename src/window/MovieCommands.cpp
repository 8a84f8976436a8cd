#include "catalogue/MoviePath.h"
#include "playback/PlayerPath.h"
#include "window/MainWindow.h"

// The window's movie handlers, each a call into the catalogue or playback.
namespace reelstart {

std::string MainWindow::resolvedMoviePath(const std::string& path) {
    return resolveMoviePath(path, services_.files, programDrive(services_.app.programPath()));
}

void MainWindow::choosePlayerPath() {
    playerPath = resolvePlayerPath(services_.registry, services_.dialogs, services_.files);
}

void MainWindow::playMovie(int index) { launcher_.play(moviePathAt(moviePaths, index), playSettings()); }

// A click anywhere in the list: the title its press selected, if any, plays; the list is left
// without a selection.
void MainWindow::titleListClick() {
    int sel = -1;
    for (int i = 0; i < titleList.count(); ++i) {
        if (titleList.selected(i)) sel = i;
    }
    if (sel == -1) return;
    titleList.setSelected(sel, false);
    launcher_.playIfPresent(moviePathAt(moviePaths, sel), playSettings());
}

void MainWindow::playCommandClick() { launcher_.playIfPresent(moviePathAt(moviePaths, 0), playSettings()); }

}  // namespace reelstart
