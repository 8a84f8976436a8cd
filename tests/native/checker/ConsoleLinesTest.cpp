// Report lines fitted to a console window: broken at blanks, continuation lines indented under
// the line's last column or a little deeper than the line, the bytes of a pipe untouched.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "checker/ConsoleLines.h"
#include "checker/common/CodePages.h"

namespace reelstart::checker::test {
namespace {

std::string joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    return text;
}

TEST(ConsoleLines, WrapsAtBlanksToTheWindow) {
    struct Row {
        const char* name;
        const char* line;
        int columns;
        const char* wrapped;
    } rows[] = {
        {"fits", "Configuration.ini:2: warning: short", 80, "Configuration.ini:2: warning: short\n"},
        {"exactly the width", "abcd efgh", 9, "abcd efgh\n"},
        {"running text, four columns deeper",
         "Configuration.ini:3: warning: the title holds a tab, which the program shows as a box", 40,
         "Configuration.ini:3: warning: the title\n    holds a tab, which the program shows\n    as a box\n"},
        {"an indented line keeps its indentation", "    Movies play with: the program Windows uses for their file type",
         30, "    Movies play with: the\n        program Windows uses\n        for their file type\n"},
        {"the table, under the effect column",
         "    2  One=one.avi | Movies  | title \"One\", path \"E:\\one.avi\" (found at the root)", 70,
         "    2  One=one.avi | Movies  | title \"One\", path \"E:\\one.avi\" (found\n"
         "                               at the root)\n"},
        {"the table in a narrow window: four columns deeper",
         "    2  One=one.avi | Movies  | title \"One\", path \"E:\\one.avi\"", 40,
         "    2  One=one.avi | Movies  | title\n        \"One\", path \"E:\\one.avi\"\n"},
        {"an option, under its text",
         "  --drive X:          the drive letter the disc is assumed to be in (default E:)", 52,
         "  --drive X:          the drive letter the disc is\n                      assumed to be in (default E:)\n"},
        {"a word wider than the window is cut where it ends", "path E:\\movies\\a-very-long-folder-name\\film.avi", 20,
         "path\n    E:\\movies\\a-very\n    -long-folder-nam\n    e\\film.avi\n"},
        // Continuation lines keep half the window for the text.
        {"blanks at the start are no place to break", "        xxxxxxxxxxxxxxxx", 12,
         "        xxxx\n      xxxxxx\n      xxxxxx\n"},
        {"blanks at a break are dropped", "aaaa     bbbb", 10, "aaaa\n    bbbb\n"},
        // Letters of two bytes take one column, East Asian ones two; none is cut.
        {"UTF-8 letters count as columns", "Η Οδύσσεια και Ο Ταχυδρόμος", 16, "Η Οδύσσεια και Ο\n    Ταχυδρόμος\n"},
        {"wide letters take two columns", "映画 映画映画映画", 8, "映画\n    映画\n    映画\n    映画\n"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::vector<std::string> lines = wrapLine(r.line, r.columns);
        EXPECT_EQ(joined(lines), r.wrapped);
        for (const std::string& l : lines) EXPECT_LE(displayWidth(l), r.columns) << l;
    }
}

// Through the stream: each line fitted as it ends; a question flushed before its answer is
// written at once, and the rest of its line follows as it comes.
TEST(ConsoleLines, TheStreamFitsEachLineAsItEnds) {
    std::ostringstream console;
    WrappedLines wrapped(console.rdbuf(), 20);
    std::ostream out(&wrapped);
    out << "one two three four five six\n" << "short\n" << "Press any key to close this window." << std::flush;
    EXPECT_EQ(console.str(), "one two three four\n    five six\nshort\nPress any key to\n    close this\n    window.");
    out << " and now the rest of that line\n" << "seven eight";
    EXPECT_EQ(console.str().substr(console.str().size() - 1), "\n") << "an unfinished line waits";
    out << " nine ten eleven\n";
    EXPECT_EQ(console.str(), "one two three four\n    five six\nshort\nPress any key to\n    close this\n    window."
                             " and now the rest of that line\nseven eight nine ten\n    eleven\n");
}

}  // namespace
}  // namespace reelstart::checker::test
