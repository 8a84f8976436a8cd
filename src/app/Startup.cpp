#include "app/Startup.h"

#include "window/MainForm.h"

namespace reelstart {

void runProgram(Services& services, ProgramHost& host) {
    TMainForm MainForm(services);
    host.attach(MainForm);
    host.guarded([&] { MainForm.FormCreate(); });
    host.run();
    host.detach();
}

}  // namespace reelstart
