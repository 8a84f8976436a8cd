#include "config/ColorText.h"
#include "window/MainForm.h"

namespace reelstart {

// The window has no frame of its own: a rounded outline, dragging by its body, Escape, and the
// small buttons with their text twins stand in for it. The outline is that of the window's size.
void TMainForm::FormShow() { services_.frame.setRoundRegion(clientWidth_, clientHeight_, 20); }

int TMainForm::WndProcHitTest(int defaultResult) {
    if (defaultResult != kHitClient) return defaultResult;
    const Point p = services_.frame.cursorPos();
    const Rect window = services_.frame.screenRect();
    // The list and the status strip answer their own hit tests, as child windows do.
    const Control* under = surface_.controlAt(Point{p.x - window.left, p.y - window.top});
    if (under && under->windowed()) return kHitClient;

    int result = kHitCaption;
    if (p.y < window.top + FlatSpeedButton2.height()) {
        if (p.x < window.left + FlatSpeedButton2.width() + 10) result = kHitClient;
        if (p.x > window.left + window.width() - FlatSpeedButton2.width()) result = kHitClient;
    }
    // The column may lie anywhere the configuration put it; its edges wrap as 32-bit values do.
    const int columnLeft = wrappingAdd(window.left, Label1.left());
    if (columnLeft < p.x && p.x < wrappingAdd(columnLeft, Label1.width()) &&
        wrappingAdd(window.top, Label1.top()) < p.y && p.y < wrappingAdd(window.top, wrappingAdd(Label4.top(), 24))) {
        result = kHitClient;
    }
    return result;
}

void TMainForm::FormKeyDown(int key) {
    if (key == kEscapeKey) FlatSpeedButton2.Click();
}

void TMainForm::FlatSpeedButton2Click() { services_.app.terminate(); }
void TMainForm::FlatSpeedButton3Click() { services_.app.minimize(); }
void TMainForm::Label1Click() { FlatSpeedButton3.Click(); }
void TMainForm::Label4Click() { FlatSpeedButton2.Click(); }

void TMainForm::Panel1Click() {
    if (!DebugMode) return;
    const Rect window = services_.frame.screenRect();
    PopupMenu.popup(Point{window.left, window.top});
}

void TMainForm::ColorSelector1Click() {
    const Color chosen = services_.dialogs.chooseColor(colors::Black);
    services_.dialogs.showMessage("The color code for selected color is: " + colorToText(chosen));
}

}  // namespace reelstart
