#pragma once

#include <string>

#include "controls/Control.h"

namespace reelstart {

// A child area docked to the bottom of the window, filled with the window's colour, with one
// centred caption and a click event.
class Panel : public Control {
public:
    Panel(ControlHost& host, std::string caption);
    bool windowed() const override { return true; }
    const std::string& caption() const { return caption_; }
    Font font;
    void dock(int clientWidth, int clientHeight);  // docks to the bottom edge, keeping its height
    void paint(Canvas& canvas) override;
    void mouseDown(const MouseEvent& e) override;
    void mouseUp(const MouseEvent& e) override;
    void mouseCaptureLost() override { pressed_ = false; }

private:
    std::string caption_;
    bool pressed_ = false;
};

}  // namespace reelstart
