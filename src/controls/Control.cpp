/*
 * Changes a control's bounds and visibility, asking the host to repaint only on a real change.
 */
#include "controls/Control.h"

namespace reelstart {

void Control::setBounds(int left, int top, int width, int height) {
    Rect r = Rect::fromSize(left, top, width, height);
    if (r == bounds_) return;
    // The old area needs repainting too, not just the new one.
    if (visible_) host_.invalidate(bounds_);
    bounds_ = r;
    if (visible_) host_.invalidate(bounds_);
}

void Control::setVisible(bool v) {
    if (v == visible_) return;
    visible_ = v;
    host_.invalidate(bounds_);
}

}  // namespace reelstart
