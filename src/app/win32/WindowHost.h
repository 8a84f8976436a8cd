#pragma once

#include <windows.h>

#include <optional>

#include "app/win32/AccessibleWindow.h"
#include "platform/Services.h"
#include "platform/WindowEvents.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart {

// The system window that shows the main window. One window procedure binds the window to its
// host when the window is created and turns the window's messages into the main window's events;
// painting is double-buffered, and the host is the main window's view of its own frame. Anything an
// event handler throws is shown in the error box and the program carries on.
class WindowHost : public WindowFrame {
public:
    // app: asked to end when the window is closed; dialogs: the error box.
    WindowHost(HINSTANCE instance, Application& app, Dialogs& dialogs, GdiFontCache& fonts);
    ~WindowHost() override;
    WindowHost(const WindowHost&) = delete;
    WindowHost& operator=(const WindowHost&) = delete;

    HWND hwnd() const { return hwnd_; }
    // Where the window's messages go from now on; null: nowhere (the default handling only).
    void attach(WindowEvents* events) { events_ = events; }
    // Who answers a screen reader's questions about the window's parts; null: the system's default.
    void setAccessible(AccessibleWindow* accessible) { accessible_ = accessible; }
    void minimize();

    // WindowFrame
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
    void captureChanged(HWND gaining);
    bool cursorInClientArea();
    void leaveClientArea();
    void centreOnScreen();

    HWND hwnd_ = nullptr;
    Application& app_;
    Dialogs& dialogs_;
    GdiFontCache& fonts_;
    WindowEvents* events_ = nullptr;
    AccessibleWindow* accessible_ = nullptr;
    // The mouse is the window's from the first button pressed over it until the last is released
    // (the window keeps which are held). True while the host gives the mouse back itself.
    bool releasingCapture_ = false;
    bool shownOnce_ = false;
    bool paintedOnce_ = false;
    std::optional<SIZE> pendingSize_;  // set before the first show
    bool minimizeWhenShown_ = false;
};

}  // namespace reelstart
