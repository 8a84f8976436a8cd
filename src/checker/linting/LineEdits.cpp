#include "checker/linting/LineEdits.h"

#include <algorithm>
#include <utility>

namespace reelstart::checker {

namespace {

std::string quoted(const std::string& s) { return "'" + s + "'"; }

// Where each old line (index from 0) ends up, -1 when removed; and the new file's length.
std::pair<std::vector<int>, int> layout(int oldCount, const std::vector<LineEdit>& edits) {
    std::vector<int> before(static_cast<std::size_t>(oldCount) + 2, 0);  // inserted before old line i (1-based)
    std::vector<bool> removed(static_cast<std::size_t>(oldCount) + 2, false);
    for (const LineEdit& e : edits) {
        const int at = std::clamp(e.line, 1, oldCount + 1);
        if (e.op == LineEdit::Op::Insert) before[at] += static_cast<int>(e.lines.size());
        if (e.op == LineEdit::Op::Remove && e.line >= 1 && e.line <= oldCount) removed[e.line] = true;
    }
    std::vector<int> where(static_cast<std::size_t>(oldCount) + 1, -1);
    int next = 1;
    for (int i = 1; i <= oldCount + 1; ++i) {
        next += before[i];
        if (i <= oldCount && !removed[i]) where[i] = next++;
    }
    return {where, next - 1};
}

int lastLineOf(const std::vector<LineEdit>& edits, int atLeast) {
    int last = atLeast;
    for (const LineEdit& e : edits) last = std::max(last, e.line);
    return last;
}

}  // namespace

Fix replaceLine(int line, const std::string& text, std::string wording) {
    Fix fix;
    fix.wording = wording.empty() ? "write " + quoted(text) : std::move(wording);
    fix.edits.push_back(LineEdit{LineEdit::Op::Replace, line, {text}});
    return fix;
}

Fix removeLine(int line, std::string wording) {
    Fix fix;
    fix.wording = std::move(wording);
    fix.edits.push_back(LineEdit{LineEdit::Op::Remove, line, {}});
    return fix;
}

Fix insertLines(int before, std::vector<std::string> lines, std::string wording) {
    Fix fix;
    fix.wording = std::move(wording);
    fix.edits.push_back(LineEdit{LineEdit::Op::Insert, before, std::move(lines)});
    return fix;
}

Fix addUnder(const std::vector<LineRecord>& lines, Section section, const std::string& text, std::string wording) {
    for (const LineRecord& r : lines) {
        if (r.opensSection() && r.sectionAfter == section) return insertLines(r.number + 1, {text}, std::move(wording));
    }
    const int end = lines.empty() ? 1 : lines.back().number + 1;
    return insertLines(end, {sectionHeader(section), text}, std::move(wording));
}

std::vector<std::string> applyEdits(const std::vector<std::string>& lines, const std::vector<LineEdit>& edits) {
    const int count = static_cast<int>(lines.size());
    std::vector<std::vector<std::string>> inserted(lines.size() + 2);
    std::vector<std::string> current(lines);
    std::vector<bool> removed(lines.size() + 1, false);
    for (const LineEdit& e : edits) {
        const int at = std::clamp(e.line, 1, count + 1);
        switch (e.op) {
            case LineEdit::Op::Insert: inserted[at].insert(inserted[at].end(), e.lines.begin(), e.lines.end()); break;
            case LineEdit::Op::Remove:
                if (e.line >= 1 && e.line <= count) removed[e.line] = true;
                break;
            case LineEdit::Op::Replace:
                if (e.line >= 1 && e.line <= count && !e.lines.empty()) current[e.line - 1] = e.lines.front();
                break;
        }
    }
    std::vector<std::string> out;
    for (int i = 1; i <= count + 1; ++i) {
        out.insert(out.end(), inserted[i].begin(), inserted[i].end());
        if (i <= count && !removed[i]) out.push_back(current[i - 1]);
    }
    return out;
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

int newLineOf(int oldLine, const std::vector<LineEdit>& edits) {
    if (oldLine <= 0) return 0;
    const auto [where, length] = layout(lastLineOf(edits, oldLine), edits);
    (void)length;
    return std::max(0, where[oldLine]);
}

int oldLineOf(int newLine, const std::vector<LineEdit>& edits) {
    if (newLine <= 0) return 0;
    // Enough old lines to reach the new one whatever was removed.
    const int oldCount = lastLineOf(edits, newLine) + static_cast<int>(edits.size()) + 1;
    const auto [where, length] = layout(oldCount, edits);
    (void)length;
    for (int i = 1; i <= oldCount; ++i) {
        if (where[i] == newLine) return i;
    }
    return 0;
}

}  // namespace reelstart::checker
