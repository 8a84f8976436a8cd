#include <gtest/gtest.h>

#include <windows.h>
#include <sddl.h>

#include <cctype>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/AppError.h"
#include "platform/win32/RegistryWin32.h"

namespace reelstart {
namespace {

// A key of our own under Software, removed afterwards. Keys given a restrictive access list are
// removed one by one first, since a tree removal would need more rights on them.
class TestKey {
public:
    explicit TestKey(HKEY root) : root_(root) {
        name_ = "Software\\ReelstartTests\\" + std::to_string(GetCurrentProcessId());
        RegDeleteTreeA(root_, name_.c_str());
    }
    ~TestKey() {
        for (auto it = restricted_.rbegin(); it != restricted_.rend(); ++it)
            RegDeleteKeyA(root_, it->c_str());
        RegDeleteTreeA(root_, name_.c_str());
        RegDeleteKeyA(root_, "Software\\ReelstartTests");
    }
    TestKey(const TestKey&) = delete;
    TestKey& operator=(const TestKey&) = delete;

    const std::string& name() const { return name_; }
    std::string sub(const std::string& s) const { return name_ + "\\" + s; }

    void set(const std::string& sub, const std::string& value, DWORD type, const std::string& data) const {
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExA(root_, this->sub(sub).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key,
                                  nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExA(key, value.c_str(), 0, type, reinterpret_cast<const BYTE*>(data.data()),
                                 static_cast<DWORD>(data.size())),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }

    // Leaves only the rights of the access list (SDDL, e.g. "D:P(A;;KRSD;;;WD)") on the key.
    void restrict(const std::string& sub, const char* sddl) {
        PSECURITY_DESCRIPTOR descriptor = nullptr;
        ASSERT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA(sddl, SDDL_REVISION_1, &descriptor,
                                                                         nullptr));
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExA(root_, this->sub(sub).c_str(), 0, WRITE_DAC, &key), ERROR_SUCCESS);
        EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor), ERROR_SUCCESS);
        RegCloseKey(key);
        LocalFree(descriptor);
        restricted_.push_back(this->sub(sub));
    }

    bool opens(const std::string& sub, REGSAM access) const {
        HKEY key = nullptr;
        if (RegOpenKeyExA(root_, this->sub(sub).c_str(), 0, access, &key) != ERROR_SUCCESS) return false;
        RegCloseKey(key);
        return true;
    }

    // The value as stored: its type and its bytes.
    std::pair<DWORD, std::string> stored(const std::string& sub, const std::string& value) const {
        char data[512] = {};
        DWORD size = sizeof data;
        DWORD type = 0;
        if (RegGetValueA(root_, this->sub(sub).c_str(), value.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &type, data,
                         &size) != ERROR_SUCCESS) {
            return {REG_NONE, ""};
        }
        return {type, std::string(data, size)};
    }

private:
    HKEY root_;
    std::string name_;
    std::vector<std::string> restricted_;
};

std::string readOutcome(Registry& registry, RegistryRoot root, const std::string& key,
                        const std::string& value) {
    try {
        const std::optional<std::string> text = registry.readString(root, key, value);
        return text ? "'" + *text + "'" : "none";
    } catch (const AppError& e) {
        return std::string("error: ") + e.what();
    }
}

TEST(RegistryRead, ReadsStringsAndRejectsOtherTypes) {
    TestKey test(HKEY_CURRENT_USER);
    test.set("Player", "INILocation", REG_SZ, std::string("C:\\Player\\MDVDP.ini\0", 20));
    test.set("Player", "Expandable", REG_EXPAND_SZ, std::string("%TEMP%\\MDVDP.ini\0", 17));
    test.set("Player", "Unterminated", REG_SZ, "abc");
    test.set("Player", "Embedded", REG_SZ, std::string("ab\0cd\0", 6));
    test.set("Player", "Empty", REG_SZ, std::string("\0", 1));
    test.set("Player", "Number", REG_DWORD, std::string("\5\0\0\0", 4));
    test.set("Player", "Bytes", REG_BINARY, "xyz");
    test.set("Player", "Several", REG_MULTI_SZ, std::string("a\0b\0\0", 5));
    RegistryWin32 registry;
    const RegistryRoot user = RegistryRoot::CurrentUser;
    struct Row {
        std::string key;
        std::string value;
        std::string outcome;
    } rows[] = {
        {test.sub("Player"), "INILocation", "'C:\\Player\\MDVDP.ini'"},
        {"\\" + test.sub("Player"), "INILocation", "'C:\\Player\\MDVDP.ini'"},
        {test.sub("PLAYER"), "inilocation", "'C:\\Player\\MDVDP.ini'"},
        {test.sub("Player"), "Expandable", "'%TEMP%\\MDVDP.ini'"},
        {test.sub("Player"), "Unterminated", "'abc'"},
        {test.sub("Player"), "Embedded", "'ab'"},
        {test.sub("Player"), "Empty", "''"},
        {test.sub("Player"), "Missing", "none"},
        {test.sub("Nothing"), "INILocation", "none"},
        {test.sub("Player"), "Number", "error: Invalid data type for 'Number'"},
        {test.sub("Player"), "Bytes", "error: Invalid data type for 'Bytes'"},
        {test.sub("Player"), "Several", "error: Invalid data type for 'Several'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.key + " / " + row.value);
        EXPECT_EQ(readOutcome(registry, user, row.key, row.value), row.outcome);
    }
}

TEST(RegistryWrite, CreatesTheKeyAndWritesAString) {
    TestKey test(HKEY_CURRENT_USER);
    RegistryWin32 registry;
    const RegistryRoot user = RegistryRoot::CurrentUser;
    ASSERT_TRUE(
        registry.writeString(user, test.sub("Tamsel\\Reelstart"), "MicroDVDpath", "C:\\Player\\MDVDP.exe"));
    EXPECT_EQ(test.stored("Tamsel\\Reelstart", "MicroDVDpath"),
              std::make_pair(DWORD{REG_SZ}, std::string("C:\\Player\\MDVDP.exe\0", 20)));
    ASSERT_TRUE(registry.writeString(user, test.sub("Tamsel\\Reelstart"), "MicroDVDpath", "D:\\x.exe"));
    EXPECT_EQ(readOutcome(registry, user, test.sub("Tamsel\\Reelstart"), "MicroDVDpath"), "'D:\\x.exe'");
    test.set("Typed", "MicroDVDpath", REG_DWORD, std::string(4, '\0'));
    ASSERT_TRUE(registry.writeString(user, test.sub("Typed"), "MicroDVDpath", "E:\\y.exe"));
    EXPECT_EQ(test.stored("Typed", "MicroDVDpath").first, DWORD{REG_SZ});
}

// A user without administrator rights may read the local machine's software keys but not change
// them. A key whose access list grants everyone exactly that shows which rights each call asks.
TEST(RegistryRights, AsksOnlyForTheRightsItNeeds) {
    TestKey test(HKEY_LOCAL_MACHINE);
    test.set("ReadOnly", "INILocation", REG_SZ, std::string("C:\\P\\MDVDP.ini\0", 15));
    test.restrict("ReadOnly", "D:P(A;;KRSD;;;WD)");
    test.set("SetOnly", "MicroDVDpath", REG_SZ, std::string("old\0", 4));
    test.restrict("SetOnly", "D:P(A;;0x10003;;;WD)");  // query value, set value, delete
    ASSERT_FALSE(test.opens("ReadOnly", KEY_ALL_ACCESS)) << "the system does not enforce key access lists";
    ASSERT_FALSE(test.opens("SetOnly", KEY_ALL_ACCESS));
    RegistryWin32 registry;
    const RegistryRoot machine = RegistryRoot::LocalMachine;
    EXPECT_EQ(readOutcome(registry, machine, test.sub("ReadOnly"), "INILocation"), "'C:\\P\\MDVDP.ini'");
    EXPECT_FALSE(registry.writeString(machine, test.sub("ReadOnly"), "MicroDVDpath", "C:\\P\\MDVDP.exe"));
    EXPECT_TRUE(registry.writeString(machine, test.sub("SetOnly"), "MicroDVDpath", "new"));
    EXPECT_EQ(test.stored("SetOnly", "MicroDVDpath").second, std::string("new\0", 4));
}

TEST(RegistryRead, ReadsTheSystemsOwnMachineKeys) {
    RegistryWin32 registry;
    const std::optional<std::string> root = registry.readString(
        RegistryRoot::LocalMachine, "Software\\Microsoft\\Windows NT\\CurrentVersion", "SystemRoot");
    ASSERT_TRUE(root.has_value());
    std::string lower = *root;
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(lower.substr(1), ":\\windows");
}

}  // namespace
}  // namespace reelstart
