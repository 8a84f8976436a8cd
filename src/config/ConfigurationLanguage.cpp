#include "config/ConfigurationLanguage.h"

#include <iterator>

namespace reelstart {

namespace {

// A constant table, laid out by the compiler: no code builds it when the program starts. The
// texts of the rows are left out here; ConfigurationLanguageText.cpp keeps them, in the same order.
constexpr LanguageWord kWords[] = {
#define LANGUAGE_HEADER(word, written, section, does, alsoCalled) \
    {word, WordKind::Header, Section::section, Option::ShowList, Setting::None, WindowPart::None},
#define LANGUAGE_OPTION(word, option, shows, does, control, alsoCalled) \
    {word, WordKind::Option, Section::Options, Option::option, Setting::None, WindowPart::shows},
#define LANGUAGE_KEY(word, kind, section, setting, does, control, alsoCalled) \
    {word, WordKind::kind, Section::section, Option::ShowList, Setting::setting, WindowPart::None},
#include "config/ConfigurationLanguage.def"
#undef LANGUAGE_HEADER
#undef LANGUAGE_OPTION
#undef LANGUAGE_KEY
};

}  // namespace

LanguageWords languageWords() { return LanguageWords{std::begin(kWords), std::end(kWords)}; }

std::vector<const LanguageWord*> wordsOfKind(WordKind kind) {
    std::vector<const LanguageWord*> words;
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == kind) words.push_back(&w);
    }
    return words;
}

const LanguageWord* findWord(WordKind kind, std::string_view lowerText) {
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == kind && w.word == lowerText) return &w;
    }
    return nullptr;
}

namespace {
constexpr LanguageWord kNoWord{"", WordKind::Header, Section::None, Option::ShowList, Setting::None, WindowPart::None};
}  // namespace

const LanguageWord& headerOf(Section section) {
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == WordKind::Header && w.section == section) return w;
    }
    return kNoWord;
}

const LanguageWord& entryOf(Option o) {
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == WordKind::Option && w.option == o) return w;
    }
    return languageWords().front();  // every option has an entry; the table's test holds that
}

const LanguageWord& keyOf(Setting setting) {
    for (const LanguageWord& w : languageWords()) {
        if (w.setting == setting && setting != Setting::None) return w;
    }
    return kNoWord;
}

}  // namespace reelstart
