/*
 * Checks the rules by which a file's name chooses its picture kind and by which its bytes are
 * accepted or refused, before anything is decoded. The content tests go through verdict, which
 * turns an AppError into its text, and expectVerdicts, which runs a table of named byte strings
 * through it. Bitmap, icon and metafile cases mostly change one field or cut the end of a good
 * file, while most JPEG cases are put together from marker segments by small builders. Two further
 * tests feed damaged and very large input to the same checks. The last reads the frame of a
 * placeable metafile.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/AppError.h"
#include "picture/PictureFormat.h"
#include "shared/PictureBytes.h"

namespace reelstart {
namespace {

using namespace picturebytes;

// The text checkPictureContent throws, or "" when the bytes pass.
std::string verdict(PictureKind kind, const std::string& bytes) {
    // Other exceptions are not caught, so they fail the calling test instead of passing for a
    // verdict. The text is copied into the returned string before the exception is gone.
    try {
        checkPictureContent(kind, bytes);
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

struct Case {
    const char* name;
    std::string bytes;
    std::string expected;  // "" = passes
};

void expectVerdicts(PictureKind kind, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        // The name is added to a failure's output; the check below does not stop the loop, so one
        // run reports all the rows that differ.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(verdict(kind, c.bytes), c.expected);
    }
}

// Takes the string by value: the caller's good file stays as it was, and calls can be nested to
// change several fields, as the bitmap of huge size does.
std::string patched32(std::string s, std::size_t at, std::uint32_t v) {
    put32(s, at, v);
    return s;
}
std::string patched16(std::string s, std::size_t at, unsigned v) {
    put16(s, at, v);
    return s;
}

// Bitmaps, icons and metafiles share this text for data that ends too early; another text of their
// own tells of data that is there but wrong. JPEG uses error numbers for both.
const std::string streamRead = "Stream read error";

TEST(PictureKindFor, ChoosesTheFormatByExtensionIgnoringCase) {
    // The last dot decides, so "a.gif.bmp" is a bitmap, and the dot in the folder "pics.v2" does
    // not count.
    struct Row {
        const char* name;
        PictureKind kind;
    } rows[] = {
        {"cover.bmp", PictureKind::Bitmap}, {"COVER.BMP", PictureKind::Bitmap},
        {"disc.ico", PictureKind::Icon},    {"art.wmf", PictureKind::Metafile},
        {"art.Emf", PictureKind::Metafile}, {"photo.jpg", PictureKind::Jpeg},
        {"photo.JPEG", PictureKind::Jpeg},  {"E:\\pics.v2\\front.jpg", PictureKind::Jpeg},
        {"a.gif.bmp", PictureKind::Bitmap},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(pictureKindFor(row.name), row.kind);
    }
}

TEST(PictureKindFor, NamesAnUnknownExtensionAsWritten) {
    // The text keeps the extension's case and blanks. A name without an extension and one ending
    // in a dot both give "(.)", as does a dot that belongs to a folder.
    struct Row {
        const char* name;
        const char* text;
    } rows[] = {
        {"cover.gif", "Unknown picture file extension (.gif)"},
        {"cover.PNG", "Unknown picture file extension (.PNG)"},
        {"cover.jpg.txt", "Unknown picture file extension (.txt)"},
        {"cover", "Unknown picture file extension (.)"},
        {"cover.", "Unknown picture file extension (.)"},
        {"E:\\pics.bmp\\cover", "Unknown picture file extension (.)"},
        {"cover.jp g", "Unknown picture file extension (.jp g)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        try {
            pictureKindFor(row.name);
            // Reached only when the call above returns; without it a name wrongly accepted would
            // pass unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_STREQ(e.what(), row.text);
        }
    }
}

TEST(BitmapContent, PassesWellFormedAndNamesEachFault) {
    // The file is 14 + 40 + 2 * 12 = 78 bytes: file header, info header, two padded rows. The cuts
    // at 13, 14 and 40 bytes thus fall inside the first header, right behind it and inside the
    // second.
    const std::string good = solidBitmap(3, 2, 255, 0, 0);  // rows of 9 bytes padded to 12
    const std::string invalid = "Bitmap image is not valid";
    const std::string rle = runLengthBitmap(1, 2, 3);
    // A negative height means rows from the top and is fine without compression; a negative width
    // never is. Run-length data has no length that follows from width and height, so its size
    // field may not be 0. Two colour entries take 8 bytes, so 6 of them cut the table. In the last
    // row, 0x7FFFFFFF pixels of 4 bytes make a row of 8589934588 bytes, beyond 32 bits, and that
    // many rows go beyond signed 64 bits: the sizes must not wrap round to something small.
    expectVerdicts(
        PictureKind::Bitmap,
        {
            {"24-bit", good, ""},
            {"top-down rows", patched32(good, bmp::height, static_cast<std::uint32_t>(-2)), ""},
            {"two colours with table", twoColorBitmap(5, 3), ""},
            {"old core header", coreHeaderBitmap(1, 2, 3), ""},
            {"run-length encoded", rle, ""},
            {"trailing bytes", good + "junk", ""},
            {"empty file", "", streamRead},
            {"shorter than the file header", good.substr(0, 13), streamRead},
            {"no BM mark", "BX" + good.substr(2), invalid},
            {"ends after the file header", good.substr(0, 14), streamRead},
            {"unknown header size", patched32(good, bmp::headerSize, 41), invalid},
            {"header cut", good.substr(0, 40), streamRead},
            {"zero width", patched32(good, bmp::width, 0), invalid},
            {"negative width", patched32(good, bmp::width, static_cast<std::uint32_t>(-3)), invalid},
            {"zero height", patched32(good, bmp::height, 0), invalid},
            {"two planes", patched16(good, bmp::planes, 2), invalid},
            {"7 bits per pixel", patched16(good, bmp::bitCount, 7), invalid},
            {"JPEG compression", patched32(good, bmp::compression, 4), invalid},
            {"RLE8 at 24 bits", patched32(good, bmp::compression, 1), invalid},
            {"RLE top-down", patched32(rle, bmp::height, static_cast<std::uint32_t>(-4)), invalid},
            {"RLE without its size", patched32(rle, bmp::imageSize, 0), invalid},
            {"RLE data cut", rle.substr(0, rle.size() - 1), streamRead},
            {"more colours than the depth holds", patched32(twoColorBitmap(5, 3), bmp::colorsUsed, 3),
             invalid},
            {"colour table cut", twoColorBitmap(5, 3).substr(0, 14 + 40 + 6), streamRead},
            {"last row one byte short", good.substr(0, good.size() - 1), streamRead},
            {"pixel offset past the end", patched32(good, bmp::pixelOffset, 5000), streamRead},
            {"huge size, little data",
             patched32(patched32(patched16(good, bmp::bitCount, 32), bmp::width, 0x7FFFFFFF), bmp::height,
                       0x7FFFFFFF),
             streamRead},
        });
}

TEST(IconContent, PassesWellFormedAndNamesEachFault) {
    const std::string good = solidIcon(4, 0, 0, 255);
    const std::string invalid = "Icon image is not valid";
    // An icon directory of 6 bytes and one entry of 16 put the image at offset 22. Its 16 bytes
    // are the PNG signature and eight zeros; that this passes shows that the check does not ask
    // for valid PNG chunks after the signature.
    const std::string png = le16(0) + le16(1) + le16(1) + std::string(8, '\0') + le32(16) + le32(22) +
                            std::string("\x89PNG\r\n\x1A\n", 8) + std::string(8, '\0');
    // With a count of 2 the directory needs 6 + 2 * 16 = 38 bytes, so 30 cut the second entry. The
    // offsets added to ico::image are those of a bitmap info header: 0 its own size, 4 the width,
    // 14 the bits per pixel.
    expectVerdicts(
        PictureKind::Icon,
        {
            {"32-bit image", good, ""},
            {"PNG image", png, ""},
            {"empty file", "", streamRead},
            {"five bytes", good.substr(0, 5), streamRead},
            {"cursor type", patched16(good, ico::type, 2), invalid},
            {"no images", patched16(good, ico::count, 0), invalid},
            {"directory cut", good.substr(0, 15), streamRead},
            {"second directory entry missing", patched16(good, ico::count, 2).substr(0, 30), streamRead},
            {"image past the end", patched32(good, ico::firstOffset, 4000), streamRead},
            {"image longer than the file", patched32(good, ico::firstSize, 4000), streamRead},
            {"image header of 12 bytes", patched32(good, ico::image, 12), invalid},
            {"3 bits per pixel", patched16(good, ico::image + 14, 3), invalid},
            {"zero width", patched32(good, ico::image + 4, 0), invalid},
        });
}

TEST(MetafileContent, PassesWellFormedAndNamesEachFault) {
    const std::string wmf = placeableHeader(40, 30, 96) + emptyWindowsMetafile();
    const std::string emf = emptyEnhancedMetafile(1058, 794);
    const std::string invalid = "Metafile is not valid";
    std::string badChecksum = wmf;
    // Bytes 20 and 21 of the placeable header hold the checksum over the words before them; one
    // flipped bit there leaves the other fields good.
    badChecksum[20] ^= 1;
    // Built anew, because patching the units into wmf would also make the checksum wrong.
    const std::string noInch = placeableHeader(40, 30, 0) + emptyWindowsMetafile();
    // The placeable header takes 22 bytes, so 22, 24 and 28 are the type, header size and total
    // size of the metafile behind it; the sizes count words of 16 bits. An enhanced header takes
    // 88 bytes, and 88 + 4 is the size field of the first record after it. A record of size 0 has
    // to be refused, as a walk along the records would never move on from it.
    expectVerdicts(PictureKind::Metafile,
                   {
                       {"placeable Windows metafile", wmf, ""},
                       {"enhanced metafile", emf, ""},
                       {"empty file", "", streamRead},
                       {"three bytes", wmf.substr(0, 3), streamRead},
                       {"unknown start", "GIF89a" + std::string(100, '\0'), invalid},
                       {"Windows metafile without placeable header", emptyWindowsMetafile(), invalid},
                       {"placeable header cut", wmf.substr(0, 21), streamRead},
                       {"wrong checksum", badChecksum, invalid},
                       {"zero units per inch", noInch, invalid},
                       {"metafile header cut", wmf.substr(0, 30), streamRead},
                       {"metafile type 3", patched16(wmf, 22, 3), invalid},
                       {"metafile header of 8 words", patched16(wmf, 24, 8), invalid},
                       {"metafile longer than the file", patched32(wmf, 28, 500), streamRead},
                       {"enhanced header cut", emf.substr(0, 87), streamRead},
                       {"no EMF signature", patched32(emf, emf::signature, 0x20202020), invalid},
                       {"header size below minimum", patched32(emf, emf::headerSize, 80), invalid},
                       {"total size past the end", patched32(emf, emf::totalSize, 200), streamRead},
                       {"total size inside the header", patched32(emf, emf::totalSize, 60), invalid},
                       {"record of size 0", patched32(emf, 88 + 4, 0), invalid},
                       {"record past the total", patched32(emf, 88 + 4, 24), invalid},
                   });
}

// ---- JPEG fixtures made of marker segments ----

std::string segment(int marker, const std::string& payload) {
    // The length is written high byte first and counts its own two bytes but not the marker. A
    // quantization table's payload of 65 bytes gives 67, written 00 43. The payload may have at
    // most 65533 bytes for the length to fit.
    std::string s = "\xFF";
    s += static_cast<char>(marker);
    s += static_cast<char>((payload.size() + 2) >> 8);
    s += static_cast<char>((payload.size() + 2) & 0xFF);
    return s + payload;
}
// Takes ints so that values above 0x7F can be written plainly; appending one char at a time keeps
// zero bytes, which a C string would end at.
std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += static_cast<char>(b);
    return s;
}
const std::string soi = bytes({0xFF, 0xD8});
const std::string eoi = bytes({0xFF, 0xD9});
// The first byte holds the precision in its high four bits and the table number in the low four,
// so 0 to 3 are 8-bit tables with 64 entries, and 0x10 is table 0 with 16-bit entries and needs
// 128 bytes.
std::string dqt(int table = 0) { return segment(0xDB, bytes({table}) + std::string(64, '\1')); }
// One component per id given, sampling 1x1 unless told, quantization table 0.
std::string sof(int marker, int height, int width, const std::vector<int>& samplings, int precision = 8) {
    // Height comes before width, both high byte first: a width of 65501 becomes FF DD. With n
    // components the payload is 6 + 3 * n bytes.
    std::string p = bytes({precision, height >> 8, height & 0xFF, width >> 8, width & 0xFF,
                           static_cast<int>(samplings.size())});
    // Ids count from 1, which is what the lists given to sos refer to. A sampling byte holds the
    // horizontal factor in its high four bits and the vertical in its low four: 0x21 is 2 across
    // and 1 down.
    for (std::size_t i = 0; i < samplings.size(); ++i) p += bytes({static_cast<int>(i + 1), samplings[i], 0});
    return segment(marker, p);
}
std::string sof0(const std::vector<int>& samplings = {0x11}) { return sof(0xC0, 8, 8, samplings); }
// A table with a single code of length 1 for the symbol given.
std::string dht(int table, int symbol = 0) {
    // The first byte holds the class in its high four bits, 0 for DC and 1 for AC, and the table
    // number in the low four. Sixteen counts follow, one per code length, here 1 and fifteen
    // zeros, and then the symbol.
    return segment(0xC4, bytes({table, 1}) + std::string(15, '\0') + bytes({symbol}));
}
// DC table 0 and AC table 0, the pair that the 0x00 after each id in sos selects.
std::string tables() { return dht(0x00) + dht(0x10); }
// ss and se bound the band of coefficients, 0 to 63 for a baseline scan. The byte a holds the
// previous bit position in its high four bits and the present one in its low four, so 0x10 makes a
// refinement scan.
std::string sos(const std::vector<int>& ids, int ss = 0, int se = 63, int a = 0) {
    std::string p = bytes({static_cast<int>(ids.size())});
    for (int id : ids) p += bytes({id, 0x00});
    // The two bytes at the end are scan data and lie outside the segment's length. With one id the
    // segment itself is 2 + 2 + 6 = 10 bytes, which is why a cut at 10 leaves a scan without data.
    return segment(0xDA, p + bytes({ss, se, a})) + bytes({0x12, 0x34});
}
std::string jpeg(const std::string& middle) { return soi + middle + eoi; }
std::string error(int n) { return "JPEG error #" + std::to_string(n); }

TEST(JpegContent, PassesWellFormedStructures) {
    const std::string good = redJpeg();
    std::string filled = good;
    filled.insert(20, "\xFF\xFF\xFF");  // fill bytes before the DQT marker
    std::string garbage = good;
    garbage.insert(20, "abc");  // stray bytes before a marker are skipped
    // The scan's contents do not matter to the check, so a file cut there passes. A first DC scan
    // needs a DC table and no AC table; a DC refinement carries plain bits and needs neither. An
    // APP segment of length 0 passes although a length should count its own two bytes.
    expectVerdicts(
        PictureKind::Jpeg,
        {
            {"ImageMagick baseline", good, ""},
            {"fill bytes", filled, ""},
            {"stray bytes", garbage, ""},
            {"synthetic grey", jpeg(dqt() + sof0() + tables() + sos({1})), ""},
            {"cut inside the scan", good.substr(0, good.size() - 6), ""},
            {"no scan data at all", soi + dqt() + sof0() + tables() + sos({1}).substr(0, 10), ""},
            {"restart interval", jpeg(segment(0xDD, bytes({0, 4})) + dqt() + sof0() + tables() + sos({1})),
             ""},
            {"comment and APP15",
             jpeg(segment(0xFE, "hi") + segment(0xEF, "x") + dqt() + sof0() + tables() + sos({1})), ""},
            {"APP with length 0", jpeg(bytes({0xFF, 0xE1, 0, 0}) + dqt() + sof0() + tables() + sos({1})), ""},
            {"progressive DC scan", jpeg(dqt() + sof(0xC2, 8, 8, {0x11}) + dht(0x00) + sos({1}, 0, 0, 0)),
             ""},
            {"progressive DC refinement needs no table",
             jpeg(dqt() + sof(0xC2, 8, 8, {0x11}) + sos({1}, 0, 0, 0x10)), ""},
            {"4:2:0 colour", jpeg(dqt() + sof0({0x22, 0x11, 0x11}) + tables() + sos({1, 2, 3})), ""},
            {"16-bit quantization table",
             jpeg(segment(0xDB, bytes({0x10}) + std::string(128, '\1')) + sof0() + tables() + sos({1})), ""},
        });
}

TEST(JpegContent, GivesTheClassicDecoderErrorNumbers) {
    // Put in front of most cases so that a missing quantization table, error 52, is not what stops
    // them.
    const std::string head = dqt();
    // One component more than the ten libjpeg has room for; a lambda, so that the string can be
    // const.
    const std::string eleven = [] {
        std::vector<int> s(11, 0x11);
        return sof(0xC0, 8, 8, s);
    }();
    // The numbers depend on which fault is met first, so keep the rest of a stream good when
    // adding a row. Three components of 2x2 make 12 blocks, over the limit of 10 for an MCU.
    // Factors 3 and 2 fail because 3 is no multiple of 2. Two codes of length 1 are 0 and 1, and a
    // code of all ones is not allowed. A table with count 1 and two symbol bytes leaves one byte
    // over, hence a wrong length.
    expectVerdicts(
        PictureKind::Jpeg,
        {
            {"empty file", "", error(42)},
            {"not a JPEG", "GIF89a", error(53)},
            {"one byte FF", "\xFF", error(53)},
            {"starts FF D9", bytes({0xFF, 0xD9, 0xFF, 0xD8}), error(53)},
            {"only SOI", soi, error(51)},
            {"SOI then EOI", soi + eoi, error(51)},
            {"cut inside the header", redJpeg().substr(0, 0xA8), error(51)},
            {"header ends with a DQT marker", soi + bytes({0xFF, 0xDB}), error(31)},
            {"two SOI", soi + soi, error(61)},
            {"lossless", jpeg(head + sof(0xC3, 8, 8, {0x11}) + tables() + sos({1})), error(60)},
            {"hierarchical", jpeg(bytes({0xFF, 0xC5})), error(60)},
            {"SOS before SOF", jpeg(head + tables() + sos({1})), error(62)},
            {"two SOF", jpeg(head + sof0() + sof0() + tables() + sos({1})), error(58)},
            {"zero height", jpeg(head + sof(0xC0, 0, 8, {0x11}) + tables() + sos({1})), error(32)},
            {"SOF length off",
             jpeg(head + segment(0xC0, bytes({8, 0, 8, 0, 8, 1, 1, 0x11, 0, 0})) + tables() + sos({1})),
             error(11)},
            {"12-bit precision", jpeg(head + sof(0xC0, 8, 8, {0x11}, 12) + tables() + sos({1})), error(15)},
            {"too wide", jpeg(head + sof(0xC0, 8, 65501, {0x11}) + tables() + sos({1})), error(41)},
            {"eleven components", jpeg(head + eleven + tables() + sos({1})), error(26)},
            {"sampling 5", jpeg(head + sof0({0x51}) + tables() + sos({1})), error(18)},
            {"sampling 0", jpeg(head + sof0({0x10}) + tables() + sos({1})), error(18)},
            {"sampling 3 and 2", jpeg(head + sof0({0x31, 0x21}) + tables() + sos({1, 2})), error(38)},
            {"arithmetic coding", jpeg(head + sof(0xC9, 8, 8, {0x11}) + sos({1})), error(1)},
            {"MCU of 12 blocks", jpeg(head + sof0({0x22, 0x22, 0x22}) + tables() + sos({1, 2, 3})),
             error(13)},
            {"no quantization table", jpeg(sof0() + tables() + sos({1})), error(52)},
            {"quantization table 1 only", jpeg(dqt(1) + sof0() + tables() + sos({1})), error(52)},
            {"no Huffman tables", jpeg(head + sof0() + sos({1})), error(50)},
            {"no AC table", jpeg(head + sof0() + dht(0x00) + sos({1})), error(50)},
            {"DHT index 5", jpeg(head + sof0() + dht(0x05) + sos({1})), error(30)},
            {"DHT counts beyond its length",
             jpeg(head + segment(0xC4, bytes({0, 9}) + std::string(15, '\0') + "ab")), error(8)},
            {"DHT length off", jpeg(head + segment(0xC4, bytes({0, 1}) + std::string(15, '\0') + "ab")),
             error(11)},
            {"all-ones code",
             jpeg(head + sof0() + segment(0xC4, bytes({0, 2}) + std::string(15, '\0') + "ab") + dht(0x10) +
                  sos({1})),
             error(8)},
            {"DC symbol 16", jpeg(head + sof0() + dht(0x00, 16) + dht(0x10) + sos({1})), error(8)},
            {"DQT index 4", jpeg(dqt(4) + sof0() + tables() + sos({1})), error(31)},
            {"DQT length off",
             jpeg(segment(0xDB, bytes({0}) + std::string(65, '\1')) + sof0() + tables() + sos({1})),
             error(11)},
            {"DRI length 5", jpeg(segment(0xDD, bytes({0, 4, 0})) + head + sof0() + tables() + sos({1})),
             error(11)},
            {"reserved marker F0", jpeg(bytes({0xFF, 0xF0})), error(68)},
            {"DHP marker", jpeg(bytes({0xFF, 0xDE})), error(68)},
            {"scan of an unknown component", jpeg(head + sof0() + tables() + sos({7})), error(5)},
            {"component twice in a scan", jpeg(head + sof0({0x11, 0x11}) + tables() + sos({1, 1})), error(5)},
            {"SOS length off", jpeg(head + sof0() + tables() + segment(0xDA, bytes({1, 1, 0, 0, 63, 0, 0}))),
             error(11)},
            {"five components in a scan",
             jpeg(head + sof0({0x11, 0x11, 0x11, 0x11, 0x11}) + tables() + sos({1, 2, 3, 4, 5})), error(11)},
            {"progressive DC band ending at 63",
             jpeg(head + sof(0xC2, 8, 8, {0x11}) + tables() + sos({1}, 0, 63, 0)), error(16)},
            {"progressive AC scan of two components",
             jpeg(head + sof(0xC2, 8, 8, {0x11, 0x11}) + tables() + sos({1, 2}, 1, 5, 0)), error(16)},
            {"progressive AC without table",
             jpeg(head + sof(0xC2, 8, 8, {0x11}) + dht(0x00) + sos({1}, 1, 63, 0)), error(50)},
        });
}

// Whatever the bytes, the checks either pass or throw one of the user's texts.
TEST(PictureContent, SurvivesEveryCutAndRandomDamage) {
    const std::set<std::string> texts = {"Bitmap image is not valid", "Icon image is not valid",
                                         "Metafile is not valid", "Stream read error"};
    auto acceptable = [&](PictureKind kind, const std::string& data) {
        const std::string text = verdict(kind, data);
        // Searching backwards from position 0 can match at the start alone, so this asks whether
        // the text begins with the prefix; the number behind it is left open.
        return text.empty() || texts.count(text) == 1 || text.rfind("JPEG error #", 0) == 0;
    };
    const std::vector<std::pair<PictureKind, std::string>> samples = {
        {PictureKind::Bitmap, solidBitmap(5, 3, 1, 2, 3)},
        {PictureKind::Bitmap, twoColorBitmap(9, 2)},
        {PictureKind::Icon, solidIcon(4, 1, 2, 3)},
        {PictureKind::Metafile, placeableHeader(4, 3, 96) + emptyWindowsMetafile()},
        {PictureKind::Metafile, emptyEnhancedMetafile(100, 100)},
        {PictureKind::Jpeg, redJpeg()},
        {PictureKind::Jpeg, jpeg(dqt() + sof(0xC2, 8, 8, {0x11}) + tables() + sos({1}, 0, 0, 0))},
    };
    // The seed is fixed and the standard lays down this generator's sequence, so a failure comes
    // back at the same round. The generator runs on from sample to sample: adding or reordering
    // samples changes the damage done to those after them.
    std::mt19937 random(20240611);
    for (const auto& [kind, data] : samples) {
        // Runs from the empty string up to and including the whole file.
        for (std::size_t cut = 0; cut <= data.size(); ++cut) {
            ASSERT_TRUE(acceptable(kind, data.substr(0, cut))) << "cut at " << cut;
        }
        for (int round = 0; round < 3000; ++round) {
            // Starts from the good bytes in each round, so damage does not pile up. With one to
            // four bytes changed, much of the structure survives and the checks get beyond the
            // first header.
            std::string damaged = data;
            const int flips = 1 + static_cast<int>(random() % 4);
            for (int f = 0; f < flips; ++f) {
                // A place can be drawn twice and a byte can be given the value it had, so a round
                // may leave the file good; that is why passing is acceptable too. The sample must
                // not be empty, or the remainder would divide by zero.
                damaged[random() % damaged.size()] = static_cast<char>(random() & 0xFF);
            }
            ASSERT_TRUE(acceptable(kind, damaged)) << "round " << round;
        }
    }
}

TEST(PictureContent, LargeInputsAreReadInOnePass) {
    // Megabytes of bytes that are not markers, and a long chain of tiny segments.
    const std::string zeros = soi + std::string(8 << 20, '\0');
    EXPECT_EQ(verdict(PictureKind::Jpeg, zeros), error(51));
    std::string comments = soi;
    // Length 2 covers just the length itself, so the comments are empty and the next marker
    // follows after 4 bytes. Going back to the start for each of the 500000 would take about 125
    // billion steps.
    for (int i = 0; i < 500000; ++i) comments += bytes({0xFF, 0xFE, 0, 2});
    EXPECT_EQ(verdict(PictureKind::Jpeg, comments), error(51));
    std::string emf = emptyEnhancedMetafile(10, 10);
    std::string records;
    // Eight bytes, type and size, are the smallest step along the chain; together the records make
    // 4000000 bytes.
    for (int i = 0; i < 500000; ++i) records += le32(70) + le32(8);  // EMR_GDICOMMENT-sized stubs
    // Offset 88 is right behind the header, so the file's own records, with the one that ends it,
    // stay last.
    emf.insert(88, records);
    // Must come after the insertion, since the total has to count the new records; the old total
    // would end in the midst of them.
    put32(emf, emf::totalSize, static_cast<std::uint32_t>(emf.size()));
    EXPECT_EQ(verdict(PictureKind::Metafile, emf), "");
}

TEST(PlaceableFrame, ReadsSizeAndUnits) {
    const std::string wmf = placeableHeader(1440, 720, 1440) + emptyWindowsMetafile();
    // Stops the test if the bytes are not taken for a placeable metafile, as the frame read below
    // would then mean nothing.
    ASSERT_TRUE(isPlaceableMetafile(wmf));
    EXPECT_FALSE(isPlaceableMetafile(emptyEnhancedMetafile(1, 1)));
    const PlaceableFrame frame = placeableFrame(wmf);
    // The values are the header's own units, not pixels: 1440 by 720 at 1440 per inch is one inch
    // by half an inch.
    EXPECT_EQ(frame.width, 1440);
    EXPECT_EQ(frame.height, 720);
    EXPECT_EQ(frame.unitsPerInch, 1440);
}

}  // namespace
}  // namespace reelstart
