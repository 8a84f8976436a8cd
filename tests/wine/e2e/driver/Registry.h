#pragma once
// Registry set-up and checks for tests. Key names are relative to a root such as
// HKEY_LOCAL_MACHINE, e.g. "software\\Tamsel\\Reelstart".
#include <windows.h>

#include <optional>
#include <string>

namespace e2e {

// The string value (REG_SZ or REG_EXPAND_SZ); nullopt when the key or value is missing.
// Throws E2eError when the value exists with another type.
std::optional<std::string> readRegistryString(HKEY root, const std::string& key,
                                              const std::string& value);
bool registryValueExists(HKEY root, const std::string& key, const std::string& value);
// Creates the key when needed. An empty value name writes the key's default value.
void writeRegistryString(HKEY root, const std::string& key, const std::string& value,
                         const std::string& data);
void writeRegistryDword(HKEY root, const std::string& key, const std::string& value, DWORD data);
void deleteRegistryValue(HKEY root, const std::string& key, const std::string& value);
// Deletes the key with everything below it; a missing key is fine.
void deleteRegistryKey(HKEY root, const std::string& key);

// Deletes a key now and again when the object goes away, so that a test starts from a clean
// registry and leaves none of its values behind, even when it fails.
class RegistryKeyCleaner {
 public:
  RegistryKeyCleaner(HKEY root, std::string key);
  ~RegistryKeyCleaner();
  RegistryKeyCleaner(const RegistryKeyCleaner&) = delete;
  RegistryKeyCleaner& operator=(const RegistryKeyCleaner&) = delete;

 private:
  HKEY root_;
  std::string key_;
};

}  // namespace e2e
