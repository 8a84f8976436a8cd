#include "window/MainForm.h"

namespace reelstart {

namespace {
constexpr unsigned kFailCriticalErrors = 1;  // no system error box for a drive without a disc

void sendQuietly(MediaControl& media, const char* command) {
    try {
        media.sendCommand(command);
    } catch (...) {
        // The tray is a convenience: a machine without a drive just toggles the caption.
    }
}
}  // namespace

// The button's caption holds the tray's expected state: "e" = closed (next press opens),
// "c" = open (next press closes).
void TMainForm::FlatSpeedButton1Click() {
    MediaControl& media = services_.media;
    const unsigned previous = media.setErrorMode(kFailCriticalErrors);
    if (FlatSpeedButton1.caption() == "e") {
        sendQuietly(media, "SET CDAUDIO DOOR OPEN WAIT");
        FlatSpeedButton1.setCaption("c");
    } else if (FlatSpeedButton1.caption() == "c") {
        sendQuietly(media, "SET CDAUDIO DOOR CLOSED WAIT");
        FlatSpeedButton1.setCaption("e");
    }
    media.setErrorMode(previous);
}

// The text twin keeps its own wording, independent of the button's state.
void TMainForm::Label2Click() {
    Label2.setCaption(Label2.caption() != "Eject" ? "Eject" : "Close");
    FlatSpeedButton1.Click();
}

}  // namespace reelstart
