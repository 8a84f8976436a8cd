#include "controls/Panel.h"

#include <utility>

namespace reelstart {

Panel::Panel(ControlHost& host, std::string caption) : Control(host), caption_(std::move(caption)) {}

void Panel::dock(int clientWidth, int clientHeight) { setBounds(0, clientHeight - height(), clientWidth, height()); }

void Panel::paint(Canvas& canvas) {
    canvas.fillRect(bounds(), host().windowColor());
    int x = left() + (width() - canvas.textWidth(font, caption_)) / 2;
    int y = top() + (height() - canvas.textHeight(font)) / 2;
    canvas.text(bounds(), x, y, caption_, font);
}

void Panel::mouseDown(const MouseEvent& e) {
    if (e.button == MouseButton::Left) pressed_ = bounds().contains(e.pos);
}

void Panel::mouseUp(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && bounds().contains(e.pos)) click();
}

}  // namespace reelstart
