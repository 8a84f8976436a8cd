#include "checker/linting/LineText.h"

namespace reelstart::checker {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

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

bool startsWithByteOrderMark(const std::string& text) { return text.rfind("\xEF\xBB\xBF", 0) == 0; }

std::string withoutByteOrderMark(const std::string& text) {
    return startsWithByteOrderMark(text) ? text.substr(3) : text;
}

}  // namespace reelstart::checker
