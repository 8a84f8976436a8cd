/*
 * Cuts a line at its first "=" and returns views into the caller's text, which must outlive them.
 */
#include "config/LineParts.h"

namespace reelstart {

namespace {

constexpr std::size_t kMaxValueLength = 100;
constexpr std::size_t kMaxMoviePathLength = 1000;

std::string_view afterEquals(std::string_view line, std::size_t maxLength) {
    std::size_t equals = line.find('=');
    // With "a=b=c" the value is "b=c"; with "a=" start equals the size, which substr accepts,
    // giving an empty view.
    std::size_t start = equals == std::string_view::npos ? 0 : equals + 1;
    return line.substr(start, maxLength);
}

}  // namespace

std::string_view textBeforeEquals(std::string_view line) {
    std::size_t equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view() : line.substr(0, equals);
}

std::string_view valueOf(std::string_view line) { return afterEquals(line, kMaxValueLength); }

std::string_view moviePathOf(std::string_view line) { return afterEquals(line, kMaxMoviePathLength); }

}  // namespace reelstart
