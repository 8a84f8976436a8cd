#include <gtest/gtest.h>

#include <windows.h>

#include "platform/win32/MediaControlWin32.h"

namespace reelstart {
namespace {

TEST(MediaControl, SetsAndRestoresTheErrorMode) {
    MediaControlWin32 media(nullptr);
    const unsigned previous = media.setErrorMode(SEM_FAILCRITICALERRORS);
    EXPECT_EQ(media.setErrorMode(previous), unsigned{SEM_FAILCRITICALERRORS});
}

}  // namespace
}  // namespace reelstart
