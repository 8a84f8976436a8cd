// A terminal stays open when a command ends: the native checker never waits for a key.
#include <ostream>

#include "checker/main/CheckerMain.h"

void writeTextToConsoleAsShown() {}  // a terminal shows UTF-8

bool startedInOwnConsole() { return false; }

void waitForKeyBeforeClosing(std::ostream&) {}
