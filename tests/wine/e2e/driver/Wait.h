#pragma once
// Bounded waiting: every wait of the driver polls with short sleeps and gives up after a few
// seconds with a message that names what it was waiting for.
#include <windows.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace e2e {

// What the driver throws when the program under test does not do what was awaited; GoogleTest
// reports its text and ends the test, and the driver's objects clean up on the way out.
struct E2eError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Deadlines are generous: a passing case never waits them out, and on a busy machine Wine
// needs far longer than usual for everything (a file dialog's first showing took over 4 s).
// A program's first window: Wine needs about 1.5 s to start a program, more on a busy machine.
constexpr DWORD kStartTimeoutMs = 30000;
// A reaction to input or a message: a box appearing, a window moving, a process ending.
constexpr DWORD kReactTimeoutMs = 15000;
constexpr DWORD kPollMs = 20;

// Polls `ready` until it returns true; throws E2eError "timed out after N ms waiting for <what>".
void waitUntil(const std::function<bool()>& ready, DWORD timeoutMs, const std::string& what);

// Polls `ready` until true or the time is up; returns whether it became true. For checks that
// something does NOT happen, pass the time to watch and expect false.
bool becomesTrueWithin(const std::function<bool()>& ready, DWORD timeoutMs);

// Polls `probe` until it yields a value, and returns that value.
template <class T>
T waitFor(const std::function<std::optional<T>()>& probe, DWORD timeoutMs,
          const std::string& what) {
  std::optional<T> found;
  waitUntil([&] { return (found = probe()).has_value(); }, timeoutMs, what);
  return *found;
}

void pause(DWORD ms);

}  // namespace e2e
