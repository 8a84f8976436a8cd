#include "checker/linting/EditDistance.h"

#include <algorithm>

#include "platform/AnsiText.h"

namespace reelstart::checker {

int editDistance(const std::string& a, const std::string& b) {
    std::vector<int> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = static_cast<int>(j);
    for (std::size_t i = 1; i <= a.size(); ++i) {
        int diagonal = row[0];
        row[0] = static_cast<int>(i);
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const int above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

std::optional<std::string> closestWord(const std::string& word, const std::vector<std::string>& candidates,
                                       int maxDistance) {
    const std::string lower = ansiLower(word);
    std::optional<std::string> best;
    int bestDistance = maxDistance + 1;
    for (const std::string& candidate : candidates) {
        const int d = editDistance(lower, ansiLower(candidate));
        if (d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

}  // namespace reelstart::checker
