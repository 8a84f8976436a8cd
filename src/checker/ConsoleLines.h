#pragma once

#include <streambuf>
#include <string>
#include <vector>

namespace reelstart::checker {

// A report line (UTF-8, no line end) made to fit a console window of the given columns: broken at
// blanks, a word wider than the window cut where the window ends. Continuation lines are indented
// under the line's last column (the table's effect, an option's text) or, for a line of running
// text, four columns deeper than the line; a line that fits is left as it is.
std::vector<std::string> wrapLine(const std::string& line, int columns);

// Writes what it is given on to another buffer, each line wrapped to the console's columns. A
// flush in the middle of a line (a question waiting for its answer) writes that part at once, and
// the rest of that line follows as it comes.
class WrappedLines : public std::streambuf {
public:
    WrappedLines(std::streambuf* to, int columns) : to_(to), columns_(columns) {}

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* text, std::streamsize count) override;
    int sync() override;

private:
    void writeLines();
    void write(const std::string& text);

    std::streambuf* to_;
    int columns_;
    std::string pending_;
    bool midLine_ = false;  // part of the current line was written already
};

}  // namespace reelstart::checker
