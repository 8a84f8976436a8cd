#pragma once

#include <functional>
#include <string>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Geometry.h"
#include "platform/Input.h"

namespace reelstart {

class Control;

// A change that a screen reader announces: a caption (the name it reads), or the list's selection.
enum class ControlChange { Name, Selection };

// What a control needs from the window it sits on.
class ControlHost {
public:
    virtual ~ControlHost() = default;
    virtual void invalidate(const Rect& r) = 0;
    // Periodic timer, as SetTimer: fires every ms until stopped; starting it again replaces it.
    virtual void startTimer(Control& c, int id, int ms) = 0;
    virtual void stopTimer(Control& c, int id) = 0;
    virtual int wheelScrollLines() = 0;  // the system's wheel setting; 0 means one page
    virtual Color windowColor() const = 0;
    virtual const Font& windowFont() const = 0;
    virtual TextMeasure& measure() = 0;
    // A control's caption or selection changed, for the window to announce; by default nobody listens.
    virtual void changed(const Control& /*control*/, ControlChange /*what*/) {}
};

// A control: bounds in the window's client coordinates, visibility, drawing through a canvas and
// events routed to it by ControlSurface.
class Control {
public:
    explicit Control(ControlHost& host) : host_(host) {}
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const Rect& bounds() const { return bounds_; }
    int left() const { return bounds_.left; }
    int top() const { return bounds_.top; }
    int width() const { return bounds_.width(); }
    int height() const { return bounds_.height(); }
    virtual void setBounds(int left, int top, int width, int height);
    void setLeft(int v) { setBounds(v, top(), width(), height()); }
    void setTop(int v) { setBounds(left(), v, width(), height()); }
    void setWidth(int v) { setBounds(left(), top(), v, height()); }
    void setHeight(int v) { setBounds(left(), top(), width(), v); }

    bool visible() const { return visible_; }
    void setVisible(bool v);

    // A windowed control answers its own hit tests and draws above window-less ones.
    virtual bool windowed() const { return false; }
    virtual bool focusable() const { return false; }

    virtual void paint(Canvas&) {}
    virtual void mouseDown(const MouseEvent&) {}
    virtual void mouseMove(Point) {}
    virtual void mouseUp(const MouseEvent&) {}
    virtual void mouseEnter() {}
    virtual void mouseLeave() {}
    virtual void mouseWheel(int /*delta*/) {}  // delta in 120ths of a notch, positive away from the user
    // The mouse was taken away while this control had it: a press ends without a click.
    virtual void mouseCaptureLost() {}
    virtual void keyDown(int /*key*/) {}
    virtual void timer(int /*id*/) {}

    std::function<void()> onClick;
    // Fires the click event from code, whether or not the control is visible.
    void click() {
        if (onClick) onClick();
    }

    void invalidate() { host_.invalidate(bounds_); }
    void announce(ControlChange what) { host_.changed(*this, what); }

protected:
    ControlHost& host() { return host_; }
    const ControlHost& host() const { return host_; }

private:
    ControlHost& host_;
    Rect bounds_;
    bool visible_ = true;
};

}  // namespace reelstart
