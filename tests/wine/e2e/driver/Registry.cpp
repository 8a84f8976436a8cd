/*
 * Reads, writes and deletes registry keys and values for tests, opening and closing the key within
 * each call so that no handle outlives it. The view flag is combined with the access rights at
 * each open, so set-up, check and clean-up must pass the same view to meet the same key. Failed
 * writes and key deletions throw E2eError, while a failed lookup is reported as a missing value.
 * RegistryKeyCleaner runs the key deletion at both ends of its life.
 */
#include "driver/Registry.h"

#include <utility>
#include <vector>

#include "driver/Wait.h"

namespace e2e {
namespace {

std::string where(const std::string& key, const std::string& value) {
  return "registry value \"" + value + "\" of key \"" + key + "\"";
}

// Opens the key if it exists, else creates it along with missing parents. The caller owns the
// returned handle and must close it.
HKEY createKey(HKEY root, const std::string& key, REGSAM view) {
  HKEY handle = nullptr;
  LONG status = RegCreateKeyExA(root, key.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr,
                                &handle, nullptr);
  if (status != ERROR_SUCCESS)
    throw E2eError("cannot create registry key \"" + key + "\": error " + std::to_string(status));
  return handle;
}

void setValue(HKEY root, const std::string& key, const std::string& value, DWORD type,
              const void* data, DWORD size, REGSAM view) {
  HKEY handle = createKey(root, key, view);
  LONG status =
      RegSetValueExA(handle, value.c_str(), 0, type, static_cast<const BYTE*>(data), size);
  // Closed before the status is checked, so the throw below does not leak the handle.
  RegCloseKey(handle);
  if (status != ERROR_SUCCESS)
    throw E2eError("cannot write " + where(key, value) + ": error " + std::to_string(status));
}

}  // namespace

std::optional<std::string> readRegistryString(HKEY root, const std::string& key,
                                              const std::string& value, REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | view, &handle) != ERROR_SUCCESS)
    return std::nullopt;
  DWORD type = 0;
  DWORD size = 0;
  // The first query asks only for the size in bytes, the second fetches the data. The buffer has
  // one zero byte more than that because registry strings may be stored without a terminator: "ab"
  // stored as 2 bytes still ends properly in a buffer of 3.
  LONG status = RegQueryValueExA(handle, value.c_str(), nullptr, &type, nullptr, &size);
  std::vector<char> data(size + 1, '\0');
  if (status == ERROR_SUCCESS)
    status = RegQueryValueExA(handle, value.c_str(), nullptr, &type,
                              reinterpret_cast<BYTE*>(data.data()), &size);
  RegCloseKey(handle);
  if (status != ERROR_SUCCESS) return std::nullopt;
  if (type != REG_SZ && type != REG_EXPAND_SZ)
    throw E2eError(where(key, value) + " is not a string (type " + std::to_string(type) + ")");
  return std::string(data.data());
}

bool registryValueExists(HKEY root, const std::string& key, const std::string& value,
                         REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ | view, &handle) != ERROR_SUCCESS) return false;
  LONG status = RegQueryValueExA(handle, value.c_str(), nullptr, nullptr, nullptr, nullptr);
  RegCloseKey(handle);
  return status == ERROR_SUCCESS;
}

void writeRegistryString(HKEY root, const std::string& key, const std::string& value,
                         const std::string& data, REGSAM view) {
  // The size counts the terminating zero, as REG_SZ requires: "abc" is written as 4 bytes.
  setValue(root, key, value, REG_SZ, data.c_str(), static_cast<DWORD>(data.size() + 1), view);
}

void writeRegistryDword(HKEY root, const std::string& key, const std::string& value, DWORD data,
                        REGSAM view) {
  setValue(root, key, value, REG_DWORD, &data, sizeof data, view);
}

void deleteRegistryValue(HKEY root, const std::string& key, const std::string& value,
                         REGSAM view) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_SET_VALUE | view, &handle) != ERROR_SUCCESS) return;
  // The result is not reported; a test that depends on the value being gone can ask
  // registryValueExists.
  RegDeleteValueA(handle, value.c_str());
  RegCloseKey(handle);
}

void deleteRegistryKey(HKEY root, const std::string& key, REGSAM view) {
  // The key is opened in the asked view first: RegDeleteTreeA itself knows no views.
  HKEY handle = nullptr;
  LONG status = RegOpenKeyExA(root, key.c_str(), 0, KEY_ALL_ACCESS | view, &handle);
  if (status == ERROR_SUCCESS) {
    // With a null subkey this empties the opened key but leaves the key itself, which
    // RegDeleteKeyExA then removes; that call refuses a key that still has subkeys, hence the
    // order.
    status = RegDeleteTreeA(handle, nullptr);
    RegCloseKey(handle);
  }
  if (status == ERROR_SUCCESS) status = RegDeleteKeyExA(root, key.c_str(), view, 0);
  if (status != ERROR_SUCCESS && status != ERROR_FILE_NOT_FOUND)
    throw E2eError("cannot delete registry key \"" + key + "\": error " + std::to_string(status));
}

RegistryKeyCleaner::RegistryKeyCleaner(HKEY root, std::string key, REGSAM view)
    : root_(root), key_(std::move(key)), view_(view) {
  // Uses the members, as the key parameter has been moved from. A failure here throws, so the test
  // does not begin with old values.
  deleteRegistryKey(root_, key_, view_);
}

RegistryKeyCleaner::~RegistryKeyCleaner() {
  // Destructors are noexcept by default, so an exception leaving this one would end the whole test
  // program.
  try {
    deleteRegistryKey(root_, key_, view_);
  } catch (const E2eError&) {
    // Nothing sensible to do while a test is being torn down.
  }
}

}  // namespace e2e
