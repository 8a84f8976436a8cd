#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "checker/common/RoundOutline.h"

namespace reelstart::checker::test {
namespace {

// The software preview's outline must be the region the program sets on its window, for every
// height a window can have (the status strip alone is 18 pixels high; it is at least 345 wide).
TEST(RoundOutline, SameAsTheSystemsRegion) {
    struct Size {
        int w, h;
    };
    for (const Size s : {Size{345, 18}, Size{345, 19}, Size{345, 20}, Size{345, 21}, Size{400, 434}, Size{524, 380}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        HRGN region = CreateRoundRectRgn(0, 0, s.w, s.h, 20, 20);
        ASSERT_NE(region, nullptr);
        std::string differences;
        for (int y = -1; y <= s.h; ++y) {
            for (int x = -1; x <= s.w; ++x) {
                const bool system = PtInRegion(region, x, y) != FALSE;
                if (system != roundOutlineContains(s.w, s.h, Point{x, y}) && differences.size() < 400) {
                    differences += "(" + std::to_string(x) + "," + std::to_string(y) + (system ? " in) " : " out) ");
                }
            }
        }
        DeleteObject(region);
        EXPECT_EQ(differences, "");
    }
}

}  // namespace
}  // namespace reelstart::checker::test
