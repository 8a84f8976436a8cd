#pragma once
// Files, folders, paths and environment variables as the tests need them.
#include <optional>
#include <string>
#include <vector>

namespace e2e {

// A Unix path (as CMake passes it through the environment) turned into the Windows path Wine
// maps it to; a Windows path is returned unchanged.
std::string toWindowsPath(const std::string& path);

std::optional<std::string> environmentVariable(const std::string& name);
// The Windows path held by an environment variable; throws E2eError when it is not set.
std::string requiredPathFromEnvironment(const std::string& name);
// Sets (or with nullopt removes) a variable of this process; programs started later inherit it.
void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value);

std::string joinPath(const std::string& folder, const std::string& relative);
std::string folderOf(const std::string& path);
std::string tempFolder();

bool fileExists(const std::string& path);
// Reads the whole file as bytes; nullopt when it cannot be opened.
std::optional<std::string> readFile(const std::string& path);
// The file's lines, split at "\r\n" or "\n"; a last line without its line end is left out
// (it may be being written). Empty when the file is missing.
std::vector<std::string> readLines(const std::string& path);
// Writes bytes exactly as given (no line-end conversion), creating missing parent folders.
void writeFile(const std::string& path, const std::string& bytes);
void copyFile(const std::string& from, const std::string& to);
void createFolders(const std::string& path);
// Deletes a folder and everything in it, read-only files included; false if anything is left.
bool removeTree(const std::string& path);

}  // namespace e2e
