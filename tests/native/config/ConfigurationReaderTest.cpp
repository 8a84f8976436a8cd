/*
 * Feeds configuration texts to readConfiguration and compares the calls it makes on a
 * RecordingTarget with the expected ones, as plain strings. Whole-file tests check the full call
 * list, in which each line first appears as "#number section" and is followed by its effects.
 * Tables of single lines go through expectLineEffects, which puts a section header in front and
 * keeps only what the last line caused. Together they fix how each section treats blanks, letter
 * case, overlong values and errors.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecordingTarget.h"
#include "config/ConfigurationReader.h"
#include "platform/AppError.h"

namespace reelstart {
namespace {

using test::RecordingTarget;
using Calls = std::vector<std::string>;

// The calls made for the last line of text, after its beginLine.
Calls effectsOfLastLine(const std::string& text, RecordingTarget& target) {
    readConfiguration(text, target);
    Calls effects;
    for (const std::string& call : target.calls) {
        // A "#" entry marks the start of a line, so clearing there drops the effects of every
        // earlier line. Looking at call[0] needs no length check because every recorded string
        // starts with fixed text.
        if (call[0] == '#') effects.clear();
        else effects.push_back(call);
    }
    return effects;
}

struct LineCase {
    std::string line;
    // Empty when the line must be ignored without an error.
    Calls effects;
};

// Each line is read as the second line of a file whose first line opens section.
void expectLineEffects(const std::string& header, const std::vector<LineCase>& cases) {
    for (const LineCase& c : cases) {
        SCOPED_TRACE(header + " \"" + c.line + "\"");
        // A new target for each case keeps calls from leaking into the next one. Its set of
        // existing files is empty, so this helper does not suit lines that load a picture.
        RecordingTarget target;
        // For an empty line the text ends right after the header's line end. The header is then
        // the last line itself, and it has no effects either.
        EXPECT_EQ(effectsOfLastLine(header + "\r\n" + c.line, target), c.effects);
    }
}

const char kSampleFile[] =
    "[Movies]\r\n"
    "Film one=D:\\movies\\one.avi\r\n"
    "Film two=movies\\two.avi\r\n"
    "[Picture]\r\n"
    "cover.jpg\r\n"
    "[Colors]\r\n"
    "background=clBlack\r\n"
    "foreground=$00FFFFFF\r\n"
    "[Options]\r\n"
    "showlist\r\n"
    "showclose1\r\n"
    "showplay2\r\n"
    "[TextPos]\r\n"
    "top=20\r\n";

const Calls kSampleCalls = {
    "#1 None",
    "#2 Movies", "movie 'Film one' 'D:\\movies\\one.avi'",
    "#3 Movies", "movie 'Film two' 'movies\\two.avi'",
    "#4 Movies",
    "#5 Picture", "exists? 'cover.jpg'", "loadPicture 'cover.jpg'",
    "#6 Picture", "exists? '[Colors]'",
    "#7 Colors", "windowColor 00000000",
    "#8 Colors", "fontColor 00FFFFFF",
    "#9 Colors",
    "#10 Options", "option ShowList",
    "#11 Options", "option ShowClose1",
    "#12 Options", "option ShowPlay2",
    "#13 Options",
    "#14 TextPos", "textTop 20",
};

TEST(ConfigurationReader, AppliesTheSampleFileLineByLine) {
    RecordingTarget target;
    target.existing = {"cover.jpg"};
    readConfiguration(kSampleFile, target);
    EXPECT_EQ(target.calls, kSampleCalls);
}

TEST(ConfigurationReader, ReadsTheSameWithAnyLineEnd) {
    std::string lf, cr;
    // Going through std::string leaves out the zero that ends the array, which a loop over the
    // array itself would also copy. Each CR LF pair becomes one LF in lf and one CR in cr, so the
    // line numbers stay the same.
    for (char c : std::string(kSampleFile)) {
        if (c != '\n') lf += c == '\r' ? '\n' : c;
        if (c != '\n') cr += c;
    }
    for (const std::string& text : {lf, cr}) {
        RecordingTarget target;
        target.existing = {"cover.jpg"};
        readConfiguration(text, target);
        EXPECT_EQ(target.calls, kSampleCalls);
    }
}

TEST(ConfigurationReader, OffersAHeaderLineToTheSectionBeforeIt) {
    RecordingTarget target;
    target.existing = {"[Colors]"};
    readConfiguration(
        "[Movies]\n"
        "[Extras.1]\n"   // contains "." and is no header: a movie
        "[Picture]\n"    // no "." in Movies: nothing, then the section changes
        "[Colors]\n"     // an existing file named like a header: loaded, then Colors
        "[Options]\n"    // key empty in Colors: nothing
        "[TextPos]\n"    // not an option
        "[Player]\n"     // no key in TextPos
        "[Movies]\n",    // not "use microdvd"
        target);
    // The eighth line, "[Movies]", is listed as Player because a header changes the section only
    // after its own line has been handled. No ninth entry follows, since the line end after it
    // starts no further line.
    const Calls expected = {
        "#1 None",
        "#2 Movies", "movie '' '[Extras.1]'",
        "#3 Movies",
        "#4 Picture", "exists? '[Colors]'", "loadPicture '[Colors]'",
        "#5 Colors",
        "#6 Options",
        "#7 TextPos",
        "#8 Player",
    };
    EXPECT_EQ(target.calls, expected);
}

TEST(ConfigurationReader, RecognizesOnlyExactHeadersInAnyCase) {
    RecordingTarget target;
    readConfiguration(
        "showlist\n"         // before any header: ignored
        "Film=a.avi\n"
        "[MOVIES]\n"
        "[movies] \n"        // trailing blank: no header, still Movies
        "[ Options ]\n"
        "[Options]x\n"
        "[options\n"
        "Film=b.avi\n"
        "[oPtIoNs]\n"
        "showlist\n",
        target);
    const Calls expected = {
        "#1 None", "#2 None", "#3 None",
        "#4 Movies", "#5 Movies", "#6 Movies", "#7 Movies",
        "#8 Movies", "movie 'Film' 'b.avi'",
        "#9 Movies",
        "#10 Options", "option ShowList",
    };
    EXPECT_EQ(target.calls, expected);
}

// A line counts as a movie if it has a "." anywhere, whatever the extension, so "readme.txt" is
// one and "Film=a" is not. The first "=" splits title from path, and without one the title is
// empty. Blanks and tabs are kept on both sides.
TEST(ConfigurationReader, MovieLines) {
    // Longer than the 1000 characters a path may have, so the cut shows: "t." and 1500 letters
    // make 1502 characters, of which 1000 are kept. The same string used as a title comes through
    // whole.
    const std::string longPath(1500, 'p');
    expectLineEffects("[Movies]", {
        {"Trailer=D:\\clips\\a.avi", {"movie 'Trailer' 'D:\\clips\\a.avi'"}},
        {"x=y=z.avi", {"movie 'x' 'y=z.avi'"}},
        {"readme.txt", {"movie '' 'readme.txt'"}},
        {"=.avi", {"movie '' '.avi'"}},
        {"Movie = D:\\a.avi", {"movie 'Movie ' ' D:\\a.avi'"}},
        {"\tFilm=D:\\MOVIES\\A.AVI\t", {"movie '\tFilm' 'D:\\MOVIES\\A.AVI\t'"}},
        {"Film=a", {}},
        {"", {}},
        {"t." + longPath, {"movie '' '" + ("t." + longPath).substr(0, 1000) + "'"}},
        {"t=." + longPath, {"movie 't' '" + ("." + longPath).substr(0, 1000) + "'"}},
        {longPath + "=a.avi", {"movie '" + longPath + "' 'a.avi'"}},
    });
}

// The whole line is compared, ignoring only letter case, so an extra blank or an added "=1" is
// enough to make it mean nothing.
TEST(ConfigurationReader, PlayerLines) {
    expectLineEffects("[Player]", {
        {"use microdvd", {"useMicroDvd"}},
        {"Use MicroDVD", {"useMicroDvd"}},
        {"use microdvd ", {}},
        {"use  microdvd", {}},
        {"use microdvd=1", {}},
    });
    expectLineEffects("[Options]", {{"use microdvd", {}}});
}

// A value that cannot be read still reaches the setter, as -1, and so looks the same as a written
// "-1". Only a wrong key or a missing "=" makes no call. Hexadecimal works too: "$78" is 7 * 16 +
// 8 = 120.
TEST(ConfigurationReader, TextPosLines) {
    expectLineEffects("[TextPos]", {
        {"Top=120", {"textTop 120"}},
        {"top=$78", {"textTop 120"}},
        {"TOP=X7f", {"textTop 127"}},
        {"top= 120", {"textTop 120"}},
        {"top=abc", {"textTop -1"}},
        {"top=120 ", {"textTop -1"}},
        {"top=", {"textTop -1"}},
        {"top=-5", {"textTop -5"}},
        {"LEFT=30", {"textLeft 30"}},
        {"left=2147483648", {"textLeft -1"}},
        {"top =120", {}},
        {" top=120", {}},
        {"top", {}},
        {"120", {}},
        {"right=1", {}},
        // The value is cut at 100 characters: 97 blanks and 3 digits fit, 98 blanks do not.
        {"top=" + std::string(97, ' ') + "123", {"textTop 123"}},
        {"top=" + std::string(98, ' ') + "123", {"textTop 12"}},
    });
}

TEST(ConfigurationReader, PictureLines) {
    RecordingTarget target;
    // The recording target compares names exactly, so "B.BMP" is not found although "b.bmp" is
    // listed. The entry with a leading blank shows that the reader does not trim the line before
    // asking.
    target.existing = {"a.jpg", "b.bmp", " c.jpg"};
    readConfiguration("[Picture]\na.jpg\nmissing.jpg\nB.BMP\n c.jpg\nb.bmp\n", target);
    const Calls expected = {
        "#1 None",
        "#2 Picture", "exists? 'a.jpg'", "loadPicture 'a.jpg'",
        "#3 Picture", "exists? 'missing.jpg'",
        "#4 Picture", "exists? 'B.BMP'",  // the name is passed as written
        "#5 Picture", "exists? ' c.jpg'", "loadPicture ' c.jpg'",
        "#6 Picture", "exists? 'b.bmp'", "loadPicture 'b.bmp'",
    };
    EXPECT_EQ(target.calls, expected);
}

TEST(ConfigurationReader, APictureErrorEndsTheReadingAtItsLine) {
    RecordingTarget target;
    target.existing = {"a.jpg", "bad.gif"};
    // The file must also be in existing. Otherwise the reader would stop after the existence test
    // and never reach the load that throws.
    target.badPictures = {{"bad.gif", "Unknown picture file extension (gif)"}};
    const std::string text = "[Picture]\na.jpg\nbad.gif\na.jpg\n[Options]\nshowlist\n";
    try {
        readConfiguration(text, target);
        ADD_FAILURE() << "the picture error was swallowed";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "Unknown picture file extension (gif)");
    }
    const Calls expected = {
        "#1 None",
        "#2 Picture", "exists? 'a.jpg'", "loadPicture 'a.jpg'",
        "#3 Picture", "exists? 'bad.gif'", "loadPicture 'bad.gif'",
    };
    EXPECT_EQ(target.calls, expected);
}

// A value that cannot be read makes no call at all, unlike in TextPos, where it becomes -1. Blanks
// before a number are accepted but blanks before a name are not, so "background= 255" works and
// "background= clred" does nothing. In the last case 95 blanks leave room for five digits, and
// 12345 is 3039 in hexadecimal.
TEST(ConfigurationReader, ColorLines) {
    expectLineEffects("[Colors]", {
        {"background=clred", {"windowColor 000000FF"}},
        {"background=CLRED", {"windowColor 000000FF"}},
        {"BackGround=clRed", {"windowColor 000000FF"}},
        {"background=$0000ff", {"windowColor 000000FF"}},
        {"background=255", {"windowColor 000000FF"}},
        {"background= 255", {"windowColor 000000FF"}},
        {"background=0X0000FF", {"windowColor 000000FF"}},
        {"background= clred", {}},
        {"background = clred", {}},
        {"background=clred ", {}},
        {"background=-$10", {}},
        {"background=", {}},
        {"background", {}},
        {"foreground=clWhite", {"fontColor 00FFFFFF"}},
        {"listbox=clBtnFace", {"listColor 8000000F"}},
        {"SelColor=clNone", {"selectedColor 1FFFFFFF"}},
        {"selcolor=-1", {"selectedColor FFFFFFFF"}},
        {"window=clred", {}},
        {"background=clred=x", {}},
        // The value is cut at 100 characters.
        {"background=" + std::string(95, ' ') + "12345678", {"windowColor 00003039"}},
    });
}

TEST(ConfigurationReader, AFailingColorSetterOnlyEndsItsLine) {
    RecordingTarget target;
    // Each colour setter now records its call and then throws AppError. The reader has to swallow
    // that and go on with the next line, whereas the same exception type from loadPicture leaves
    // readConfiguration.
    target.failColorSetters = true;
    readConfiguration("[Colors]\nbackground=clred\nlistbox=clblue\n[Options]\nshowlist\n", target);
    const Calls expected = {
        "#1 None",
        "#2 Colors", "windowColor 000000FF",
        "#3 Colors", "listColor 00FF0000",
        "#4 Colors",
        "#5 Options", "option ShowList",
    };
    EXPECT_EQ(target.calls, expected);
}

// An option is the whole line in any letter case. "showplay" shows that the beginning of a word is
// not enough, and "showlist=1" that options take no value.
TEST(ConfigurationReader, OptionLines) {
    expectLineEffects("[Options]", {
        {"showlist", {"option ShowList"}},
        {"ShowList", {"option ShowList"}},
        {"debugmode", {"option DebugMode"}},
        {"autoterminate", {"option AutoTerminate"}},
        {"showebutton1", {"option ShowEButton1"}},
        {"showminimize1", {"option ShowMinimize1"}},
        {"showclose1", {"option ShowClose1"}},
        {"showebutton2", {"option ShowEButton2"}},
        {"showminimize2", {"option ShowMinimize2"}},
        {"SHOWCLOSE2", {"option ShowClose2"}},
        {"showplay2", {"option ShowPlay2"}},
        {"showlist ", {}},
        {" showlist", {}},
        {"showlist=1", {}},
        {"showplay", {}},
    });
}

TEST(ConfigurationReader, StopsAtAZeroByte) {
    RecordingTarget target;
    using namespace std::string_literals;
    // The s suffix keeps the full length of the literal. Passed as a plain C string the text would
    // already end at the zero byte, and the test would pass without the reader ever seeing one.
    // The word before the zero still counts as a complete line.
    readConfiguration("[Options]\nshowlist\0\ndebugmode\n"s, target);
    const Calls expected = {"#1 None", "#2 Options", "option ShowList"};
    EXPECT_EQ(target.calls, expected);
}

// Not even a beginLine is expected: an empty text has no lines, rather than one empty line.
TEST(ConfigurationReader, EmptyTextMakesNoCalls) {
    RecordingTarget target;
    readConfiguration("", target);
    EXPECT_TRUE(target.calls.empty());
}

TEST(ConfigurationReader, KeepsEmptyLinesAndTheirNumbers) {
    RecordingTarget target;
    readConfiguration("\r\n\n[Player]\n\r\ruse microdvd", target);
    const Calls expected = {"#1 None",   "#2 None",   "#3 None",
                            "#4 Player", "#5 Player", "#6 Player", "useMicroDvd"};
    EXPECT_EQ(target.calls, expected);
}

}  // namespace
}  // namespace reelstart
