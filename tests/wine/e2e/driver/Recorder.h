#pragma once
// The stand-in player: recorder.exe appends "<its module path>\t<its command line>" to the log
// named by REELSTART_RECORD_LOG (inherited by every program started below the test) and exits.
// Copied as "MDVDP.exe" it plays the external player; registered for a test file type it plays
// the shell's default program for movies.
#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The recorder built beside the tests (from REELSTART_RECORDER).
std::string recorderExe();

struct Launch {
  std::string module;       // full path of the program that ran, e.g. "R:\disc\MDVDP.exe"
  std::string commandLine;  // exactly what GetCommandLineA gave it
};

// A fresh recorder log for one test: points REELSTART_RECORD_LOG at it (for programs started
// from now on) and removes it again when the object goes away.
class RecorderLog {
 public:
  RecorderLog();
  ~RecorderLog();
  RecorderLog(const RecorderLog&) = delete;
  RecorderLog& operator=(const RecorderLog&) = delete;

  const std::string& path() const { return path_; }
  std::vector<Launch> launches() const;
  // Waits until at least `count` launches were recorded and returns them all.
  std::vector<Launch> waitForLaunches(size_t count, DWORD timeoutMs) const;

 private:
  std::string path_;
};

// Copies the recorder into `folder` under `name` ("MDVDP.exe"); returns the copy's full path.
std::string installRecorderAs(const std::string& folder, const std::string& name = "MDVDP.exe");

// Makes `program` the shell's default ("open") program for files ending in `extension`
// (".rsmovie"), run as "program" "%1" (registered in HKLM\Software\Classes).
void registerFileType(const std::string& extension, const std::string& program);
void unregisterFileType(const std::string& extension);

}  // namespace e2e
