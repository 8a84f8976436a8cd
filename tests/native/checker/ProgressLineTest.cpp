#include "checker/ProgressLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <vector>

#include "checker/linting/CheckRun.h"
#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

using namespace std::chrono_literals;

// A clock that stands still until the test moves it.
struct FakeClock {
    std::chrono::steady_clock::time_point now{};
    ProgressLine::Clock clock() {
        return [this] { return now; };
    }
};

// A step is said only to a console author (not --quiet, not a pipe or a file), and only once the
// work has taken more than a second; each new step once.
TEST(ProgressLine, SaysAStepOnlyOnAConsoleAndOnlyAfterASecond) {
    const struct {
        const char* name;
        bool shown;
        std::chrono::milliseconds elapsed;
        std::string expected;
    } cases[] = {
        {"a console, still within the second", true, 999ms, ""},
        {"a console, at the second exactly", true, 1000ms, ""},
        {"a console, past the second", true, 1001ms, "Reading again the fixes of 600 warnings...\n"},
        {"a pipe, a file or --quiet, long past it", false, 60000ms, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakeClock time;
        std::ostringstream out;
        ProgressLine progress(out, c.shown, time.clock());
        time.now += c.elapsed;
        progress.doing("Reading again the fixes of 600 warnings");
        progress.doing("Reading again the fixes of 600 warnings");  // the next step of the same work
        EXPECT_EQ(out.str(), c.expected);
    }
}

TEST(ProgressLine, EachNewStepOnceItsLinePast) {
    FakeClock time;
    std::ostringstream out;
    ProgressLine progress(out, true, time.clock());
    progress.doing("Checking 600 titles");  // quick: nothing
    time.now += 2s;
    progress.doing("Reading again the fixes of 1,000 warnings");
    progress.doing("Reading again the fixes of 1,000 warnings");
    progress.doing("Reading again the fixes of 3 warnings");
    EXPECT_EQ(out.str(), "Reading again the fixes of 1,000 warnings...\nReading again the fixes of 3 warnings...\n");
}

// The image writer's line is written over in place, at most four times a second but always at
// the end, and ended once.
TEST(ProgressLine, WritingLineRewrittenInPlaceAndEnded) {
    FakeClock time;
    std::ostringstream out;
    ProgressLine progress(out, true, time.clock());
    time.now += 1s;
    progress.writing("disc.iso", 0, 4096);
    time.now += 100ms;
    progress.writing("disc.iso", 2048, 4096);  // too soon: not written
    progress.writing("disc.iso", 4096, 4096);
    progress.end();
    EXPECT_EQ(out.str(),
              "\rwriting disc.iso: 0 % (0.0 KB of 4.1 KB)   \rwriting disc.iso: 100 % (4.1 KB of 4.1 KB)   \n");
    std::ostringstream none;
    ProgressLine hidden(none, false, time.clock());
    hidden.writing("disc.iso", 4096, 4096);
    hidden.end();
    EXPECT_EQ(none.str(), "");
}

// The check tells its steps as they begin: each read of fixes again, with how many warnings
// have fixes; a disc with nothing to mend has no such step.
TEST(ProgressLine, TheCheckTellsItsSteps) {
    const struct {
        const char* name;
        const char* configuration;
        const char* step;  // nullptr: no step told
    } cases[] = {
        {"two mistyped options, and so no list",
         "[Movies]\nA=a.avi\nB=b.avi\n[Options]\nshowlisst\nshowclose1\nshowclos1\n",
         "Reading again the fixes of 3 warnings"},
        {"nothing to mend", "[Movies]\nA=a.avi\nB=b.avi\n[Options]\nshowlist\nshowclose1\n", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.configuration(c.configuration);
        disc.file("a.avi");
        disc.file("b.avi");
        std::vector<std::string> steps;
        CheckRun run(disc.path(), CheckSettings{}, testPlatform(),
                     [&steps](const std::string& s) { steps.push_back(s); });
        if (c.step) {
            ASSERT_FALSE(steps.empty());
            EXPECT_EQ(steps.front(), c.step);
        } else {
            EXPECT_TRUE(steps.empty()) << steps.front();
        }
    }
}

// The first reading of the disc is one step, but a long one (a place sought where the commands
// can be read, over a dark picture with black commands under the list) tells itself from within:
// a console author sees a line during it once a second has passed, and nothing otherwise.
TEST(ProgressLine, TheFirstReadingTellsItselfFromWithin) {
    TempDisc disc;
    disc.configuration("[Movies]\nA=a.avi\nB=b.avi\n[Picture]\ncover.bmp\n[Options]\nshowlist\nshowclose2\n");
    disc.file("a.avi");
    disc.file("b.avi");
    disc.bitmap("cover.bmp", 240, 120, 0x202020);
    std::vector<std::string> steps;
    {
        CheckRun run(disc.path(), CheckSettings{}, testPlatform(),
                     [&steps](const std::string& s) { steps.push_back(s); });
    }
    ASSERT_GT(steps.size(), 10u);  // told at each place tried, not once
    EXPECT_EQ(steps.front(), "Checking the disc");
    const struct {
        const char* name;
        bool shown;
        std::chrono::milliseconds tick;  // how far the clock moves at each look
        std::string expected;
    } cases[] = {
        {"a console, a long first reading", true, 100ms, "Checking the disc...\n"},
        {"a console, a quick one", true, 0ms, ""},
        {"a pipe, a file or --quiet", false, 100ms, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::chrono::steady_clock::time_point now{};
        std::ostringstream out;
        ProgressLine progress(out, c.shown, [&now, &c] { return now += c.tick; });
        CheckRun run(disc.path(), CheckSettings{}, testPlatform(), [&](const std::string& s) {
            if (s == "Checking the disc") progress.doing(s);
        });
        EXPECT_EQ(out.str(), c.expected);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
