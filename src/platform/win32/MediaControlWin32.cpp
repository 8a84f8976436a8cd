#include "platform/win32/MediaControlWin32.h"

#include <mmsystem.h>

#include "platform/win32/OwnerWindow.h"
#include "platform/win32/SystemFunction.h"

namespace reelstart {

unsigned MediaControlWin32::setErrorMode(unsigned mode) { return SetErrorMode(mode); }

void MediaControlWin32::sendCommand(const std::string& command) {
    if (const auto send = SYSTEM_FUNCTION(winmm.dll, mciSendStringA)) {
        send(command.c_str(), nullptr, 0, ownerWindow(owner_));
    }
}

}  // namespace reelstart
