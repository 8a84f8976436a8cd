/*
 * Moves a cursor through the text and hands out views that need the caller's text alive;
 * splitLines copies them into strings of its own.
 */
#include "config/LineSplitter.h"

namespace reelstart {

namespace {

// Without a zero byte find gives npos, and substr then keeps the whole text.
std::string_view upToZeroByte(std::string_view text) { return text.substr(0, text.find('\0')); }

}  // namespace

LineSplitter::LineSplitter(std::string_view text) : text_(upToZeroByte(text)) {}

std::optional<std::string_view> LineSplitter::next() {
    if (pos_ >= text_.size()) return std::nullopt;
    std::size_t end = text_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(pos_, end - pos_);
    pos_ = end;
    if (pos_ < text_.size()) {
        // In "a\r\nb" the cursor goes from 1 to 3; a step of 1 would add an empty line.
        bool crLf = text_[pos_] == '\r' && pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n';
        pos_ += crLf ? 2 : 1;
    }
    return line;
}

std::vector<std::string> splitLines(std::string_view text) {
    std::vector<std::string> lines;
    LineSplitter splitter(text);
    while (auto line = splitter.next()) lines.emplace_back(*line);
    return lines;
}

}  // namespace reelstart
