#include "driver/PointerEchoes.h"

#include <atomic>
#include <cstdint>

#include "driver/Wait.h"

namespace e2e {
namespace {

// The expected place, both coordinates in one word so that the hook never reads half a move.
std::atomic<std::uint64_t> expected{~std::uint64_t{0}};
std::atomic<long> dropped{0};

std::uint64_t pack(POINT p) {
  return std::uint64_t{static_cast<std::uint32_t>(p.x)} << 32 | static_cast<std::uint32_t>(p.y);
}

LRESULT CALLBACK filterMouse(int code, WPARAM message, LPARAM data) {
  if (code == HC_ACTION) {
    const auto* input = reinterpret_cast<const MSLLHOOKSTRUCT*>(data);
    if (!(input->flags & LLMHF_INJECTED) && pack(input->pt) != expected.load()) {
      dropped.fetch_add(1);
      return 1;  // dropped: neither the cursor nor any window sees it
    }
  }
  return CallNextHookEx(nullptr, code, message, data);
}

// The system calls a low-level hook on the thread that set it, between that thread's messages,
// so the thread does nothing but fetch messages.
struct FilterStart {
  HANDLE done;
  bool hooked;
};

DWORD WINAPI runFilter(void* data) {
  auto* start = static_cast<FilterStart*>(data);
  MSG message;
  PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);  // the thread's message queue
  start->hooked =
      SetWindowsHookExA(WH_MOUSE_LL, filterMouse, GetModuleHandleA(nullptr), 0) != nullptr;
  SetEvent(start->done);
  while (GetMessageA(&message, nullptr, 0, 0) > 0) DispatchMessageA(&message);
  return 0;
}

}  // namespace

void startPointerEchoFilter() {
  static const bool running = [] {
    // Static: a thread that starts too late still finds it.
    static FilterStart start{CreateEventA(nullptr, TRUE, FALSE, nullptr), false};
    HANDLE thread = CreateThread(nullptr, 0, runFilter, &start, 0, nullptr);
    if (!thread) throw E2eError("cannot start the pointer echo filter's thread");
    // Answering the hook is all the thread does; it must not wait behind the busy machine.
    SetThreadPriority(thread, THREAD_PRIORITY_HIGHEST);
    const bool started = WaitForSingleObject(start.done, kReactTimeoutMs) == WAIT_OBJECT_0;
    CloseHandle(thread);
    if (!started) throw E2eError("the pointer echo filter's thread did not start");
    if (!start.hooked) throw E2eError("cannot set the pointer echo filter's mouse hook");
    return true;
  }();
  (void)running;
}

void expectCursorAt(POINT screenPoint) { expected.store(pack(screenPoint)); }

long droppedPointerEchoes() { return dropped.load(); }

}  // namespace e2e
