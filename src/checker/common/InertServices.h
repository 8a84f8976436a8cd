#pragma once

#include <string>

#include "platform/standin/StandInServices.h"
#include "window/WindowDesign.h"

// The system as the checker lets the program see it: the shared stand-ins, left as they are, so
// nothing is launched, nothing is asked, nothing is written, nothing blocks. What the program
// tried is recorded, to be reported.
namespace reelstart::checker {

using standin::Happenings;
using standin::Launch;
using OffscreenFrame = standin::StandInFrame;

// Every service the main window takes, inert except the disc's files, the pictures and the text
// measure, which the caller provides. The program runs from the given drive; its window stands
// at (0, 0), so that its client and screen coordinates agree.
struct InertSystem : standin::StandInSystem {
    InertSystem(FileSystem& files, PictureLoader& pictures, TextMeasure& measure, char drive)
        : StandInSystem(files, pictures, measure) {
        app.path = std::string(1, drive) + ":\\Reelstart.exe";
        frame.window = Rect::fromSize(0, 0, design::kWidth, design::kHeight);
    }
};

}  // namespace reelstart::checker
