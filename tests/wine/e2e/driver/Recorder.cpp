/*
 * Finds out which programs a test caused to start, through a log file that other processes write
 * and the test polls. A RecorderLog must exist before the program under test starts, since a child
 * process gets its environment at creation. The file type helpers write two linked registry keys
 * and later delete the same two.
 */
#include "driver/Recorder.h"

#include "driver/Files.h"
#include "driver/Registry.h"
#include "driver/Wait.h"

namespace e2e {
namespace {

constexpr char kLogVariable[] = "REELSTART_RECORD_LOG";

std::string progIdFor(const std::string& extension) {
  // ".rsmovie" gives "Reelstart.E2ersmovie". The extension needs a character other than a dot,
  // else substr throws std::out_of_range.
  return "Reelstart.E2e" + extension.substr(extension.find_first_not_of('.'));
}

std::string classesKey(const std::string& name) { return "Software\\Classes\\" + name; }

Launch parseLaunch(const std::string& line) {
  // Splits at the first tab, so later tabs stay in the command line; a line without a tab is kept
  // whole, with an empty module.
  auto tab = line.find('\t');
  if (tab == std::string::npos) return Launch{"", line};
  return Launch{line.substr(0, tab), line.substr(tab + 1)};
}

std::string describe(const std::vector<Launch>& launches) {
  std::string text;
  for (const Launch& launch : launches) text += "\n  " + launch.module + " | " + launch.commandLine;
  return text.empty() ? " none" : text;
}

}  // namespace

std::string recorderExe() { return requiredPathFromEnvironment("REELSTART_RECORDER"); }

RecorderLog::RecorderLog() {
  static int counter = 0;
  // Process id and counter keep the names of parallel and successive logs apart; the delete below
  // clears a leftover from an earlier process with the same id.
  path_ = joinPath(tempFolder(), "reelstart-launches-" + std::to_string(GetCurrentProcessId()) +
                                     "-" + std::to_string(++counter) + ".log");
  DeleteFileA(path_.c_str());
  setEnvironmentVariable(kLogVariable, path_);
}

RecorderLog::~RecorderLog() {
  setEnvironmentVariable(kLogVariable, std::nullopt);
  DeleteFileA(path_.c_str());
}

std::vector<Launch> RecorderLog::launches() const {
  std::vector<Launch> launches;
  for (const std::string& line : readLines(path_)) launches.push_back(parseLaunch(line));
  return launches;
}

std::vector<Launch> RecorderLog::waitForLaunches(size_t count, DWORD timeoutMs) const {
  // Holds the latest poll, so the caller gets the very list that met the count and a timeout can
  // show what did arrive.
  std::vector<Launch> seen;
  if (becomesTrueWithin([&] { return (seen = launches()).size() >= count; }, timeoutMs))
    return seen;
  throw E2eError("timed out after " + std::to_string(timeoutMs) + " ms waiting for " +
                 std::to_string(count) + " launch(es) of the stand-in player; recorded:" +
                 describe(seen));
}

std::string installRecorderAs(const std::string& folder, const std::string& name) {
  std::string copy = joinPath(folder, name);
  copyFile(recorderExe(), copy);
  return copy;
}

// Machine-wide: Wine 8 builds HKEY_CLASSES_ROOT from HKLM\Software\Classes only and does not
// see the current user's classes.
void registerFileType(const std::string& extension, const std::string& program) {
  const std::string progId = progIdFor(extension);
  writeRegistryString(HKEY_LOCAL_MACHINE, classesKey(extension), "", progId);
  writeRegistryString(HKEY_LOCAL_MACHINE, classesKey(progId + "\\shell\\open\\command"), "",
                      "\"" + program + "\" \"%1\"");
}

void unregisterFileType(const std::string& extension) {
  deleteRegistryKey(HKEY_LOCAL_MACHINE, classesKey(extension));
  deleteRegistryKey(HKEY_LOCAL_MACHINE, classesKey(progIdFor(extension)));
}

}  // namespace e2e
