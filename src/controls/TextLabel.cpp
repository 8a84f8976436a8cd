#include "controls/TextLabel.h"

#include <utility>

namespace reelstart {

// Only stores the caption: the window that hosts the label may not be fully built yet, so the
// label is measured when its caption changes or autoSize() is called.
TextLabel::TextLabel(ControlHost& host, std::string caption) : Control(host), caption_(std::move(caption)) {}

void TextLabel::setCaption(const std::string& caption) {
    if (caption == caption_) return;
    caption_ = caption;
    autoSize();
    invalidate();
    announce(ControlChange::Name);
}

void TextLabel::autoSize() {
    const Font& font = host().windowFont();
    TextMeasure& measure = host().measure();
    setBounds(left(), top(), measure.textWidth(font, caption_), measure.textHeight(font));
}

void TextLabel::paint(Canvas& canvas) { canvas.text(bounds(), left(), top(), caption_, host().windowFont()); }

// The second press of a double click counts as a press, as for the speed buttons the labels
// stand beside: a double click clicks twice.
void TextLabel::mouseDown(const MouseEvent& e) {
    if (e.button == MouseButton::Left) pressed_ = bounds().contains(e.pos);
}

void TextLabel::mouseUp(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    bool wasPressed = pressed_;
    pressed_ = false;
    if (wasPressed && bounds().contains(e.pos)) click();
}

}  // namespace reelstart
