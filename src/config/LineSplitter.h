#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace reelstart {

// Splits text into lines the way the configuration file is read: a line ends at CR LF, at a lone
// LF or at a lone CR (so LF CR is two line ends); a last line without a line end counts, but a
// line end at the very end adds no empty line; a zero byte ends the text. Nothing is trimmed.
// The lines are views into the text, handed out one at a time.
class LineSplitter {
public:
    explicit LineSplitter(std::string_view text);

    // The next line, or nothing when the text is used up.
    std::optional<std::string_view> next();

private:
    std::string_view text_;
    std::size_t pos_ = 0;
};

// All lines of text at once.
std::vector<std::string> splitLines(std::string_view text);

}  // namespace reelstart
