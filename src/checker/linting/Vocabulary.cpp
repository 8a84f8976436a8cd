#include "checker/linting/Vocabulary.h"

#include <algorithm>

#include "checker/linting/FileExtensions.h"
#include "checker/linting/LineText.h"
#include "config/ConfigurationLanguage.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"

namespace reelstart::checker {

namespace {

std::vector<std::string> wordList(WordKind kind) {
    std::vector<std::string> words;
    for (const LanguageWord* w : wordsOfKind(kind)) words.emplace_back(w->word);
    return words;
}

}  // namespace

const std::vector<std::string>& headerWords() {
    static const std::vector<std::string> words = wordList(WordKind::Header);
    return words;
}

const std::vector<std::string>& optionWords() {
    static const std::vector<std::string> words = wordList(WordKind::Option);
    return words;
}

const std::vector<std::string>& colorKeys() {
    static const std::vector<std::string> words = wordList(WordKind::ColorKey);
    return words;
}

const std::vector<std::string>& textPosKeys() {
    static const std::vector<std::string> words = wordList(WordKind::TextPosKey);
    return words;
}

Section sectionOfHeader(const std::string& lowerHeader) {
    const LanguageWord* header = findWord(WordKind::Header, lowerHeader);
    return header ? header->section : Section::None;
}

namespace {

bool namesWord(std::string_view alsoCalled, const std::string& word) {
    std::size_t start = 0;
    while (start < alsoCalled.size()) {
        std::size_t end = alsoCalled.find(' ', start);
        if (end == std::string_view::npos) end = alsoCalled.size();
        if (alsoCalled.substr(start, end - start) == word) return true;
        start = end + 1;
    }
    return false;
}

}  // namespace

std::vector<std::string> wordsMeaning(WordKind kind, const std::string& word) {
    std::string core = squeezeBlanks(ansiLower(word));
    char digit = 0;
    if (kind == WordKind::Option) {
        if (core.rfind("show", 0) == 0) core.erase(0, 4);
        if (!core.empty() && (core.back() == '1' || core.back() == '2')) {
            digit = core.back();
            core.pop_back();
        }
    }
    if (core.empty()) return {};
    std::vector<const LanguageWord*> found;
    for (const LanguageWord* w : wordsOfKind(kind)) {
        if (namesWord(textOf(*w).alsoCalled, core)) found.push_back(w);
    }
    std::vector<std::string> words;
    for (const LanguageWord* w : found) {
        const char last = w->word.empty() ? 0 : w->word.back();
        const bool numbered = last == '1' || last == '2';
        if (digit != 0 && numbered && last != digit) {
            // A digit that no match carries (a small "Play" button) is not held against them.
            bool anyWithDigit = false;
            for (const LanguageWord* other : found) anyWithDigit = anyWithDigit || other->word.back() == digit;
            if (anyWithDigit) continue;
        }
        words.emplace_back(w->word);
    }
    // Text commands first when the word says nothing: they are the larger, labelled ones.
    std::stable_sort(words.begin(), words.end(),
                     [](const std::string& a, const std::string& b) { return (a.back() == '2') > (b.back() == '2'); });
    return words;
}

std::optional<Section> sectionItBelongsTo(const std::string& line) {
    const std::string lower = ansiLower(withoutByteOrderMark(line));
    const std::string squeezed = squeezeBlanks(lower);
    if (squeezed.empty()) return std::nullopt;
    const auto& options = optionWords();
    if (std::find(options.begin(), options.end(), squeezed) != options.end()) return Section::Options;
    if (squeezed == squeezeBlanks(std::string(wordsOfKind(WordKind::PlayerLine).front()->word))) return Section::Player;
    if (lower.find('=') != std::string::npos) {
        const std::string key = squeezeBlanks(std::string(textBeforeEquals(lower)));
        const auto& colors = colorKeys();
        const auto& positions = textPosKeys();
        if (std::find(colors.begin(), colors.end(), key) != colors.end()) return Section::Colors;
        if (std::find(positions.begin(), positions.end(), key) != positions.end()) return Section::TextPos;
        if (std::string(moviePathOf(lower)).find('.') != std::string::npos) return Section::Movies;
        return std::nullopt;
    }
    const std::string trimmed = trimBlanks(lower);
    if (hasPictureExtension(trimmed)) return Section::Picture;
    if (hasMovieLikeExtension(trimmed)) return Section::Movies;
    return std::nullopt;
}

bool looksLikeComment(const std::string& line) {
    const std::string t = trimBlanks(line);
    return !t.empty() && (t[0] == ';' || t[0] == '#' || t.rfind("//", 0) == 0);
}

bool looksLikeHeader(const std::string& line) {
    const std::string t = trimBlanks(withoutByteOrderMark(line));
    return t.size() >= 2 && t.front() == '[' && t.back() == ']';
}

}  // namespace reelstart::checker
