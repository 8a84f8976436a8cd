// A terminal stays open when a command ends: the native checker never waits for a key.
#include <optional>
#include <ostream>
#include <string>

#include "checker/main/CheckerMain.h"

void writeTextToConsoleAsShown() {}  // a terminal shows UTF-8

bool startedInOwnConsole() { return false; }

std::optional<std::string> desktopFolder() { return std::nullopt; }

void waitForKeyBeforeClosing(std::ostream&) {}
