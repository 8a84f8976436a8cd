/*
 * Holds the checker's warnings to their exact lines and wording, and its word lists to what the
 * reader accepts. Each test writes a configuration and its files to a temporary disc, then builds
 * a CheckRun on it and reads the results. The mistake tests work in both directions: an expected
 * warning that is missing fails, and so does one on a line where none is due. Right configurations
 * must give an empty list. The last test looks at the effects recorded for each line instead of
 * the warnings, so a word listed by the checker but not understood by the reader shows up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "native/checker/TempDisc.h"
#include "checker/linting/Vocabulary.h"

namespace reelstart::checker::test {
namespace {

std::string all(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings) text += std::to_string(w.line) + ": " + w.message + "\n";
    return text;
}

// Each warning of the hand-written file of typical mistakes, by line, with a piece of its text.
TEST(Warnings, EveryMistakeOfTheFixtureIsReportedOnItsLineWithAFix) {
    TempDisc disc;
    disc.fixture("mistakes");
    // The picture is made here and not taken from the fixture, so it must be on the disc before
    // the run is built: the results are asked for with no further call.
    disc.bitmap("cover.bmp", 200, 100, 0xB0C8F0);  // light: the black commands moved onto it can be read
    CheckRun run(disc.path(), 'E', testPlatform());
    struct Expected {
        int line;
        const char* fragment;
    };
    const Expected expected[] = {
        // Moved under [Colors] the line would make the window black under black text: no fix, the advice.
        {1, "comes before any section header, so it is ignored; it belongs under [Colors]"},
        {2, "not a section header because of the blanks"},
        {5, "has no '.', so it is not a movie and is ignored; write 'Film two=movies\\two.avi'"},
        {6, "'movies\\three.avi' is not on the disc"},
        {7, "write 'Trailer=movies\\two.avi'"},
        {8, "'use microdvd' is only read under [Player]"},
        {10, "did you mean 'cover.bmp'?"},
        {12, "write '[Colors]'"},
        {14, "because of the blanks in 'background '; write 'background=clred'"},
        {15, "the blanks around 'clred' make it no colour, so the line does nothing; write 'background=clred'"},
        // 'foreground=clWhite' would be white text on the white window: no fix, the advice.
        {16, "'clWite' is not a colour, so the line does nothing; write a colour name"},
        {17, "write 'listbox=$000000FF'"},
        {19, "'showlist ' is not an option because of its blanks; write 'showlist'"},
        {21, "'autoterminte' is not an option; write 'autoterminate'"},
        // One rewrite per line: the place where the commands can be clicked also mends the blank.
        {25, "'120 ' is not a number because of its blanks, so the text commands keep their computed place; change the "
             "[TextPos] settings to 'top=10'"},
        {25, "\"Minimize\""},
        {25, "\"Play\""},
        {26, "'abc' is not a whole number"},
        {28, "'use microdvd': the movies play with the MicroDVD player; on a PC without it, every time the disc starts "
             "the program shows the message box 'Error! MicroDVD not found"},
    };
    // A copy to strike off from: the full list is still needed for the failure messages and for
    // the search after the loop.
    std::vector<Warning> left = run.warnings();
    for (const Expected& e : expected) {
        SCOPED_TRACE(std::to_string(e.line) + ": " + e.fragment);
        auto found = std::find_if(left.begin(), left.end(), [&](const Warning& w) {
            return w.line == e.line && w.message.find(e.fragment) != std::string::npos;
        });
        // Has to be an ASSERT: it leaves the test when nothing matches, whereas going on would
        // erase the end iterator, which is undefined.
        ASSERT_NE(found, left.end()) << all(run.warnings());
        left.erase(found);
    }
    // What remains was expected by no row, so a new warning on the fixture needs a row of its own
    // above.
    EXPECT_TRUE(left.empty()) << "unexpected:\n" << all(left);
    // The commands under the list get a place where they can be clicked.
    EXPECT_NE(all(run.warnings()).find("under the title list; change the [TextPos] settings to 'top="), std::string::npos);
}

struct Case {
    const char* name;
    std::string configuration;
    std::vector<std::pair<std::string, std::string>> files;
    int line;
    std::string fragment;
};

// One mistake per disc; every warning must be on the mistake's line and one must say the fragment.
TEST(Warnings, SingleMistakes) {
    // Bytes that do not begin like a JPEG, under a .jpg name, so the decoder is reached and
    // refuses them.
    const std::string notJpeg = "this is no picture";
    // The text commands are as high as a line of the window's font (19 pixels, like the program's).
    const int commandHeight = testPlatform().measure(1252).textHeight(Font{"MS Sans Serif", 19, colors::WindowText});
    const Case cases[] = {
        {"unknown extension", "[Picture]\ncover.gif\n", {{"cover.gif", "GIF89a"}}, 2,
         "error box 'Unknown picture file extension (.gif)' and stops reading Configuration.ini at this line"},
        {"picture line ending in a blank", "[Picture]\ncover.bmp \n", {{"cover.bmp", "BMP"}}, 2,
         "'Unknown picture file extension (.bmp )'"},
        {"damaged JPEG", "[Picture]\ncover.jpg\n", {{"cover.jpg", notJpeg}}, 2, "'JPEG error #53.'"},
        {"damaged bitmap", "[Picture]\ncover.bmp\n", {{"cover.bmp", "BM"}}, 2, "save it again"},
        {"showlist with one movie and no \"Play\"", "[Movies]\nFilm=one.avi\n[Options]\nshowlist\n", {{"one.avi", "x"}},
         4, "without the \"Play\" command nothing starts the movie; add 'showplay2' under [Options]"},
        {"play without movies", "[Options]\nshowplay2\n", {}, 2, "'List index out of bounds (0)'"},
        {"commands outside the window", "[Options]\nshowclose2\n[TextPos]\ntop=2000\n", {}, 4,
         "y 2020 to " + std::to_string(2020 + commandHeight - 1) + ") cannot be clicked: it lies outside the window"},
        {"commands at the end of the integer range", "[Options]\nshowclose2\n[TextPos]\nleft=2147483647\n", {}, 4,
         "outside the window"},
        {"comment read as a movie", "[Movies]\n; my films.\n", {}, 2, "no comments"},
        {"byte-order mark", "\xEF\xBB\xBF[Options]\n", {}, 1, "byte-order mark"},
        {"[TextPos] key with blanks", "[TextPos]\ntop = 20\n", {}, 2, "write 'top=20'"},
        {"[TextPos] value not a number", "[TextPos]\ntop=abc\n", {}, 2, "'abc' is not a whole number"},
        {"[TextPos] value with a unit", "[TextPos]\ntop=12345px\n", {}, 2, "write 'top=12345'"},
        // The player is a choice: the line mended gives a note, no warning, so the fix holds.
        {"player line with two blanks", "[Player]\nuse  microdvd\n", {}, 2, "because of its blanks; write 'use microdvd'"},
        {"unknown option", "[Options]\nfullscreen\n", {}, 2, "the options are showlist, debugmode"},
        {"two options on a line", "[Options]\nshowclose1 showminimize1\n", {}, 2, "on a line of its own"},
        {"option in another section", "[Colors]\nshowlist\n", {}, 2, "under [Options]"},
        {"movie without '='", "[Movies]\none.avi\n", {{"one.avi", "x"}}, 2, "the title is empty"},
        {"picture under [Movies]", "[Movies]\ncover.bmp\n", {}, 2, "not as the picture; it belongs under [Picture]"},
        {"JPEG picture under [Movies]", "[Movies]\ncover.jpeg\n", {}, 2, "not as the picture; it belongs under [Picture]"},
        {"movie elsewhere on the disc", "[Movies]\nFilm=one.avi\n", {{"movies/ONE.avi", "x"}}, 2,
         "it is at 'movies\\ONE.avi': write 'Film=movies\\ONE.avi'"},
        {"header without brackets", "Movies\n", {}, 1, "write '[Movies]' (headers stand in square brackets)"},
        {"colour key misspelt", "[Colors]\nbackgound=clRed\n", {}, 2, "write 'background=clRed'"},
        {"value not a colour", "[Colors]\nselcolor=blue green\n", {}, 2, "is not a colour"},
        {"colour with five hexadecimal digits", "[Colors]\nforeground=$FFFFF\n", {}, 2,
         "the colour has 5 hexadecimal digits, so it is read as $000FFFFF"},
        // Both black and white stand out enough from this grey; black stands out more.
        {"text colour of the window's grey", "[Colors]\nbackground=$767676\nforeground=$767676\n", {}, 3,
         "write 'foreground=clBlack'"},
        {"the \"_\" button unreadable", "[Colors]\nbackground=clBlack\n[Options]\nshowminimize1\n", {}, 2,
         "and the \"_\" button on the window's colour clBlack"},
        {"colour word without a name", "[Colors]\nselcolor=clPink\n", {}, 2,
         "'clPink' is not a colour name the program knows, so the line does nothing; write 'selcolor=$00CBC0FF'"},
        {"colour word written bare", "[Colors]\nlistbox=light blue\n", {}, 2, "write 'listbox=$00E6D8AD'"},
        {"two movies without showlist", "[Movies]\nOne=one.avi\nTwo=two.avi\n", {{"one.avi", "x"}, {"two.avi", "x"}}, 3,
         "no list is shown, so only the first movie can be started"},
    };
    std::string manyMovies = "[Options]\nshowlist\n[Movies]\n";
    for (int i = 0; i < 257; ++i) manyMovies += "Film " + std::to_string(i) + "=film.avi\n";
    const Case many{"more titles than the list can select", manyMovies, {{"film.avi", "x"}}, 260, "only its first 256 titles"};
    std::vector<Case> all_cases(std::begin(cases), std::end(cases));
    all_cases.push_back(many);
    for (const Case& c : all_cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.configuration(c.configuration);
        for (const auto& [name, bytes] : c.files) disc.file(name, bytes);
        CheckRun run(disc.path(), 'E', testPlatform());
        // Like any ASSERT, this ends the whole test, so the cases after a silent one are not run.
        ASSERT_FALSE(run.warnings().empty());
        bool said = false;
        for (const Warning& w : run.warnings()) {
            // Several warnings may share the mistake's line, but one anywhere else fails the case,
            // even if the fragment was found.
            EXPECT_EQ(w.line, c.line) << w.message;
            said = said || w.message.find(c.fragment) != std::string::npos;
        }
        EXPECT_TRUE(said) << all(run.warnings());
    }
}

// Files that are right say nothing, however unusual.
TEST(Warnings, CleanConfigurationsGiveNone) {
    struct Clean {
        const char* name;
        std::string configuration;
        std::vector<std::string> files;
    };
    // The drive in 'B=E:\b.avi' is the letter given to the run below; the two must change
    // together.
    const Clean cases[] = {
        {"free text before the first header", "My disc, 2024\n[Options]\nshowclose1\n", {}},
        {"single movie that plays at once", "[Movies]\nFilm=movies\\one.avi\n[Options]\nautoterminate\n", {"movies/one.avi"}},
        {"case and lone carriage returns", "[MOVIES]\rA=a.avi\rB=E:\\b.avi\r[OPTIONS]\rShowList\r[colors]\rBACKGROUND=CLRED\r", {"a.avi", "b.avi"}},
        {"number with leading blanks", "[Colors]\nbackground= 255\n[TextPos]\ntop= 20\n", {}},
        {"explicit -1", "[TextPos]\ntop=-1\n", {}},
        // Five titles fill the list's five rows: no arrow is needed, however dark the window.
        {"a full page of titles on a black window",
         "[Movies]\nA=a.avi\nB=b.avi\nC=c.avi\nD=d.avi\nE=e.avi\n[Colors]\nbackground=clBlack\nforeground=clWhite\n"
         "[Options]\nshowlist\n",
         {"a.avi", "b.avi", "c.avi", "d.avi", "e.avi"}},
    };
    for (const Clean& c : cases) {
        SCOPED_TRACE(c.name);
        TempDisc disc;
        disc.configuration(c.configuration);
        for (const std::string& f : c.files) disc.file(f);
        CheckRun run(disc.path(), 'E', testPlatform());
        // The list holds notes as well as warnings, so even a note makes a configuration fail
        // here.
        EXPECT_TRUE(run.warnings().empty()) << all(run.warnings());
    }
    TempDisc fixture;
    fixture.fixture("clean");
    fixture.bitmap("cover.bmp", 400, 200, 0x204060);
    CheckRun run(fixture.path(), 'E', testPlatform());
    EXPECT_TRUE(run.warnings().empty()) << all(run.warnings());
}

}  // namespace
}  // namespace reelstart::checker::test

namespace reelstart::checker::test {
namespace {

// The checker's own list of words must be the language the program's reader understands.
TEST(Warnings, VocabularyIsWhatTheReaderUnderstands) {
    TempDisc disc;
    std::string text;
    // The words are written as they stand, with no brackets added. Each one switches the section,
    // so the explicit headers further down are needed to put the options and keys where they are
    // read.
    for (const std::string& h : headerWords()) text += h + "\n";
    text += "[options]\n";
    for (const std::string& o : optionWords()) text += o + "\n";
    text += "[colors]\n";
    // clRed is a valid colour, as 7 below is a valid number, so a line without effect points to
    // its key and not to its value.
    for (const std::string& k : colorKeys()) text += k + "=clRed\n";
    text += "[textpos]\n";
    for (const std::string& k : textPosKeys()) text += k + "=7\n";
    disc.configuration(text);
    CheckRun run(disc.path(), 'E', testPlatform());
    const auto& lines = run.lines();
    // The 3 counts the section headers written between the lists. The loops below index the lines
    // unchecked, so a wrong total must stop the test here.
    ASSERT_EQ(lines.size(), headerWords().size() + 3 + optionWords().size() + colorKeys().size() + textPosKeys().size());
    std::size_t i = 0;
    // The index i runs on through all four lists, in the order they were written, and skips a
    // header between them. With 4 header words, [options] would be at index 4 and the first option
    // at 5.
    for (; i < headerWords().size(); ++i) EXPECT_EQ(lines[i].sectionAfter, sectionOfHeader(headerWords()[i])) << lines[i].text;
    ++i;  // [options]
    for (std::size_t n = 0; n < optionWords().size(); ++n, ++i) EXPECT_TRUE(lines[i].find(EffectKind::Option)) << lines[i].text;
    ++i;  // [colors]
    // Any effect will do for a key, whereas an option must have one of the Option kind.
    for (std::size_t n = 0; n < colorKeys().size(); ++n, ++i) EXPECT_FALSE(lines[i].effects.empty()) << lines[i].text;
    ++i;  // [textpos]
    for (std::size_t n = 0; n < textPosKeys().size(); ++n, ++i) EXPECT_FALSE(lines[i].effects.empty()) << lines[i].text;
}

}  // namespace
}  // namespace reelstart::checker::test
