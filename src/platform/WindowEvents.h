#pragma once

#include "platform/Canvas.h"
#include "platform/Input.h"

namespace reelstart {

// Answers to the system's hit test: the window's own area, or its caption, by which the system
// moves the window when the mouse drags it.
constexpr int kHitClient = 1;
constexpr int kHitCaption = 2;

// What the system window tells the window it shows, in the program's terms. The Windows host
// turns its messages into these calls and knows nothing else of the window behind them.
class WindowEvents {
public:
    virtual ~WindowEvents() = default;
    virtual void paint(Canvas& canvas, const Rect& clip) = 0;
    // The mouse belongs to the window from the first button pressed until the last is released.
    virtual void mouseDown(const MouseEvent& e) = 0;
    virtual void mouseMove(Point p) = 0;
    virtual void mouseUp(const MouseEvent& e) = 0;
    virtual void mouseLeave() = 0;           // the cursor left the window's own area
    virtual void mouseWheel(int delta) = 0;  // in 120ths of a notch, positive away from the user
    // The system took the mouse away while buttons were held: whatever they pressed ends without
    // a click, and no release of theirs will come.
    virtual void captureLost() = 0;
    // The buttons pressed in the window and not yet released, one bit per button (bit n for
    // MouseButton n): the window keeps them, the host asks whether it must keep the mouse.
    virtual unsigned heldButtons() const = 0;
    virtual void keyDown(int key) = 0;
    virtual void timer(int id) = 0;  // a timer the window set through its frame
    // The answer to a hit test at the cursor, given the system's default answer.
    virtual int hitTest(int defaultResult) = 0;
    // The system disabled the window (a modal box it owns is up) or enabled it again.
    virtual void enabledChanged(bool /*enabled*/) {}
};

}  // namespace reelstart
