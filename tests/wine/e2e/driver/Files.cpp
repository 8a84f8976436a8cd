#include "driver/Files.h"

#include <windows.h>

#include <vector>

#include "driver/Wait.h"

namespace e2e {
namespace {

std::string lastErrorText() { return "error " + std::to_string(GetLastError()); }

// Wine's own conversion, present in every Wine kernel32; Z: maps the Unix root otherwise.
std::optional<std::string> wineDosName(const std::string& unixPath) {
  using DosNameFn = WCHAR* (*)(const char*);
  auto fn = reinterpret_cast<DosNameFn>(reinterpret_cast<void*>(
      GetProcAddress(GetModuleHandleA("kernel32.dll"), "wine_get_dos_file_name")));
  if (!fn) return std::nullopt;
  WCHAR* wide = fn(unixPath.c_str());
  if (!wide) return std::nullopt;
  char buffer[MAX_PATH * 4];
  int n = WideCharToMultiByte(CP_ACP, 0, wide, -1, buffer, sizeof buffer, nullptr, nullptr);
  HeapFree(GetProcessHeap(), 0, wide);
  if (n <= 0) return std::nullopt;
  return std::string(buffer);
}

}  // namespace

std::string toWindowsPath(const std::string& path) {
  if (path.empty() || path[0] != '/') return path;
  if (auto dos = wineDosName(path)) return *dos;
  std::string windows = "Z:" + path;
  for (char& c : windows)
    if (c == '/') c = '\\';
  return windows;
}

std::optional<std::string> environmentVariable(const std::string& name) {
  DWORD size = GetEnvironmentVariableA(name.c_str(), nullptr, 0);
  if (size == 0) return std::nullopt;
  std::string value(size, '\0');
  value.resize(GetEnvironmentVariableA(name.c_str(), value.data(), size));
  return value;
}

std::string requiredPathFromEnvironment(const std::string& name) {
  auto value = environmentVariable(name);
  if (!value || value->empty())
    throw E2eError("environment variable " + name + " is not set (CTest sets it for wine/e2e)");
  return toWindowsPath(*value);
}

void setEnvironmentVariable(const std::string& name, const std::optional<std::string>& value) {
  SetEnvironmentVariableA(name.c_str(), value ? value->c_str() : nullptr);
}

std::string joinPath(const std::string& folder, const std::string& relative) {
  if (folder.empty()) return relative;
  char last = folder.back();
  return (last == '\\' || last == '/' || last == ':' ? folder : folder + "\\") + relative;
}

std::string folderOf(const std::string& path) {
  auto cut = path.find_last_of("\\/");
  return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

std::string tempFolder() {
  char buffer[MAX_PATH];
  DWORD n = GetTempPathA(MAX_PATH, buffer);
  std::string folder(buffer, n);
  while (!folder.empty() && folder.back() == '\\') folder.pop_back();
  return folder;
}

bool fileExists(const std::string& path) {
  DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::string> readFile(const std::string& path) {
  HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, 0, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  std::string bytes;
  char buffer[4096];
  DWORD got = 0;
  while (ReadFile(file, buffer, sizeof buffer, &got, nullptr) && got > 0) bytes.append(buffer, got);
  CloseHandle(file);
  return bytes;
}

std::vector<std::string> readLines(const std::string& path) {
  std::vector<std::string> lines;
  std::string text = readFile(path).value_or("");
  for (size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
    lines.push_back(text.substr(start, end - start - (end > start && text[end - 1] == '\r')));
  return lines;
}

void createFolders(const std::string& path) {
  for (size_t at = path.find_first_of("\\/", 3); ; at = path.find_first_of("\\/", at + 1)) {
    std::string part = path.substr(0, at);
    if (!CreateDirectoryA(part.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
      throw E2eError("cannot create folder " + part + ": " + lastErrorText());
    if (at == std::string::npos) return;
  }
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::string folder = folderOf(path);
  if (!folder.empty() && GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
    createFolders(folder);
  HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                            FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw E2eError("cannot write " + path + ": " + lastErrorText());
  DWORD written = 0;
  bool ok = WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  CloseHandle(file);
  if (!ok || written != bytes.size()) throw E2eError("short write to " + path);
}

void copyFile(const std::string& from, const std::string& to) {
  std::string folder = folderOf(to);
  if (!folder.empty() && GetFileAttributesA(folder.c_str()) == INVALID_FILE_ATTRIBUTES)
    createFolders(folder);
  if (!CopyFileA(from.c_str(), to.c_str(), FALSE))
    throw E2eError("cannot copy " + from + " to " + to + ": " + lastErrorText());
}

bool removeTree(const std::string& path) {
  WIN32_FIND_DATAA entry;
  HANDLE find = FindFirstFileA(joinPath(path, "*").c_str(), &entry);
  if (find != INVALID_HANDLE_VALUE) {
    do {
      std::string name = entry.cFileName;
      if (name == "." || name == "..") continue;
      std::string full = joinPath(path, name);
      SetFileAttributesA(full.c_str(), FILE_ATTRIBUTE_NORMAL);
      if (entry.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        removeTree(full);
      else
        DeleteFileA(full.c_str());
    } while (FindNextFileA(find, &entry));
    FindClose(find);
  }
  return RemoveDirectoryA(path.c_str()) || GetLastError() == ERROR_FILE_NOT_FOUND;
}

}  // namespace e2e
