#include "checker/common/FileNames.h"

#include <type_traits>

namespace reelstart::checker {

namespace {

bool within(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }

// In these ranges a capital letter and its small one stand side by side, the capital first at an
// even or an odd code point.
bool pairedSmall(char32_t c, char32_t from, char32_t to, bool capitalEven) {
    return within(c, from, to) && (c % 2 == 0) != capitalEven;
}

std::u32string fromUtf16(const std::wstring& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto unit = static_cast<char32_t>(static_cast<std::make_unsigned_t<wchar_t>>(text[i]));
        if (within(unit, 0xD800, 0xDBFF) && i + 1 < text.size() &&
            within(static_cast<char32_t>(text[i + 1]), 0xDC00, 0xDFFF)) {
            out += 0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(text[++i]) - 0xDC00);
        } else {
            out += within(unit, 0xD800, 0xDFFF) ? char32_t{0xFFFD} : unit;  // a lone surrogate
        }
    }
    return out;
}

}  // namespace

char32_t fileNameUpper(char32_t c) {
    if (within(c, 'a', 'z')) return c - 0x20;
    if (c < 0x80) return c;
    if (within(c, 0xE0, 0xFE) && c != 0xF7) return c - 0x20;
    if (c == 0xFF) return 0x178;
    if (c == 0x131) return 'I';  // dotless i
    if (c == 0x17F) return 'S';  // long s
    if (pairedSmall(c, 0x100, 0x137, true) || pairedSmall(c, 0x14A, 0x177, true)) return c - 1;
    if (pairedSmall(c, 0x139, 0x148, false) || pairedSmall(c, 0x179, 0x17E, false)) return c - 1;
    if (c == 0x1A1 || c == 0x1B0) return c - 1;            // Vietnamese o and u with horn
    if (pairedSmall(c, 0x218, 0x21B, true)) return c - 1;  // Romanian s and t with comma
    if (within(c, 0x3B1, 0x3CB) && c != 0x3C2) return c - 0x20;
    if (c == 0x3C2) return 0x3A3;  // final sigma
    if (c == 0x3AC) return 0x386;
    if (within(c, 0x3AD, 0x3AF)) return c - 0x25;
    if (c == 0x3CC) return 0x38C;
    if (within(c, 0x3CD, 0x3CE)) return c - 0x3F;
    if (within(c, 0x430, 0x44F)) return c - 0x20;
    if (within(c, 0x450, 0x45F)) return c - 0x50;
    if (pairedSmall(c, 0x460, 0x481, true) || pairedSmall(c, 0x48A, 0x4BF, true)) return c - 1;
    if (within(c, 0x561, 0x586)) return c - 0x30;
    if (pairedSmall(c, 0x1E00, 0x1E95, true) || pairedSmall(c, 0x1EA0, 0x1EFF, true)) return c - 1;
    if (within(c, 0xFF41, 0xFF5A)) return c - 0x20;
    return c;
}

bool sameFileName(const std::u32string& a, const std::u32string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (fileNameUpper(a[i]) != fileNameUpper(b[i])) return false;
    }
    return true;
}

bool wildcardMatch(const std::u32string& pattern, const std::u32string& name) {
    std::size_t pi = 0, ni = 0, star = std::u32string::npos, resume = 0;
    while (ni < name.size()) {
        if (pi < pattern.size() && (pattern[pi] == '?' || fileNameUpper(pattern[pi]) == fileNameUpper(name[ni]))) {
            ++pi;
            ++ni;
        } else if (pi < pattern.size() && pattern[pi] == '*') {
            star = pi++;
            resume = ni;
        } else if (star != std::u32string::npos) {
            pi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (pi < pattern.size() && pattern[pi] == '*') ++pi;
    return pi == pattern.size();
}

namespace {

// The system's own names: UTF-16 on Windows, bytes elsewhere (each system uses one of the two).
[[maybe_unused]] std::u32string nativeName(const std::wstring& name, const CodePage&) { return fromUtf16(name); }

[[maybe_unused]] std::u32string nativeName(const std::string& name, const CodePage& page) {
    if (auto text = fromUtf8(name)) return *text;
    return characters(name, page);
}

}  // namespace

std::u32string hostFileName(const std::filesystem::path& entry, const CodePage& page) {
    return nativeName(entry.filename().native(), page);
}

}  // namespace reelstart::checker
