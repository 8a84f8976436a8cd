#pragma once

#include <functional>

#include "platform/Services.h"
#include "platform/WindowEvents.h"

namespace reelstart {

class MainWindow;

// What start-up needs from the system's side beyond the services: showing the main window, reporting
// errors that escape a handler, and the message loop.
class ProgramHost {
public:
    virtual ~ProgramHost() = default;
    // The main window exists: route the system window's messages to it, and the system's questions about its
    // parts (a screen reader's), from now on.
    virtual void attach(MainWindow& window) = 0;
    // The main window is about to be destroyed: no more messages reach it.
    virtual void detach() = 0;
    // Runs f; whatever it throws is shown in the error box and the program carries on.
    virtual void guarded(const std::function<void()>& f) = 0;
    // Shows the main window, then dispatches messages until termination is requested.
    virtual void run() = 0;
};

// The program: creates the main window (its design, with the single-instance guard), runs its
// create handler (which loads the configuration), then the message loop; the window and its
// components are destroyed when the loop ends.
void runProgram(Services& services, ProgramHost& host);

}  // namespace reelstart
