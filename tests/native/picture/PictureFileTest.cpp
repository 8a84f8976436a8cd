/*
 * Checks the way from a picture file to a picture object, and the size a metafile is shown at,
 * with files held in memory. loadPictureFile runs against a RecordingMaker, which hands over the
 * case's bytes, logs what it is asked and gives or refuses as the case says. The joined log is
 * compared with the expected one, so a case pins the order of the steps as well as the error text.
 * One test then looks at the pixels the decoder left in the maker's buffer. The metafile tests use
 * no maker: they pass built headers to the size functions and compare the results, with several
 * cases on the rounding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/PictureFile.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"
#include "shared/PictureBytes.h"

namespace reelstart {
namespace {

using namespace picturebytes;

// The least a picture needs here: a size and nothing to draw, so that a loader's result can be
// told from null.
class SizedPicture : public Picture {
public:
    SizedPicture(int width, int height) : width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }

private:
    int width_;
    int height_;
};

// A maker that notes what it was asked, in order, and answers as its case says.
struct RecordingMaker : PictureMaker {
    std::string bytes;         // what the file holds
    bool readable = true;      // false: readFile refuses
    bool makes = true;         // false: bitmap, icon, metafile and jpegPicture give nothing
    // Refusing room and refusing the picture are separate switches because they stop a JPEG at
    // different steps: without room the log ends at "jpeg pixels 4x3", while with makes false it
    // goes on to "jpeg picture".
    bool roomForJpeg = true;   // false: jpegPixels gives no room
    bool jpegStandIn = false;  // true: undecodedJpeg gives a picture
    std::vector<std::string> asked;
    // The buffer belongs to the maker, not to the picture, so a test can still read it after the
    // picture is gone.
    std::vector<std::uint32_t> pixels;

    std::string readFile(const std::string& fileName) override {
        // Logged before the refusal, so a file that cannot be read still shows "read", while an
        // unknown extension leaves the log empty.
        asked.push_back("read");
        if (!readable) throw AppError("Cannot open file " + fileName);
        return bytes;
    }
    std::unique_ptr<Picture> made(const char* what, int width, int height) {
        // The request is noted even when null follows; the log thus tells "asked and refused" from
        // "never asked".
        asked.push_back(what);
        return makes ? std::make_unique<SizedPicture>(width, height) : nullptr;
    }
    std::unique_ptr<Picture> bitmap(const std::string&) override { return made("bitmap", 1, 1); }
    std::unique_ptr<Picture> icon(const std::string&) override { return made("icon", 2, 2); }
    std::unique_ptr<Picture> metafile(const std::string&) override { return made("metafile", 3, 3); }
    std::uint32_t* jpegPixels(int width, int height) override {
        asked.push_back("jpeg pixels " + std::to_string(width) + "x" + std::to_string(height));
        if (!roomForJpeg) return nullptr;
        // The fill is a value no correct red pixel has: its alpha is 0x12 and its red 0x34, so a
        // pixel the decoder skips fails the alpha and colour checks. The pointer returned below
        // stays good until the vector is assigned again.
        pixels.assign(static_cast<std::size_t>(width) * height, 0x12345678u);
        return pixels.data();
    }
    std::unique_ptr<Picture> jpegPicture() override { return made("jpeg picture", 4, 3); }
    std::uint32_t jpegAlpha() const override { return 0xFF000000u; }
    std::unique_ptr<Picture> undecodedJpeg(const std::string&) override {
        asked.push_back("undecoded jpeg");
        return jpegStandIn ? std::make_unique<SizedPicture>(7, 7) : nullptr;
    }
};

std::string join(const std::vector<std::string>& parts) {
    std::string all;
    // The separator goes in front of a part once something is there, so an empty log gives "" and
    // a single entry has no comma.
    for (const std::string& p : parts) all += (all.empty() ? "" : ", ") + p;
    return all;
}


// Every loader goes the same way from a file to its picture: the kind by the extension before
// the file is read, the checks before anything is made, the maker's picture of the kind, and
// the kind's text when no picture comes.
TEST(PictureFile, GoesTheSameWayForEveryLoader) {
    // The rows fill these fields by position, and the four bools stand side by side, so a swapped
    // pair compiles without complaint: keep the order readable, makes, roomForJpeg, jpegStandIn.
    // In the log, "read" alone means that the content check refused the bytes before the maker was
    // asked for a picture.
    struct Case {
        const char* name;
        std::string fileName;
        std::string bytes;
        bool readable, makes, roomForJpeg, jpegStandIn;
        std::string error;  // "" = a picture
        std::string asked;
    } cases[] = {
        {"an unknown extension is refused before the file is read", "cover.gif", solidBitmap(1, 1, 0, 0, 0), true, true,
         true, false, "Unknown picture file extension (.gif)", ""},
        {"a file that cannot be read: the maker's text", "cover.bmp", "", false, true, true, false,
         "Cannot open file cover.bmp", "read"},
        {"a damaged bitmap: the check's text, nothing made", "cover.bmp", "BX" + solidBitmap(1, 1, 0, 0, 0).substr(2),
         true, true, true, false, "Bitmap image is not valid", "read"},
        {"a cut bitmap", "cover.bmp", solidBitmap(4, 4, 0, 0, 0).substr(0, 60), true, true, true, false,
         "Stream read error", "read"},
        {"a bitmap", "cover.BMP", solidBitmap(1, 1, 0, 0, 0), true, true, true, false, "", "read, bitmap"},
        {"a bitmap the maker cannot make", "cover.bmp", solidBitmap(1, 1, 0, 0, 0), true, false, true, false,
         "Bitmap image is not valid", "read, bitmap"},
        {"an icon", "cover.ico", solidIcon(16, 0, 0, 0), true, true, true, false, "", "read, icon"},
        {"an icon the maker cannot make", "cover.ico", solidIcon(16, 0, 0, 0), true, false, true, false,
         "Icon image is not valid", "read, icon"},
        {"a Windows metafile", "cover.wmf", placeableHeader(10, 10, 96) + emptyWindowsMetafile(), true, true, true,
         false, "", "read, metafile"},
        {"an enhanced metafile the maker cannot make", "cover.emf", emptyEnhancedMetafile(100, 100), true, false, true,
         false, "Metafile is not valid", "read, metafile"},
        {"a damaged metafile", "cover.emf", emptyEnhancedMetafile(100, 100).substr(0, 40), true, true, true, false,
         "Stream read error", "read"},
        {"a JPEG, decoded into the maker's room", "cover.jpeg", redJpeg(), true, true, true, false, "",
         "read, undecoded jpeg, jpeg pixels 4x3, jpeg picture"},
        {"a JPEG the maker gives no room for", "cover.jpg", redJpeg(), true, true, false, false, "JPEG error #51",
         "read, undecoded jpeg, jpeg pixels 4x3"},
        {"a JPEG whose pixels the maker cannot make a picture of", "cover.jpg", redJpeg(), true, false, true, false,
         "JPEG error #51", "read, undecoded jpeg, jpeg pixels 4x3, jpeg picture"},
        {"a JPEG beyond the largest picture: refused before any room", "cover.jpg", hugeJpeg(), true, true, true, false,
         "JPEG error #51", "read, undecoded jpeg"},
        {"a JPEG cut inside its header", "cover.jpg", redJpeg().substr(0, 0xA8), true, true, true, false,
         "JPEG error #51", "read"},
        {"a JPEG the maker stands in for", "cover.jpg", hugeJpeg(), true, true, true, true, "", "read, undecoded jpeg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new maker for each case, since the log and the pixels would otherwise carry over from
        // the case before.
        RecordingMaker maker;
        maker.bytes = c.bytes;
        maker.readable = c.readable;
        maker.makes = c.makes;
        maker.roomForJpeg = c.roomForJpeg;
        maker.jpegStandIn = c.jpegStandIn;
        std::string error;
        std::unique_ptr<Picture> picture;
        // Only AppError is caught; another exception leaves the test body and fails the test.
        try {
            picture = loadPictureFile(c.fileName, maker);
        } catch (const AppError& e) {
            error = e.what();
        }
        EXPECT_EQ(error, c.error);
        // Ties the two results together: a null picture without an error fails here, as the error
        // text alone would look like success.
        EXPECT_EQ(picture != nullptr, c.error.empty());
        EXPECT_EQ(join(maker.asked), c.asked);
    }
}

TEST(PictureFile, JpegPixelsAreWrittenWithTheMakersAlpha) {
    RecordingMaker maker;
    maker.bytes = redJpeg();
    ASSERT_NE(loadPictureFile("red.jpg", maker), nullptr);
    // 4 x 3 pixels; the size must be right before the loop means anything, as an empty buffer
    // would pass it.
    ASSERT_EQ(maker.pixels.size(), 12u);
    // For a pixel such as 0xFFFE0000, the shift by 24 gives alpha 0xFF, the shift by 16 red 0xFE
    // and the shift by 8 green 0x00.
    for (std::uint32_t p : maker.pixels) {
        EXPECT_EQ(p >> 24, 0xFFu);
        EXPECT_GE(p >> 16 & 0xFF, 0xF0u) << std::hex << p;  // red, within JPEG's loss
        EXPECT_LE(p >> 8 & 0xFF, 0x10u) << std::hex << p;
    }
}

// The size a metafile is shown at, for the program on its screen and the checker at 96 dpi alike.
TEST(MetafileSize, IsTheFrameAtTheScreensResolution) {
    // Placeable sizes are units * dpi / units per inch: 15 * 48 / 96 = 7.5 becomes 8, and 5 * 48 /
    // 96 = 2.5 becomes 3. Enhanced frames are in hundredths of a millimetre, 2540 to the inch:
    // 1000 * 96 / 2540 = 37.8 becomes 38. A negative frame gives 0, not a negative size.
    struct Case {
        const char* name;
        std::string bytes;
        int dpiX, dpiY;
        int width, height;
    } cases[] = {
        {"placeable, 96 units per inch, on 96 dpi", placeableHeader(40, 30, 96) + emptyWindowsMetafile(), 96, 96, 40,
         30},
        {"placeable, 1440 units per inch, on 96 dpi", placeableHeader(1440, 720, 1440) + emptyWindowsMetafile(), 96, 96,
         96, 48},
        {"placeable, rounded half up", placeableHeader(15, 5, 96) + emptyWindowsMetafile(), 48, 48, 8, 3},
        {"placeable, each axis its own resolution", placeableHeader(96, 96, 96) + emptyWindowsMetafile(), 120, 144, 120,
         144},
        {"enhanced, 2540 hundredths of a millimetre on 96 dpi", emptyEnhancedMetafile(2540, 1270), 96, 96, 96, 48},
        {"enhanced, rounded to the nearest", emptyEnhancedMetafile(1000, 1000), 96, 96, 38, 38},
        {"enhanced, a frame whose right edge is left of its left edge is 0 wide", emptyEnhancedMetafile(-500, -1), 96,
         96, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureSize size = metafileSize(c.bytes, c.dpiX, c.dpiY);
        EXPECT_EQ(size.width, c.width);
        EXPECT_EQ(size.height, c.height);
    }
}

TEST(MetafileSize, PlaceableExtentIsInHundredthsOfAMillimetre) {
    // 96 units at 96 per inch are one inch, which is 2540 hundredths of a millimetre; no screen
    // resolution enters into it.
    const PictureSize extent = placeableExtent(placeableHeader(96, 48, 96) + emptyWindowsMetafile());
    EXPECT_EQ(extent.width, 2540);
    EXPECT_EQ(extent.height, 1270);
    const PictureSize odd = placeableExtent(placeableHeader(1, 3, 1440) + emptyWindowsMetafile());
    EXPECT_EQ(odd.width, 2);   // 1.76 rounds up
    EXPECT_EQ(odd.height, 5);  // 5.29 rounds down
}

}  // namespace
}  // namespace reelstart
