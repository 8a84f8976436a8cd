#include "checker/linting/Vocabulary.h"

#include <algorithm>

#include "config/ConfigurationLanguage.h"
#include "config/LineParts.h"
#include "picture/PictureFormat.h"
#include "platform/AnsiText.h"

namespace reelstart::checker {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

bool hasMovieLikeExtension(const std::string& lower) {
    static const char* const extensions[] = {".avi",  ".mpg", ".mpeg", ".mp4", ".mkv", ".wmv", ".vob",
                                             ".divx", ".mov", ".m2ts", ".ts",  ".ogm", ".flv", ".asf"};
    for (const char* e : extensions) {
        if (endsWith(lower, e)) return true;
    }
    return false;
}

}  // namespace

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

std::string trimBlanks(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string squeezeBlanks(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (!isBlank(c)) out += c;
    }
    return out;
}

bool hasOuterBlanks(const std::string& text) {
    return !text.empty() && (isBlank(text.front()) || isBlank(text.back()));
}

bool startsWithByteOrderMark(const std::string& text) { return text.rfind("\xEF\xBB\xBF", 0) == 0; }

std::string withoutByteOrderMark(const std::string& text) {
    return startsWithByteOrderMark(text) ? text.substr(3) : text;
}

std::string listed(const std::vector<std::string>& words, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? last : ", ";
        text += words[i];
    }
    return text;
}

int editDistance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::optional<std::string> closestWord(const std::string& word, const std::vector<std::string>& candidates,
                                       int maxDistance) {
    const std::string lower = ansiLower(word);
    std::optional<std::string> best;
    int bestDistance = maxDistance + 1;
    for (const std::string& candidate : candidates) {
        const int d = editDistance(lower, ansiLower(candidate));
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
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

std::string fileNameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool hasPictureExtension(const std::string& name) {
    const std::string lower = ansiLower(name);
    for (const PictureExtension& known : kPictureExtensions) {
        if (endsWith(lower, std::string(".") + known.extension)) return true;
    }
    return false;
}

bool hasUtf8Sequences(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t follow = lead >= 0xF0 && lead <= 0xF4   ? 3
                                   : lead >= 0xE0 && lead <= 0xEF ? 2
                                   : lead >= 0xC2 && lead <= 0xDF ? 1
                                                                  : 0;
        if (follow == 0 || i + follow >= text.size()) continue;
        bool valid = true;
        for (std::size_t k = 1; k <= follow; ++k) {
            valid = valid && (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        }
        if (valid) return true;
    }
    return false;
}

}  // namespace reelstart::checker
