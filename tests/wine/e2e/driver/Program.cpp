#include "driver/Program.h"

#include <iostream>
#include <utility>
#include <vector>

namespace e2e {
namespace {

long unsetUpStarts = 0;

HANDLE killOnCloseJob() {
  HANDLE job = CreateJobObjectA(nullptr, nullptr);
  if (!job) return nullptr;
  JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
  limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
  if (!SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits)) {
    CloseHandle(job);
    return nullptr;
  }
  return job;
}

// The system's text for an error code, without its line end.
std::string systemMessage(DWORD error) {
  char text[512] = "";
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                error, 0, text, sizeof text, nullptr);
  while (length > 0 && (text[length - 1] == '\n' || text[length - 1] == '\r' ||
                        text[length - 1] == '.'))
    --length;
  return std::string(text, length);
}

std::string fileNameOf(const std::string& commandLine) {
  std::string first = commandLine[0] == '"' ? commandLine.substr(1, commandLine.find('"', 1) - 1)
                                            : commandLine.substr(0, commandLine.find(' '));
  return first.substr(first.find_last_of("\\/") + 1);
}

}  // namespace

long startsWineCouldNotSetUp() { return unsetUpStarts; }

Program Program::start(const std::string& exe, const std::string& arguments,
                       const std::string& currentFolder) {
  std::string commandLine = "\"" + exe + "\"";
  if (!arguments.empty()) commandLine += " " + arguments;
  return startCommandLine(commandLine, currentFolder);
}

Program Program::startOnDisc(const DiscFolder& disc, const std::string& exe,
                             const std::string& nameOnDisc) {
  std::string name = nameOnDisc.empty() ? exe.substr(exe.find_last_of("\\/") + 1) : nameOnDisc;
  return start(disc.copyIn(exe, name), "", disc.path());
}

Program Program::startCommandLine(const std::string& commandLine,
                                  const std::string& currentFolder) {
  if (commandLine.empty()) throw E2eError("no program to start");
  std::vector<char> buffer(commandLine.begin(), commandLine.end());
  buffer.push_back('\0');
  STARTUPINFOA startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION info{};
  auto create = [&] {
    return CreateProcessA(nullptr, buffer.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr,
                          currentFolder.empty() ? nullptr : currentFolder.c_str(), &startup, &info);
  };
  BOOL created = create();
  // Under Wine, error 1359 means the new process ended while Wine was setting it up, before it
  // ran any of its own code (seen about once in a thousand starts on a loaded machine): no process
  // is left and nothing of the program ran, so it is started again, at most twice, and each time
  // is told and counted, so that a run shows how often Wine did this.
  for (int again = 0; !created && GetLastError() == ERROR_INTERNAL_ERROR && again < 2; ++again) {
    ++unsetUpStarts;
    std::cout << "note: Wine could not set up " << commandLine << " (error 1359); starting it again"
              << std::endl;
    pause(200);
    created = create();
  }
  if (!created) {
    const DWORD error = GetLastError();
    throw E2eError("cannot start " + commandLine + " in " + currentFolder + ": error " +
                   std::to_string(error) + " (" + systemMessage(error) + ")" +
                   (error == ERROR_INTERNAL_ERROR
                        ? "; under Wine this means the new process ended while it was being set "
                          "up, before it ran any of its own code"
                        : ""));
  }
  HANDLE job = killOnCloseJob();
  if (job && !AssignProcessToJobObject(job, info.hProcess)) {
    CloseHandle(job);
    job = nullptr;
  }
  ResumeThread(info.hThread);
  CloseHandle(info.hThread);
  return Program(info.hProcess, job, info.dwProcessId, fileNameOf(commandLine));
}

Program::Program(HANDLE process, HANDLE job, DWORD pid, std::string name)
    : process_(process), job_(job), pid_(pid), name_(std::move(name)) {}

Program::Program(Program&& other) noexcept
    : process_(std::exchange(other.process_, nullptr)),
      job_(std::exchange(other.job_, nullptr)),
      pid_(other.pid_),
      name_(std::move(other.name_)) {}

Program::~Program() {
  if (!process_) return;
  kill();
  if (job_) CloseHandle(job_);
  CloseHandle(process_);
}

std::string Program::describe() const { return name_ + " (process " + std::to_string(pid_) + ")"; }

std::string Program::endedText() const {
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return describe() + " ended with exit code " + std::to_string(code);
}

bool Program::running() const { return WaitForSingleObject(process_, 0) == WAIT_TIMEOUT; }

DWORD Program::waitForExit(DWORD timeoutMs) const {
  if (WaitForSingleObject(process_, timeoutMs) != WAIT_OBJECT_0)
    throw E2eError("timed out after " + std::to_string(timeoutMs) + " ms waiting for " +
                   describe() + " to end");
  DWORD code = 0;
  GetExitCodeProcess(process_, &code);
  return code;
}

void Program::kill() {
  if (job_) TerminateJobObject(job_, 1);
  if (running()) TerminateProcess(process_, 1);
  WaitForSingleObject(process_, kReactTimeoutMs);
}

std::optional<TopWindow> Program::findWindow(const std::string& className) const {
  for (HWND window : topWindowsOf(pid_, className))
    if (IsWindowVisible(window)) return TopWindow(window);
  return std::nullopt;
}

TopWindow Program::waitForWindow(const std::string& className, DWORD timeoutMs) const {
  std::optional<TopWindow> found;
  waitUntil([&] { return (found = findWindow(className)) || !running(); }, timeoutMs,
            "a visible " + className + " window of " + describe());
  if (!found) throw E2eError(endedText() + " before showing a " + className + " window");
  return *found;
}

std::optional<Dialog> Program::findDialog() const {
  for (HWND window : topWindowsOf(pid_, "#32770"))
    if (IsWindowVisible(window)) return Dialog(window);
  return std::nullopt;
}

Dialog Program::waitForDialog(DWORD timeoutMs) const {
  std::optional<Dialog> found;
  waitUntil([&] { return (found = findDialog()) || !running(); }, timeoutMs,
            "a dialog box of " + describe());
  if (!found) throw E2eError(endedText() + " before showing a dialog box");
  return *found;
}

}  // namespace e2e
