#include "checker/linting/CommandReach.h"

#include <algorithm>

#include "checker/common/RoundOutline.h"
#include "checker/linting/DiscWarnings.h"
#include "window/WindowDesign.h"

namespace reelstart::checker {

namespace {

// Nothing when a press there clicks the label.
std::optional<Blocker> blockerAt(MainWindow& window, OffscreenFrame& frame, const TextLabel& label, Point p) {
    const int w = window.clientWidth();
    const int h = window.clientHeight();
    if (p.x < 0 || p.y < 0 || p.x >= w || p.y >= h) return Blocker::OutsideWindow;
    if (!roundOutlineContains(w, h, p)) return Blocker::OutsideOutline;
    const Control* under = window.surface().controlAt(p);
    if (under == &window.titleList()) return Blocker::UnderList;
    if (under == &window.statusStrip()) return Blocker::UnderStrip;
    // Commands are stacked design::kCommandStep pixels apart whatever the font's height, so with a tall font the
    // edge of one lies under the next; a press there clicks that neighbour, as meant.
    if (under != &label) return std::nullopt;
    frame.cursor = p;  // the window is at (0, 0): client and screen coordinates agree
    if (window.hitTest(kHitClient) == kHitClient) return std::nullopt;
    return Blocker::DragArea;
}

CommandReach reachOf(MainWindow& window, OffscreenFrame& frame, const TextLabel& label) {
    CommandReach reach;
    reach.label = &label;
    // The outermost pixels are left out: the hit test's bounds are exclusive, so the first column
    // and row of "Minimize" itself always drag the window. A label placed near the end of the
    // integer range wraps around, as the system's coordinates do.
    for (int dy = 1; dy < label.height() - 1; ++dy) {
        for (int dx = 1; dx < label.width() - 1; ++dx) {
            ++reach.pixels;
            const Point p{wrappingAdd(label.left(), dx), wrappingAdd(label.top(), dy)};
            const std::optional<Blocker> blocker = blockerAt(window, frame, label, p);
            if (!blocker) continue;
            ++reach.blocked;
            if (std::find(reach.blockers.begin(), reach.blockers.end(), *blocker) == reach.blockers.end()) {
                reach.blockers.push_back(*blocker);
            }
        }
    }
    return reach;
}

bool allReachable(MainWindow& window, OffscreenFrame& frame) {
    for (const CommandReach& r : commandReach(window, frame)) {
        if (r.blocked > 0) return false;
    }
    return true;
}

}  // namespace

std::vector<const TextLabel*> visibleCommands(const MainWindow& window) {
    std::vector<const TextLabel*> labels;
    for (const TextLabel* label : window.textCommands()) {
        if (label->visible()) labels.push_back(label);
    }
    return labels;
}

std::vector<CommandReach> commandReach(MainWindow& window, OffscreenFrame& frame) {
    std::vector<CommandReach> result;
    for (const TextLabel* label : visibleCommands(window)) result.push_back(reachOf(window, frame, *label));
    return result;
}

std::vector<TextPlace> clickableTextPlaces(MainWindow& window, OffscreenFrame& frame, std::size_t most,
                                           const std::function<bool()>& wanted) {
    const int savedTop = window.configuredTextTop();
    const int savedLeft = window.configuredTextLeft();
    std::vector<TextPlace> found;
    const bool buttonRow = window.buttonRowShown();
    // The left written (or computed) first; then, only when the readability of the place counts,
    // across the window, since the picture under the commands changes from side to side.
    // Only places the smallest screen shows are tried: a window larger than it (a picture that
    // claims a huge size) costs no more than one that fits.
    const Rect seen = SmallestScreen::seen(window.clientWidth(), window.clientHeight());
    const int right = std::min(window.clientWidth(), seen.right);
    const int bottom = std::min(window.clientHeight(), seen.bottom);
    std::vector<int> lefts{savedLeft};
    if (savedLeft != -1) lefts.push_back(-1);
    if (wanted) {
        for (int left = 10; left < right - 20; left += 20) lefts.push_back(left);
    }
    for (int left : lefts) {
        // Places a stack of commands apart, so that each puts them over other pixels.
        int next = buttonRow ? 30 : 10;
        for (int top = next; found.size() < most && top < bottom; top += 5) {
            if (top < next) continue;
            window.setTextPosition(top, left);
            if (wanted && !wanted()) continue;
            if (!allReachable(window, frame)) continue;
            found.push_back(TextPlace{top, left});
            const TextLabel& first = *window.textCommands().front();
            const TextLabel& last = *window.textCommands().back();
            next = top + std::max(5, last.top() + last.height() - first.top());
        }
        if (!found.empty()) break;
    }
    window.setTextPosition(savedTop, savedLeft);
    return found;
}

}  // namespace reelstart::checker
