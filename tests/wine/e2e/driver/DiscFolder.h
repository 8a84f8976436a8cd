#pragma once
// A fresh, empty folder standing in for a disc: on the drive letter named by REELSTART_E2E_DRIVE
// (for example "R:", which the CTest set-up maps to a folder of the build) when that is set,
// otherwise under %TEMP%. Removed again when the object goes away.
#include <string>

namespace e2e {

class DiscFolder {
 public:
  // `name` is the folder's name below the drive root; by default a new unique one.
  explicit DiscFolder(const std::string& name = "");
  ~DiscFolder();
  DiscFolder(const DiscFolder&) = delete;
  DiscFolder& operator=(const DiscFolder&) = delete;

  // Full path of the folder, without a trailing backslash, e.g. "R:\disc-1234-1".
  const std::string& path() const { return path_; }
  // The drive the folder is on, e.g. "R:".
  std::string drive() const { return path_.substr(0, 2); }
  // Full path of a file or folder given relative to the disc.
  std::string at(const std::string& relative) const;

  // Writes bytes exactly as given (so "\r\n" for Windows line ends); returns the full path.
  std::string write(const std::string& relative, const std::string& bytes) const;
  // Copies a file onto the disc; returns the full path of the copy.
  std::string copyIn(const std::string& source, const std::string& relative) const;
  std::string read(const std::string& relative) const;  // empty when missing
  bool contains(const std::string& relative) const;

 private:
  std::string path_;
};

}  // namespace e2e
