#include "driver/DiscFolder.h"

#include <windows.h>

#include "driver/Files.h"
#include "driver/Wait.h"

namespace e2e {
namespace {

std::string discRoot() {
  auto drive = environmentVariable("REELSTART_E2E_DRIVE");
  if (drive && !drive->empty()) return drive->substr(0, 2) + "\\";
  return tempFolder();
}

std::string uniqueName() {
  static int counter = 0;
  return "disc-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(++counter);
}

}  // namespace

DiscFolder::DiscFolder(const std::string& name)
    : path_(joinPath(discRoot(), name.empty() ? uniqueName() : name)) {
  removeTree(path_);
  createFolders(path_);
}

DiscFolder::~DiscFolder() { removeTree(path_); }

std::string DiscFolder::at(const std::string& relative) const { return joinPath(path_, relative); }

std::string DiscFolder::write(const std::string& relative, const std::string& bytes) const {
  std::string full = at(relative);
  writeFile(full, bytes);
  return full;
}

std::string DiscFolder::copyIn(const std::string& source, const std::string& relative) const {
  std::string full = at(relative);
  copyFile(source, full);
  return full;
}

std::string DiscFolder::read(const std::string& relative) const {
  return readFile(at(relative)).value_or("");
}

bool DiscFolder::contains(const std::string& relative) const { return fileExists(at(relative)); }

}  // namespace e2e
