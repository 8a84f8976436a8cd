#pragma once

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "controls/Control.h"

namespace reelstart {
// Readable failure messages.
inline std::ostream& operator<<(std::ostream& os, const Point& p) { return os << "(" << p.x << "," << p.y << ")"; }
inline std::ostream& operator<<(std::ostream& os, const Rect& r) {
    return os << "[" << r.left << "," << r.top << " - " << r.right << "," << r.bottom << ")";
}
}  // namespace reelstart

namespace reelstart::testing {

// Text measured by a simple rule: 6 pixels per character, font height + 2 pixels high.
class FakeMeasure : public TextMeasure {
public:
    int textWidth(const Font&, const std::string& text) override { return 6 * static_cast<int>(text.size()); }
    int textHeight(const Font& font) override { return font.height + 2; }
};

// The window as the controls see it, with a clock that fires periodic timers when advanced.
class FakeHost : public ControlHost {
public:
    std::vector<Rect> invalidated;
    int wheelLines = 3;
    Color color = 0x00F0F0F0;
    Font font{"MS Sans Serif", 19, 0x00102030};
    FakeMeasure measurer;

    void invalidate(const Rect& r) override { invalidated.push_back(r); }
    void startTimer(Control& c, int id, int ms) override {
        stopTimer(c, id);
        timers_.push_back({&c, id, ms, now_ + ms});
    }
    void stopTimer(Control& c, int id) override {
        timers_.erase(std::remove_if(timers_.begin(), timers_.end(),
                                     [&](const Timer& t) { return t.control == &c && t.id == id; }),
                      timers_.end());
    }
    int wheelScrollLines() override { return wheelLines; }
    Color windowColor() const override { return color; }
    const Font& windowFont() const override { return font; }
    TextMeasure& measure() override { return measurer; }

    bool timerRunning(const Control& c, int id) const {
        return std::any_of(timers_.begin(), timers_.end(),
                           [&](const Timer& t) { return t.control == &c && t.id == id; });
    }
    bool anyTimerRunning() const { return !timers_.empty(); }
    long now() const { return now_; }

    // Moves the clock on by ms, firing each timer as often as it falls due, in time order.
    void advance(long ms) {
        long target = now_ + ms;
        for (;;) {
            auto next = std::min_element(timers_.begin(), timers_.end(),
                                         [](const Timer& a, const Timer& b) { return a.due < b.due; });
            if (next == timers_.end() || next->due > target) break;
            now_ = next->due;
            next->due += next->interval;
            Control* control = next->control;
            int id = next->id;
            control->timer(id);  // may restart or stop timers
        }
        now_ = target;
    }

private:
    struct Timer {
        Control* control;
        int id;
        int interval;
        long due;
    };
    std::vector<Timer> timers_;
    long now_ = 0;
};

}  // namespace reelstart::testing
