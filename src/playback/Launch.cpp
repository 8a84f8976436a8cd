#include "playback/Launch.h"

namespace reelstart {

namespace {
std::string quoted(const std::string& s) { return "\"" + s + "\""; }
}  // namespace

std::intptr_t executeFile(Shell& shell, const std::string& file, const std::string& parameters,
                          const std::string& directory, int showCommand) {
    try {
        return shell.execute(file, parameters, directory, showCommand);
    } catch (...) {
        return 0;  // the program has already minimized itself
    }
}

// The player's file is looked at twice, as the two ways are two steps: exactly one launches.
void MovieLauncher::play(const std::string& movie, const PlaySettings& settings) {
    app_.minimize();
    if (!settings.useMicroDvd || !files_.fileExists(settings.playerPath)) {
        executeFile(shell_, movie, "", "", kShowCommand);
    }
    if (settings.useMicroDvd && files_.fileExists(settings.playerPath)) {
        // Both quoted: a player under "Program Files" and a movie path with blanks stay whole.
        shell_.startProgram(settings.playerPath, quoted(settings.playerPath) + " " + quoted(movie), kShowCommand);
    }
    if (settings.autoTerminate) app_.terminate();
}

void MovieLauncher::playIfPresent(const std::string& movie, const PlaySettings& settings) {
    if (!files_.fileExists(movie)) {
        dialogs_.showMessage("Error, \"" + movie + "\" does not exist!");
        return;
    }
    play(movie, settings);
}

}  // namespace reelstart
