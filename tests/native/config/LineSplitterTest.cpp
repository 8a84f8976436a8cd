/*
 * Checks how a text is cut into lines, both all at once with splitLines and one line at a time
 * with LineSplitter. The table fixes which characters end a line, and that a line end at the very
 * end of the text adds no empty line after it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/LineSplitter.h"

namespace reelstart {
namespace {

using Lines = std::vector<std::string>;

struct SplitCase {
    // Names the case in failure messages, because the texts themselves hold line ends and zero
    // bytes that print badly.
    const char* what;
    std::string text;
    Lines lines;
};

TEST(LineSplitter, SplitsAtEveryKindOfLineEnd) {
    using namespace std::string_literals;
    const SplitCase cases[] = {
        {"empty text", "", {}},
        {"no line end", "abc", {"abc"}},
        {"CR LF", "a\r\nb\r\n", {"a", "b"}},
        {"lone LF", "a\nb\n", {"a", "b"}},
        {"lone CR", "a\rb\r", {"a", "b"}},
        {"mixed ends", "a\r\nb\nc\rd", {"a", "b", "c", "d"}},
        {"LF CR is two ends", "a\n\rb", {"a", "", "b"}},
        {"LF CR at the end", "a\n\r", {"a", ""}},
        {"CR CR LF", "a\r\r\nb", {"a", "", "b"}},
        {"last line without end", "a\nb", {"a", "b"}},
        {"only a line end", "\r\n", {""}},
        {"empty lines kept", "\n\n\nx", {"", "", "", "x"}},
        {"blanks and tabs stay", " \ta \t\r\n  ", {" \ta \t", "  "}},
        {"zero byte ends the text", "a\nb\0c\nd"s, {"a", "b"}},
        {"zero byte right after a line end", "a\r\n\0b"s, {"a"}},
        {"zero byte first", "\0abc"s, {}},
        {"byte order mark stays", "\xEF\xBB\xBF[Movies]\r\n", {"\xEF\xBB\xBF[Movies]"}},
        {"high bytes untouched", "\xE9t\xE9\n\xFF", {"\xE9t\xE9", "\xFF"}},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(splitLines(c.text), c.lines);
    }
}

TEST(LineSplitter, HandsOutViewsUntilTheTextIsUsedUp) {
    const std::string text = "one\r\ntwo";
    // The lines handed out point into text, so text has to outlive both the splitter and its
    // lines.
    LineSplitter splitter(text);
    auto first = splitter.next();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->data(), text.data());  // a view, not a copy
    EXPECT_EQ(*splitter.next(), "two");
    EXPECT_FALSE(splitter.next());
    // Asked a second time on purpose: once used up, the splitter must keep answering with no line
    // instead of starting again.
    EXPECT_FALSE(splitter.next());
}

}  // namespace
}  // namespace reelstart
