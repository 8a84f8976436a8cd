#pragma once

#include <windows.h>

#include <functional>
#include <optional>

#include "app/Startup.h"
#include "platform/Services.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {

class Win32Application;

// The system window that shows the main form: turns window messages into the form's events,
// paints it double-buffered, and provides the form's view of its own frame. Anything an event
// handler throws is shown in the error box and the program carries on.
class WindowHost : public WindowFrame, public ProgramHost {
public:
    WindowHost(HINSTANCE instance, Win32Application& app, Dialogs& dialogs, GdiFontCache& fonts);
    ~WindowHost() override;

    HWND hwnd() const { return hwnd_; }
    HWND const* hwndSlot() const { return &hwnd_; }
    void minimize();

    // ProgramHost
    void attach(WindowEvents& events) override;
    void detach() override { events_ = nullptr; }
    void guarded(const std::function<void()>& f) override;
    void run() override;

    Rect screenRect() override;
    Point cursorPos() override;
    void setClientSize(int width, int height) override;
    void setVisible(bool visible) override;
    void setRoundRegion(int width, int height, int ellipse) override;
    void invalidate(const Rect& r) override;
    void setTimer(int id, int ms) override;
    void killTimer(int id) override;
    int wheelScrollLines() override;

private:
    static LRESULT CALLBACK windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(UINT msg, WPARAM wp, LPARAM lp);
    void paint();
    void mouseButton(UINT msg, LPARAM lp);
    bool cursorInClientArea();
    void leaveClientArea();
    void centreOnScreen();

    HWND hwnd_ = nullptr;
    Win32Application& app_;
    Dialogs& dialogs_;
    GdiFontCache& fonts_;
    WindowEvents* events_ = nullptr;
    bool shownOnce_ = false;
    bool paintedOnce_ = false;
    std::optional<SIZE> pendingSize_;  // set before the first show
    bool minimizeWhenShown_ = false;
};

}  // namespace reelstart
