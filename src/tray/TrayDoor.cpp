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

const char* trayButtonCaption(TrayState state) { return state == TrayState::Closed ? "e" : "c"; }

const char* trayActionName(TrayState state) { return state == TrayState::Closed ? "Eject" : "Close tray"; }

TrayState toggleTray(MediaControl& media, TrayState state) {
    const unsigned previous = media.setErrorMode(kFailCriticalErrors);
    TrayState next = TrayState::Closed;
    if (state == TrayState::Closed) {
        sendQuietly(media, "SET CDAUDIO DOOR OPEN WAIT");
        next = TrayState::Open;
    } else {
        sendQuietly(media, "SET CDAUDIO DOOR CLOSED WAIT");
    }
    media.setErrorMode(previous);
    return next;
}

const char* toggledEjectCaption(const std::string& caption) { return caption != "Eject" ? "Eject" : "Close"; }

}  // namespace reelstart
