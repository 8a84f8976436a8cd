// Advice an author can follow as printed: discs a first-time author makes (fixtures/discs), each
// with its warning, and the disc with every printed fix made together (or the advice followed,
// where no fix can be printed) checked again without a warning.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "native/checker/TempDisc.h"
#include "checker/common/PhotoOrientation.h"
#include "checker/linting/LineEdits.h"
#include "config/LineSplitter.h"

namespace reelstart::checker::test {
namespace {

std::string said(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings) text += std::to_string(w.line) + (w.note ? " note: " : ": ") + w.message + "\n";
    return text;
}

std::vector<Warning> mistakes(const CheckRun& run) {
    std::vector<Warning> found;
    for (const Warning& w : run.warnings()) {
        if (!w.note) found.push_back(w);
    }
    return found;
}

std::string fileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// A JPEG picture "scaled" for the test platform, which reads only a JPEG file's size: the size in
// its frame header changed.
void scaleJpeg(const TempDisc& disc, const std::string& name, int width, int height) {
    std::string bytes = fileBytes(disc.path() / name);
    for (std::size_t i = 2; i + 9 < bytes.size(); ++i) {
        const auto marker = static_cast<unsigned char>(bytes[i + 1]);
        if (static_cast<unsigned char>(bytes[i]) != 0xFF || marker < 0xC0 || marker > 0xC2) continue;
        bytes[i + 5] = static_cast<char>(height >> 8);
        bytes[i + 6] = static_cast<char>(height & 0xFF);
        bytes[i + 7] = static_cast<char>(width >> 8);
        bytes[i + 8] = static_cast<char>(width & 0xFF);
        break;
    }
    disc.file(name, bytes);
}

// Every printed fix of the run made on the disc at once, as the author makes them; the code page
// the file is then saved in.
int makeEveryFix(const TempDisc& disc, const CheckRun& run) {
    int codePage = run.settings().codePage;
    std::string text = run.pass().text();
    std::vector<LineEdit> edits;
    for (const Warning& w : run.warnings()) {
        if (!w.fix) continue;
        if (w.fix->codePage) codePage = *w.fix->codePage;
        if (w.fix->picture) scaleJpeg(disc, w.fix->picture->name, w.fix->picture->width, w.fix->picture->height);
        for (const auto& [file, bytes] : w.fix->files) {
            if (file == "Configuration.ini") text = bytes;
            disc.file(file, bytes);
        }
        edits.insert(edits.end(), w.fix->edits.begin(), w.fix->edits.end());
    }
    if (!edits.empty()) disc.configuration(joinLines(applyEdits(splitLines(text), edits)));
    return codePage;
}

// A JPEG file with Exif data recording an orientation (in either byte order).
std::string withOrientation(const std::string& jpeg, int orientation, bool bigEndian = false) {
    auto u16 = [&](unsigned v) {
        return bigEndian ? std::string{char(v >> 8), char(v & 0xFF)} : std::string{char(v & 0xFF), char(v >> 8)};
    };
    auto u32 = [&](unsigned v) {
        const std::string low = u16(v & 0xFFFF), high = u16(v >> 16);
        return bigEndian ? high + low : low + high;
    };
    const std::string tiff = std::string(bigEndian ? "MM\0*" : "II*\0", 4) + u32(8) + u16(1) + u16(0x0112) + u16(3) +
                             u32(1) + u16(orientation) + u16(0) + u32(0);
    const std::string body = std::string("Exif\0\0", 6) + tiff;
    const std::size_t length = body.size() + 2;
    return jpeg.substr(0, 2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + body + jpeg.substr(2);
}

struct AdviceCase {
    const char* disc;
    int line;
    const char* fragment;
    bool printedFix;  // else the advice is followed by the row's own hand
    std::function<void(const TempDisc&)> followAdvice = nullptr;
};

TEST(AdviceThatHolds, EveryPrintedFixMadeTogetherLeavesNoWarning) {
    const AdviceCase cases[] = {
        // Explorer's "Copy as path" gives the path in quotes.
        {"quoted-path", 3,
         "the movie file '\"movies\\Part 2.avi\"' is not on the disc, neither as written nor on the disc's drive; the "
         "quotes are read as part of the name; write 'Part 2=movies\\Part 2.avi'",
         true},
        {"title-tab", 2,
         "the title 'Episode 1\\tThe Pilot' holds a tab, which the program shows as a box; write a blank in its "
         "place: 'Episode 1 The Pilot=one.avi'",
         true},
        // Latin titles and one emoji: no code page holds the set, for want of that one character.
        {"emoji-title", 2,
         "'\xF0\x9F\x8C\x8A' (U+1F30A) is in no Windows code page and keeps the titles from every one: take it out of "
         "the titles and save Configuration.ini as ANSI text in code page 1252 (Western European)",
         true},
        // A phone photo taken upright: the advice is Paint's, which writes the pixels turned and no
        // orientation.
        {"turned-photo", 5,
         "'cover.jpg' is stored on its side, with a note (Exif orientation 6) that tells photo viewers to turn it "
         "upright; the program draws it as stored, on its side; open it in Paint, which shows it as stored, choose "
         "Rotate > Rotate right 90\xC2\xB0 and save it",
         false,
         [](const TempDisc& disc) {
             disc.file("cover.jpg", fileBytes(std::filesystem::path(CHECKER_FIXTURES) / "../../picture/jpeg/rgb.jpg"));
         }},
        {"big-photo", 5, "scale 'cover.jpg' down to at most 621 x 465 pixels (the largest of its proportions that "
                         "fits; in Paint: Resize, by Pixels, with 'Maintain aspect ratio' ticked, Horizontal 621, then "
                         "save)",
         true},
    };
    for (const AdviceCase& c : cases) {
        SCOPED_TRACE(c.disc);
        TempDisc disc;
        disc.fixture(std::string("discs/") + c.disc);
        int codePage = 1252;
        {
            CheckRun run(disc.path(), 'E', testPlatform());
            bool found = false;
            for (const Warning& w : mistakes(run)) {
                found = found || (w.line == c.line && w.message.find(c.fragment) != std::string::npos);
                EXPECT_TRUE(w.fix || !c.printedFix) << "a warning without a fix: " << w.message;
            }
            ASSERT_TRUE(found) << c.fragment << "\n" << said(run.warnings());
            codePage = makeEveryFix(disc, run);
        }
        if (c.followAdvice) c.followAdvice(disc);
        CheckRun again(disc.path(), CheckSettings{'E', codePage}, testPlatform());
        EXPECT_TRUE(mistakes(again).empty()) << said(again.warnings());
    }
}

TEST(AdviceThatHolds, ThePhotoOrientationIsReadFromExifData) {
    const std::string jpeg = fileBytes(std::filesystem::path(CHECKER_FIXTURES) / "../../picture/jpeg/rgb.jpg");
    ASSERT_GT(jpeg.size(), 100u);
    struct Row {
        const char* name;
        std::string bytes;
        int orientation;
    } rows[] = {
        {"no Exif data", jpeg, 1},
        {"Intel byte order, on its side", withOrientation(jpeg, 6), 6},
        {"Motorola byte order, upside down", withOrientation(jpeg, 3, true), 3},
        {"turned left", withOrientation(jpeg, 8), 8},
        {"upright, said so", withOrientation(jpeg, 1), 1},
        {"a value no camera writes", withOrientation(jpeg, 9), 1},
        {"Exif data cut short", withOrientation(jpeg, 6).substr(0, 20), 1},
        {"no JPEG", "BM" + jpeg, 1},
        {"empty", "", 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(jpegOrientation(r.bytes), r.orientation);
    }
}

// Each orientation gets the turn that undoes it in Paint; an upright photo no warning.
TEST(AdviceThatHolds, EachOrientationGetsItsTurn) {
    const std::string jpeg = fileBytes(std::filesystem::path(CHECKER_FIXTURES) / "../../picture/jpeg/rgb.jpg");
    const struct {
        int orientation;
        const char* turn;
    } rows[] = {{1, nullptr},
                {3, "stored upside down, with a note (Exif orientation 3)"},
                {6, "choose Rotate > Rotate right 90\xC2\xB0 and save"},
                {8, "choose Rotate > Rotate left 90\xC2\xB0 and save"},
                {2, "stored mirrored"}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.orientation);
        TempDisc disc;
        disc.fixture("discs/turned-photo");
        disc.file("cover.jpg", withOrientation(jpeg, r.orientation));
        CheckRun run(disc.path(), 'E', testPlatform());
        const std::string text = said(run.warnings());
        if (!r.turn) {
            EXPECT_TRUE(run.warnings().empty()) << text;
        } else {
            EXPECT_NE(text.find(r.turn), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace reelstart::checker::test
