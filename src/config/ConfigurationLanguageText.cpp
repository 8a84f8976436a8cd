#include "config/ConfigurationLanguage.h"

#include <functional>
#include <iterator>

// The texts of the table's words, for the checker. A file of its own, so that a program which only
// reads configurations never links them.
namespace reelstart {

namespace {

// Row for row the words of ConfigurationLanguage.cpp, built from the same list.
constexpr WordText kTexts[] = {
#define LANGUAGE_HEADER(word, written, section, does, alsoCalled) {written, does, "", alsoCalled},
#define LANGUAGE_OPTION(word, option, shows, does, control, alsoCalled) {word, does, control, alsoCalled},
#define LANGUAGE_KEY(word, kind, section, setting, does, control, alsoCalled) {word, does, control, alsoCalled},
#include "config/ConfigurationLanguage.def"
#undef LANGUAGE_HEADER
#undef LANGUAGE_OPTION
#undef LANGUAGE_KEY
};

}  // namespace

const WordText& textOf(const LanguageWord& word) {
    static constexpr WordText none{};
    const LanguageWords words = languageWords();
    // The empty word of headerOf and keyOf is not in the table: it has no texts.
    const std::less<const LanguageWord*> before;
    if (before(&word, words.first) || !before(&word, words.last)) return none;
    const auto row = static_cast<std::size_t>(&word - words.first);
    return row < std::size(kTexts) ? kTexts[row] : none;
}

std::string_view sectionName(Section section) {
    if (section == Section::None) return "none";
    const std::string_view written = textOf(headerOf(section)).written;
    return written.substr(1, written.size() - 2);
}

}  // namespace reelstart
