#include "controls/FlatListBox.h"

#include <algorithm>

namespace reelstart {

namespace {

constexpr int kVkPageUp = 33;
constexpr int kVkPageDown = 34;
constexpr int kVkUp = 38;
constexpr int kVkDown = 40;
constexpr int kWheelDelta = 120;  // one notch
constexpr Color kEmbossLight = 0xFFFFFF;
constexpr Color kEmbossGrey = 0x808080;

// A small triangle centred in r, pointing up or down.
std::vector<Point> arrowTriangle(const Rect& r, bool up, int dx, int dy) {
    int cx = r.left + r.width() / 2 + dx;
    int cy = r.top + r.height() / 2 + dy;
    if (up) return {{cx - 3, cy + 1}, {cx + 3, cy + 1}, {cx, cy - 2}};
    return {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
}

}  // namespace

FlatListBox::FlatListBox(ControlHost& host) : Control(host) {}

// Frame, strip and one-pixel gap on each side.
int FlatListBox::margin() const { return 1 + kStripHeight + 1; }

int FlatListBox::visibleRows() const {
    int rows = (height() - 2 * margin() + 2) / pitch();
    return std::max(0, rows);
}

int FlatListBox::pageRows() const { return std::max(1, visibleRows()); }

int FlatListBox::maxTopIndex() const { return std::max(0, count() - visibleRows()); }

Rect FlatListBox::rowRect(int row) const {
    int y = margin() + row * pitch();
    return Rect{3, y, width() - 3, y + itemHeight};
}

int FlatListBox::rowAt(Point p) const {
    if (p.x < 3 || p.x >= width() - 3) return -1;
    int dy = p.y - margin();
    if (dy < 0) return -1;
    int row = dy / pitch();
    if (dy % pitch() >= itemHeight || row >= visibleRows()) return -1;
    return row;
}

Rect FlatListBox::topStrip() const { return Rect{1, 1, width() - 1, 1 + kStripHeight}; }

Rect FlatListBox::bottomStrip() const { return Rect{1, height() - 1 - kStripHeight, width() - 1, height() - 1}; }

void FlatListBox::setBounds(int left, int top, int width, int height) {
    int fixed = 2 * margin() - 2;
    if (height >= fixed) height = fixed + (height - fixed) / pitch() * pitch();
    Control::setBounds(left, top, width, height);
    scrollTo(topIndex_);  // fewer rows may allow a later first row
}

void FlatListBox::addItem(const std::string& item) {
    items_.push_back(item);
    selectedIndex_ = -1;
    invalidate();
}

void FlatListBox::clearItems() {
    items_.clear();
    selectedIndex_ = -1;
    topIndex_ = 0;
    invalidate();
}

void FlatListBox::setItemsColor(Color c) {
    itemsColor = c;
    invalidate();
}

void FlatListBox::setSelectedItemColor(Color c) {
    selectedItemColor = c;
    invalidate();
}

bool FlatListBox::selected(int index) const { return index >= 0 && index == selectedIndex_; }

void FlatListBox::setSelected(int index, bool select) {
    int next = selectedIndex_;
    if (select && index >= 0 && index < count() && index <= kMaxSelectable) next = index;
    if (!select && index == selectedIndex_) next = -1;
    if (next == selectedIndex_) return;
    selectedIndex_ = next;
    invalidate();
    announce(ControlChange::Selection);
}

void FlatListBox::scrollTo(int index) {
    int clamped = std::clamp(index, 0, maxTopIndex());
    if (clamped == topIndex_) return;
    topIndex_ = clamped;
    invalidate();
}

// A press from outside the mouse (a screen reader's default action): selects the item, as a
// press on it would, and reports the click with it.
void FlatListBox::pressItem(int index) {
    int next = index >= 0 && index < count() && index <= kMaxSelectable ? index : -1;
    if (next != selectedIndex_) {
        selectedIndex_ = next;
        invalidate();
        announce(ControlChange::Selection);
    }
    if (onItemClick) onItemClick(selectedIndex_);
}

// ---- Input

// Every press decides the selection afresh: the item under it, or nothing when it lands off the
// items (gap, margin, strip, frame, blank row, an item past 255) or is a double click's second
// press. A click thus only ever reports an item its own press landed on; one left selected by an
// earlier press that never became a click (released outside, or a double click) cannot leak
// into it.
void FlatListBox::selectAtPress(Point relative, bool secondOfDoubleClick) {
    int row = secondOfDoubleClick ? -1 : rowAt(relative);
    int index = row < 0 ? -1 : topIndex_ + row;
    if (index >= count() || index > kMaxSelectable) index = -1;
    if (index == selectedIndex_) return;
    selectedIndex_ = index;
    invalidate();
    announce(ControlChange::Selection);
}

void FlatListBox::mouseDown(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    Point p = toRelative(e.pos);
    if (!bounds().contains(e.pos)) return;
    pressedInside_ = true;
    ignoreNextRelease_ = e.doubleClick;
    selectAtPress(p, e.doubleClick);
    if (topStrip().contains(p))
        startRepeat(-1);
    else if (bottomStrip().contains(p))
        startRepeat(+1);
}

// Dragging with the button held neither selects nor stops a strip's repeat: the selection is the
// press's alone, and a held strip scrolls until release.
void FlatListBox::mouseMove(Point) {}

void FlatListBox::mouseUp(const MouseEvent& e) {
    if (e.button != MouseButton::Left) return;
    stopRepeat();
    const bool released = pressedInside_ && !ignoreNextRelease_ && bounds().contains(e.pos);
    pressedInside_ = false;
    ignoreNextRelease_ = false;
    if (released && onItemClick) onItemClick(selectedIndex_);
}

// A press the list never sees released: a held strip stops, and no click comes of it. The
// press's selection stays, as when the press is released outside.
void FlatListBox::mouseCaptureLost() {
    stopRepeat();
    pressedInside_ = false;
    ignoreNextRelease_ = false;
}

void FlatListBox::mouseWheel(int delta) {
    int lines = host().wheelScrollLines();
    long long rowsPerNotch = lines > 0 ? lines : pageRows();
    // A turn the other way drops what was left over from the previous direction.
    if ((delta > 0 && wheelRemainder_ < 0) || (delta < 0 && wheelRemainder_ > 0)) wheelRemainder_ = 0;
    long long total = wheelRemainder_ + static_cast<long long>(delta) * rowsPerNotch;
    long long rows = total / kWheelDelta;
    wheelRemainder_ = static_cast<int>(total - rows * kWheelDelta);
    long long target = static_cast<long long>(topIndex_) - rows;  // away from the user = up
    scrollTo(static_cast<int>(std::clamp<long long>(target, -1, count())));
}

void FlatListBox::keyDown(int key) {
    switch (key) {
        case kVkPageUp: scrollBy(-pageRows()); break;
        case kVkPageDown: scrollBy(pageRows()); break;
        case kVkUp: scrollBy(-1); break;
        case kVkDown: scrollBy(1); break;
        default: break;
    }
}

// A held strip scrolls at once, again after kRepeatDelayMs, then every kRepeatIntervalMs.
void FlatListBox::startRepeat(int direction) {
    repeatDirection_ = direction;
    repeatStarted_ = false;
    scrollBy(direction);
    host().startTimer(*this, kRepeatTimer, kRepeatDelayMs);
}

void FlatListBox::stopRepeat() {
    if (repeatDirection_ == 0) return;
    repeatDirection_ = 0;
    host().stopTimer(*this, kRepeatTimer);
}

void FlatListBox::timer(int id) {
    if (id != kRepeatTimer || repeatDirection_ == 0) return;
    if (!repeatStarted_) {
        repeatStarted_ = true;
        host().startTimer(*this, kRepeatTimer, kRepeatIntervalMs);
    }
    scrollBy(repeatDirection_);
}

// ---- Drawing: only the visible rows, whatever the number of items.

void FlatListBox::paint(Canvas& canvas) {
    int edge = 1 + kStripHeight;
    canvas.fillRect(toWindow(Rect{1, edge, width() - 1, height() - edge}), itemsColor);
    canvas.frameRect(bounds(), borderColor);
    int rows = std::min(visibleRows(), count() - topIndex_);
    for (int row = 0; row < rows; ++row) paintRow(canvas, row);
    paintStrip(canvas, toWindow(topStrip()), true, canScrollUp());
    paintStrip(canvas, toWindow(bottomStrip()), false, canScrollDown());
}

void FlatListBox::paintRow(Canvas& canvas, int row) {
    int index = topIndex_ + row;
    Rect r = toWindow(rowRect(row));
    if (selected(index)) {
        canvas.fillRect(r, selectedItemColor);
        canvas.frameRect(r, borderColor);
    }
    Rect textArea{r.left + 3, r.top, r.right - 3, r.bottom};
    int y = r.top + (r.height() - canvas.textHeight(font)) / 2;
    canvas.text(textArea, textArea.left, y, items_[static_cast<std::size_t>(index)], font);
}

void FlatListBox::paintStrip(Canvas& canvas, const Rect& strip, bool up, bool enabled) {
    canvas.fillRect(strip, host().windowColor());
    canvas.frameRect(strip, borderColor);
    if (enabled) {
        canvas.polygon(arrowTriangle(strip, up, 0, 0), arrowColor);
        return;
    }
    canvas.polygon(arrowTriangle(strip, up, 1, 1), kEmbossLight);
    canvas.polygon(arrowTriangle(strip, up, 0, 0), kEmbossGrey);
}

}  // namespace reelstart
