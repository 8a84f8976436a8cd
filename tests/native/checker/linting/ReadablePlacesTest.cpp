#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/common/PictureLog.h"
#include "checker/linting/CheckPass.h"
#include "checker/linting/CheckRun.h"
#include "checker/linting/ContrastWarnings.h"
#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

// The search for a readable place counts the picture's short pixels once and looks each place up;
// at every place it must judge as a look at each pixel under the commands does: over the picture,
// over the window's colour below it, and straddling the two, with the window's colour readable in
// the text colour or not, and below the part of a tall picture the smallest screen shows.
TEST(ReadablePlaces, CountedOnceAgreesWithEachPixelEverywhere) {
    const struct {
        const char* name;
        const char* colors;
        int height;  // the picture's
    } cases[] = {
        {"black text, white window", "", 160},
        {"black text, navy window", "[Colors]\nbackground=clNavy\n", 160},
        {"a picture taller than the screen shows", "", 900},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.configuration(std::string("[Movies]\nA=a.avi\nB=b.avi\n[Picture]\ncover.bmp\n[Options]\nshowlist\n"
                                       "showclose2\nshowminimize2\n") +
                           c.colors);
        disc.file("a.avi");
        disc.file("b.avi");
        // Dark on the left, light on the right, with a band of stripes between: shares of short
        // pixels on either side of a half.
        disc.bitmap("cover.bmp", 300, c.height, [](int x, int y) -> std::uint32_t {
            if (x < 120) return 0x202020;
            if (x >= 180) return 0xF0F0F0;
            return (x + y) % 3 == 0 ? 0x202020 : 0xF0F0F0;
        });
        DiscFiles files(disc.path(), 'E', 1252);
        SoftPlatform& platform = testPlatform();
        auto loader = platform.pictureLoader(files);
        PictureLog log(*loader, [&platform](std::shared_ptr<const Picture> p) { return platform.share(std::move(p)); });
        CheckPass pass(files, log, platform.measure(1252), CheckSettings{}, picturePixels(log, platform));
        const auto counted = commandsReadableTest(pass);
        MainWindow& window = pass.window();
        int readable = 0, unreadable = 0;
        for (int top = 0; top < c.height + 40; top += c.height / 50) {
            for (int left = 0; left < 300; left += 13) {
                window.setTextPosition(top, left);
                const bool each = commandsReadable(pass);
                ASSERT_EQ(counted(), each) << "top " << top << ", left " << left;
                (each ? readable : unreadable)++;
            }
        }
        EXPECT_GT(readable, 20);
        EXPECT_GT(unreadable, 20);
    }
}

// A command standing partly over the picture's right edge is judged by the picture under one part
// and the window's colour beside it: black "Exit" over a white picture reads, over the navy window
// it does not; with most of it beyond the picture it cannot be read, with most of it over the
// picture it can. Where the picture fills the window, the part beyond the window's edge is not
// seen and counts for nothing.
TEST(ReadablePlaces, ACommandOverThePicturesEdgeIsJudgedByWhatIsSeen) {
    const struct {
        int pictureWidth;
        int overPictureQuarters;  // of the command's width
        bool readable;
    } rows[] = {
        {240, 1, false}, {240, 3, true}, {240, 4, true}, {240, 0, false},  // the window reaches beyond
        {400, 1, true},  {400, 3, true},                                   // the picture fills the window
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(std::to_string(r.pictureWidth) + " wide, quarters over it: " +
                     std::to_string(r.overPictureQuarters));
        TempDisc disc;
        disc.configuration("[Picture]\ncover.bmp\n[Colors]\nbackground=clNavy\n[Options]\nshowclose2\n");
        disc.bitmap("cover.bmp", r.pictureWidth, 160, 0xFFFFFF);
        DiscFiles files(disc.path(), 'E', 1252);
        SoftPlatform& platform = testPlatform();
        auto loader = platform.pictureLoader(files);
        PictureLog log(*loader, [&platform](std::shared_ptr<const Picture> p) { return platform.share(std::move(p)); });
        CheckPass pass(files, log, platform.measure(1252), CheckSettings{}, picturePixels(log, platform));
        MainWindow& window = pass.window();
        const int edge = window.coverPicture().bounds().right;
        const int width = window.exitCommand().bounds().width();
        ASSERT_GT(width, 8);
        ASSERT_TRUE(edge == window.clientWidth() || window.clientWidth() >= edge + width);
        window.setTextPosition(20, edge - width * r.overPictureQuarters / 4);
        EXPECT_EQ(commandsReadable(pass), r.readable);
        EXPECT_EQ(commandsReadableTest(pass)(), r.readable);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
