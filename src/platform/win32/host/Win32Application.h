#pragma once

#include <windows.h>

#include "platform/Services.h"

namespace reelstart {

class WindowHost;

// The application object: minimize, terminate and the message loop. A termination request made
// before the loop runs (the single-instance guard, a start-up play with "autoterminate") takes
// effect when the loop starts; one made while it runs ends it after the current message.
class Win32Application : public Application {
public:
    void setMainWindow(WindowHost* host) { host_ = host; }
    void minimize() override;
    void terminate() override;
    bool terminated() const override { return terminated_; }
    std::string programPath() override;
    // Shows the main window, then dispatches messages until termination is requested.
    void run();

private:
    WindowHost* host_ = nullptr;
    bool terminated_ = false;
    bool running_ = false;
};

}  // namespace reelstart
