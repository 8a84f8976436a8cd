#include "controls/ControlSurface.h"

#include <algorithm>

namespace reelstart {

namespace {

unsigned bitOf(MouseButton button) { return 1u << static_cast<unsigned>(button); }

bool intersects(const Rect& a, const Rect& b) {
    return std::max(a.left, b.left) < std::min(a.right, b.right) &&
           std::max(a.top, b.top) < std::min(a.bottom, b.bottom);
}

}  // namespace

void ControlSurface::add(Control& control) { controls_.push_back(&control); }

Control* ControlSurface::topmost(Point p, bool windowed) const {
    for (auto it = controls_.rbegin(); it != controls_.rend(); ++it) {
        Control* c = *it;
        if (c->windowed() == windowed && c->visible() && c->bounds().contains(p)) return c;
    }
    return nullptr;
}

Control* ControlSurface::controlAt(Point p) const {
    if (Control* c = topmost(p, true)) return c;
    return topmost(p, false);
}

// Window-less controls first, then windowed ones, each group in the order added.
void ControlSurface::paint(Canvas& canvas, const Rect& clip) const {
    for (bool windowed : {false, true}) {
        for (Control* c : controls_) {
            if (c->windowed() == windowed && c->visible() && intersects(c->bounds(), clip)) c->paint(canvas);
        }
    }
}

// Enter/leave follow the control under the cursor; while one control holds the mouse, only it
// counts as entered, and only while the cursor is over it.
void ControlSurface::updateHover(Point p) {
    Control* under = controlAt(p);
    if (captured_ && under != captured_) under = nullptr;
    if (under == hovered_) return;
    Control* left = hovered_;
    hovered_ = under;
    if (left) left->mouseLeave();
    if (under) under->mouseEnter();
}

void ControlSurface::mouseDown(const MouseEvent& e) {
    heldButtons_ |= bitOf(e.button);
    if (captured_) {
        captured_->mouseDown(e);
        return;
    }
    Control* target = controlAt(e.pos);
    updateHover(e.pos);
    if (!target) return;
    captured_ = target;
    if (target->focusable()) focused_ = target;
    target->mouseDown(e);
}

void ControlSurface::mouseMove(Point p) {
    updateHover(p);
    Control* target = captured_ ? captured_ : controlAt(p);
    if (target) target->mouseMove(p);
}

void ControlSurface::mouseUp(const MouseEvent& e) {
    heldButtons_ &= ~bitOf(e.button);
    if (!captured_) {
        updateHover(e.pos);
        if (Control* target = controlAt(e.pos)) target->mouseUp(e);
        return;
    }
    Control* target = captured_;
    if (heldButtons_ == 0) captured_ = nullptr;
    target->mouseUp(e);
    if (!captured_) updateHover(e.pos);  // the control under the cursor may now be entered
}

// No release of the held buttons will come, and no move until the mouse is back over the window:
// the control that had the mouse drops its press, and nothing stays entered.
void ControlSurface::captureLost() {
    heldButtons_ = 0;
    Control* target = captured_;
    captured_ = nullptr;
    if (target) target->mouseCaptureLost();
    mouseLeaveWindow();
}

void ControlSurface::mouseLeaveWindow() {
    Control* left = hovered_;
    hovered_ = nullptr;
    if (left) left->mouseLeave();
}

void ControlSurface::mouseWheel(int delta) {
    if (focused_ && focused_->visible()) focused_->mouseWheel(delta);
}

void ControlSurface::keyDown(int key) {
    if (focused_ && focused_->visible()) focused_->keyDown(key);
}

}  // namespace reelstart
