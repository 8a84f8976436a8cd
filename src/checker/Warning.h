#pragma once

#include <string>
#include <vector>

namespace reelstart::checker {

// Something that is almost certainly a mistake: the line it is about (from 1) and what happens,
// with what to write instead.
struct Warning {
    int line = 0;
    std::string message;
};

// Sorted by line, keeping the order of warnings on one line.
void sortByLine(std::vector<Warning>& warnings);

}  // namespace reelstart::checker
