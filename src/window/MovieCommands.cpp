#include "catalogue/MoviePath.h"
#include "playback/PlayerPath.h"
#include "window/MainForm.h"

// The window's movie handlers, each a call into the catalogue or playback.
namespace reelstart {

std::string TMainForm::ResolveMoviePath(const std::string& path) {
    return resolveMoviePath(path, services_.files, programDrive(services_.app.programPath()));
}

void TMainForm::ResolvePlayerPath() {
    PlayerPath = resolvePlayerPath(services_.registry, services_.dialogs, services_.files);
}

void TMainForm::PlayMovie(int index) { launcher_.play(moviePathAt(MoviePaths, index), playSettings()); }

std::intptr_t TMainForm::ExecuteFile(const std::string& file, const std::string& parameters,
                                     const std::string& directory, int showCommand) {
    return executeFile(services_.shell, file, parameters, directory, showCommand);
}

// A click anywhere in the list: the title its press selected, if any, plays; the list is left
// without a selection.
void TMainForm::FlatListBox1Click() {
    int sel = -1;
    for (int i = 0; i < FlatListBox1.count(); ++i) {
        if (FlatListBox1.selected(i)) sel = i;
    }
    if (sel == -1) return;
    FlatListBox1.setSelected(sel, false);
    launcher_.playIfPresent(moviePathAt(MoviePaths, sel), playSettings());
}

void TMainForm::Label3Click() { launcher_.playIfPresent(moviePathAt(MoviePaths, 0), playSettings()); }

}  // namespace reelstart
