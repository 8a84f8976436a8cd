#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "TempDisc.h"
#include "native/platform/PictureBytes.h"
#include "platform/AppError.h"

namespace reelstart::checker::test {
namespace {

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
        SoftPlatform platform(
            [&](const std::string&) -> std::optional<RgbaImage> {
                ++decodes;
                if (c.fails) throw AppError("JPEG error #68");
                return RgbaImage(400, 30, kOpaque | 0xFF0000);
            },
            "counting decodes", testText(), "the checker's font");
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
            EXPECT_FALSE(run.form().Image.hasPicture());
        } else {
            ASSERT_NE(line.find(EffectKind::PictureLoaded), nullptr);
            EXPECT_EQ(line.find(EffectKind::PictureLoaded)->width, 400);
            EXPECT_TRUE(run.form().Image.hasPicture());
            EXPECT_EQ(run.form().Image.bounds().width(), 400);
        }
    }
}

}  // namespace
}  // namespace reelstart::checker::test
