#include "driver/WineSettings.h"

#include <windows.h>

#include "driver/Registry.h"

namespace e2e {
namespace {

constexpr char kX11DriverKey[] = "Software\\Wine\\X11 Driver";
constexpr char kManaged[] = "Managed";

}  // namespace

UnmanagedWindows::UnmanagedWindows()
    : previous_(readRegistryString(HKEY_CURRENT_USER, kX11DriverKey, kManaged)) {
  writeRegistryString(HKEY_CURRENT_USER, kX11DriverKey, kManaged, "N");
}

UnmanagedWindows::~UnmanagedWindows() {
  if (previous_)
    writeRegistryString(HKEY_CURRENT_USER, kX11DriverKey, kManaged, *previous_);
  else
    deleteRegistryValue(HKEY_CURRENT_USER, kX11DriverKey, kManaged);
}

}  // namespace e2e
