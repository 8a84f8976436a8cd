#pragma once

#include <optional>
#include <string>
#include <vector>

// How near two words are in spelling: what an author probably meant by a word misspelt.
namespace reelstart::checker {

// The number of single-character edits between two words.
int editDistance(const std::string& a, const std::string& b);
// The candidate nearest to word (compared in lower case) within maxDistance edits, if any.
std::optional<std::string> closestWord(const std::string& word, const std::vector<std::string>& candidates,
                                       int maxDistance);

}  // namespace reelstart::checker
