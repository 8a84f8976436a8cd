/*
 * Turns mouse events into three flags, from which look() derives the appearance that paint()
 * draws. A press begins in mouseDown and follows the cursor through the move, enter and leave
 * handlers. It ends either in mouseUp, which may click, or in mouseCaptureLost, which never does.
 */
#include "controls/FlatButton.h"

#include <utility>

namespace reelstart {

FlatButton::FlatButton(ControlHost& host, std::string caption) : Control(host), caption_(std::move(caption)) {}

void FlatButton::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    invalidate();
    announce(ControlChange::Name);
}

FlatButton::Look FlatButton::look() const {
    // A held button whose cursor has moved off matches neither test and looks normal until the
    // cursor returns.
    if (pressed_ && over_) return Look::Pressed;
    if (hover_ && !pressed_) return Look::Hover;
    return Look::Normal;
}

void FlatButton::paint(Canvas& canvas) {
    const Rect& r = bounds();
    Look current = look();
    if (current == Look::Normal) {
        canvas.fillRect(r, host().windowColor());
        canvas.frameRect(r, borderColor);
    } else {
        bool down = current == Look::Pressed;
        canvas.fillRect(r, down ? pressedColor : hoverColor);
        Color topLeft = down ? shadowColor : highlightColor;
        Color bottomRight = down ? highlightColor : shadowColor;
        canvas.line({r.left, r.bottom - 1}, {r.left, r.top}, topLeft);
        canvas.line({r.left, r.top}, {r.right, r.top}, topLeft);
        canvas.line({r.right - 1, r.top}, {r.right - 1, r.bottom}, bottomRight);
        canvas.line({r.left, r.bottom - 1}, {r.right - 1, r.bottom - 1}, bottomRight);
    }
    int shift = current == Look::Pressed ? 1 : 0;
    // A 40 pixel caption in a 75 pixel button starts 17 pixels from the left, or 18 when pressed.
    int x = r.left + (r.width() - canvas.textWidth(font, caption_)) / 2 + shift;
    int y = r.top + (r.height() - canvas.textHeight(font)) / 2 + shift;
    canvas.text(r, x, y, caption_, font);
}

// The second press of a double click is a press like any other, so a double click clicks twice.
void FlatButton::mouseDown(const MouseEvent& e) {
    if (e.button != MouseButton::Left || !bounds().contains(e.pos)) return;
    pressed_ = true;
    over_ = true;
    hover_ = true;
    invalidate();
}

void FlatButton::mouseMove(Point p) {
    bool inside = bounds().contains(p);
    bool overChanged = pressed_ && inside != over_;
    bool hoverChanged = inside != hover_;
    if (pressed_) over_ = inside;
    hover_ = inside;
    if (overChanged || hoverChanged) invalidate();
}

void FlatButton::mouseUp(const MouseEvent& e) {
    if (e.button != MouseButton::Left || !pressed_) return;
    pressed_ = false;
    over_ = false;
    hover_ = bounds().contains(e.pos);
    invalidate();
    // The click comes last, so the handler finds the press already ended and the flags settled.
    if (hover_) click();
}

void FlatButton::mouseEnter() {
    if (hover_) return;
    hover_ = true;
    // ControlSurface also sends enter and leave to the control holding the mouse, so dragging back
    // restores the pressed look.
    if (pressed_) over_ = true;
    invalidate();
}

void FlatButton::mouseLeave() {
    if (!hover_ && !over_) return;
    hover_ = false;
    over_ = false;
    invalidate();
}

// Leaves hover_ alone: ControlSurface::captureLost calls mouseLeave afterwards if the button was
// entered.
void FlatButton::mouseCaptureLost() {
    if (!pressed_) return;
    pressed_ = false;
    over_ = false;
    invalidate();
}

}  // namespace reelstart
