// reelstart_smoke: a start-up smoke of Reelstart.exe for slow runs (the 32-bit program under an
// emulated Wine, about ten times slower than the end-to-end suite's runs), driven with the
// end-to-end driver but with waits long enough for emulation. Each check prints one line
// "ok ..." or "FAILED ..."; the exit status is 0 only when every check passed.
//
//   reelstart_smoke.exe EXE DISC_FOLDER EMPTY_FOLDER PLAYER_FOLDER
//
// EXE is started from DISC_FOLDER (a disc with a picture and Configuration.ini):
//   window   its window shows and paints; prints "window X Y WIDTH HEIGHT" and waits for a line
//            on its input (time for a screenshot);
//   guard    a second copy of the same program file ends by itself, the first stays;
// then from EMPTY_FOLDER (no Configuration.ini):
//   error    the error box says "Cannot open file Configuration.ini.", then the window shows;
// then from PLAYER_FOLDER (a configuration asking for the MicroDVD player, none installed):
//   player   the program says it cannot find the player and offers the file dialog; cancelled,
//            the window shows.
#include <cstdio>
#include <functional>
#include <string>

#include "driver/Driver.h"

namespace {

constexpr DWORD kStartMs = 180000;  // a program's first window, under emulation on a busy machine
constexpr DWORD kReactMs = 60000;

int failures = 0;

void check(const char* name, const std::function<void()>& body) {
  try {
    body();
    std::printf("ok %s\n", name);
  } catch (const std::exception& error) {
    std::printf("FAILED %s: %s\n", name, error.what());
    ++failures;
  }
  std::fflush(stdout);
}

void expect(bool condition, const std::string& what) {
  if (!condition) throw e2e::E2eError(what);
}

e2e::TopWindow shownWindow(const e2e::Program& program) {
  e2e::TopWindow window = program.waitForWindow(e2e::kReelstartWindowClass, kStartMs);
  window.waitUntilIdle(kReactMs);
  return window;
}

void endProgram(e2e::Program& program, const e2e::TopWindow& window) {
  window.close();
  if (!e2e::becomesTrueWithin([&] { return !program.running(); }, kReactMs)) program.kill();
}

// A message box's text, asked again until it comes. The driver asks the box's text control with
// SMTO_ABORTIFHUNG, and Wine counts a thread as hung when it has not asked for a message for 5 s
// and is not waiting for one: such a thread's windows answer nothing at once, and the text reads
// as empty. Under emulation a program's thread can take longer than that between its last
// message and the loop of a box it has already shown, so one reading can come too early.
std::string boxText(const e2e::Dialog& box) {
  std::string text;
  e2e::becomesTrueWithin([&] { return !(text = box.text()).empty(); }, kReactMs);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fputs("usage: reelstart_smoke.exe EXE DISC_FOLDER EMPTY_FOLDER PLAYER_FOLDER\n", stderr);
    return 2;
  }
  const std::string exe = e2e::toWindowsPath(argv[1]);
  const std::string disc = e2e::toWindowsPath(argv[2]);
  const std::string empty = e2e::toWindowsPath(argv[3]);
  const std::string playerDisc = e2e::toWindowsPath(argv[4]);

  check("window and guard", [&] {
    e2e::Program first = e2e::Program::start(exe, "", disc);
    e2e::TopWindow window = shownWindow(first);
    e2e::pause(1000);  // Wine hands the painted surface to the X server a moment later
    const RECT r = window.rect();
    std::printf("window %ld %ld %ld %ld\n", r.left, r.top, r.right - r.left, r.bottom - r.top);
    std::fflush(stdout);
    char line[64];
    std::fgets(line, sizeof line, stdin);

    e2e::Program second = e2e::Program::start(exe, "", disc);
    const DWORD code = second.waitForExit(kStartMs);
    expect(code == 0, "the second copy ended with " + std::to_string(code));
    expect(first.running(), "the first copy ended too");
    endProgram(first, window);
  });

  check("error box for a missing Configuration.ini", [&] {
    e2e::Program program = e2e::Program::start(exe, "", empty);
    e2e::Dialog box = program.waitForDialog(kStartMs);
    const std::string said = boxText(box);
    expect(said == "Cannot open file Configuration.ini.", "the box says '" + said + "'");
    expect(box.caption() == "Reelstart", "the box's caption is '" + box.caption() + "'");
    box.press(IDOK);
    endProgram(program, shownWindow(program));
  });

  check("player prompt", [&] {
    e2e::Program program = e2e::Program::start(exe, "", playerDisc);
    e2e::Dialog message = program.waitForDialog(kStartMs);
    const std::string said = boxText(message);
    expect(said.rfind("Error! MicroDVD not found", 0) == 0, "the box says '" + said + "'");
    message.press(IDOK);
    message.waitUntilGone(kReactMs);
    e2e::Dialog files = program.waitForDialog(kReactMs);
    files.press(IDCANCEL);
    endProgram(program, shownWindow(program));
  });

  return failures == 0 ? 0 : 1;
}
