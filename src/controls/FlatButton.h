#pragma once

#include <string>

#include "controls/Control.h"
#include "controls/ControlColors.h"

namespace reelstart {

// A window-less flat push button with a centred one-line caption. Looks: normal (window colour,
// borderColor frame), mouse over (hoverColor, top/left highlightColor, bottom/right shadowColor)
// and pressed (pressedColor, edge colours swapped, caption one pixel right and down). Fires onClick
// when a left press is released over it; each press of a double click counts.
class FlatButton : public Control {
public:
    FlatButton(ControlHost& host, std::string caption);

    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& caption);

    Font font;
    Color pressedColor = 0xC0C0C0;
    Color shadowColor = 0xFFFFFF;
    Color highlightColor = 0xFFFFFF;
    Color hoverColor = kFlatFaceColor;
    Color borderColor = 0x8396A0;

    enum class Look { Normal, Hover, Pressed };
    Look look() const;

    void paint(Canvas& canvas) override;
    void mouseDown(const MouseEvent& e) override;
    void mouseMove(Point p) override;
    void mouseUp(const MouseEvent& e) override;
    void mouseEnter() override;
    void mouseLeave() override;
    void mouseCaptureLost() override;

private:
    std::string caption_;
    bool hover_ = false;
    bool pressed_ = false;  // left button went down on the button and is still held
    bool over_ = false;     // cursor over the button while held
};

}  // namespace reelstart
