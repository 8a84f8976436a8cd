#include <string>

#include "catalogue/MoviePath.h"
#include "window/MainForm.h"

namespace reelstart {

namespace {
std::string quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

void TMainForm::PlayMovie(int index) {
    const std::string& movie = moviePathAt(MoviePaths, index);
    services_.app.minimize();
    if (!UseMicroDvd || !fileExists(PlayerPath)) ExecuteFile(movie, "", "", kShowCommand);
    if (UseMicroDvd && fileExists(PlayerPath)) {
        // Both quoted: a player under "Program Files" and a movie path with blanks stay whole.
        services_.shell.startProgram(PlayerPath, quoted(PlayerPath) + " " + quoted(movie), kShowCommand);
    }
    if (AutoTerminate) services_.app.terminate();
}

std::intptr_t TMainForm::ExecuteFile(const std::string& file, const std::string& parameters,
                                     const std::string& directory, int showCommand) {
    try {
        return services_.shell.execute(file, parameters, directory, showCommand);
    } catch (...) {
        return 0;  // launching is best effort; the program has already minimized itself
    }
}

void TMainForm::showMovieMissing(const std::string& path) {
    services_.dialogs.showMessage("Error, \"" + path + "\" does not exist!");
}

void TMainForm::FlatListBox1Click() {
    int sel = -1;
    for (int i = 0; i < FlatListBox1.count(); ++i) {
        if (FlatListBox1.selected(i)) sel = i;
    }
    if (sel == -1) return;
    FlatListBox1.setSelected(sel, false);
    const std::string& movie = moviePathAt(MoviePaths, sel);
    if (!fileExists(movie)) {
        showMovieMissing(movie);
        return;
    }
    PlayMovie(sel);
}

void TMainForm::Label3Click() {
    const std::string& movie = moviePathAt(MoviePaths, 0);
    if (fileExists(movie)) {
        PlayMovie(0);
    } else {
        showMovieMissing(movie);
    }
}

}  // namespace reelstart
