// A terminal stays open when a command ends: the native checker never waits for a key.
#include <ostream>

#include "CheckerMain.h"

bool startedInOwnConsole() { return false; }

void waitForKeyBeforeClosing(std::ostream&) {}
