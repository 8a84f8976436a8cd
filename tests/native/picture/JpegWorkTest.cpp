#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "picture/Jpeg.h"
#include "picture/JpegEntropy.h"
#include "picture/JpegLayout.h"
#include "picture/JpegMarkers.h"
#include "platform/AppError.h"

// Files built to keep the decoder busy: scans that no encoder writes are refused, and what a
// progressive script may hold is held to a budget of work per block.
namespace reelstart {
namespace {

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

std::string segment(int marker, const std::string& payload) {
    const int length = static_cast<int>(payload.size() + 2);
    return bytes({0xFF, marker, length >> 8, length & 0xFF}) + payload;
}

struct Scan {
    std::vector<int> ids;
    int ss = 0, se = 63, ah = 0, al = 0;
    std::string data = std::string(4, '\0');
};

// Blocks of `width` x 8 pixels in components 1..count (1 x 1 sampling). The tables hold one code
// each, "0": DC symbol 0 (no difference) and AC symbol 0 (the end of the block), so zero bits
// decode to blocks of zeros. The DC quantizer is 255, so a DC coefficient of 1 lifts a block by
// about 32 levels.
std::string file(bool progressive, int width, int count, const std::vector<Scan>& scans, int restartInterval = 0) {
    std::string frame = bytes({8, 0, 8, width >> 8, width & 0xFF, count});
    for (int id = 1; id <= count; ++id) frame += bytes({id, 0x11, 0});
    const std::string oneCode = bytes({1}) + std::string(15, '\0') + bytes({0});
    std::string f = bytes({0xFF, 0xD8}) + segment(0xDB, bytes({0, 255}) + std::string(63, '\1')) +
                    segment(progressive ? 0xC2 : 0xC0, frame) + segment(0xC4, bytes({0x00}) + oneCode) +
                    segment(0xC4, bytes({0x10}) + oneCode);
    if (restartInterval != 0) f += segment(0xDD, bytes({restartInterval >> 8, restartInterval & 0xFF}));
    for (const Scan& s : scans) {
        std::string header = bytes({static_cast<int>(s.ids.size())});
        for (int id : s.ids) header += bytes({id, 0x00});
        f += segment(0xDA, header + bytes({s.ss, s.se, s.ah << 4 | s.al})) + s.data;
    }
    return f + bytes({0xFF, 0xD9});
}

Scan dc(int ah, int al, const std::string& data = std::string(4, '\0')) { return Scan{{1}, 0, 0, ah, al, data}; }
Scan ac(int ss, int se, int ah, int al) { return Scan{{1}, ss, se, ah, al}; }

std::string verdict(const std::string& f) {
    try {
        return decodeJpeg(f) ? "picture" : "none";
    } catch (const AppError& e) {
        return e.what();
    }
}

const std::string kPicture = "picture";
const std::string kEoiExpected = "JPEG error #35";  // "Didn't expect more than one scan"
const std::string kBadProgression = "JPEG error #16";

// A sequential picture holds each component in one scan: a further scan of one, which would
// have the decoder clear and decode it again (as often as a file repeats it), is refused.
TEST(JpegWork, SequentialPicturesScanEachComponentOnce) {
    struct Case {
        const char* name;
        std::vector<Scan> scans;
        std::string expected;
    } cases[] = {
        {"each component in a scan of its own", {Scan{{1}}, Scan{{2}}, Scan{{3}}}, kPicture},
        {"one, then two together", {Scan{{1}}, Scan{{2, 3}}}, kPicture},
        {"the first component again at once", {Scan{{1}}, Scan{{1}}}, kEoiExpected},
        {"a component again after the others", {Scan{{1}}, Scan{{2}}, Scan{{3}}, Scan{{2}}}, kEoiExpected},
        {"one of a pair again", {Scan{{1}}, Scan{{2, 3}}, Scan{{3}}}, kEoiExpected},
        {"all three, then one again", {Scan{{1, 2, 3}}, Scan{{1}}}, kEoiExpected},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(verdict(file(false, 16, 3, c.scans)), c.expected);
    }
}

// Every coefficient of a progressive picture is sent once, then refined one bit at a time: a
// scan out of that order is refused with the classic decoder's error for bad progression.
TEST(JpegWork, ProgressiveScansFollowTheProgression) {
    struct Case {
        const char* name;
        std::vector<Scan> scans;
        std::string expected;
    } cases[] = {
        {"DC, AC, each in one scan", {dc(0, 0), ac(1, 63, 0, 0)}, kPicture},
        {"every bit of every coefficient on its own",
         {dc(0, 2), dc(2, 1), dc(1, 0), ac(1, 5, 0, 1), ac(6, 63, 0, 1), ac(1, 63, 1, 0)},
         kPicture},
        {"DC sent twice", {dc(0, 0), dc(0, 0)}, kBadProgression},
        {"a band sent twice", {dc(0, 0), ac(1, 63, 0, 0), ac(1, 63, 0, 0)}, kBadProgression},
        {"bands that overlap", {dc(0, 0), ac(1, 10, 0, 0), ac(10, 63, 0, 0)}, kBadProgression},
        {"a refinement of a band never sent", {dc(0, 0), ac(1, 63, 1, 0)}, kBadProgression},
        {"a refinement of a band partly sent", {dc(0, 0), ac(1, 10, 0, 1), ac(1, 63, 1, 0)}, kBadProgression},
        {"a refinement that skips a bit", {dc(0, 3), dc(2, 1)}, kBadProgression},
        {"the same refinement twice", {dc(0, 2), dc(2, 1), dc(2, 1)}, kBadProgression},
        {"a refinement of two bits at once", {dc(0, 2), dc(2, 0)}, kBadProgression},
        {"a first send below bit 13", {dc(0, 14), dc(14, 13)}, kBadProgression},
        {"AC of a component before its DC", {dc(0, 0), Scan{{2}, 1, 63, 0, 0}}, kBadProgression},
        {"a band past the block's last coefficient", {dc(0, 0), ac(1, 64, 0, 0)}, kBadProgression},
        // The first scan alone is taken as the classic decoder takes it (with a warning).
        {"a refinement first", {dc(1, 0), ac(1, 63, 0, 0)}, kPicture},
        {"AC first", {ac(1, 63, 0, 0), dc(0, 0)}, kPicture},
        {"a refinement first, then DC sent", {dc(1, 0), dc(0, 0)}, kBadProgression},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(verdict(file(true, 16, 3, c.scans)), c.expected);
    }
}

// A script that sends every AC coefficient on its own at bit 13 and refines it 13 times (the
// most a progressive script can hold: 882 scans) goes over each block far more often than any
// encoder's: decoding ends when the budget is spent, and the DC refinement after it is never read.
TEST(JpegWork, ProgressiveWorkEndsAtItsBudget) {
    const std::string ones = bytes({0xFE, 0, 0, 0});  // DC refinement: bit 0 of both blocks set
    std::vector<Scan> usual = {dc(0, 1),        ac(1, 5, 0, 2),  ac(6, 63, 0, 2),
                               ac(1, 63, 2, 1), ac(1, 63, 1, 0), dc(1, 0, ones)};
    std::vector<Scan> longest = {dc(0, 1)};
    for (int k = 1; k < 64; ++k) {
        longest.push_back(ac(k, k, 0, 13));
        for (int bit = 13; bit > 0; --bit) longest.push_back(ac(k, k, bit, bit - 1));
    }
    longest.push_back(dc(1, 0, ones));
    // Work per block, in coefficients plus 8 for each visit: 9 for a DC scan, 71 for a scan of
    // AC 1-63. The budget is six sequential decodes: 6 * (64 + 8) = 432.
    std::vector<Scan> underBudget = {dc(0, 1), ac(1, 63, 0, 4)};  // 9 + 71 + 4 * 71 + 9 = 373
    for (int bit = 4; bit > 0; --bit) underBudget.push_back(ac(1, 63, bit, bit - 1));
    underBudget.push_back(dc(1, 0, ones));
    std::vector<Scan> overBudget = {dc(0, 1), ac(1, 63, 0, 5)};  // 9 + 71 + 5 * 71 = 435, then DC
    for (int bit = 5; bit > 0; --bit) overBudget.push_back(ac(1, 63, bit, bit - 1));
    overBudget.push_back(dc(1, 0, ones));
    struct Case {
        const char* name;
        std::vector<Scan> scans;
        bool refined;
    } cases[] = {
        {"a script like libjpeg's, then the DC refinement", usual, true},
        {"a script of 5.2 decodes' work, then the DC refinement", underBudget, true},
        {"a script of 6.04 decodes' work, then the DC refinement", overBudget, false},
        {"the longest script, then the DC refinement", longest, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JpegImage> image = decodeJpeg(file(true, 16, 1, c.scans));
        ASSERT_TRUE(image);
        const std::uint32_t grey = image->pixels[0] & 0xFF;
        if (c.refined) {
            EXPECT_NEAR(grey, 160u, 1u);  // 128 + 255 / 8
        } else {
            EXPECT_EQ(grey, 128u);
        }
    }
}

// Once the data has ended (or a marker that is no restart marker stands ahead), nothing more can
// be read in the scan: the rest of it is one step, however many restart intervals it has.
TEST(JpegWork, AScanWithoutDataCostsOneStepAfterItsData) {
    struct Case {
        const char* name;
        bool progressive;
        int restartInterval;
        std::string data;
        long long most;  // work
    } cases[] = {
        {"progressive, a restart after every block, no data", true, 1, "", 2 * 9},
        {"progressive, no restarts, no data", true, 0, "", 2 * 9},
        {"progressive, a restart after every block, the data ends after 3", true, 1,
         bytes({0, 0xFF, 0xD0, 0, 0xFF, 0xD1, 0}), 5 * 9},
        // Sequential blocks must be cleared: the whole scan, once.
        {"sequential, a restart after every block, no data", false, 1, "", 1000 * 72},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string f =
            file(c.progressive, 8000, 1, {Scan{{1}, 0, c.progressive ? 0 : 63, 0, 0, c.data}}, c.restartInterval);
        JpegMarkers markers(f);
        markers.readToFirstScan();
        const FrameLayout layout(markers);
        CoefficientStore store(layout, true);
        ScanDecoder scan(markers, layout, store, std::int64_t{1} << 40);
        scan.begin();
        ASSERT_TRUE(scan.decodeUntil(scan.mcuCount()));
        EXPECT_LE(scan.work(), c.most);
        EXPECT_GE(scan.work(), c.progressive ? 9 : c.most);
    }
}

}  // namespace
}  // namespace reelstart
