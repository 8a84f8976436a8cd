#pragma once
// Settings of Wine itself that the end-to-end runs need.
#include <optional>
#include <string>

namespace e2e {

// While it exists, Wine's X11 driver hands no window to a window manager ("Managed" = "N" in
// HKCU\Software\Wine\X11 Driver, read by every program as it starts). On a bare virtual display
// there is no window manager, and Wine waits two seconds for one each time a managed window (a
// message box, a dialog) is hidden or destroyed. The previous setting is restored afterwards.
class UnmanagedWindows {
 public:
  UnmanagedWindows();
  ~UnmanagedWindows();
  UnmanagedWindows(const UnmanagedWindows&) = delete;
  UnmanagedWindows& operator=(const UnmanagedWindows&) = delete;

 private:
  std::optional<std::string> previous_;
};

}  // namespace e2e
