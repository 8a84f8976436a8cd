#include "checker/image/DiscCapacity.h"

#include <cstdio>

namespace reelstart::checker {

std::string groupedNumber(std::uint64_t n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

std::string roundedSize(std::uint64_t bytes) {
    char text[32];
    if (bytes >= 1000000000ull) {
        std::snprintf(text, sizeof text, "%.1f GB", static_cast<double>(bytes) / 1e9);
    } else if (bytes >= 1000000ull) {
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / 1e6);
    } else {
        std::snprintf(text, sizeof text, "%.1f KB", static_cast<double>(bytes) / 1e3);
    }
    return text;
}

std::string discCapacityText(std::uint64_t bytes) {
    std::string out;
    for (const DiscKind& kind : kDiscKinds) {
        if (bytes <= kind.bytes) {
            out += "  fits " + std::string(kind.name) + ", with " + roundedSize(kind.bytes - bytes) + " to spare\n";
        } else {
            out += "  too large for " + std::string(kind.name) + " by " + roundedSize(bytes - kind.bytes) + "\n";
        }
    }
    return out;
}

}  // namespace reelstart::checker
