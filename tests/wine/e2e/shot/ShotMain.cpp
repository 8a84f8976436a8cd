// e2e_shot: starts a program in the current folder, waits until its window (or, when one comes
// first, a dialog box of it) is visible and painted, prints "X Y WIDTH HEIGHT window|box" with
// the screen rectangle, waits for a line or the end of its input, then closes the program.
// Used by scripts/screenshot.sh to know what part of the screen to save.
//
// Usage: e2e_shot.exe [--class WINDOW_CLASS] [--timeout-ms N] PROGRAM [ARGUMENTS...]
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "driver/Driver.h"

namespace {

struct Options {
  std::string windowClass = e2e::kReelstartWindowClass;
  DWORD timeoutMs = e2e::kStartTimeoutMs;
  std::string program;
  std::string arguments;
};

std::optional<Options> parse(int argc, char** argv) {
  Options options;
  int i = 1;
  for (; i + 1 < argc && argv[i][0] == '-'; i += 2) {
    std::string flag = argv[i];
    if (flag == "--class") options.windowClass = argv[i + 1];
    else if (flag == "--timeout-ms") options.timeoutMs = std::strtoul(argv[i + 1], nullptr, 10);
    else return std::nullopt;
  }
  if (i >= argc) return std::nullopt;
  options.program = e2e::toWindowsPath(argv[i]);
  for (++i; i < argc; ++i)
    options.arguments += (options.arguments.empty() ? "" : " ") + std::string(argv[i]);
  return options;
}

void printRect(const RECT& r, const char* kind) {
  std::printf("%ld %ld %ld %ld %s\n", r.left, r.top, r.right - r.left, r.bottom - r.top, kind);
  std::fflush(stdout);
}

// Whichever the user would see first: the window, or a box shown before it (an error at start).
void showWhatAppears(const e2e::Program& program, const Options& options) {
  std::optional<e2e::TopWindow> window;
  std::optional<e2e::Dialog> box;
  e2e::waitUntil([&] { return (window = program.findWindow(options.windowClass)) ||
                              (box = program.findDialog()) || !program.running(); },
                 options.timeoutMs, "a " + options.windowClass + " window or a dialog box");
  if (!window && !box) throw e2e::E2eError(options.program + " ended without showing a window");
  e2e::TopWindow shown = window ? *window : e2e::TopWindow(box->handle());
  if (shown.minimized()) throw e2e::E2eError("the window is minimized (did it start a movie?)");
  // A busy program (a large picture being decoded, a slow or emulated machine) is taken for a hung
  // one after a few seconds; it is asked again until the time allowed for the start has passed.
  const DWORD start = GetTickCount();
  for (;;) {
    try {
      shown.waitUntilIdle(e2e::kReactTimeoutMs);
      break;
    } catch (const e2e::E2eError&) {
      if (GetTickCount() - start >= options.timeoutMs || !program.running()) throw;
      e2e::pause(500);
    }
  }
  e2e::pause(500);  // Wine hands the painted surface to the X server a moment later
  printRect(shown.rect(), window ? "window" : "box");
}

void waitForInput() {
  char line[64];
  std::fgets(line, sizeof line, stdin);
}

}  // namespace

int main(int argc, char** argv) {
  auto options = parse(argc, argv);
  if (!options) {
    std::fputs("usage: e2e_shot.exe [--class NAME] [--timeout-ms N] PROGRAM [ARGUMENTS...]\n",
               stderr);
    return 2;
  }
  try {
    e2e::Program program = e2e::Program::start(options->program, options->arguments, "");
    showWhatAppears(program, *options);
    waitForInput();
    if (auto window = program.findWindow(options->windowClass)) window->close();
    if (!e2e::becomesTrueWithin([&] { return !program.running(); }, 2000)) program.kill();
    return 0;
  } catch (const e2e::E2eError& error) {
    std::fprintf(stderr, "e2e_shot: %s\n", error.what());
    return 1;
  }
}
