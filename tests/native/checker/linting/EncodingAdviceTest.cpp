// The advice about a Configuration.ini's text encoding shows a real difference and can be
// followed: the example of other letters is a title that does change, and a file saved as UTF-8
// with a byte-order mark gets one fix, saving it as ANSI text in a named code page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

std::string said(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings) text += std::to_string(w.line) + (w.note ? " note: " : ": ") + w.message + "\n";
    return text;
}

// Titles in 1252 of which only the second shows otherwise on a Central European Windows.
TEST(EncodingAdvice, TheExampleOfOtherLettersIsATitleThatChanges) {
    TempDisc disc;
    disc.file("one.avi");
    disc.file("two.avi");
    disc.bitmap("cover.bmp", 400, 300, 0x203040);
    disc.configuration("[Movies]\r\nAm\xe9lie=one.avi\r\n\x8c" "dipe roi=two.avi\r\n[Picture]\r\ncover.bmp\r\n"
                       "[Options]\r\nshowlist\r\n");
    CheckRun run(disc.path(), CheckSettings{'E', 1252}, testPlatform());
    const std::string text = said(run.warnings());
    EXPECT_EQ(run.mistakeCount(), 0) << text;
    EXPECT_NE(text.find("e.g. '\xc5\x9a" "dipe roi' with 1250 (Central European)"), std::string::npos) << text;
    EXPECT_EQ(text.find("'Am\xc3\xa9lie' with"), std::string::npos) << text;
}

// A file saved by an editor as UTF-8 with a byte-order mark: a warning on the first line whose fix
// saves the file as ANSI text in a code page that holds it; the lines under a header glued to the
// mark get no warning of their own; and the fixed file checks clean. (What the missing movies
// mean for the rest of the file, such as 'showlist' without a movie, is said on its own line.)
TEST(EncodingAdvice, AByteOrderMarkGetsOneFixThatSavesTheFileAsAnsi) {
    struct Case {
        const char* what;
        int codePage;
        const char* text;
        const char* fix;   // the fix printed
        const char* fixed;  // the bytes of the file as the fix saves it
    };
    const char* tail = "[Picture]\r\ncover.bmp\r\n[Options]\r\nshowlist\r\n";
    const Case cases[] = {
        {"French titles", 1252, "\xEF\xBB\xBF[Movies]\r\nAm\xc3\xa9lie=one.avi\r\nL\xc3\xa9on=two.avi\r\nThree=three.avi\r\n",
         "save Configuration.ini as ANSI text in code page 1252 (Western European), without the UTF-8 byte-order "
         "mark (then check it with --codepage 1252)",
         "[Movies]\r\nAm\xe9lie=one.avi\r\nL\xe9on=two.avi\r\nThree=three.avi\r\n"},
        {"Russian titles, checked as 1252", 1252,
         "\xEF\xBB\xBF[Movies]\r\n\xd0\x91\xd1\x80\xd0\xb0\xd1\x82=one.avi\r\nTwo=two.avi\r\nThree=three.avi\r\n",
         "save Configuration.ini as ANSI text in code page 1251 (Cyrillic), without the UTF-8 byte-order mark (then "
         "check it with --codepage 1251)",
         "[Movies]\r\n\xc1\xf0\xe0\xf2=one.avi\r\nTwo=two.avi\r\nThree=three.avi\r\n"},
        {"ASCII only", 1250, "\xEF\xBB\xBF[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\nThree=three.avi\r\n",
         "save Configuration.ini as ANSI text in code page 1250 (Central European), without the UTF-8 byte-order "
         "mark",
         "[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\nThree=three.avi\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDisc disc;
        for (const char* movie : {"one.avi", "two.avi", "three.avi"}) disc.file(movie);
        disc.bitmap("cover.bmp", 400, 300, 0x203040);
        disc.configuration(std::string(c.text) + tail);
        CheckRun run(disc.path(), CheckSettings{'E', c.codePage}, testPlatform());
        const std::string text = said(run.warnings());
        ASSERT_FALSE(run.warnings().empty());
        const Warning& w = run.warnings().front();
        EXPECT_EQ(w.line, 1) << text;
        // The movie lines the mark left outside [Movies] are that one mistake, not one each.
        for (const Warning& other : run.warnings()) EXPECT_FALSE(other.line >= 2 && other.line <= 4) << text;
        ASSERT_TRUE(w.fix.has_value()) << text;
        EXPECT_NE(w.message.find(c.fix), std::string::npos) << text;
        EXPECT_EQ(w.fix->files.at("Configuration.ini"), std::string(c.fixed) + tail);
        // Saved as told and checked with the code page named, the disc is clean.
        disc.configuration(w.fix->files.at("Configuration.ini"));
        CheckRun again(disc.path(), CheckSettings{'E', w.fix->codePage.value_or(c.codePage)}, testPlatform());
        EXPECT_EQ(again.mistakeCount(), 0) << said(again.warnings());
    }
}

}  // namespace
}  // namespace reelstart::checker::test
