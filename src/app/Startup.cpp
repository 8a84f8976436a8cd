#include "app/Startup.h"

#include "window/MainWindow.h"

namespace reelstart {

void runProgram(Services& services, ProgramHost& host) {
    MainWindow window(services);
    host.attach(window);
    host.guarded([&] { window.create(); });
    host.run();
    host.detach();
}

}  // namespace reelstart
