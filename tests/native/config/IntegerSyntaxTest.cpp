/*
 * Runs parseInteger over one table of texts, each paired with the number it must give or with no
 * value where it must be refused. The table covers signs, leading blanks, the hexadecimal prefixes
 * and the limits of 32 bits.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

#include "config/IntegerSyntax.h"

namespace reelstart {
namespace {

struct IntegerCase {
    std::string text;
    // No value means refused, which keeps a bad text apart from a real 0 or -1.
    std::optional<std::int32_t> value;
};

constexpr std::int32_t kMin = INT32_MIN;
constexpr std::int32_t kMax = INT32_MAX;

// Decimal and hexadecimal treat the upper half of the range differently. Decimal 2147483648 is
// refused as too large, but "$80000000", the same number, is taken as a bit pattern and gives
// kMin. Hexadecimal has its own way to write negative values, and a sign in front of a prefix is
// refused.
TEST(IntegerSyntax, ReadsDecimalAndHexadecimalOrRefuses) {
    const IntegerCase cases[] = {
        // Decimal and signs.
        {"0", 0},
        {"120", 120},
        {"+120", 120},
        {"-120", -120},
        {"-0", 0},
        {"007", 7},
        {"2147483647", kMax},
        {"-2147483648", kMin},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"+", std::nullopt},
        {"-", std::nullopt},
        {"+-1", std::nullopt},
        {"--1", std::nullopt},
        {"1.5", std::nullopt},
        {"1e3", std::nullopt},
        // Blanks: only leading, only character 32.
        {"   42", 42},
        {" -42", -42},
        {"42 ", std::nullopt},
        {"\t42", std::nullopt},
        {"- 42", std::nullopt},
        {"4 2", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        // Each hexadecimal prefix, digits of either case.
        {"$78", 120},
        {"x78", 120},
        {"X78", 120},
        {"0x78", 120},
        {"0X78", 120},
        {"  $fF", 255},
        {"$abcdef", 0xABCDEF},
        {"$0000ff", 255},
        {"$", std::nullopt},
        {"0x", std::nullopt},
        {"x", std::nullopt},
        {"$g", std::nullopt},
        {"$10 ", std::nullopt},
        {"$1x", std::nullopt},
        {"0x$1", std::nullopt},
        {"00x1", std::nullopt},
        // Sign before a hexadecimal prefix.
        {"-$10", std::nullopt},
        {"+$10", std::nullopt},
        {"-0x10", std::nullopt},
        // Eight significant digits give the 32-bit pattern; leading zeros do not count.
        {"$FFFFFFFF", -1},
        {"$80000000", kMin},
        {"$7FFFFFFF", kMax},
        {"$800000FF", static_cast<std::int32_t>(0x800000FFu)},
        {"$100000000", std::nullopt},
        {"$FFFFFFFFF", std::nullopt},
        {"$00000000FFFFFFFF", -1},
        {"0x0000000012345678", 0x12345678},
    };
    for (const IntegerCase& c : cases) {
        // The quotes make leading and trailing blanks visible in a failure message.
        SCOPED_TRACE("\"" + c.text + "\"");
        EXPECT_EQ(parseInteger(c.text), c.value);
    }
}

}  // namespace
}  // namespace reelstart
