#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "checker/common/DiscFiles.h"
#include "checker/main/CheckerMain.h"
#include "checker/preview/SoftPictureLoader.h"
#include "platform/AppError.h"
#include "platform/win32/PictureLoaderWin32.h"
#include "shared/PictureBytes.h"
#include "wine/platform/TestFolder.h"

namespace reelstart::checker::test {
namespace {

using namespace picturebytes;
using reelstart::testing::TestFolder;

// What a loader says of a file: its error text, or "loaded".
std::string outcome(PictureLoader& loader, const std::string& name) {
    try {
        return loader.load(name) != nullptr ? "loaded" : "no picture and no error";
    } catch (const AppError& e) {
        return e.what();
    }
}


// An enhanced metafile without its " EMF" signature.
std::string withoutSignature(std::string metafile) {
    put32(metafile, emf::signature, 0);
    return metafile;
}

// The program, the Windows checker and the checker's software preview read a picture file the
// same way, so the author reads in the report the very text the program would show.
TEST(PictureTexts, TheProgramAndBothCheckersSayTheSame) {
    struct Case {
        const char* name;
        std::string bytes;
        std::string text;  // "loaded" for a picture
    } cases[] = {
        {"cover.bmp", solidBitmap(3, 2, 255, 0, 0), "loaded"},
        {"cover.jpg", redJpeg(), "loaded"},
        {"cover.gif", solidBitmap(3, 2, 255, 0, 0), "Unknown picture file extension (.gif)"},
        {"cover.Tiff", "", "Unknown picture file extension (.Tiff)"},
        {"damaged.bmp", "BX" + solidBitmap(3, 2, 0, 0, 0).substr(2), "Bitmap image is not valid"},
        {"cut.bmp", solidBitmap(4, 4, 0, 0, 0).substr(0, 60), "Stream read error"},
        {"empty.ico", std::string(6, '\0'), "Icon image is not valid"},
        {"damaged.emf", withoutSignature(emptyEnhancedMetafile(100, 100)), "Metafile is not valid"},
        {"cut.jpg", redJpeg().substr(0, 0xA8), "JPEG error #51"},
        {"huge.jpg", hugeJpeg(), "JPEG error #51"},
    };
    TestFolder dir;
    for (const Case& c : cases) dir.file(c.name, c.bytes);
    // The checkers read the disc folder as it is when they first look at it.
    DiscFiles disc(dir.path(), 'E');
    PictureLoaderWin32 program;
    const std::unique_ptr<CheckerPlatform> windowsChecker = makeCheckerPlatform();
    const std::unique_ptr<PictureLoader> checker = windowsChecker->pictureLoader(disc);
    SoftPictureLoader preview(disc, JpegPictures::Decoded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(outcome(program, dir / c.name), c.text) << "the program";
        EXPECT_EQ(outcome(*checker, c.name), c.text) << "the Windows checker";
        EXPECT_EQ(outcome(preview, c.name), c.text) << "the software preview";
    }
    // A missing file is named as each was given it.
    EXPECT_EQ(outcome(program, dir / "gone.bmp"), "Cannot open file " + (dir / "gone.bmp"));
    EXPECT_EQ(outcome(*checker, "gone.bmp"), "Cannot open file gone.bmp");
    EXPECT_EQ(outcome(preview, "gone.bmp"), "Cannot open file gone.bmp");
}

}  // namespace
}  // namespace reelstart::checker::test
