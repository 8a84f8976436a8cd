#include <gtest/gtest.h>

#include "guard/JustOne.h"
#include "platform/standin/StandInServices.h"

namespace reelstart::testing {

using namespace standin;

namespace {

TEST(JustOne, MutexNameIsTheProgramFileNameWithItsCase) {
    struct Case {
        std::string path, name;
    };
    // The name starts after the last backslash, or after the drive's colon when there is none:
    // "D:Setup.exe" gives "Setup.exe".
    for (const Case& c : {Case{"E:\\Disc\\ReelStart.EXE", "ReelStart.EXE"}, Case{"D:Setup.exe", "Setup.exe"},
                          Case{"\\\\server\\share\\x\\Run.exe", "Run.exe"}}) {
        SCOPED_TRACE(c.path);
        StandInSystem sys;
        sys.app.path = c.path;
        TJustOne guard(sys.app, sys.mutexes);
        EXPECT_EQ(sys.log.front(), "mutex: " + c.name);
        EXPECT_TRUE(guard.owns());
        EXPECT_FALSE(sys.app.terminated());
    }
}

TEST(JustOne, EndsTheProgramWhenNoMutexCanBeMade) {
    StandInSystem sys;
    sys.mutexes.failCreate = true;
    TJustOne guard(sys.app, sys.mutexes);
    EXPECT_TRUE(sys.app.terminated());
    EXPECT_FALSE(guard.owns());
}

TEST(JustOne, AfterTheFirstCopyEndsANewOneStartsNormally) {
    StandInSystem sys;
    {
        TJustOne first(sys.app, sys.mutexes);
        TJustOne second(sys.app, sys.mutexes);
        EXPECT_TRUE(sys.app.terminated());
        EXPECT_FALSE(second.owns());
    }
    // The second guard left this flag set; without the reset the third would seem to have ended
    // the program.
    sys.happenings.terminated = false;
    TJustOne third(sys.app, sys.mutexes);
    EXPECT_FALSE(sys.app.terminated());
    EXPECT_TRUE(third.owns());
}

}  // namespace
}  // namespace reelstart::testing
