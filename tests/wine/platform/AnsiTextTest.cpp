#include <gtest/gtest.h>

#include <windows.h>

#include "platform/AnsiText.h"

namespace reelstart {
namespace {

TEST(AnsiLowerCase, LowersLatinLettersOfTheAnsiCodePage) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the table below is for code page 1252; this system uses " << GetACP();
    struct Row {
        const char* name;
        std::string text;
        std::string lower;
    } rows[] = {
        {"ASCII", "[MOVIES] ShowList", "[movies] showlist"},
        {"Latin-1 capitals", "\xC0\xC9\xCE\xD5\xDC\xDE", "\xE0\xE9\xEE\xF5\xFC\xFE"},
        {"sign and sharp s stay", "\xD7\xDF\xF7", "\xD7\xDF\xF7"},
        {"capitals in 80-9F", "\x8A\x8C\x8E\x9F", "\x9A\x9C\x9E\xFF"},
        {"zero byte kept", std::string("A\0B", 3), std::string("a\0b", 3)},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ansiLower(row.text), row.lower);
    }
}

}  // namespace
}  // namespace reelstart
