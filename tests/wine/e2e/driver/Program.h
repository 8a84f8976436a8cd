#pragma once
// A program started for a test. The process (and whatever it starts) is ended when the object
// goes away, so a failing test never leaves a stray window on the display.
#include <windows.h>

#include <optional>
#include <string>

#include "driver/Dialog.h"
#include "driver/DiscFolder.h"
#include "driver/TopWindow.h"
#include "driver/Wait.h"

namespace e2e {

// How many times so far Wine could not set up a program being started (error 1359) and it was
// started again.
long startsWineCouldNotSetUp();

class Program {
 public:
  // Starts `exe` with the command line `"exe" arguments` in `currentFolder`.
  static Program start(const std::string& exe, const std::string& arguments,
                       const std::string& currentFolder);
  // Copies `exe` onto the disc (under its own file name, or `nameOnDisc`) and starts it from
  // there with the disc as its current folder, as autorun starts a program on a disc.
  static Program startOnDisc(const DiscFolder& disc, const std::string& exe,
                             const std::string& nameOnDisc = "");
  // Starts a raw command line, e.g. an unquoted "R:\MDVDP.exe R:\a.avi" as a user would type it.
  static Program startCommandLine(const std::string& commandLine, const std::string& currentFolder);

  Program(Program&& other) noexcept;
  Program& operator=(Program&&) = delete;
  Program(const Program&) = delete;
  ~Program();

  DWORD pid() const { return pid_; }
  HANDLE handle() const { return process_; }
  bool running() const;
  // Waits for the process to end and returns its exit code.
  DWORD waitForExit(DWORD timeoutMs = kReactTimeoutMs) const;
  // Ends the process and everything it started, at once.
  void kill();

  // The first visible top-level window of this class; throws when none shows up in time.
  TopWindow waitForWindow(const std::string& className, DWORD timeoutMs = kStartTimeoutMs) const;
  std::optional<TopWindow> findWindow(const std::string& className) const;
  // A visible dialog box (message box, error box, file dialog) of this process.
  Dialog waitForDialog(DWORD timeoutMs = kReactTimeoutMs) const;
  std::optional<Dialog> findDialog() const;

 private:
  Program(HANDLE process, HANDLE job, DWORD pid, std::string name);
  std::string describe() const;
  std::string endedText() const;

  HANDLE process_;
  HANDLE job_;  // kills the process and its children when closed; null where not supported
  DWORD pid_;
  std::string name_;
};

}  // namespace e2e
