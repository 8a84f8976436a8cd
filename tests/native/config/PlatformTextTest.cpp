/*
 * Checks two text helpers on raw bytes: ansiLower, which lower-cases by the Windows-1252 code
 * page, and errorBoxText, which decides whether a message gets a closing period.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/AnsiText.h"
#include "platform/AppError.h"

namespace reelstart {
namespace {

struct TextCase {
    const char* what;
    std::string text;
    std::string expected;
};

// The distance to the small letter is not the same everywhere. It is 0x20 for ASCII and for C0 to
// DE, for example C9 to E9, but 0x10 for 8A, 8C and 8E, and 9F goes to FF. D7 lies among the
// capitals but is no letter, so it must stay.
TEST(AnsiLower, AppliesTheWindows1252Rules) {
    const TextCase cases[] = {
        {"ASCII letters", "[MOVIES] Use MicroDVD", "[movies] use microdvd"},
        {"around the ASCII capitals", "@AZ[`az{", "@az[`az{"},
        {"Latin-1 capitals", "\xC0\xC9\xD6\xD8\xDE", "\xE0\xE9\xF6\xF8\xFE"},
        {"multiplication sign and sharp s stay", "\xD7\xDF", "\xD7\xDF"},
        {"capitals in 0x80-0x9F", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
        {"their neighbours stay", "\x8B\x8D\x8F\x9E\xBF", "\x8B\x8D\x8F\x9E\xBF"},
        {"small letters stay", "\xE0\xFE\xFF\x9A", "\xE0\xFE\xFF\x9A"},
        {"empty", "", ""},
        {"zero bytes kept", std::string("A\0B", 3), std::string("a\0b", 3)},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ansiLower(c.text), c.expected);
    }
}

TEST(ErrorBoxText, AppendsAPeriodAfterCharactersSortingAfterIt) {
    const TextCase cases[] = {
        {"letter", "Cannot open file Configuration.ini", "Cannot open file Configuration.ini."},
        {"parenthesis", "Unknown picture file extension (.gif)",
         "Unknown picture file extension (.gif)"},
        {"empty", "", ""},
        {"period", "Done.", "Done."},
        {"hyphen sorts before", "a-", "a-"},
        {"slash sorts after", "a/", "a/."},
        {"digit", "JPEG error #42", "JPEG error #42."},
        {"byte above 127", "caf\xE9", "caf\xE9."},
    };
    // Only the last character decides. The byte E9 must be compared as unsigned: as a negative
    // char it would sort before the period and get none.
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorBoxText(c.text), c.expected);
    }
}

}  // namespace
}  // namespace reelstart
