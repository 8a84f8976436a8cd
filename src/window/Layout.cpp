#include "window/MainForm.h"

namespace reelstart {

// Sizes the window around the picture, the row of small buttons, the list and the status strip,
// and stacks the visible text commands at the computed or configured place.
void TMainForm::LayoutWindow() {
    int w = Image.width();
    int h = Image.height() + Panel1.height() + FlatSpeedButton1.height();
    if (w < 345) w = 345;
    Image.setLeft(Image.width() != w ? w / 2 - Image.width() / 2 : 0);
    Image.setTop(FlatSpeedButton1.height());
    if (!FlatSpeedButton1.visible() && !FlatSpeedButton2.visible() && !FlatSpeedButton3.visible()) {
        // Without the button row the picture moves to the top, so the strip never covers it.
        h = Image.height() + Panel1.height();
        Image.setTop(0);
    }
    if (FlatListBox1.visible()) h += 180;
    FlatSpeedButton2.setLeft(w - FlatSpeedButton2.width() - 1);
    FlatListBox1.setWidth(w - 2 * FlatListBox1.left());

    const int textLeft = TextLeft != -1 ? TextLeft : w - Label1.width() - 20;
    const int textTop = TextTop != -1 ? TextTop : h - 140;
    int step = 0;
    for (TextLabel* label : {&Label1, &Label2, &Label3, &Label4}) {
        // Each visible command below "Minimize" moves itself and those after it down a step.
        if (label != &Label1 && label->visible()) step += 20;
        label->setLeft(textLeft);
        label->setTop(wrappingAdd(textTop, step));
    }

    FlatListBox1.setTop(Image.height() + Image.top() + 10);
    if (FlatListBox1.visible()) h = FlatListBox1.top() + FlatListBox1.height() + 20;
    setClientSize(w, h);
}

}  // namespace reelstart
