// A terminal stays open when a command ends: the native checker never waits for a key.
#include <sys/ioctl.h>
#include <unistd.h>

#include <optional>
#include <ostream>
#include <string>

#include "checker/main/CheckerMain.h"

void writeTextToConsoleAsShown() {}  // a terminal shows UTF-8

bool startedInOwnConsole() { return false; }

std::optional<std::string> desktopFolder() { return std::nullopt; }
bool askYesNo(std::ostream&, const std::string&) { return false; }

void waitForKeyBeforeClosing(std::ostream&) {}

std::optional<int> consoleColumns(bool errors) {
    const int fd = errors ? STDERR_FILENO : STDOUT_FILENO;
    if (!isatty(fd)) return std::nullopt;
    winsize size{};
    if (ioctl(fd, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return 80;  // a terminal that cannot say
    return size.ws_col;
}
