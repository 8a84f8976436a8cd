#include "checker/ConsoleLines.h"

#include <algorithm>

#include "checker/common/CodePages.h"

namespace reelstart::checker {

namespace {

// The bytes of the UTF-8 character at i (a byte that is no UTF-8 stands alone).
std::size_t characterLength(const std::string& text, std::size_t i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    if (i + length > text.size()) return 1;
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 1;
    }
    return length;
}

int columnsOf(const std::string& text) { return displayWidth(text); }

std::size_t leadingBlanks(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    return first == std::string::npos ? line.size() : first;
}

// Where continuation lines begin: under the table's last column, under an option's or a place's
// text (after the first gap of two blanks or more), else four columns into the line.
int hangingIndent(const std::string& line, int columns) {
    const int own = static_cast<int>(leadingBlanks(line)) + 4;
    std::size_t at = line.rfind(" | ");
    if (at != std::string::npos) {
        at += 3;
    } else {
        const std::size_t gap = line.find("  ", leadingBlanks(line));
        at = gap == std::string::npos ? std::string::npos : line.find_first_not_of(' ', gap);
    }
    const int under = at == std::string::npos ? 0 : columnsOf(line.substr(0, at));
    const int indent = under > own ? under : own;
    // Half the window at least stays for the text.
    return indent <= columns / 2 ? indent : std::min(own, columns / 2);
}

}  // namespace

std::vector<std::string> wrapLine(const std::string& line, int columns) {
    if (columns < 2 || columnsOf(line) <= columns) return {line};
    const int indent = hangingIndent(line, columns);
    std::vector<std::string> lines;
    std::string rest = line;
    std::size_t keep = leadingBlanks(line);  // blanks the first line begins with are no place to break
    for (bool first = true;; first = false) {
        const std::string prefix = first ? "" : std::string(static_cast<std::size_t>(indent), ' ');
        const int room = columns - (first ? 0 : indent);
        if (columnsOf(rest) <= room) {
            lines.push_back(prefix + rest);
            break;
        }
        // The last blank the line can end before, and how much of a word fits when none can.
        std::size_t lastBlank = std::string::npos, fits = 0;
        int used = 0;
        for (std::size_t i = 0; i < rest.size();) {
            const std::size_t length = characterLength(rest, i);
            const int width = columnsOf(rest.substr(i, length));
            if (rest[i] == ' ' && i > keep) lastBlank = i;
            if (used + width > room) break;
            used += width;
            i += length;
            fits = i;
        }
        std::size_t end = lastBlank != std::string::npos ? lastBlank : std::max<std::size_t>(fits, 1);
        std::string piece = rest.substr(0, end);
        piece.erase(piece.find_last_not_of(' ') + 1);
        lines.push_back(prefix + piece);
        const std::size_t next = rest.find_first_not_of(' ', end);
        if (next == std::string::npos) break;
        rest = rest.substr(next);
        keep = 0;
    }
    return lines;
}

WrappedLines::int_type WrappedLines::overflow(int_type c) {
    if (c == traits_type::eof()) return traits_type::not_eof(c);
    pending_ += static_cast<char>(c);
    if (c == '\n') writeLines();
    return c;
}

std::streamsize WrappedLines::xsputn(const char* text, std::streamsize count) {
    pending_.append(text, static_cast<std::size_t>(count));
    if (pending_.find('\n') != std::string::npos) writeLines();
    return count;
}

int WrappedLines::sync() {
    if (!pending_.empty()) {
        if (midLine_) {
            write(pending_);
        } else {
            const std::vector<std::string> lines = wrapLine(pending_, columns_);
            for (std::size_t i = 0; i < lines.size(); ++i) write((i > 0 ? "\n" : "") + lines[i]);
        }
        pending_.clear();
        midLine_ = true;
    }
    return to_->pubsync();
}

void WrappedLines::writeLines() {
    for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
        const std::string line = pending_.substr(0, end);
        pending_.erase(0, end + 1);
        if (midLine_) {
            write(line + "\n");
        } else {
            for (const std::string& piece : wrapLine(line, columns_)) write(piece + "\n");
        }
        midLine_ = false;
    }
}

void WrappedLines::write(const std::string& text) {
    to_->sputn(text.data(), static_cast<std::streamsize>(text.size()));
}

}  // namespace reelstart::checker
