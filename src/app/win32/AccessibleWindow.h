#pragma once

#include <windows.h>

#include "window/MainWindow.h"

namespace reelstart {

class AccessibleNode;

// A press asked for by a screen reader, posted to the window so that it runs from the message
// loop as a click does, after the reader's call has returned: wParam the control, lParam the
// title or -1.
constexpr UINT kPressPartMessage = WM_APP + 1;

// The window's parts as Windows accessibility (MSAA) shows them to screen readers: the answer to
// WM_GETOBJECT for the client area is an IAccessible whose children are the parts the window
// shows (window/AccessibleParts.h), the title list an object of its own with the titles as its
// children. Changes of names, of the selection and of the focus are announced as WinEvents.
// oleacc, oleaut32 and ole32 are loaded at the first WM_GETOBJECT, so that a start without a
// screen reader loads nothing more than before.
class AccessibleWindow {
public:
    AccessibleWindow(HWND hwnd, MainWindow& window);
    ~AccessibleWindow();
    AccessibleWindow(const AccessibleWindow&) = delete;
    AccessibleWindow& operator=(const AccessibleWindow&) = delete;

    // The answer to WM_GETOBJECT; 0 for the objects the system's default answers.
    LRESULT getObject(WPARAM wp, LPARAM lp);
    // The window got the keyboard focus: the focused part is announced.
    void focusGained();
    // A posted press (kPressPartMessage).
    void press(WPARAM wp, LPARAM lp);
    // The window was disabled or enabled again (WM_ENABLE): its parts' state changed.
    void enabledChanged();

private:
    void changed(const Control& control, ControlChange what);

    HWND hwnd_;
    MainWindow& window_;
    AccessibleNode* client_ = nullptr;  // made at the first question
    bool comEntered_ = false;
};

}  // namespace reelstart
