#pragma once

#include <cstdint>
#include <string>

namespace reelstart::checker {

// What the recordable discs hold, in sectors of 2048 bytes: an 80-minute CD-R ("700 MB"), a DVD+R
// ("4.7 GB") and a dual-layer DVD-R ("8.5 GB"), each the smaller of its two kinds (-R and +R).
struct DiscKind {
    const char* name;
    std::uint64_t bytes;
};
constexpr DiscKind kDiscKinds[] = {{"a CD (700 MB)", 360000ull * 2048},
                                   {"a DVD (4.7 GB)", 2295104ull * 2048},
                                   {"a dual-layer DVD (8.5 GB)", 4171712ull * 2048}};

// One line for each kind of disc: whether an image of that many bytes fits, and with how much to
// spare or how much too large.
std::string discCapacityText(std::uint64_t bytes);

// "1,234,567" and "1.2 GB" (decimal units, as the discs are sold).
std::string groupedNumber(std::uint64_t n);
std::string roundedSize(std::uint64_t bytes);

}  // namespace reelstart::checker
