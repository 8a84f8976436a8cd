#include "checker/linting/LineAnalysis.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "checker/linting/EditDistance.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "config/ColorNames.h"
#include "config/ColorText.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"

namespace reelstart::checker::linewarnings {

namespace {

// "#RRGGBB" as an author used to web colours would write it, turned into $00BBGGRR.
std::optional<std::string> fromWebColor(const std::string& value) {
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    for (std::size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return std::nullopt;
    }
    std::string hex = value.substr(5, 2) + value.substr(3, 2) + value.substr(1, 2);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "$00" + hex;
}

std::vector<std::string> colorNameList() {
    std::vector<std::string> names;
    for (const ColorName* n = colorNamesBegin(); n != colorNamesEnd(); ++n) names.emplace_back(n->name);
    return names;
}

// Colour words an author writes as a name ("clOrange", "cream") that the program has no name for,
// with the colour they usually stand for, as 0xRRGGBB.
struct ColorWord {
    const char* word;
    std::uint32_t rgb;
};

constexpr ColorWord kColorWords[] = {
    {"orange", 0xFFA500},    {"cream", 0xFFFDD0},     {"pink", 0xFFC0CB},       {"brown", 0xA52A2A},
    {"gold", 0xFFD700},      {"beige", 0xF5F5DC},     {"ivory", 0xFFFFF0},      {"violet", 0xEE82EE},
    {"magenta", 0xFF00FF},   {"cyan", 0x00FFFF},      {"turquoise", 0x40E0D0},  {"indigo", 0x4B0082},
    {"lavender", 0xE6E6FA},  {"khaki", 0xF0E68C},     {"salmon", 0xFA8072},     {"coral", 0xFF7F50},
    {"tan", 0xD2B48C},       {"chocolate", 0xD2691E}, {"darkblue", 0x00008B},   {"darkred", 0x8B0000},
    {"darkgreen", 0x006400}, {"lightblue", 0xADD8E6}, {"lightgreen", 0x90EE90}, {"lightgray", 0xD3D3D3},
    {"lightgrey", 0xD3D3D3}, {"darkgray", 0xA9A9A9},  {"darkgrey", 0xA9A9A9},   {"skyblue", 0x87CEEB},
    {"crimson", 0xDC143C},   {"plum", 0xDDA0DD},      {"wine", 0x722F37},
};

// The plain colour names (not the system's), with their 0xRRGGBB.
std::vector<std::pair<std::string, std::uint32_t>> plainColorNames() {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    for (const ColorName* n = colorNamesBegin(); n != colorNamesEnd(); ++n) {
        if (isSystemColor(n->value) || n->value > 0xFFFFFF) continue;  // clNone is no colour to write
        const auto v = static_cast<std::uint32_t>(n->value);
        names.emplace_back(std::string(n->name), (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF));
    }
    return names;
}

// The colour a common colour word stands for, written without "cl" and blanks ("clOrange",
// "light blue").
std::optional<std::uint32_t> colorOfWord(const std::string& value) {
    std::string word;
    for (char c : ansiLower(value)) {
        if (std::isalpha(static_cast<unsigned char>(c))) word += c;
    }
    if (word.rfind("cl", 0) == 0) word = word.substr(2);
    for (const ColorWord& w : kColorWords) {
        if (word == w.word) return w.rgb;
    }
    return std::nullopt;
}

// 0xRRGGBB written as the program reads it: $00BBGGRR.
std::string hexColorText(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "$00%02X%02X%02X", rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
    return text;
}

// The plain colour names nearest to a colour, nearest first.
std::vector<std::string> namesNearColor(std::uint32_t rgb, std::size_t most) {
    auto names = plainColorNames();
    auto distance = [rgb](std::uint32_t other) {
        long sum = 0;
        for (int shift : {0, 8, 16}) {
            const long d = long(rgb >> shift & 0xFF) - long(other >> shift & 0xFF);
            sum += d * d;
        }
        return sum;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const auto& a, const auto& b) { return distance(a.second) < distance(b.second); });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < names.size() && i < most; ++i) out.push_back(names[i].first);
    return out;
}

// The colour names nearest in spelling, nearest first, within maxDistance edits.
std::vector<std::string> namesNearSpelling(const std::string& value, int maxDistance, std::size_t most) {
    std::vector<std::pair<int, std::string>> near;
    for (const std::string& name : colorNameList()) {
        const int d = editDistance(ansiLower(value), ansiLower(name));
        if (d <= maxDistance) near.emplace_back(d, name);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < near.size() && i < most; ++i) out.push_back(near[i].second);
    return out;
}

}  // namespace

void LineAnalysis::colors(const LineRecord& r) {
    if (r.find(EffectKind::Color)) {
        colorDigits(r);
        return;
    }
    if (misplaced(r) || looksLikeComment(r.text)) return;
    const std::string lower = ansiLower(r.text);
    if (lower.find('=') == std::string::npos) {
        warn(r, WarningKind::ColorLine, inQuotes(r.text) + " is not a colour setting" + headerNote(), {},
             "write key=colour, e.g. background=clBlack");
        return;
    }
    const std::string key(textBeforeEquals(r.text));
    const std::string lowerKey = ansiLower(key);
    const std::string value(valueOf(r.text));
    if (contains(colorKeys(), lowerKey)) {
        badColorValue(r, key, value);
    } else if (contains(colorKeys(), squeezeBlanks(lowerKey))) {
        warn(r, WarningKind::ColorKey, inQuotes(r.text) + " is not read because of the blanks in " + inQuotes(key),
             {replaceLine(r.number, trimBlanks(key) + "=" + goodColorText(value))}, "leave no blanks around the key");
    } else {
        std::vector<Fix> fixes;
        for (const std::string& near : keysFor(WordKind::ColorKey, squeezeBlanks(lowerKey), 3)) {
            fixes.push_back(replaceLine(r.number, near + "=" + goodColorText(value)));
        }
        warn(r, WarningKind::ColorKey, inQuotes(key) + " is not a colour key, so the line does nothing",
             std::move(fixes), "the keys are " + listed(colorKeys()));
    }
}

// A hexadecimal colour read, but with a number of digits that is almost certainly a slip:
// 7 (one short of $00BBGGRR or one more than $BBGGRR), 5, 3 (a web colour's short form) or
// more than 8.
void LineAnalysis::colorDigits(const LineRecord& r) {
    const std::string value = trimBlanks(std::string(valueOf(ansiLower(r.text))));
    std::size_t prefix = 0;
    if (!value.empty() && (value[0] == '$' || value[0] == 'x')) prefix = 1;
    if (value.rfind("0x", 0) == 0) prefix = 2;
    if (prefix == 0) return;
    const std::size_t digits = value.size() - prefix;
    if (digits != 3 && digits != 5 && digits != 7 && digits <= 8) return;
    const std::optional<Color> read = parseColor(valueOf(ansiLower(r.text)));
    if (!read) return;
    const std::string key = std::string(textBeforeEquals(r.text));
    std::vector<Fix> fixes;
    // All digits alike ("$00FFFFF", "$FFFFF"): the colour meant is the one with six of them.
    const std::string body = value.substr(prefix);
    const std::string significant = body.substr(std::min(body.find_first_not_of('0'), body.size()));
    if (!significant.empty() && significant.find_first_not_of(significant[0]) == std::string::npos) {
        std::string meant =
            "$00" + std::string(6, static_cast<char>(std::toupper(static_cast<unsigned char>(significant[0]))));
        fixes.push_back(replaceLine(r.number, key + "=" + meant));
    }
    warn(r, WarningKind::ColorDigits,
         inQuotes(r.text) + ": the colour has " + std::to_string(digits) + " hexadecimal digits, so it is read as " +
             colorToText(*read) + (digits == 3 ? " (a short web colour is not read as one)" : ""),
         std::move(fixes), "write $00BBGGRR with all 8 digits: blue, green, red");
}

// The value as it should be written, when a small change makes it a colour.
std::string LineAnalysis::goodColorText(const std::string& value) {
    const std::string trimmed = trimBlanks(value);
    if (parseColor(trimmed)) return trimmed;
    if (auto web = fromWebColor(trimmed)) return *web;
    if (auto meant = colorOfWord(trimmed)) return hexColorText(*meant);
    if (auto near = closestWord(trimmed, colorNameList(), 3)) return *near;
    return trimmed;
}

void LineAnalysis::badColorValue(const LineRecord& r, const std::string& key, const std::string& value) {
    const std::string trimmed = trimBlanks(value);
    const std::string kinds =
        "a colour name such as clBlack, a number such as 255, or $00BBGGRR (blue, green, "
        "red in hexadecimal)";
    if (parseColor(trimmed)) {
        warn(r, WarningKind::ColorValue,
             inQuotes(r.text) + ": the blanks around " + inQuotes(trimmed) +
                 " make it no colour, so the line does nothing",
             {replaceLine(r.number, key + "=" + trimmed)}, "leave no blanks around the colour");
    } else if (auto web = fromWebColor(trimmed)) {
        warn(r, WarningKind::ColorValue, inQuotes(r.text) + ": web colours are not read, so the line does nothing",
             {replaceLine(r.number, key + "=" + *web,
                          "write " + inQuotes(key + "=" + *web) + " (the program reads $00BBGGRR: blue, green, red)")},
             "write " + kinds);
    } else {
        unknownColorName(r, key, value, kinds);
    }
}

// A value that is no colour: for a common colour word the program has no name for ("clOrange"),
// its $00BBGGRR value and the names of the colours nearest to it; for a misspelt name, the
// names nearest in spelling. Each is a fix, the colour meant first.
void LineAnalysis::unknownColorName(const LineRecord& r, const std::string& key, const std::string& value,
                                    const std::string& kinds) {
    const std::string trimmed = trimBlanks(value);
    const std::optional<std::uint32_t> meant = colorOfWord(trimmed);
    std::vector<std::string> names = namesNearSpelling(trimmed, 3, 3);
    if (meant) names = namesNearColor(*meant, 3);
    std::vector<Fix> fixes;
    std::string problem = inQuotes(r.text) + ": " + inQuotes(value) + " is not a colour";
    if (meant) {
        const std::string hex = hexColorText(*meant);
        problem += " name the program knows";
        fixes.push_back(replaceLine(r.number, key + "=" + hex,
                                    "write " + inQuotes(key + "=" + hex) + " (the colour " + inQuotes(trimmed) +
                                        " means, as $00BBGGRR: blue, green, red)" +
                                        (names.empty() ? "" : ", or a name near it: " + listed(names, " or "))));
    }
    problem += ", so the line does nothing";
    for (std::size_t i = 0; i < names.size(); ++i) {
        std::vector<std::string> others;
        for (std::size_t j = 0; j < names.size(); ++j) {
            if (j != i) others.push_back(names[j]);
        }
        fixes.push_back(replaceLine(r.number, key + "=" + names[i],
                                    "write " + inQuotes(key + "=" + names[i]) +
                                        (others.empty() ? "" : " (or " + listed(others, " or ") + ")") +
                                        ", or a number such as 255 or $00BBGGRR"));
    }
    std::string advice = "write " + kinds;
    if (!names.empty()) advice += "; the nearest names are " + listed(names);
    warn(r, WarningKind::ColorValue, problem, std::move(fixes), advice);
}

}  // namespace reelstart::checker::linewarnings
