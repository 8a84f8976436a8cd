#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "native/picture/LibjpegReference.h"
#include "platform/AppError.h"
#include "picture/Jpeg.h"
#include "picture/JpegEntropy.h"
#include "picture/JpegLayout.h"
#include "picture/JpegMarkers.h"
#include "shared/PictureBytes.h"

namespace reelstart {
namespace {

// ---- Fixtures: tests/native/picture/jpeg/*.jpg, made by make-fixtures.sh ----

std::string readFixture(const std::string& name) {
    std::ifstream in(std::string(REELSTART_JPEG_FIXTURES) + "/" + name, std::ios::binary);
    if (!in) {
        ADD_FAILURE() << "missing fixture " << name;
        return {};
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---- The reference: libjpeg (LibjpegReference.h) ----

using libjpeg::Reference;
using libjpeg::rgb;

bool referenceDecode(const std::string& bytes, bool blockSmoothing, Reference& out) {
    return libjpeg::decode(bytes, libjpeg::Options{blockSmoothing, false}, out);
}

Reference reference(const std::string& bytes, bool blockSmoothing = true) {
    Reference r;
    EXPECT_TRUE(referenceDecode(bytes, blockSmoothing, r)) << "libjpeg cannot decode the input";
    return r;
}

// ---- Comparing with the reference ----

// The decoder's IDCT works in floating point, libjpeg's default one in scaled integers, which
// IEEE 1180 allows to be one level off in a sample. Colour conversion multiplies a chroma error
// by up to 1.772 (blue from Cb) and adds the luma error: 1 + 1.772 rounds to 3 levels at most
// (the triangle filter averages chroma errors, it does not add to them). Anything systematic (a
// wrong table, offset, phase or edge) moves the mean well beyond its bound.
constexpr int kMaxDifference = 3;
constexpr double kMaxMeanDifference = 0.5;

struct Difference {
    int max = 0;
    double mean = 0;
    int worstX = -1, worstY = -1;
};

int channel(std::uint32_t p, int c) { return static_cast<int>(p >> (8 * c) & 0xFF); }

Difference difference(const JpegImage& image, const Reference& expected) {
    Difference d;
    if (image.pixels.size() != expected.pixels.size() || expected.pixels.empty()) return d;
    double sum = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        for (int c = 0; c < 3; ++c) {
            const int delta = std::abs(channel(image.pixels[i], c) - channel(expected.pixels[i], c));
            sum += delta;
            if (delta > d.max) {
                d.max = delta;
                d.worstX = static_cast<int>(i % expected.width);
                d.worstY = static_cast<int>(i / expected.width);
            }
        }
    }
    d.mean = sum / (3.0 * image.pixels.size());
    return d;
}

std::string hexPixel(std::uint32_t p) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(p));
    return text;
}

// Every pixel of a decoded picture has 0 in its top byte and the picture its full size.
void expectWellFormed(const JpegImage& image, int width, int height) {
    EXPECT_EQ(image.width, width);
    EXPECT_EQ(image.height, height);
    ASSERT_EQ(image.pixels.size(), static_cast<std::size_t>(width) * height);
    const auto high = std::find_if(image.pixels.begin(), image.pixels.end(), [](std::uint32_t p) { return p >> 24; });
    EXPECT_EQ(high, image.pixels.end()) << "pixel " << (high - image.pixels.begin()) << " is "
                                        << hexPixel(high == image.pixels.end() ? 0 : *high);
}

Difference expectLikeReference(const std::string& bytes, bool blockSmoothing = true) {
    const Reference expected = reference(bytes, blockSmoothing);
    std::optional<JpegImage> image;
    try {
        image = decodeJpeg(bytes);
    } catch (const AppError& e) {
        ADD_FAILURE() << "decodeJpeg threw " << e.what();
        return {};
    }
    if (!image) {
        ADD_FAILURE() << "decodeJpeg gave no picture";
        return {};
    }
    expectWellFormed(*image, expected.width, expected.height);
    const Difference d = difference(*image, expected);
    if (d.worstX >= 0) {
        const std::size_t at = static_cast<std::size_t>(d.worstY) * expected.width + d.worstX;
        EXPECT_LE(d.max, kMaxDifference) << "at (" << d.worstX << ", " << d.worstY << "): "
                                         << hexPixel(image->pixels[at]) << ", libjpeg "
                                         << hexPixel(expected.pixels[at]);
    }
    EXPECT_LE(d.mean, kMaxMeanDifference);
    return d;
}

// ---- Marker segments ----

std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}

std::string segment(int marker, const std::string& payload) {
    return bytes({0xFF, marker, static_cast<int>((payload.size() + 2) >> 8),
                  static_cast<int>((payload.size() + 2) & 0xFF)}) +
           payload;
}

struct Segment {
    int marker = 0;
    std::size_t at = 0;    // of its 0xFF
    std::size_t size = 0;  // marker and payload; 2 for markers without a length
};

// The markers of a file in order, stepping over entropy-coded data (restart markers included).
std::vector<Segment> segmentsOf(const std::string& s) {
    std::vector<Segment> list;
    auto u8 = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    std::size_t i = 0;
    bool inScan = false;
    while (i + 1 < s.size()) {
        if (u8(i) != 0xFF || u8(i + 1) == 0x00 || u8(i + 1) == 0xFF || (u8(i + 1) >= 0xD0 && u8(i + 1) <= 0xD7)) {
            if (!inScan && u8(i) != 0xFF) {
                ADD_FAILURE() << "stray byte at " << i;
                return list;
            }
            i += (u8(i) == 0xFF && u8(i + 1) != 0xFF) ? 2 : 1;
            continue;
        }
        Segment seg{u8(i + 1), i, 2};
        if (seg.marker != 0xD8 && seg.marker != 0xD9 && i + 3 < s.size()) {
            seg.size = 2 + (static_cast<std::size_t>(u8(i + 2)) << 8 | u8(i + 3));
        }
        list.push_back(seg);
        inScan = seg.marker == 0xDA;
        i += seg.size;
    }
    return list;
}

// The n-th segment with that marker (0 = first).
Segment nth(const std::string& file, int marker, int n) {
    int seen = 0;
    for (const Segment& seg : segmentsOf(file)) {
        if (seg.marker == marker && seen++ == n) return seg;
    }
    ADD_FAILURE() << "no segment " << std::hex << marker << " number " << std::dec << n;
    return {};
}

std::string without(std::string file, int marker) {
    const Segment seg = nth(file, marker, 0);
    return file.erase(seg.at, seg.size);
}

std::string withByte(std::string file, std::size_t at, int value) {
    file.at(at) = static_cast<char>(value);
    return file;
}

// The bytes of a scan's entropy-coded data: [first, end).
struct ScanData {
    std::size_t first = 0, end = 0;
};
ScanData scanData(const std::string& file, int n) {
    const std::vector<Segment> list = segmentsOf(file);
    int seen = 0;
    for (std::size_t k = 0; k + 1 < list.size(); ++k) {
        if (list[k].marker == 0xDA && seen++ == n) return {list[k].at + list[k].size, list[k + 1].at};
    }
    ADD_FAILURE() << "no scan " << n;
    return {};
}

const std::string jfif = segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));

// ---- Decoding like libjpeg ----

struct Fixture {
    const char* name;
    std::function<std::string()> bytes;
};

std::function<std::string()> file(const char* name) {
    return [name] { return readFixture(name); };
}

TEST(JpegDecode, MatchesLibjpegOnEveryFixture) {
    const Fixture fixtures[] = {
        {"baseline-444.jpg (standard tables, codes up to 16 bits)", file("baseline-444.jpg")},
        {"baseline-420.jpg", file("baseline-420.jpg")},
        {"odd-420.jpg (37 x 23, optimized tables)", file("odd-420.jpg")},
        {"odd-422.jpg (h2v1)", file("odd-422.jpg")},
        {"odd-440.jpg (h1v2)", file("odd-440.jpg")},
        {"odd-411-mixed.jpg (Cb h2v1 fancy, Cr 4x1 replicated)", file("odd-411-mixed.jpg")},
        {"narrow-420.jpg (chroma 2 samples wide: libjpeg replicates)", file("narrow-420.jpg")},
        {"grey.jpg", file("grey.jpg")},
        {"one-pixel.jpg (1 x 1, 4:2:0)", file("one-pixel.jpg")},
        {"extended-16bit-dqt.jpg (SOF1)", file("extended-16bit-dqt.jpg")},
        {"restart-420.jpg (every 2 MCUs)", file("restart-420.jpg")},
        {"multiscan-sequential.jpg (Y, then Cb+Cr)", file("multiscan-sequential.jpg")},
        {"progressive-420.jpg (standard script)", file("progressive-420.jpg")},
        {"progressive-422-scans.jpg (bands, two refinements)", file("progressive-422-scans.jpg")},
        {"progressive-restart.jpg (restart every MCU)", file("progressive-restart.jpg")},
        {"progressive-grey.jpg", file("progressive-grey.jpg")},
        {"progressive-one-pixel.jpg", file("progressive-one-pixel.jpg")},
        {"rgb.jpg (Adobe transform 0, ids R G B)", file("rgb.jpg")},
        {"rgb.jpg without its Adobe marker (ids R G B say RGB)", [] { return without(readFixture("rgb.jpg"), 0xEE); }},
        {"rgb.jpg with a JFIF marker instead (JFIF says YCbCr)",
         [] {
             const std::string f = without(readFixture("rgb.jpg"), 0xEE);
             return f.substr(0, 2) + jfif + f.substr(2);
         }},
        {"rgb.jpg with Adobe transform 1 (YCbCr)",
         [] {
             const std::string f = readFixture("rgb.jpg");
             return withByte(f, nth(f, 0xEE, 0).at + 4 + 11, 1);
         }},
        {"cmyk.jpg (Adobe transform 0)", file("cmyk.jpg")},
        {"cmyk.jpg without its Adobe marker", [] { return without(readFixture("cmyk.jpg"), 0xEE); }},
        {"ycck.jpg (Adobe transform 2, 2x2 1x1 1x1 2x2)", file("ycck.jpg")},
        {"ImageMagick's 4 x 3 red picture", [] { return picturebytes::redJpeg(); }},
    };
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const std::string data = f.bytes();
        ASSERT_FALSE(data.empty());
        EXPECT_NO_THROW(checkJpegHeader(data));
        const Difference d = expectLikeReference(data);
        std::printf("  %-62s max %d, mean %.3f\n", f.name, d.max, d.mean);
    }
}

// ---- Damaged entropy data ----

// Cut after `keep` bytes: no error, the full size, and what libjpeg makes of the same bytes.
// Past the cut the decoder reads zero bits until the MCU it is in is done, and leaves every
// later coefficient zero, as libjpeg does.
void expectCutLikeReference(const std::string& name, std::size_t keep) {
    SCOPED_TRACE(name + " cut to " + std::to_string(keep) + " bytes");
    const std::string cut = readFixture(name).substr(0, keep);
    expectLikeReference(cut, false);
}

TEST(JpegDecode, CutFilesGiveTheWholePictureAsLibjpegDoes) {
    // Between scans: every scan before the cut is whole, every one after it missing.
    for (const char* name : {"progressive-420.jpg", "progressive-422-scans.jpg", "multiscan-sequential.jpg"}) {
        const std::string f = readFixture(name);
        const std::vector<Segment> list = segmentsOf(f);
        for (std::size_t k = 1, scans = 0; k < list.size(); ++k) {
            if (list[k].marker == 0xDA && scans++ > 0) expectCutLikeReference(name, list[k].at);
        }
    }
    // Inside the first scan: right after its header, at a quarter, half and three quarters of
    // its data, and just before the end of the file.
    for (const char* name : {"baseline-420.jpg", "odd-422.jpg", "grey.jpg", "progressive-420.jpg", "ycck.jpg"}) {
        const std::string f = readFixture(name);
        const ScanData first = scanData(f, 0);
        for (int quarter = 0; quarter <= 3; ++quarter) {
            expectCutLikeReference(name, first.first + (first.end - first.first) * quarter / 4);
        }
        expectCutLikeReference(name, f.size() - 2);  // no EOI
    }
}

// With restart markers: cut right before one (the interval is whole, the next one is read from
// zero bits) or inside an interval (the rest of it and every later interval stay zero).
TEST(JpegDecode, CutFilesWithRestartMarkersAsLibjpegDoes) {
    for (const char* name : {"restart-420.jpg", "progressive-restart.jpg"}) {
        const std::string f = readFixture(name);
        const ScanData first = scanData(f, 0);
        // Every restart marker of the first scan, and the middle of the interval before each.
        std::size_t previous = first.first;
        for (std::size_t at = first.first; at + 1 < first.end; ++at) {
            if (f[at] != '\xFF' || (static_cast<unsigned char>(f[at + 1]) & 0xF8) != 0xD0) continue;
            expectCutLikeReference(name, at);
            expectCutLikeReference(name, (previous + at) / 2);
            previous = at + 2;
        }
        expectCutLikeReference(name, (previous + first.end) / 2);
    }
}

// The smallest cases of the above: a grey picture one block high, a restart after every block.
// The one-code tables read the byte 7B as DC difference +15 and an end of block, and zero bits
// as DC difference -15, so a block holds 158 when read from the data, 98 when read from the
// zeros past its end and 128 when left zero. Like libjpeg, the decoder reads zeros to finish
// the block (the MCU) that the data ends in, or the one after a missing restart marker when the
// data ended exactly at the interval's end; everything after that stays zero.
std::string greyRestartEveryBlock(int blocks, const std::string& data) {
    const std::string table = std::string(15, '\0');
    return bytes({0xFF, 0xD8}) + segment(0xDB, bytes({0}) + std::string(64, '\x10')) +
           segment(0xC0, bytes({8, 0, 8, 0, 8 * blocks, 1, 1, 0x11, 0})) +
           segment(0xC4, bytes({0x00, 1}) + table + bytes({4})) + segment(0xC4, bytes({0x10, 1}) + table + bytes({0})) +
           segment(0xDD, bytes({0, 1})) + segment(0xDA, bytes({1, 1, 0, 0, 63, 0})) + data + bytes({0xFF, 0xD9});
}

TEST(JpegDecode, AfterTheDataRanOutLaterRestartIntervalsStayZero) {
    struct Case {
        const char* name;
        std::string bytes;
        std::vector<int> blocks;
    } cases[] = {
        {"no data at all", greyRestartEveryBlock(3, ""), {98, 128, 128}},
        {"the first interval, then the end", greyRestartEveryBlock(3, "\x7B"), {158, 98, 128}},
        {"two intervals, then the end", greyRestartEveryBlock(4, "\x7B\xFF\xD0\x7B"), {158, 158, 98, 128}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<JpegImage> image = decodeJpeg(c.bytes);
        ASSERT_TRUE(image);
        expectWellFormed(*image, 8 * static_cast<int>(c.blocks.size()), 8);
        for (std::size_t b = 0; b < c.blocks.size(); ++b) {
            const unsigned v = static_cast<unsigned>(c.blocks[b]);
            EXPECT_EQ(hexPixel(image->pixels[8 * b]), hexPixel(rgb(v, v, v))) << "block " << b;
        }
        expectLikeReference(c.bytes);
    }
}

// ---- Damaged entropy data: markers inside the data, lost restart intervals ----

// Where each restart marker of the first scan starts (its FF).
std::vector<std::size_t> restartMarkers(const std::string& f) {
    const ScanData first = scanData(f, 0);
    std::vector<std::size_t> at;
    for (std::size_t i = first.first; i + 1 < first.end; ++i) {
        if (f[i] == '\xFF' && (static_cast<unsigned char>(f[i + 1]) & 0xF8) == 0xD0) at.push_back(i);
    }
    return at;
}

std::string inserted(std::string f, std::size_t at, const std::string& what) { return f.insert(at, what); }
std::string overwritten(std::string f, std::size_t at, const std::string& what) { return f.replace(at, what.size(), what); }
std::string cut(std::string f, std::size_t from, std::size_t to) { return f.erase(from, to - from); }

// The picture rows from `fromRow` down are the same as in the intact picture.
void expectRowsInPlace(const JpegImage& damaged, const JpegImage& intact, int fromRow) {
    ASSERT_EQ(damaged.pixels.size(), intact.pixels.size());
    int differing = 0;
    for (std::size_t i = static_cast<std::size_t>(fromRow) * intact.width; i < intact.pixels.size(); ++i) {
        if (damaged.pixels[i] != intact.pixels[i]) ++differing;
    }
    EXPECT_EQ(differing, 0) << "pixels changed from row " << fromRow << " down";
}

// restart-every-mcu-422.jpg: 64 x 48, 4 x 6 MCUs of 16 x 8 pixels, a restart marker after every
// MCU. Damage in or around interval 9 or 10 (MCU row 2) leaves rows 24 and below as they were:
// the decoder gets back in step at a restart marker by its number, as the classic decoder does.
TEST(JpegDecode, DamagedRestartIntervalsStayInTheirPlace) {
    const std::string f = readFixture("restart-every-mcu-422.jpg");
    const std::vector<std::size_t> rst = restartMarkers(f);
    ASSERT_EQ(rst.size(), 23u);
    const std::optional<JpegImage> intact = decodeJpeg(f);
    ASSERT_TRUE(intact);
    const std::size_t middle9 = (rst[8] + 2 + rst[9]) / 2;  // inside the data of interval 9
    const std::string pastMarker = bytes({0xFF, 0xD0 + 7});  // RST7: interval 8's, before 9
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"FF 9F written over the data of interval 9", overwritten(f, middle9, bytes({0xFF, 0x9F}))},
        {"FF 9F put into the data of interval 9", inserted(f, middle9, bytes({0xFF, 0x9F}))},
        {"FF 01 right after restart marker 8", inserted(f, rst[8] + 2, bytes({0xFF, 0x01}))},
        {"restart marker 1 (interval 9's) right after marker 0", inserted(f, rst[8] + 2, bytes({0xFF, 0xD1}))},
        {"interval 9 with its marker cut out", cut(f, rst[8] + 2, rst[9] + 2)},
        {"intervals 9 and 10 with their markers cut out", cut(f, rst[8] + 2, rst[10] + 2)},
        {"interval 9's data cut, its marker kept", cut(f, rst[8] + 2, rst[9])},
        {"a marker from the past inside interval 9", inserted(f, middle9, pastMarker)},
        {"a marker from the past in place of interval 10's", overwritten(f, rst[9], pastMarker)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLikeReference(c.bytes);
        const std::optional<JpegImage> image = decodeJpeg(c.bytes);
        ASSERT_TRUE(image);
        expectRowsInPlace(*image, *intact, 24);
    }
}

// Three intervals lost: the next marker is too far ahead to tell it from a wrapped-round one, so
// it is taken for the one due and the rest of the picture moves up, as with the classic decoder.
TEST(JpegDecode, RestartMarkersTooFarAheadAreTakenForTheOneDue) {
    const std::string f = readFixture("restart-every-mcu-422.jpg");
    const std::vector<std::size_t> rst = restartMarkers(f);
    ASSERT_EQ(rst.size(), 23u);
    expectLikeReference(cut(f, rst[8] + 2, rst[11] + 2));
}

// ---- Fill bytes: runs of FF before a marker ----

// A grey picture 16 x 8000, one MCU (a block) a row of 2; the tables of greyRestartEveryBlock.
std::string greyTall(int restartInterval, const std::string& data) {
    const std::string table = std::string(15, '\0');
    std::string f = bytes({0xFF, 0xD8}) + segment(0xDB, bytes({0}) + std::string(64, '\x10')) +
                    segment(0xC0, bytes({8, 8000 >> 8, 8000 & 0xFF, 0, 16, 1, 1, 0x11, 0})) +
                    segment(0xC4, bytes({0x00, 1}) + table + bytes({4})) +
                    segment(0xC4, bytes({0x10, 1}) + table + bytes({0}));
    if (restartInterval != 0) f += segment(0xDD, bytes({0, restartInterval}));
    return f + segment(0xDA, bytes({1, 1, 0, 0, 63, 0})) + data;
}

// The data's bytes looked at when the picture is decoded as the program streams it, MCU row by
// MCU row.
std::uint64_t bytesReadStreaming(const std::string& f) {
    JpegMarkers markers(f);
    markers.readToFirstScan();
    const FrameLayout layout(markers);
    CoefficientStore store(layout, false);
    ScanDecoder scan(markers, layout, store, std::int64_t{1} << 40);
    scan.begin();
    for (int row = 0; row < layout.mcuRows; ++row) {
        store.holdMcuRow(row);
        scan.decodeUntil((row + 1) * scan.mcusPerRow());
    }
    return scan.bytesRead();
}

// Any number of fill bytes may stand before a marker. They are read as libjpeg reads them, and
// each once: the decoder asks about the marker that stopped the data once per MCU row, and a
// walk over the run each time made a file of a few hundred KB cost minutes.
TEST(JpegDecode, FillBytesAreReadLikeLibjpegAndOnlyOnce) {
    const std::string fill(20000, '\xFF');
    const std::string eoi = bytes({0xFF, 0xD9});
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"fill, then the end of the image", greyTall(0, "\x7B" + fill + eoi)},
        {"fill, then a restart marker no interval asked for", greyTall(0, "\x7B" + fill + "\xD0" + eoi)},
        {"fill, then the end of the file", greyTall(0, "\x7B" + fill)},
        {"fill, then a stuffed zero: one data byte FF", greyTall(0, "\x7B" + fill + std::string("\0\x7B", 2) + eoi)},
        {"fill before each of three restart markers", greyTall(1, "\x7B" + fill + "\xD0\x7B" + fill + "\xD1\x7B" +
                                                                      fill + "\xD2\x7B" + eoi)},
        {"fill before a restart marker from the future",
         greyTall(1, "\x7B" + fill + "\xD0\x7B" + fill + "\xD3\x7B" + eoi)},
        {"fill before a restart marker from the past", greyTall(1, "\x7B" + fill + "\xD7\x7B" + fill + eoi)},
        {"bytes the interval does not need, then fill before its restart marker",
         greyTall(1, "\x7B" + std::string(16, '\x55') + fill + "\xD0\x7B" + fill + "\xD1\x7B" + eoi)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectLikeReference(c.bytes);
        EXPECT_LE(bytesReadStreaming(c.bytes), 2 * c.bytes.size());
    }
}

// libjpeg's verdict when it reads the file to its end (as the classic decoder does before it shows
// a picture): true when it finishes without an error.
bool libjpegFinishes(const std::string& bytes) {
    Reference ignored;
    return libjpeg::decode(bytes, libjpeg::Options{true, true}, ignored);
}

std::string decodeVerdict(const std::string& data, std::uint64_t pixelLimit);
std::string error(int n);

// A marker in the data that cannot end a restart interval is left for the marker reader after
// the scan, which refuses an unknown one; a second scan after one that held the whole picture is
// refused too. Both are errors of the classic decoder; the damage above is not.
TEST(JpegDecode, OnlyWhatTheClassicDecoderRefusesIsAnError) {
    const std::string restarts = readFixture("restart-every-mcu-422.jpg");
    const std::string plain = readFixture("baseline-420.jpg");
    const ScanData plainData = scanData(plain, 0);
    const std::size_t plainMiddle = (plainData.first + plainData.end) / 2;
    const std::size_t firstSos = nth(plain, 0xDA, 0).at;
    const std::string secondScan = plain.substr(firstSos, plainData.end - firstSos);
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"FF 9F in a file with restart markers",
         overwritten(restarts, (restartMarkers(restarts)[3] + restartMarkers(restarts)[4]) / 2, bytes({0xFF, 0x9F})),
         "picture"},
        {"FF 9F in a file without restart markers", overwritten(plain, plainMiddle, bytes({0xFF, 0x9F})), error(68)},
        {"a second scan of every component", inserted(plain, plainData.end, secondScan), error(35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decodeVerdict(c.bytes, kJpegPixelLimit), c.expected);
        EXPECT_EQ(libjpegFinishes(c.bytes), c.expected == "picture");
    }
}

TEST(JpegDecode, GarbageInTheEntropyDataNeverThrows) {
    std::mt19937 random(0x1E6);
    for (const char* name : {"baseline-420.jpg", "odd-411-mixed.jpg", "restart-420.jpg", "progressive-420.jpg",
                             "progressive-422-scans.jpg", "progressive-restart.jpg", "ycck.jpg", "grey.jpg"}) {
        const std::string f = readFixture(name);
        const Reference intact = reference(f);
        // The bytes that can change without making a marker: neither 0xFF nor right after one.
        std::vector<std::size_t> places;
        const std::vector<Segment> list = segmentsOf(f);
        for (std::size_t k = 0; k + 1 < list.size(); ++k) {
            if (list[k].marker != 0xDA) continue;
            for (std::size_t i = list[k].at + list[k].size; i < list[k + 1].at; ++i) {
                if (f[i] != '\xFF' && f[i - 1] != '\xFF') places.push_back(i);
            }
        }
        ASSERT_FALSE(places.empty());
        for (int round = 0; round < 150; ++round) {
            std::string damaged = f;
            const int count = round < 100 ? 1 + static_cast<int>(random() % 4) : 40;
            for (int n = 0; n < count; ++n) {
                damaged[places[random() % places.size()]] = static_cast<char>(random() % 0xFF);
            }
            SCOPED_TRACE(std::string(name) + " round " + std::to_string(round));
            try {
                const std::optional<JpegImage> image = decodeJpeg(damaged);
                ASSERT_TRUE(image);
                expectWellFormed(*image, intact.width, intact.height);
            } catch (const AppError& e) {
                FAIL() << "threw " << e.what();
            }
        }
    }
}

// ---- Errors ----

std::string error(int n) { return "JPEG error #" + std::to_string(n); }

std::string headerVerdict(const std::string& data) {
    try {
        checkJpegHeader(data);
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

// What decodeJpeg makes of the bytes: its error text, "none" or "picture".
std::string decodeVerdict(const std::string& data, std::uint64_t pixelLimit = kJpegPixelLimit) {
    try {
        return decodeJpeg(data, pixelLimit) ? "picture" : "none";
    } catch (const AppError& e) {
        return e.what();
    }
}

// The payload offset of the n-th SOS segment.
std::size_t sos(const std::string& f, int n) { return nth(f, 0xDA, n).at + 4; }

TEST(JpegDecode, FaultsInLaterScansThrowLikeTheFirstScan) {
    const std::string progressive = readFixture("progressive-420.jpg");  // scan 2: Cr 1-63, Al 1
    const std::string sequential = readFixture("multiscan-sequential.jpg");  // scan 1: Cb and Cr
    const std::size_t p2 = sos(progressive, 2);
    const std::size_t p1 = sos(progressive, 1);
    const std::size_t s1 = sos(sequential, 1);
    const Segment thirdDht = nth(progressive, 0xC4, 2);  // the first after scan 0
    const Segment sof = nth(progressive, 0xC2, 0);
    auto insertBefore = [](std::string f, std::size_t at, const std::string& what) { return f.insert(at, what); };
    struct Case {
        const char* name;
        std::string bytes;
        std::string expected;
    } cases[] = {
        {"progressive: AC table 3 never defined", withByte(progressive, p2 + 2, 0x03), error(50)},
        {"progressive: band 5-1", withByte(withByte(progressive, p1 + 3, 5), p1 + 4, 1), error(16)},
        {"progressive: Al 14", withByte(progressive, p2 + 5, 0x0E), error(16)},
        {"progressive: unknown component", withByte(progressive, p2 + 1, 9), error(5)},
        {"progressive: DHT index 5 before scan 1", withByte(progressive, thirdDht.at + 4, 0x15), error(30)},
        {"progressive: second SOF before scan 1",
         insertBefore(progressive, nth(progressive, 0xDA, 1).at, progressive.substr(sof.at, sof.size)), error(58)},
        {"sequential: DC table 2 never defined", withByte(sequential, s1 + 2, 0x21), error(50)},
        {"sequential: unknown component", withByte(sequential, s1 + 3, 7), error(5)},
        {"sequential: component twice", withByte(sequential, s1 + 3, 2), error(5)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(headerVerdict(c.bytes), "");
        EXPECT_EQ(decodeVerdict(c.bytes), c.expected);
    }
}

// Bytes the header check refuses are refused by the decoder with the same text, whatever its
// pixel limit; bytes the decoder accepts pass the header check.
TEST(JpegDecode, RefusesWhatTheHeaderCheckRefusesWithTheSameText) {
    std::mt19937 random(20250117);
    for (const char* name : {"odd-420.jpg", "progressive-422-scans.jpg", "ycck.jpg", "grey.jpg"}) {
        const std::string f = readFixture(name);
        const std::size_t headerEnd = scanData(f, 0).first;
        auto check = [&](const std::string& data, const std::string& what) {
            const std::string header = headerVerdict(data);
            for (std::uint64_t limit : {std::uint64_t{1} << 20, std::uint64_t{0}}) {
                const std::string decoded = decodeVerdict(data, limit);
                if (!header.empty()) {
                    ASSERT_EQ(decoded, header) << name << ", " << what << ", limit " << limit;
                } else if (decoded != "picture" && decoded != "none") {
                    ASSERT_EQ(decoded.rfind("JPEG error #", 0), 0u) << name << ", " << what;
                }
            }
        };
        for (std::size_t cut = 0; cut <= headerEnd; ++cut) check(f.substr(0, cut), "cut at " + std::to_string(cut));
        for (int round = 0; round < 400; ++round) {
            std::string damaged = f;
            const int flips = 1 + static_cast<int>(random() % 3);
            for (int n = 0; n < flips; ++n) damaged[random() % headerEnd] = static_cast<char>(random() & 0xFF);
            check(damaged, "round " + std::to_string(round));
        }
    }
}

// ---- Pictures it does not show ----

// Tables of one code each (symbol 0, length 1): every block decodes to zero coefficients.
std::string syntheticFile(int marker, const std::vector<int>& ids, const std::vector<int>& scanIds) {
    std::string frame = bytes({8, 0, 16, 0, 16, static_cast<int>(ids.size())});
    for (int id : ids) frame += bytes({id, 0x11, 0});
    std::string scan = bytes({static_cast<int>(scanIds.size())});
    for (int id : scanIds) scan += bytes({id, 0x00});
    scan += marker == 0xC2 ? bytes({0, 0, 0}) : bytes({0, 63, 0});
    const std::string table = std::string(15, '\0') + bytes({0});
    return bytes({0xFF, 0xD8}) + segment(0xDB, bytes({0}) + std::string(64, '\1')) + segment(marker, frame) +
           segment(0xC4, bytes({0x00, 1}) + table) + segment(0xC4, bytes({0x10, 1}) + table) +
           segment(0xDA, scan) + std::string(40, '\0') + bytes({0xFF, 0xD9});
}

TEST(JpegDecode, GivesNothingForOtherComponentCounts) {
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"two components", syntheticFile(0xC0, {1, 2}, {1, 2})},
        {"five components", syntheticFile(0xC0, {1, 2, 3, 4, 5}, {1, 2, 3, 4})},
        {"two components, progressive", syntheticFile(0xC2, {1, 2}, {1, 2})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(headerVerdict(c.bytes), "");
        EXPECT_EQ(decodeVerdict(c.bytes), "none");
    }
    // The same construction with one, three and four components is a flat mid-grey picture.
    for (const std::vector<int>& ids : {std::vector<int>{1}, std::vector<int>{1, 2, 3}, std::vector<int>{1, 2, 3, 4}}) {
        SCOPED_TRACE(ids.size());
        const std::optional<JpegImage> image = decodeJpeg(syntheticFile(0xC0, ids, ids));
        ASSERT_TRUE(image);
        expectWellFormed(*image, 16, 16);
        const std::uint32_t flat = ids.size() == 4 ? rgb(64, 64, 64) : 0x808080u;  // 128 * 128 / 255
        EXPECT_EQ(std::count(image->pixels.begin(), image->pixels.end(), flat), 256) << hexPixel(image->pixels[0]);
    }
}

TEST(JpegDecode, GivesNothingBeyondThePixelLimit) {
    const std::string f = readFixture("odd-420.jpg");  // 37 x 23 = 851 pixels
    EXPECT_EQ(decodeVerdict(f, 851), "picture");
    EXPECT_EQ(decodeVerdict(f, 850), "none");
    EXPECT_EQ(decodeVerdict(f, 0), "none");
    // A header that claims 65500 x 65500 with a few hundred bytes of data: refused without
    // taking the memory it asks for.
    std::string huge = f;
    const std::size_t frame = nth(f, 0xC0, 0).at + 4;
    huge[frame + 1] = huge[frame + 3] = '\xFF';
    huge[frame + 2] = huge[frame + 4] = '\xDC';
    ASSERT_EQ(headerVerdict(huge), "");
    EXPECT_EQ(decodeVerdict(huge), "none");
    EXPECT_EQ(decodeVerdict(huge, std::uint64_t{65500} * 65500 - 1), "none");
}

}  // namespace
}  // namespace reelstart
