#include <gtest/gtest.h>

#include "guard/SingleInstance.h"
#include "platform/standin/StandInServices.h"

namespace reelstart::testing {

using namespace standin;

namespace {

TEST(SingleInstance, MutexNameIsTheProgramFileNameWithItsCase) {
    struct Case {
        std::string path, name;
    };
    for (const Case& c : {Case{"E:\\Disc\\ReelStart.EXE", "ReelStart.EXE"}, Case{"D:Setup.exe", "Setup.exe"},
                          Case{"\\\\server\\share\\x\\Run.exe", "Run.exe"}}) {
        SCOPED_TRACE(c.path);
        StandInSystem sys;
        // Must come before the guard is made, which takes the mutex name from this path.
        sys.app.path = c.path;
        SingleInstance guard(sys.app, sys.mutexes);
        EXPECT_EQ(sys.log.front(), "mutex: " + c.name);
        EXPECT_TRUE(guard.owns());
        EXPECT_FALSE(sys.app.terminated());
    }
}

TEST(SingleInstance, EndsTheProgramWhenNoMutexCanBeMade) {
    StandInSystem sys;
    sys.mutexes.failCreate = true;
    SingleInstance guard(sys.app, sys.mutexes);
    EXPECT_TRUE(sys.app.terminated());
    EXPECT_FALSE(guard.owns());
}

TEST(SingleInstance, AfterTheFirstCopyEndsANewOneStartsNormally) {
    // One system serves all three guards, so they compete for the same mutex name. The inner block
    // ends the first two, which frees the name for the third.
    StandInSystem sys;
    {
        SingleInstance first(sys.app, sys.mutexes);
        SingleInstance second(sys.app, sys.mutexes);
        EXPECT_TRUE(sys.app.terminated());
        EXPECT_FALSE(second.owns());
    }
    sys.happenings.terminated = false;
    SingleInstance third(sys.app, sys.mutexes);
    EXPECT_FALSE(sys.app.terminated());
    EXPECT_TRUE(third.owns());
}

}  // namespace
}  // namespace reelstart::testing
