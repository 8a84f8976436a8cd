#pragma once

#include <vector>

#include "controls/Control.h"

namespace reelstart {

// The controls of one window and the routing of the window's input to them, as child windows
// would get it: the topmost visible control under the cursor gets a press and keeps the mouse
// until the release; enter/leave follow the cursor; keys and the wheel go to the focused control.
// Windowed controls stack above window-less ones; within each group later controls are on top.
class ControlSurface {
public:
    void add(Control& control);
    Control* controlAt(Point p) const;  // topmost visible control at a client point, or null
    void paint(Canvas& canvas, const Rect& clip) const;

    void mouseDown(const MouseEvent& e);
    void mouseMove(Point p);
    void mouseUp(const MouseEvent& e);
    void mouseLeaveWindow();
    void mouseWheel(int delta);
    void keyDown(int key);

    Control* focused() const { return focused_; }
    void setFocus(Control* control) { focused_ = control; }
    Control* captured() const { return captured_; }

private:
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    Control* captured_ = nullptr;
    Control* hovered_ = nullptr;
    MouseButton captureButton_ = MouseButton::Left;  // the button whose release ends the capture

    void updateHover(Point p);
    Control* topmost(Point p, bool windowed) const;
};

}  // namespace reelstart
