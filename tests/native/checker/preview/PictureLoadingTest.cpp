#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/preview/SoftPictureLoader.h"
#include "checker/preview/SoftwareCanvas.h"
#include "native/checker/TempDisc.h"
#include "picture/Jpeg.h"
#include "platform/AppError.h"
#include "shared/PictureBytes.h"

namespace reelstart::checker::test {
namespace {

// The native platform whose picture loader counts its loads and stands in for the decoder: a
// picture of 400 x 30 pixels, or the decoder's refusal.
class CountingPlatform : public SoftPlatform {
public:
    CountingPlatform(int& decodes, bool fails)
        : SoftPlatform(JpegPictures::Decoded, testText(), "the checker's font"), decodes_(decodes), fails_(fails) {}
    std::unique_ptr<PictureLoader> pictureLoader(DiscFiles&) override {
        return std::make_unique<CountingLoader>(decodes_, fails_);
    }

private:
    class CountingLoader : public PictureLoader {
    public:
        CountingLoader(int& decodes, bool fails) : decodes_(decodes), fails_(fails) {}
        std::unique_ptr<Picture> load(const std::string&) override {
            ++decodes_;
            if (fails_) throw AppError("JPEG error #68");
            return std::make_unique<SoftPicture>(RgbaImage(400, 30, kOpaque | 0xFF0000));
        }

    private:
        int& decodes_;
        bool fails_;
    };
    int& decodes_;
    bool fails_;
};

// The checker explains the picture line and then loads the window as the program does, and reads
// the disc again for every fix it tries: the file is decoded once for all of them, and an error
// reaches all of them.
TEST(PictureLoading, EachPictureIsDecodedOnce) {
    struct Case {
        const char* name;
        bool fails;
        const char* more;  // lines after the picture
    } cases[] = {
        {"a picture that decodes", false, ""},
        {"a picture the decoder refuses", true, ""},
        {"a picture that decodes, and a typo whose fix is read again", false, "[Options]\nshowclose1 \n"},
        {"a picture the decoder refuses, and a typo whose fix is read again", true, "[Options]\nshowclose1 \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int decodes = 0;
        CountingPlatform platform(decodes, c.fails);
        TempDisc disc;
        disc.configuration(std::string("[Picture]\ncover.jpg\n") + c.more);
        disc.file("cover.jpg", picturebytes::redJpeg());
        CheckRun run(disc.path(), 'E', platform);
        EXPECT_EQ(decodes, 1);
        ASSERT_GE(run.lines().size(), 2u);
        const LineRecord& line = run.lines()[1];
        if (*c.more) {
            const auto typo = std::find_if(run.warnings().begin(), run.warnings().end(),
                                           [](const Warning& w) { return w.line == 4; });
            ASSERT_NE(typo, run.warnings().end());
            ASSERT_TRUE(typo->fix) << "the fix was read again and held";
            EXPECT_EQ(typo->fix->edits.size(), 1u);
        }
        if (c.fails) {
            ASSERT_NE(line.find(EffectKind::PictureError), nullptr);
            EXPECT_EQ(line.find(EffectKind::PictureError)->error, "JPEG error #68");
            EXPECT_EQ(run.loadError().value_or(""), "JPEG error #68.");
            EXPECT_FALSE(run.window().coverPicture().hasPicture());
        } else {
            ASSERT_NE(line.find(EffectKind::PictureLoaded), nullptr);
            EXPECT_EQ(line.find(EffectKind::PictureLoaded)->width, 400);
            EXPECT_TRUE(run.window().coverPicture().hasPicture());
            EXPECT_EQ(run.window().coverPicture().bounds().width(), 400);
        }
    }
}

// A JPEG cover in the preview: decoded by the program's decoder into opaque pixels, or, where
// only the layout matters, a placeholder of its frame's size.
TEST(PictureLoading, AJpegIsDecodedOpaqueOrStoodInForAtItsSize) {
    struct Case {
        const char* name;
        JpegPictures jpeg;
        bool placeholder;
    } cases[] = {
        {"decoded", JpegPictures::Decoded, false},
        {"as a placeholder", JpegPictures::Placeholders, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.file("cover.jpg", picturebytes::redJpeg());  // 4 x 3
        DiscFiles files(disc.path(), 'E');
        SoftPictureLoader loader(files, c.jpeg);
        const std::unique_ptr<Picture> picture = loader.load("cover.jpg");
        const auto* soft = dynamic_cast<const SoftPicture*>(picture.get());
        ASSERT_NE(soft, nullptr);
        EXPECT_EQ(soft->width(), 4);
        EXPECT_EQ(soft->height(), 3);
        EXPECT_EQ(soft->placeholder(), c.placeholder);
        if (c.placeholder) continue;
        ASSERT_EQ(soft->image().pixels.size(), 12u);
        for (std::uint32_t p : soft->image().pixels) {
            EXPECT_EQ(p >> 24, 0xFFu) << std::hex << p;
            EXPECT_GE(p >> 16 & 0xFF, 0xF0u) << std::hex << p;
        }
    }
}

// A bitmap of a few bytes may claim 30000 x 30000 pixels. Its run-length data is not decoded
// here: it is shown as a placeholder of that size, which holds no pixels and is drawn only where
// it lands; the window it would make is not drawn at all.
std::string runLengthBitmap(int bits, int width, int height) {
    std::string b = "BM";
    auto u32 = [&b](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    auto u16 = [&b](std::uint32_t v) {
        for (int i = 0; i < 2; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
    };
    const std::string runs("\x10\x01\x00\x01", 4);  // 16 pixels, then the end of the bitmap
    u32(62 + 4);
    u32(0);
    u32(62);
    u32(40);
    u32(width);
    u32(height);
    u16(1);
    u16(bits);
    u32(bits == 8 ? 1 : 2);
    u32(4);
    u32(2835);
    u32(2835);
    u32(2);
    u32(0);
    u32(0x000000);
    u32(0xFFFFFF);
    return b + runs;
}

TEST(PictureLoading, AClaimedSizeCostsNothingUntilDrawn) {
    for (int bits : {8, 4}) {
        SCOPED_TRACE(bits);
        TempDisc disc;
        disc.file("cover.bmp", runLengthBitmap(bits, 30000, 30000));
        DiscFiles files(disc.path(), 'E');
        SoftPictureLoader loader(files, JpegPictures::Placeholders);
        const std::unique_ptr<Picture> picture = loader.load("cover.bmp");
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(picture->width(), 30000);
        EXPECT_EQ(picture->height(), 30000);
        const auto* soft = dynamic_cast<const SoftPicture*>(picture.get());
        ASSERT_NE(soft, nullptr);
        EXPECT_TRUE(soft->placeholder());
        EXPECT_EQ(soft->image().pixels.size(), 0u);

        // Drawn with its top left corner off the target: only what lands is drawn, as the
        // placeholder of that size looks there (frame and diagonals darker).
        RgbaImage target(100, 100, 0);
        CodePageText text(testPlatform().raster(), *findCodePage(1252));
        SoftwareCanvas canvas(target, text);
        canvas.picture(*picture, -29950, -10);
        EXPECT_EQ(target.at(49, 10), kOpaque | 0x808080) << "its right edge";
        EXPECT_EQ(target.at(48, 11), kOpaque | 0xC0C0C0) << "inside";
        EXPECT_EQ(target.at(10, 29), kOpaque | 0x808080) << "the rising diagonal at column 29960, row 39";
        EXPECT_EQ(target.at(11, 29), kOpaque | 0xC0C0C0) << "beside it";
        EXPECT_EQ(target.at(60, 5), 0u) << "right of the picture";
    }
}

TEST(PictureLoading, AWindowBeyondTheLargestPictureIsNotDrawn) {
    struct Case {
        const char* name;
        int width, height;
        bool drawn;
    } cases[] = {
        {"400 x 300", 400, 300, true},
        {"30000 x 30000", 30000, 30000, false},
        {"8192 x 4200", 8192, 4200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.configuration("[Picture]\ncover.bmp\n");
        disc.file("cover.bmp", runLengthBitmap(8, c.width, c.height));
        CheckRun run(disc.path(), 'E', testPlatform());
        const std::string png = (disc.path() / "preview.png").string();
        const std::string problem = testPlatform().writePreview(run.window(), png, 1252);
        EXPECT_EQ(problem.empty(), c.drawn) << problem;
        EXPECT_EQ(std::filesystem::exists(png), c.drawn);
        if (!c.drawn) {
            EXPECT_NE(problem.find("too large to draw"), std::string::npos) << problem;
        }
    }
}

}  // namespace
}  // namespace reelstart::checker::test
