#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/common/PictureLog.h"
#include "checker/linting/CheckPass.h"
#include "checker/linting/CheckRun.h"
#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

// A 3 x 2 picture whose averages round: blue 1 and 2 under the left column, reds and greens
// under the two right columns that an average rounded down would miss.
std::uint32_t pixelAt(int x, int y) {
    static const std::uint32_t rows[2][3] = {{0x000001, 0x0A0000, 0x140100}, {0x000002, 0x1E0000, 0x290200}};
    return rows[y][x];
}

struct Reading {
    TempDisc disc;
    std::optional<DiscFiles> files;
    SoftPlatform& platform = testPlatform();
    std::unique_ptr<PictureLoader> loader;
    std::optional<PictureLog> log;
    Reading() {
        disc.configuration("[Movies]\nA=a.avi\n[Picture]\ncover.bmp\n[Options]\nshowlist\n");
        disc.file("a.avi");
        disc.bitmap("cover.bmp", 3, 2, pixelAt);
        files.emplace(disc.path(), 'E', 1252);
        loader = platform.pictureLoader(*files);
        log.emplace(*loader, [this](std::shared_ptr<const Picture> p) { return platform.share(std::move(p)); });
    }
    std::uint32_t shownPixel(int width, int height, int x, int y, ScaledAreas* scaled) {
        CheckPass pass(*files, *log, platform.measure(1252), CheckSettings{}, picturePixels(*log, platform),
                       PictureResize{"cover.bmp", width, height}, {}, scaled);
        const std::optional<RgbaImage> area = pass.shownPixels(Rect{x, y, x + 1, y + 1});
        return area && area->width == 1 && area->height == 1 ? area->at(0, 0) : 0;
    }
};

// Each pixel of a picture as a fix scales it is the rounded average of the picture's pixels it
// stands for, columns and rows split as the scale falls (3 columns into 2: one, then two), the
// same asked on its own or after others, and kept for the passes of a run by the size asked.
TEST(ScaledPicture, EachPixelTheRoundedAverageOfWhatItStandsFor) {
    const struct {
        int width, height, x, y;
        std::uint32_t pixel;
    } cases[] = {
        {2, 1, 0, 0, 0xFF000002},  // blue (1 + 2) / 2 rounds up
        {2, 1, 1, 0, 0xFF190100},  // red 101 / 4 and green 3 / 4, rounded
        {1, 1, 0, 0, 0xFF110101},  // all six: red 101 / 6, green and blue 3 / 6
        {3, 2, 2, 1, 0xFF290200},  // the picture's own size, scaled by a fix to it
        {3, 3, 0, 0, 0xFF000001},  // taller than the picture: a row stands for at least one of its rows
    };
    Reading reading;
    ScaledAreas scaled;
    for (ScaledAreas* kept : {static_cast<ScaledAreas*>(nullptr), &scaled, &scaled}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + (kept ? ", kept" : ""));
            EXPECT_EQ(reading.shownPixel(c.width, c.height, c.x, c.y, kept), c.pixel);
        }
    }
}

// A large picture is read area after area into one image: each area holds what it holds asked
// into a new image, wherever the one before lay (past the picture's edges too).
TEST(ScaledPicture, AnAreaIsTheSameInAnImageUsedBefore) {
    const Rect areas[] = {{0, 0, 3, 2}, {1, 1, 4, 3}, {0, 0, 1, 1}, {-1, 0, 2, 2}, {2, 0, 3, 2}};
    Reading reading;
    ASSERT_NE(reading.log->load("cover.bmp"), nullptr);
    const PicturePixels pixels = picturePixels(*reading.log, reading.platform);
    RgbaImage used;
    for (const Rect& area : areas) {
        SCOPED_TRACE(std::to_string(area.left) + "," + std::to_string(area.top) + " - " + std::to_string(area.right) +
                     "," + std::to_string(area.bottom));
        RgbaImage fresh;
        ASSERT_TRUE(pixels("cover.bmp", area, 0xFFFFFF, fresh));
        ASSERT_TRUE(pixels("cover.bmp", area, 0xFFFFFF, used));
        EXPECT_EQ(used.width, area.width());
        EXPECT_EQ(used.height, area.height());
        EXPECT_TRUE(used.pixels == fresh.pixels);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
