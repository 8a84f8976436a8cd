#pragma once

#include "window/MainWindow.h"

namespace reelstart {

// The window's controls, to change: a test sets up what it needs in a line (a picture, a few
// titles, a shown button) or clicks a control directly, where the program's way there (a disc's
// configuration, a press at the control's place) would say more than the test is about. The
// surface too: the program only ever gives the list the focus, and a test takes it away again.
struct ChangingControls {
    ImageControl& coverPicture;
    FlatButton& trayButton;
    FlatButton& closeButton;
    FlatButton& minimizeButton;
    FlatListBox& titleList;
    TextLabel& minimizeCommand;
    Panel& statusStrip;
    TextLabel& trayCommand;
    TextLabel& exitCommand;
    TextLabel& playCommand;
    ControlSurface& surface;

    explicit ChangingControls(MainWindow& w)
        : coverPicture(w.coverPicture_),
          trayButton(w.trayButton_),
          closeButton(w.closeButton_),
          minimizeButton(w.minimizeButton_),
          titleList(w.titleList_),
          minimizeCommand(w.minimizeCommand_),
          statusStrip(w.statusStrip_),
          trayCommand(w.trayCommand_),
          exitCommand(w.exitCommand_),
          playCommand(w.playCommand_),
          surface(w.surface_) {}
};

inline ChangingControls changing(MainWindow& window) { return ChangingControls(window); }

}  // namespace reelstart
