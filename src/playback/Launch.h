#pragma once

#include <cstdint>
#include <string>

#include "platform/Services.h"

namespace reelstart {

// The show command of every launch: show the new window at its current size and place.
constexpr int kShowCommand = 5;

// How movies are played, as the configuration says.
struct PlaySettings {
    bool useMicroDvd;    // with the MicroDVD player, when its file exists
    bool autoTerminate;  // the program ends after a launch
    const std::string& playerPath;
};

// The shell's default action on a file, owned by the main window; launching is best effort, so
// every failure is swallowed and gives 0. Otherwise the shell's result (32 or less: it failed).
std::intptr_t executeFile(Shell& shell, const std::string& file, const std::string& parameters,
                          const std::string& directory, int showCommand);

// Starts movies: minimizes the program, hands the movie to the player or to the shell, and ends
// the program when the configuration asks for it.
class MovieLauncher {
public:
    MovieLauncher(Application& app, Shell& shell, FileSystem& files, Dialogs& dialogs)
        : app_(app), shell_(shell), files_(files), dialogs_(dialogs) {}

    void play(const std::string& movie, const PlaySettings& settings);
    // Plays the movie when its file exists; otherwise says that it does not.
    void playIfPresent(const std::string& movie, const PlaySettings& settings);

private:
    Application& app_;
    Shell& shell_;
    FileSystem& files_;
    Dialogs& dialogs_;
};

}  // namespace reelstart
