#pragma once
// Registry set-up and checks for tests. Key names are relative to a root such as
// HKEY_LOCAL_MACHINE, e.g. "software\\Tamsel\\Reelstart". `view` picks the registry view
// (KEY_WOW64_32KEY for what a 32-bit program sees, as Reelstart reads and writes); 0 is this
// program's own.
#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The string value (REG_SZ or REG_EXPAND_SZ); nullopt when the key or value is missing.
// Throws E2eError when the value exists with another type.
std::optional<std::string> readRegistryString(HKEY root, const std::string& key,
                                              const std::string& value, REGSAM view = 0);
bool registryValueExists(HKEY root, const std::string& key, const std::string& value,
                         REGSAM view = 0);
// Creates the key when needed. An empty value name writes the key's default value.
void writeRegistryString(HKEY root, const std::string& key, const std::string& value,
                         const std::string& data, REGSAM view = 0);
void writeRegistryDword(HKEY root, const std::string& key, const std::string& value, DWORD data,
                        REGSAM view = 0);
void deleteRegistryValue(HKEY root, const std::string& key, const std::string& value,
                         REGSAM view = 0);
// Deletes the key with everything below it; a missing key is fine.
void deleteRegistryKey(HKEY root, const std::string& key, REGSAM view = 0);

// Deletes a key now and again when the object goes away, so that a test starts from a clean
// registry and leaves none of its values behind, even when it fails.
class RegistryKeyCleaner {
 public:
  RegistryKeyCleaner(HKEY root, std::string key, REGSAM view = 0);
  ~RegistryKeyCleaner();
  RegistryKeyCleaner(const RegistryKeyCleaner&) = delete;
  RegistryKeyCleaner& operator=(const RegistryKeyCleaner&) = delete;

 private:
  HKEY root_;
  std::string key_;
  REGSAM view_;
};

}  // namespace e2e
