#include "window/MainWindow.h"
#include "window/WindowDesign.h"

namespace reelstart {

// Sizes the window around the picture, the row of small buttons, the list and the status strip,
// and stacks the visible text commands at the computed or configured place.
void MainWindow::layOut() {
    int w = coverPicture.width();
    int h = coverPicture.height() + statusStrip.height() + trayButton.height();
    if (w < design::kMinimumWidth) w = design::kMinimumWidth;
    coverPicture.setLeft(coverPicture.width() != w ? w / 2 - coverPicture.width() / 2 : 0);
    coverPicture.setTop(trayButton.height());
    if (!trayButton.visible() && !closeButton.visible() && !minimizeButton.visible()) {
        // Without the button row the picture moves to the top, so the strip never covers it.
        h = coverPicture.height() + statusStrip.height();
        coverPicture.setTop(0);
    }
    if (titleList.visible()) h += 180;
    closeButton.setLeft(w - closeButton.width() - 1);
    titleList.setWidth(w - 2 * titleList.left());

    const int textLeft = configuredTextLeft != -1 ? configuredTextLeft : w - minimizeCommand.width() - 20;
    const int textTop = configuredTextTop != -1 ? configuredTextTop : h - 140;
    int step = 0;
    for (TextLabel* label : {&minimizeCommand, &trayCommand, &playCommand, &exitCommand}) {
        // Each visible command below "Minimize" moves itself and those after it down a step.
        if (label != &minimizeCommand && label->visible()) step += 20;
        label->setLeft(textLeft);
        label->setTop(wrappingAdd(textTop, step));
    }

    titleList.setTop(coverPicture.height() + coverPicture.top() + 10);
    if (titleList.visible()) h = titleList.top() + titleList.height() + 20;
    setClientSize(w, h);
}

}  // namespace reelstart
