#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

#include "config/ConfigurationLanguage.h"

namespace reelstart {
namespace {

std::string lowerCased(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The words and their texts are two tables built from one list: a row out of step would give a
// word another word's explanation. Every written form lower-cases to its own word.
TEST(ConfigurationLanguage, EveryWordHasItsOwnTexts) {
    int rows = 0;
    for (const LanguageWord& w : languageWords()) {
        SCOPED_TRACE(std::string(w.word));
        EXPECT_EQ(lowerCased(textOf(w).written), w.word);
        EXPECT_FALSE(textOf(w).does.empty());
        EXPECT_FALSE(textOf(w).alsoCalled.empty());
        ++rows;
    }
    EXPECT_EQ(rows, 23);
}

TEST(ConfigurationLanguage, TextsOfWordsFoundByKindSectionAndOption) {
    struct Case {
        const LanguageWord* word;
        std::string_view written, control;
    };
    const Case cases[] = {
        {&headerOf(Section::TextPos), "[TextPos]", ""},
        {&entryOf(Option::ShowClose2), "showclose2", "text command \"Exit\""},
        {&entryOf(Option::AutoTerminate), "autoterminate", ""},
        {findWord(WordKind::ColorKey, "selcolor"), "selcolor", "the selected title"},
        {findWord(WordKind::PlayerLine, "use microdvd"), "use microdvd", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.written));
        ASSERT_NE(c.word, nullptr);
        EXPECT_EQ(textOf(*c.word).written, c.written);
        EXPECT_EQ(textOf(*c.word).control, c.control);
    }
}

// Before the first header there is no section: no header word, no texts, the name "none".
TEST(ConfigurationLanguage, NoSectionHasNoTexts) {
    EXPECT_TRUE(textOf(headerOf(Section::None)).written.empty());
    EXPECT_TRUE(textOf(headerOf(Section::None)).does.empty());
    EXPECT_EQ(sectionName(Section::None), "none");
    EXPECT_EQ(sectionName(Section::Movies), "Movies");
    EXPECT_EQ(sectionName(Section::TextPos), "TextPos");
}

}  // namespace
}  // namespace reelstart
