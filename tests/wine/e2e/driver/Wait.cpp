#include "driver/Wait.h"

namespace e2e {

bool becomesTrueWithin(const std::function<bool()>& ready, DWORD timeoutMs) {
  const ULONGLONG deadline = GetTickCount64() + timeoutMs;
  for (;;) {
    if (ready()) return true;
    if (GetTickCount64() >= deadline) return false;
    Sleep(kPollMs);
  }
}

void waitUntil(const std::function<bool()>& ready, DWORD timeoutMs, const std::string& what) {
  if (!becomesTrueWithin(ready, timeoutMs))
    throw E2eError("timed out after " + std::to_string(timeoutMs) + " ms waiting for " + what);
}

void pause(DWORD ms) { Sleep(ms); }

}  // namespace e2e
