// Stand-in player for the end-to-end tests: records how it was started and exits at once.
// Appends one line "<own module path>\t<full command line>\r\n" to the file named by the
// environment variable REELSTART_RECORD_LOG, or to "recorder.log" beside the executable.
#include <windows.h>

#include <string>

namespace {

std::string modulePath() {
  char path[MAX_PATH * 4] = "";
  GetModuleFileNameA(nullptr, path, sizeof path);
  return path;
}

std::string logPath(const std::string& module) {
  char path[MAX_PATH * 4] = "";
  DWORD n = GetEnvironmentVariableA("REELSTART_RECORD_LOG", path, sizeof path);
  if (n > 0 && n < sizeof path) return path;
  return module.substr(0, module.find_last_of("\\/") + 1) + "recorder.log";
}

// One WriteFile on a handle opened for appending only, so lines of recorders running at the
// same time never interleave.
bool appendLine(const std::string& file, const std::string& line) {
  for (int attempt = 0; attempt < 50; ++attempt) {
    HANDLE log = CreateFileA(file.c_str(), FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (log != INVALID_HANDLE_VALUE) {
      DWORD written = 0;
      BOOL ok = WriteFile(log, line.data(), static_cast<DWORD>(line.size()), &written, nullptr);
      CloseHandle(log);
      return ok && written == line.size();
    }
    Sleep(20);
  }
  return false;
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
  const std::string module = modulePath();
  return appendLine(logPath(module), module + "\t" + GetCommandLineA() + "\r\n") ? 0 : 1;
}
