// A terminal stays open when a command ends: the native checker never waits for a key.
#include <ostream>
#include <string>

#include "checker/main/CheckerMain.h"

void writeTextToConsoleAsShown() {}  // a terminal shows UTF-8

bool startedInOwnConsole() { return false; }

bool askYesNo(std::ostream&, const std::string&) { return false; }

void waitForKeyBeforeClosing(std::ostream&) {}
