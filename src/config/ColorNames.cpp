#include "config/ColorNames.h"

#include <iterator>

namespace reelstart {

namespace {

constexpr Color systemColor(unsigned index) { return static_cast<Color>(0x80000000u | index); }

// Plain colours first, then the system colours, then "no colour".
constexpr ColorName kColorNames[] = {
    {"clBlack", 0x00000000},
    {"clMaroon", 0x00000080},
    {"clGreen", 0x00008000},
    {"clOlive", 0x00008080},
    {"clNavy", 0x00800000},
    {"clPurple", 0x00800080},
    {"clTeal", 0x00808000},
    {"clGray", 0x00808080},
    {"clSilver", 0x00C0C0C0},
    {"clRed", 0x000000FF},
    {"clLime", 0x0000FF00},
    {"clYellow", 0x0000FFFF},
    {"clBlue", 0x00FF0000},
    {"clFuchsia", 0x00FF00FF},
    {"clAqua", 0x00FFFF00},
    {"clWhite", 0x00FFFFFF},
    {"clScrollBar", systemColor(0x00)},
    {"clBackground", systemColor(0x01)},
    {"clActiveCaption", systemColor(0x02)},
    {"clInactiveCaption", systemColor(0x03)},
    {"clMenu", systemColor(0x04)},
    {"clWindow", systemColor(0x05)},
    {"clWindowFrame", systemColor(0x06)},
    {"clMenuText", systemColor(0x07)},
    {"clWindowText", systemColor(0x08)},
    {"clCaptionText", systemColor(0x09)},
    {"clActiveBorder", systemColor(0x0A)},
    {"clInactiveBorder", systemColor(0x0B)},
    {"clAppWorkSpace", systemColor(0x0C)},
    {"clHighlight", systemColor(0x0D)},
    {"clHighlightText", systemColor(0x0E)},
    {"clBtnFace", systemColor(0x0F)},
    {"clBtnShadow", systemColor(0x10)},
    {"clGrayText", systemColor(0x11)},
    {"clBtnText", systemColor(0x12)},
    {"clInactiveCaptionText", systemColor(0x13)},
    {"clBtnHighlight", systemColor(0x14)},
    {"cl3DDkShadow", systemColor(0x15)},
    {"cl3DLight", systemColor(0x16)},
    {"clInfoText", systemColor(0x17)},
    {"clInfoBk", systemColor(0x18)},
    {"clNone", 0x1FFFFFFF},
};

char asciiLower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c + 32) : c; }

// Equal ignoring the case of ASCII letters only; other bytes must match exactly.
bool sameIgnoringAsciiCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (asciiLower(a[i]) != asciiLower(b[i])) return false;
    }
    return true;
}

}  // namespace

const ColorName* colorNamesBegin() { return std::begin(kColorNames); }
const ColorName* colorNamesEnd() { return std::end(kColorNames); }

std::optional<Color> colorFromName(std::string_view text) {
    for (const ColorName& entry : kColorNames) {
        if (sameIgnoringAsciiCase(text, entry.name)) return entry.value;
    }
    return std::nullopt;
}

std::optional<std::string_view> nameOfColor(Color c) {
    for (const ColorName& entry : kColorNames) {
        if (entry.value == c) return entry.name;
    }
    return std::nullopt;
}

}  // namespace reelstart
