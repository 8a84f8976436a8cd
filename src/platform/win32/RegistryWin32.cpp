#include "platform/win32/RegistryWin32.h"

#include <cstring>

#include "platform/AppError.h"
#include "platform/win32/SystemFunction.h"

namespace reelstart {

namespace {

// The registry is needed only when a disc uses the external player; advapi32 is bound then.
LONG openKey(HKEY root, const std::string& key, REGSAM access, HKEY* result) {
    const auto open = SYSTEM_FUNCTION(advapi32.dll, RegOpenKeyExA);
    return open != nullptr ? open(root, key.c_str(), 0, access, result) : ERROR_PROC_NOT_FOUND;
}

LONG queryValue(HKEY key, const std::string& value, DWORD* type, BYTE* data, DWORD* size) {
    const auto query = SYSTEM_FUNCTION(advapi32.dll, RegQueryValueExA);
    return query != nullptr ? query(key, value.c_str(), nullptr, type, data, size) : ERROR_PROC_NOT_FOUND;
}

class KeyHandle {
public:
    KeyHandle() = default;
    ~KeyHandle() {
        if (key_ != nullptr) SYSTEM_FUNCTION(advapi32.dll, RegCloseKey)(key_);
    }
    KeyHandle(const KeyHandle&) = delete;
    KeyHandle& operator=(const KeyHandle&) = delete;
    HKEY* out() { return &key_; }
    HKEY get() const { return key_; }

private:
    HKEY key_ = nullptr;
};

HKEY rootKey(RegistryRoot root) { return root == RegistryRoot::LocalMachine ? HKEY_LOCAL_MACHINE : HKEY_CURRENT_USER; }

// Key names are relative to the root; a leading backslash names the same key.
std::string relativeKey(const std::string& key) {
    const std::size_t start = key.find_first_not_of('\\');
    return start == std::string::npos ? std::string() : key.substr(start);
}

// The value's data up to its first zero byte; nullopt when it vanished meanwhile.
std::optional<std::string> queryText(HKEY key, const std::string& value, DWORD size) {
    for (;;) {
        std::string data(size + 1, '\0');
        DWORD got = size;
        DWORD type = 0;
        const LONG result = queryValue(key, value, &type, reinterpret_cast<BYTE*>(&data[0]), &got);
        if (result == ERROR_MORE_DATA) {
            size = got;
            continue;
        }
        if (result != ERROR_SUCCESS) return std::nullopt;
        data.resize(strnlen(data.c_str(), got));
        return data;
    }
}

}  // namespace

std::optional<std::string> RegistryWin32::readString(RegistryRoot root, const std::string& key,
                                                     const std::string& value) {
    KeyHandle handle;
    if (openKey(rootKey(root), relativeKey(key), KEY_READ | view_, handle.out()) != ERROR_SUCCESS) return std::nullopt;
    DWORD type = 0;
    DWORD size = 0;
    if (queryValue(handle.get(), value, &type, nullptr, &size) != ERROR_SUCCESS) {
        return std::nullopt;
    }
    if (type != REG_SZ && type != REG_EXPAND_SZ) throw AppError("Invalid data type for '" + value + "'");
    return queryText(handle.get(), value, size);
}

bool RegistryWin32::writeString(RegistryRoot root, const std::string& key, const std::string& value,
                                const std::string& data) {
    const auto create = SYSTEM_FUNCTION(advapi32.dll, RegCreateKeyExA);
    const auto set = SYSTEM_FUNCTION(advapi32.dll, RegSetValueExA);
    KeyHandle handle;
    if (create == nullptr || set == nullptr ||
        create(rootKey(root), relativeKey(key).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE | view_,
               nullptr, handle.out(), nullptr) != ERROR_SUCCESS) {
        return false;
    }
    return set(handle.get(), value.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(data.c_str()),
               static_cast<DWORD>(data.size() + 1)) == ERROR_SUCCESS;
}

}  // namespace reelstart
