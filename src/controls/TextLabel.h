#pragma once

#include <string>

#include "controls/Control.h"

namespace reelstart {

// Transparent one-line text in the window's font and font colour, sized to its caption: its width
// follows the caption and its height is the font's text height.
class TextLabel : public Control {
public:
    TextLabel(ControlHost& host, std::string caption);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);
    void autoSize();  // re-measures the caption, e.g. after the window font changed
    void paint(Canvas& canvas) override;
    void mouseDown(const MouseEvent& e) override;
    void mouseUp(const MouseEvent& e) override;
    void mouseCaptureLost() override { pressed_ = false; }

private:
    std::string caption_;
    bool pressed_ = false;
};

}  // namespace reelstart
