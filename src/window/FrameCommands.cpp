#include "config/ColorText.h"
#include "window/MainWindow.h"
#include "window/WindowDesign.h"

namespace reelstart {

// The window has no frame of its own: a rounded outline, dragging by its body, Escape, and the
// small buttons with their text twins stand in for it. The outline is that of the window's size.
void MainWindow::setOutline() { services_.frame.setRoundRegion(clientWidth_, clientHeight_, design::kCornerEllipse); }

Rect MainWindow::commandColumn() const {
    const TextLabel& first = *textCommands().front();
    return Rect{first.left(), first.top(), wrappingAdd(first.left(), first.width()),
                wrappingAdd(textCommands().back()->top(), design::kCommandColumnBelowExit)};
}

int MainWindow::hitTest(int defaultResult) {
    if (defaultResult != kHitClient) return defaultResult;
    const Point p = services_.frame.cursorPos();
    const Rect window = services_.frame.screenRect();
    // The list and the status strip answer their own hit tests, as child windows do.
    const Control* under = surface_.controlAt(Point{p.x - window.left, p.y - window.top});
    if (under && under->windowed()) return kHitClient;

    int result = kHitCaption;
    if (p.y < window.top + closeButton_.height()) {
        if (p.x < window.left + closeButton_.width() + 10) result = kHitClient;
        if (p.x > window.left + window.width() - closeButton_.width()) result = kHitClient;
    }
    // The column may lie anywhere the configuration put it; its edges wrap as 32-bit values do.
    const Rect column = commandColumn().offset(window.left, window.top);
    if (column.left < p.x && p.x < column.right && column.top < p.y && p.y < column.bottom) result = kHitClient;
    return result;
}

void MainWindow::windowKeyDown(int key) {
    if (key == kEscapeKey) closeButton_.click();
}

void MainWindow::closeButtonClick() { services_.app.terminate(); }
void MainWindow::minimizeButtonClick() { services_.app.minimize(); }
void MainWindow::minimizeCommandClick() { minimizeButton_.click(); }
void MainWindow::exitCommandClick() { closeButton_.click(); }

void MainWindow::statusStripClick() {
    if (!debugMode_) return;
    const Rect window = services_.frame.screenRect();
    debugMenu_.popup(Point{window.left, window.top});
}

void MainWindow::colorSelectorClick() {
    const Color chosen = services_.dialogs.chooseColor(colors::Black);
    services_.dialogs.showMessage("The color code for selected color is: " + colorToText(chosen));
}

}  // namespace reelstart
