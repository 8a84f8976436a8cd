#pragma once

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "app/ErrorBox.h"
#include "app/Startup.h"
#include "app/win32/WindowHost.h"
#include "platform/Services.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {

// The application object: the main window's host, the message loop, minimizing and ending. A
// termination request made before the loop runs (the single-instance guard, a start-up play with
// "autoterminate") takes effect when the loop starts; one made while it runs ends it after the
// current message.
class Win32Application : public Application, public ProgramHost {
public:
    Win32Application(HINSTANCE instance, Dialogs& dialogs, GdiFontCache& fonts);

    WindowHost& window() { return window_; }

    // Application
    void minimize() override { window_.minimize(); }
    void terminate() override;
    bool terminated() const override { return terminated_; }
    std::string programPath() override;

    // ProgramHost
    void attach(MainWindow& window) override;
    void detach() override;
    void guarded(const std::function<void()>& f) override { reportErrors(dialogs_, f); }
    void run() override;

private:
    Dialogs& dialogs_;
    WindowHost window_;
    std::unique_ptr<AccessibleWindow> accessible_;
    bool terminated_ = false;
    bool running_ = false;
};

}  // namespace reelstart
