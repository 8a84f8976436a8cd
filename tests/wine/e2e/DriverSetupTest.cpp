// What tests set up before starting a program: a disc folder on the test drive and registry
// values, both gone again afterwards.
#include <gtest/gtest.h>

#include "driver/Driver.h"

namespace {

constexpr char kKey[] = "Software\\Reelstart E2E\\Driver";

bool keyExists(HKEY root, const std::string& key) {
  HKEY handle = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &handle) != ERROR_SUCCESS) return false;
  RegCloseKey(handle);
  return true;
}

}  // namespace

// Starts from the known state: nothing left on the display by an earlier case.
using DiscFolderSetup = e2e::KnownStateCase;

TEST_F(DiscFolderSetup, IsAFreshFolderOnTheTestDriveHoldingExactBytes) {
  std::string path;
  {
    e2e::DiscFolder disc;
    path = disc.path();
    if (auto drive = e2e::environmentVariable("REELSTART_E2E_DRIVE")) {
      EXPECT_EQ(disc.drive(), drive->substr(0, 2));
    }
    const std::string bytes = "[Movies]\r\nFirst=movies\\a.avi\nno line end";
    std::string written = disc.write("sub folder\\Configuration.ini", bytes);
    EXPECT_EQ(written, path + "\\sub folder\\Configuration.ini");
    EXPECT_EQ(disc.read("sub folder\\Configuration.ini"), bytes);
    SetFileAttributesA(written.c_str(), FILE_ATTRIBUTE_READONLY);  // as on a real disc
  }
  EXPECT_EQ(GetFileAttributesA(path.c_str()), INVALID_FILE_ATTRIBUTES) << path << " is left";
}

// Starts from the known state: nothing left on the display by an earlier case.
using RegistrySetup = e2e::KnownStateCase;

TEST_F(RegistrySetup, WritesReadsAndCleansUp) {
  {
    e2e::RegistryKeyCleaner cleaner(HKEY_LOCAL_MACHINE, "Software\\Reelstart E2E");
    e2e::writeRegistryString(HKEY_LOCAL_MACHINE, kKey, "MicroDVDpath", "R:\\player\\MDVDP.exe");
    e2e::writeRegistryDword(HKEY_LOCAL_MACHINE, kKey, "INILocation", 5);
    EXPECT_EQ(e2e::readRegistryString(HKEY_LOCAL_MACHINE, kKey, "MicroDVDpath"),
              "R:\\player\\MDVDP.exe");
    EXPECT_EQ(e2e::readRegistryString(HKEY_LOCAL_MACHINE, kKey, "Missing"), std::nullopt);
    EXPECT_THROW(e2e::readRegistryString(HKEY_LOCAL_MACHINE, kKey, "INILocation"), e2e::E2eError);
    e2e::deleteRegistryValue(HKEY_LOCAL_MACHINE, kKey, "MicroDVDpath");
    EXPECT_FALSE(e2e::registryValueExists(HKEY_LOCAL_MACHINE, kKey, "MicroDVDpath"));
    EXPECT_TRUE(e2e::registryValueExists(HKEY_LOCAL_MACHINE, kKey, "INILocation"));
  }
  EXPECT_FALSE(keyExists(HKEY_LOCAL_MACHINE, "Software\\Reelstart E2E"));
}
