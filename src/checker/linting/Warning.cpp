#include "checker/linting/Warning.h"

#include <algorithm>
#include <utility>

namespace reelstart::checker {

Warning makeWarning(int line, WarningKind kind, std::string problem, std::vector<Fix> fixes, std::string advice) {
    Warning w;
    w.line = line;
    w.kind = kind;
    w.problem = std::move(problem);
    w.fixes = std::move(fixes);
    w.advice = std::move(advice);
    w.message = composeMessage(w);
    return w;
}

std::string composeMessage(const Warning& w) {
    const std::string& then = w.fix ? w.fix->wording : w.advice;
    if (then.empty()) return w.problem;
    return w.problem + "; " + then;
}

void sortByLine(std::vector<Warning>& warnings) {
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
}

std::string listed(const std::vector<std::string>& words, const char* last) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? last : ", ";
        text += words[i];
    }
    return text;
}

}  // namespace reelstart::checker
