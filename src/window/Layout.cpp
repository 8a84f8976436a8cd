#include "window/MainWindow.h"
#include "window/WindowDesign.h"

namespace reelstart {

// Sizes the window around the picture, the row of small buttons, the list and the status strip,
// and stacks the visible text commands at the computed or configured place.
void MainWindow::layOut() {
    int w = coverPicture_.width();
    int h = coverPicture_.height() + statusStrip_.height() + trayButton_.height();
    if (w < design::kMinimumWidth) w = design::kMinimumWidth;
    coverPicture_.setLeft(coverPicture_.width() != w ? w / 2 - coverPicture_.width() / 2 : 0);
    coverPicture_.setTop(trayButton_.height());
    if (!buttonRowShown()) {
        // Without the button row the picture moves to the top, so the strip never covers it.
        h = coverPicture_.height() + statusStrip_.height();
        coverPicture_.setTop(0);
    }
    if (titleList_.visible()) h += design::kListAllowance;
    closeButton_.setLeft(w - closeButton_.width() - 1);
    titleList_.setWidth(w - 2 * titleList_.left());

    const std::array<TextLabel*, 4> commands = changingTextCommands();
    const int textLeft =
        configuredTextLeft_ != -1 ? configuredTextLeft_ : w - commands.front()->width() - design::kCommandsRightMargin;
    const int textTop = configuredTextTop_ != -1 ? configuredTextTop_ : h - design::kCommandsAboveBottom;
    int step = 0;
    for (TextLabel* label : commands) {
        // Each visible command below the first moves itself and those after it down a step.
        if (label != commands.front() && label->visible()) step += design::kCommandStep;
        label->setLeft(textLeft);
        label->setTop(wrappingAdd(textTop, step));
    }

    titleList_.setTop(coverPicture_.height() + coverPicture_.top() + design::kListBelowPicture);
    if (titleList_.visible()) h = titleList_.top() + titleList_.height() + design::kListAboveBottom;
    setClientSize(w, h);
}

bool MainWindow::buttonRowShown() const {
    for (const FlatButton* button : smallButtons()) {
        if (button->visible()) return true;
    }
    return false;
}

void MainWindow::setTextPosition(int top, int left) {
    configuredTextTop_ = top;
    configuredTextLeft_ = left;
    layOut();
}

}  // namespace reelstart
