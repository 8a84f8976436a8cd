/*
 * Compares the colour name table and the two conversions between configuration text and a 32-bit
 * colour with values written out by hand. The expected table is first matched row by row against
 * the one the program searches, and then drives the conversion in both directions. The other cases
 * give parseColor texts it must accept or refuse, and give colorToText values that have no name,
 * whose text must read back to the same value.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <string>

#include "config/ColorNames.h"
#include "config/ColorText.h"

namespace reelstart {
namespace {

// The colour names of the file format, in the order they are searched.
const ColorName kExpectedNames[] = {
    {"clBlack", 0x00000000},         {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},         {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},          {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},          {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},        {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},          {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},          {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},          {"clWhite", 0x00FFFFFF},
    {"clScrollBar", Color(0x80000000u)},       {"clBackground", Color(0x80000001u)},
    {"clActiveCaption", Color(0x80000002u)},   {"clInactiveCaption", Color(0x80000003u)},
    {"clMenu", Color(0x80000004u)},            {"clWindow", Color(0x80000005u)},
    {"clWindowFrame", Color(0x80000006u)},     {"clMenuText", Color(0x80000007u)},
    {"clWindowText", Color(0x80000008u)},      {"clCaptionText", Color(0x80000009u)},
    {"clActiveBorder", Color(0x8000000Au)},    {"clInactiveBorder", Color(0x8000000Bu)},
    {"clAppWorkSpace", Color(0x8000000Cu)},    {"clHighlight", Color(0x8000000Du)},
    {"clHighlightText", Color(0x8000000Eu)},   {"clBtnFace", Color(0x8000000Fu)},
    {"clBtnShadow", Color(0x80000010u)},       {"clGrayText", Color(0x80000011u)},
    {"clBtnText", Color(0x80000012u)},         {"clInactiveCaptionText", Color(0x80000013u)},
    {"clBtnHighlight", Color(0x80000014u)},    {"cl3DDkShadow", Color(0x80000015u)},
    {"cl3DLight", Color(0x80000016u)},         {"clInfoText", Color(0x80000017u)},
    {"clInfoBk", Color(0x80000018u)},          {"clNone", 0x1FFFFFFF},
};

TEST(ColorNames, TableHoldsTheFortyTwoNamesInSearchOrder) {
    // The loop below steps entry forward without an end check of its own. A table of another
    // length must therefore stop the test here, or entry could run past the last row.
    ASSERT_EQ(colorNamesEnd() - colorNamesBegin(), std::size(kExpectedNames));
    const ColorName* entry = colorNamesBegin();
    for (const ColorName& expected : kExpectedNames) {
        SCOPED_TRACE(std::string(expected.name));
        EXPECT_EQ(entry->name, expected.name);
        EXPECT_EQ(entry->value, expected.value);
        ++entry;
    }
}

TEST(ColorNames, EveryNameReadsBothWays) {
    for (const ColorName& expected : kExpectedNames) {
        SCOPED_TRACE(std::string(expected.name));
        EXPECT_EQ(colorFromName(expected.name), expected.value);
        // This direction holds for the whole table only because no two rows share a value. A
        // second name for an existing value could not also be returned here.
        EXPECT_EQ(colorToText(expected.value), expected.name);
        EXPECT_EQ(parseColor(colorToText(expected.value)), expected.value);
    }
}

struct ColorCase {
    std::string text;
    // Empty where the text must be refused. The lowest byte holds red, so "$0000ff" and "255" both
    // give the value of clRed, while clBlue is 00FF0000.
    std::optional<Color> color;
};

TEST(ColorText, ReadsANameOrANumber) {
    const ColorCase cases[] = {
        {"clRed", 0x0000FF},
        {"clred", 0x0000FF},
        {"CLRED", 0x0000FF},
        {"cLrEd", 0x0000FF},
        {"cl3ddkshadow", Color(0x80000015u)},
        {"clnone", 0x1FFFFFFF},
        {" clred", std::nullopt},  // a name has no blanks around it
        {"clred ", std::nullopt},
        {"clre", std::nullopt},
        {"clredd", std::nullopt},
        {"cl", std::nullopt},
        {"red", std::nullopt},
        {"$0000ff", 0x0000FF},
        {"255", 0x0000FF},
        {" 255", 0x0000FF},  // numbers may have leading blanks
        {"255 ", std::nullopt},
        {"-1", -1},
        {"$80000005", Color(0x80000005u)},
        {"-$10", std::nullopt},
        {"", std::nullopt},
        {"\tclred", std::nullopt},
    };
    for (const ColorCase& c : cases) {
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(parseColor(c.text), c.color);
    }
}

struct TextCase {
    Color color;
    std::string text;
};

TEST(ColorText, UnnamedColorsBecomeEightUpperCaseHexDigitsAndReadBack) {
    // The values lie close to named ones on purpose: 80000019 is one past clInfoBk, and 1FFFFFFE
    // is one below clNone. A search that accepted a near match would give a name instead of
    // digits.
    const TextCase cases[] = {
        {0x0080FF80, "$0080FF80"},
        {0x00000001, "$00000001"},
        {0x00ABCDEF, "$00ABCDEF"},
        {-1, "$FFFFFFFF"},
        {Color(0x80000000u) | 0x19, "$80000019"},  // a system index past the named ones
        {0x7FFFFFFF, "$7FFFFFFF"},
        {0x1FFFFFFE, "$1FFFFFFE"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(colorToText(c.color), c.text);
        // "$FFFFFFFF" has to come back as -1, so eight hexadecimal digits are read as a bit
        // pattern and not refused as too large for a signed number.
        EXPECT_EQ(parseColor(c.text), c.color);
    }
}

}  // namespace
}  // namespace reelstart
