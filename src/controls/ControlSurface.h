#pragma once

#include <vector>

#include "controls/Control.h"

namespace reelstart {

// The controls of one window and the routing of the window's input to them, as child windows
// would get it: the topmost visible control under the cursor gets the first press and keeps the
// mouse while any button is held, until the last is released or the system takes the mouse
// away; enter/leave follow the cursor; keys and the wheel go to the focused control. Windowed
// controls stack above window-less ones; within each group later controls are on top.
class ControlSurface {
public:
    void add(Control& control);
    Control* controlAt(Point p) const;  // topmost visible control at a client point, or null
    void paint(Canvas& canvas, const Rect& clip) const;

    void mouseDown(const MouseEvent& e);
    void mouseMove(Point p);
    void mouseUp(const MouseEvent& e);
    void mouseLeaveWindow();
    // The system took the mouse away: the control that had it ends its press without a click.
    void captureLost();
    void mouseWheel(int delta);
    void keyDown(int key);

    Control* focused() const { return focused_; }
    void setFocus(Control* control) { focused_ = control; }
    Control* captured() const { return captured_; }
    unsigned heldButtons() const { return heldButtons_; }

private:
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    Control* captured_ = nullptr;
    Control* hovered_ = nullptr;
    unsigned heldButtons_ = 0;  // one bit per button pressed in the window and not yet released

    void updateHover(Point p);
    Control* topmost(Point p, bool windowed) const;
};

}  // namespace reelstart
