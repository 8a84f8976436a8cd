#include "tray/TrayDoor.h"

namespace reelstart {

namespace {
constexpr unsigned kFailCriticalErrors = 1;  // no system error box for a drive without a disc

void sendQuietly(MediaControl& media, const char* command) {
    try {
        media.sendCommand(command);
    } catch (...) {
        // The tray is a convenience: a machine without a drive just toggles the state.
    }
}
}  // namespace

std::string toggleTray(MediaControl& media, const std::string& state) {
    const unsigned previous = media.setErrorMode(kFailCriticalErrors);
    std::string next = state;
    if (state == "e") {
        sendQuietly(media, "SET CDAUDIO DOOR OPEN WAIT");
        next = "c";
    } else if (state == "c") {
        sendQuietly(media, "SET CDAUDIO DOOR CLOSED WAIT");
        next = "e";
    }
    media.setErrorMode(previous);
    return next;
}

const char* toggledEjectCaption(const std::string& caption) { return caption != "Eject" ? "Eject" : "Close"; }

}  // namespace reelstart
