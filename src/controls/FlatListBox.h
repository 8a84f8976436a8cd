#pragma once

#include <functional>
#include <string>
#include <vector>

#include "controls/Control.h"
#include "controls/ControlColors.h"

namespace reelstart {

// A focusable flat list of one-line items in rows of itemHeight (17) with 2-pixel gaps, and with
// ScrollBars always on: an 11-pixel arrow strip at the top and the bottom. The height snaps down
// to 19 x rows + 24. One item can be selected (only items 0..255), at the moment of a left press;
// a press off the items, or a double click's second press, leaves nothing selected.
// onItemClick fires when a left press inside is released inside, with the index of the item the
// press selected (-1 for none); never for the second click of a double click.
class FlatListBox : public Control {
public:
    explicit FlatListBox(ControlHost& host);

    bool windowed() const override { return true; }
    bool focusable() const override { return true; }
    void setBounds(int left, int top, int width, int height) override;  // snaps the height

    // Items; any change clears the selection.
    const std::vector<std::string>& items() const { return items_; }
    void addItem(const std::string& item);
    void clearItems();
    int count() const { return static_cast<int>(items_.size()); }

    std::function<void(int index)> onItemClick;

    bool selected(int index) const;
    void setSelected(int index, bool selected);
    int selectedIndex() const { return selectedIndex_; }  // -1: none
    // What a left press on the item's row and its release do, wherever the row is scrolled: the
    // item is selected (none beyond kMaxSelectable) and the click fires.
    void pressItem(int index);
    int topIndex() const { return topIndex_; }
    int visibleRows() const;

    Font font;
    Color itemsColor = kFlatFaceColor;
    Color selectedItemColor = 0x9CDEF7;
    // Set the two colours above and repaint the list with them.
    void setItemsColor(Color c);
    void setSelectedItemColor(Color c);
    Color borderColor = 0x8396A0;
    Color arrowColor = 0x000000;
    int itemHeight = 17;

    void paint(Canvas& canvas) override;
    void mouseDown(const MouseEvent& e) override;
    void mouseMove(Point p) override;
    void mouseUp(const MouseEvent& e) override;
    void mouseWheel(int delta) override;
    void mouseCaptureLost() override;
    void keyDown(int key) override;
    void timer(int id) override;

    // Geometry, relative to the control's top-left corner.
    static constexpr int kStripHeight = 11;
    static constexpr int kMaxSelectable = 255;  // the last item index that can be selected
    Rect rowRect(int row) const;                // the area of visible row `row` (0 = first visible)
    int rowAt(Point relative) const;            // visible row under a point, or -1
    Rect topStrip() const;
    Rect bottomStrip() const;
    int maxTopIndex() const;

private:
    static constexpr int kRepeatTimer = 1;
    static constexpr int kRepeatDelayMs = 600;
    static constexpr int kRepeatIntervalMs = 100;

    int margin() const;  // from the outer edge to the first row
    int pitch() const { return itemHeight + 2; }
    int pageRows() const;
    bool canScrollUp() const { return topIndex_ > 0; }
    bool canScrollDown() const { return topIndex_ < maxTopIndex(); }
    void scrollTo(int index);
    void scrollBy(int rows) { scrollTo(topIndex_ + rows); }
    void selectAtPress(Point relative, bool secondOfDoubleClick);
    void startRepeat(int direction);
    void stopRepeat();
    void paintRow(Canvas& canvas, int row);
    void paintStrip(Canvas& canvas, const Rect& strip, bool up, bool enabled);
    Point toRelative(Point p) const { return {p.x - left(), p.y - top()}; }
    Rect toWindow(const Rect& r) const { return r.offset(left(), top()); }

    std::vector<std::string> items_;
    int selectedIndex_ = -1;
    int topIndex_ = 0;
    bool pressedInside_ = false;      // a left press landed inside and may become a click
    bool ignoreNextRelease_ = false;  // the held press is a double click's second: no click
    int repeatDirection_ = 0;         // -1 / +1 while a strip is held, else 0
    bool repeatStarted_ = false;      // the first 600 ms delay is over
    int wheelRemainder_ = 0;          // partial wheel movement, in 120ths of a row
};

}  // namespace reelstart
