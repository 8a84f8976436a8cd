#include "checker/common/SavedCodePage.h"

#include <algorithm>

#include "checker/common/FileNames.h"

namespace reelstart::checker {

namespace {

enum class Script { None, Latin, Greek, Cyrillic, Hebrew, Arabic, Thai };

bool within(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }

Script scriptOf(char32_t c) {
    if (within(c, 'a', 'z') || within(c, 'A', 'Z')) return Script::Latin;
    if ((within(c, 0xC0, 0x24F) && c != 0xD7 && c != 0xF7) || within(c, 0x1E00, 0x1EFF)) return Script::Latin;
    if (within(c, 0x386, 0x3CE) || within(c, 0x1F00, 0x1FFF)) return Script::Greek;
    if (within(c, 0x400, 0x52F)) return Script::Cyrillic;
    if (within(c, 0x5D0, 0x5EA)) return Script::Hebrew;
    if (within(c, 0x620, 0x64A) || within(c, 0x671, 0x6D3)) return Script::Arabic;
    if (within(c, 0xE01, 0xE2E)) return Script::Thai;
    return Script::None;
}

// Marks that belong to the letter before them: accents (Vietnamese), Hebrew points, Arabic
// vowels, Thai vowels and tones.
bool isMark(char32_t c) {
    return within(c, 0x300, 0x36F) || within(c, 0x591, 0x5C7) || within(c, 0x64B, 0x65F) || within(c, 0xE30, 0xE4E) ||
           c == 0x640;
}

// Punctuation a word may hold or be wrapped in: apostrophes, quotes, dashes.
bool isWordPunctuation(char32_t c) {
    return within(c, 0x2010, 0x2015) || within(c, 0x2018, 0x201F) || c == 0x2026 || c == 0xAB || c == 0xBB ||
           c == 0x2039 || c == 0x203A;
}

bool isLower(char32_t c) { return fileNameUpper(c) != c || c == 0xDF || c == 0x138; }
bool cased(Script s) { return s == Script::Latin || s == Script::Greek || s == Script::Cyrillic; }

bool wordReads(const std::u32string& word) {
    Script script = Script::None;
    int letters = 0, plain = 0;
    bool lowerSeen = false;
    for (std::size_t i = 0; i < word.size(); ++i) {
        const char32_t c = word[i];
        if (isWordPunctuation(c)) continue;
        if ((c == 0xBF || c == 0xA1) && i == 0) continue;  // Spanish '¿' and '¡' open a sentence
        if (isMark(c)) {
            if (letters == 0) return false;
            ++letters;  // an accent written apart counts as a letter beyond ASCII
            continue;
        }
        const Script s = scriptOf(c);
        if (s == Script::None) return false;  // a sign among letters, or an undefined byte
        if (script != Script::None && s != script) return false;
        script = s;
        ++letters;
        if (c < 0x80) ++plain;
        if (cased(s)) {
            const bool lower = isLower(c);
            if (!lower && lowerSeen) return false;  // "ÏäýóÓ": capitals after small letters
            lowerSeen = lowerSeen || lower;
        }
        if (c == 0x3C2 && i + 1 < word.size() && scriptOf(word[i + 1]) == Script::Greek) return false;
    }
    // Latin words of four letters or more: at most two in three beyond ASCII ("été" is French).
    if (script == Script::Latin && letters >= 4 && (letters - plain) * 3 > letters * 2) return false;
    return true;
}

// The words of the text: runs between blanks, ASCII punctuation and digits. Only words beyond
// ASCII are judged.
std::vector<std::u32string> wordsBeyondAscii(const std::u32string& text) {
    std::vector<std::u32string> words;
    std::u32string word;
    bool beyond = false;
    auto end = [&] {
        if (beyond) words.push_back(word);
        word.clear();
        beyond = false;
    };
    for (char32_t c : text) {
        const bool separator = c < 0x80 && !within(c, 'a', 'z') && !within(c, 'A', 'Z');
        if (separator || c == 0xA0) {
            end();
            continue;
        }
        word += c;
        beyond = beyond || c >= 0x80;
    }
    end();
    return words;
}

// Cyrillic letters seldom written ('э', 'ю', 'ъ'...), which Greek text read in 1251 is full of: its
// accented vowels fall on them.
bool isRare(char32_t c) {
    static const char32_t rare[] = {0x44D, 0x44E, 0x44A, 0x449, 0x444, 0x451, 0x42D, 0x42E, 0x42A, 0x429, 0x424, 0x401};
    return std::find(std::begin(rare), std::end(rare), c) != std::end(rare);
}

bool isVowel(char32_t c) {
    static const std::u32string vowels =
        U"aeiouyAEIOUY"
        U"αεηιουωάέήίόύώϊϋΐΰΑΕΗΙΟΥΩΆΈΉΊΌΎΏ"
        U"аеёиоуыэюяіїєАЕЁИОУЫЭЮЯІЇЄ";
    return vowels.find(c) != std::u32string::npos || (c >= 0xC0 && c <= 0x1FF && scriptOf(c) == Script::Latin);
}

// Words of three letters or more with fewer than one vowel in five: what capitals of one script
// give read as capitals of another ('ΖΟΡΜΠΑΣ' as 'ЖПСМРБУ').
int wordsWithoutVowels(const std::u32string& text) {
    int count = 0;
    for (const std::u32string& word : wordsBeyondAscii(text)) {
        int letters = 0, vowels = 0;
        for (char32_t c : word) {
            if (!cased(scriptOf(c))) continue;
            ++letters;
            if (isVowel(c)) ++vowels;
        }
        if (letters >= 3 && vowels * 5 < letters) ++count;
    }
    return count;
}

// How unlikely a reading is: its rare letters and words without vowels, less the letters that
// only its own code page of the Latin ones holds (the reason that code page exists).
int oddness(const std::u32string& text, const CodePage& page) {
    const CodePage& western = windowsCodePages().front();
    int odd = wordsWithoutVowels(text);
    for (char32_t c : text) {
        if (isRare(c)) ++odd;
        if (c >= 0x80 && scriptOf(c) == Script::Latin && page.number != western.number &&
            !encode(std::u32string(1, c), western))
            --odd;
    }
    return odd;
}

}  // namespace

bool readsAsWords(const std::u32string& text) {
    for (const std::u32string& word : wordsBeyondAscii(text)) {
        if (!wordReads(word)) return false;
    }
    return true;
}

std::vector<Reading> otherReadings(const std::vector<std::string>& titles, const CodePage& used) {
    std::string all;
    for (const std::string& t : titles) {
        if (beyondAscii(t)) all += t + "\n";
    }
    if (all.empty() || readsAsWords(characters(all, used))) return {};
    struct Found {
        Reading reading;
        std::u32string text;
        int odd;
    };
    std::vector<Found> found;
    for (const CodePage& page : windowsCodePages()) {
        if (page.number == used.number) continue;
        const std::u32string text = characters(all, page);
        if (!readsAsWords(text)) continue;
        const auto same = std::find_if(found.begin(), found.end(), [&](const Found& f) { return f.text == text; });
        if (same != found.end()) {
            same->reading.pages.push_back(&page);
            continue;
        }
        std::string first;
        for (const std::string& t : titles) {
            if (first.empty() && beyondAscii(t)) first = toUtf8(t, page);
        }
        found.push_back(Found{Reading{{&page}, first}, text, oddness(text, page)});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.odd < b.odd; });
    std::vector<Reading> readings;
    for (Found& f : found) readings.push_back(std::move(f.reading));
    return readings;
}

const CodePage* codePageNaming(const DiscFiles& disc, const std::vector<std::string>& names) {
    if (names.empty()) return nullptr;
    for (const auto* pages : {&windowsCodePages(), &doubleByteCodePages()}) {
        for (const CodePage& page : *pages) {
            if (page.number == disc.codePage()) continue;
            const DiscFiles other(disc.folder(), disc.drive(), page.number);
            const bool all = std::all_of(names.begin(), names.end(),
                                         [&](const std::string& name) { return other.hostPath(name).has_value(); });
            if (all) return &page;
        }
    }
    return nullptr;
}

}  // namespace reelstart::checker
