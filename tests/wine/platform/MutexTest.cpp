#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/MutexWin32.h"

namespace reelstart {
namespace {

std::string uniqueName(const std::string& stem) {
    return stem + "-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(GetTickCount());
}

TEST(Mutex, TellsWhetherTheNameWasTaken) {
    MutexWin32 mutexes;
    const std::string name = uniqueName("Reelstart.exe");
    const MutexService::Result first = mutexes.create(name);
    ASSERT_NE(first.handle, 0u);
    EXPECT_FALSE(first.alreadyExisted);
    const MutexService::Result second = mutexes.create(name);
    EXPECT_NE(second.handle, 0u);  // the system still hands out a handle to the existing mutex
    EXPECT_TRUE(second.alreadyExisted);
    mutexes.close(second.handle);
    mutexes.close(first.handle);
    const MutexService::Result again = mutexes.create(name);
    EXPECT_NE(again.handle, 0u);
    EXPECT_FALSE(again.alreadyExisted) << "closing every handle frees the name";
    mutexes.close(again.handle);
}

// Windows documents mutex names as case sensitive; Wine keeps them apart the same way.
TEST(Mutex, NamesDifferingInCaseAreDifferentMutexes) {
    MutexWin32 mutexes;
    const std::string name = uniqueName("Reelstart.exe");
    std::string lower = name;
    for (char& c : lower) c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
    const MutexService::Result first = mutexes.create(name);
    const MutexService::Result other = mutexes.create(lower);
    EXPECT_FALSE(first.alreadyExisted);
    EXPECT_FALSE(other.alreadyExisted);
    mutexes.close(other.handle);
    mutexes.close(first.handle);
}

TEST(Mutex, ANameTheSystemRejectsGivesNoHandle) {
    MutexWin32 mutexes;
    // A backslash separates an object directory from the name, and there is no such directory.
    const MutexService::Result result = mutexes.create("NoSuchNamespace\\Reelstart.exe");
    EXPECT_EQ(result.handle, 0u);
    EXPECT_FALSE(result.alreadyExisted);
}

}  // namespace
}  // namespace reelstart
