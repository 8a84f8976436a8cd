/*
 * Exercises the title list through a ControlSurface: its geometry, selection at the press, click
 * at the release, scrolling by strip, wheel and keys, and drawing. A ListScene holds the host,
 * list and surface, turns list-relative points into window points, and notes each click while
 * clearing the selection. Tests that are about the selection itself therefore press without
 * releasing inside the list, or set it from code. Timed scrolling moves on only when a test
 * advances the host's clock, so the results do not depend on real time.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "controls/ControlSurface.h"
#include "controls/FlatListBox.h"
#include "native/controls/FakeCanvas.h"
#include "native/controls/FakeHost.h"

namespace reelstart::testing {
namespace {

constexpr int VkPageUp = 33, VkPageDown = 34, VkUp = 38, VkDown = 40;

// Places inside the design-size list (345 x 119, five rows), relative to its top-left corner.
constexpr Point TopStrip{100, 6};
// Inside the bottom strip, which covers y = 107 to 117 at this height.
constexpr Point BottomStrip{100, 112};
// Rows begin at y = 13 and repeat every 19 pixels, 17 of row and 2 of gap; 8 more lands mid-row.
// Row 1 gives 13 + 19 + 8 = 40, inside its 32 to 48. The row counts from the top of the view, so
// after scrolling it names another item.
Point rowPoint(int row) { return {100, 13 + 19 * row + 8}; }

// The title list of the main window at its design place, driven through the window's routing
// and clicked by a handler that, like the program's, notes the selected item and clears it.
// Each case builds a fresh one.
struct ListScene {
    static constexpr int Left = 8;
    static constexpr int Top = 160;

    // Declared before the list, which is built with it, and so destroyed after it.
    FakeHost host;
    FlatListBox list{host};
    ControlSurface surface;
    std::vector<int> clicks;  // the item selected at each click, -1 for none

    explicit ListScene(int items = 0) {
        list.setBounds(Left, Top, 345, 119);
        surface.add(list);
        surface.setFocus(&list);  // the window's initially focused control
        // Runs during the release. The selection has to be compared before it is cleared, or the
        // check would see -1 for each title. An index of -1 means the press hit no item, and there
        // is nothing to clear.
        list.onItemClick = [this](int index) {
            EXPECT_EQ(index, selectedIndex()) << "the click carries the item its press selected";
            clicks.push_back(index);
            if (index >= 0) list.setSelected(index, false);
        };
        fill(items);
    }

    // Numbering restarts at 0 on each call, so a text matches its index only when the list was
    // empty before.
    void fill(int n) {
        for (int i = 0; i < n; ++i) list.addItem("Movie " + std::to_string(i));
    }
    // Finds the lowest selected index by asking the list about each item; -1 when none is
    // selected.
    int selectedIndex() const {
        for (int i = 0; i < list.count(); ++i)
            if (list.selected(i)) return i;
        return -1;
    }
    // The surface takes window coordinates: the list point (100, 6) becomes (108, 166).
    static Point at(Point rel) { return {Left + rel.x, Top + rel.y}; }
    // Moves the cursor there first, as a real mouse would, so the surface has seen the position
    // before the button goes down.
    void press(Point rel, bool doubleClick = false, MouseButton b = MouseButton::Left) {
        surface.mouseMove(at(rel));
        surface.mouseDown({at(rel), b, doubleClick});
    }
    // The move comes before the button goes up, so a held list sees the cursor arrive at the
    // release point while still pressed.
    void release(Point rel, MouseButton b = MouseButton::Left) {
        surface.mouseMove(at(rel));
        surface.mouseUp({at(rel), b, false});
    }
    // The double-click flag belongs to the press alone; the release is the same either way.
    void clickAt(Point rel, bool doubleClick = false) {
        press(rel, doubleClick);
        release(rel);
    }
    void keys(const std::vector<int>& codes) {
        for (int k : codes) surface.keyDown(k);
    }
};

// Repeated at namespace scope so that the tests can write Left and Top without naming the scene.
constexpr int Left = ListScene::Left;
constexpr int Top = ListScene::Top;

// ---- Geometry

TEST(FlatListBox, HeightSnapsDownToWholeRows) {
    // Frame, strips and margins take 24 pixels and each row 19, so rows = (height - 24) / 19
    // rounded down, and the height becomes 24 + 19 * rows. For 137, 113 / 19 gives 5 rows and 119;
    // for 138, 114 / 19 gives 6 and the height stays. Below 43 no row fits and 24 remains.
    struct Case { int height, snapped, rows; };
    const Case cases[] = {
        {119, 119, 5},  // the design height stays
        {120, 119, 5}, {137, 119, 5}, {138, 138, 6},
        {43, 43, 1},    {42, 24, 0},  {24, 24, 0},
        {499, 499, 25}, {517, 499, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("height " + std::to_string(c.height));
        ListScene s;
        s.list.setBounds(Left, Top, 345, c.height);
        EXPECT_EQ(s.list.height(), c.snapped);
        EXPECT_EQ(s.list.visibleRows(), c.rows);
        EXPECT_EQ(s.list.bounds(), Rect::fromSize(Left, Top, 345, c.snapped));
    }
}

// ---- Selection at the press

TEST(FlatListBox, PressSelectsTheItemUnderItOrNothing) {
    // Points are relative to the list. A row takes x = 3 to 341 and 17 pixels of height, so row 0
    // ends at y = 29, 30 and 31 are the gap, and row 1 starts at 32. The cases sit on both sides
    // of these borders to catch an error of one pixel.
    struct Case { const char* name; int scrolledRows; Point rel; int selected; };
    const Case cases[] = {
        {"row 0, top-left pixel", 0, {3, 13}, 0},
        {"row 0, bottom-right pixel", 0, {341, 29}, 0},
        {"row 1, top pixel", 0, {100, 32}, 1},
        {"row 4, bottom pixel", 0, {100, 105}, 4},
        {"scrolled by 3, row 0", 3, {100, 20}, 3},
        {"scrolled by 3, row 4", 3, {100, 95}, 7},
        {"left margin", 0, {2, 20}, -1},
        {"right margin", 0, {342, 20}, -1},
        {"gap, first pixel", 0, {100, 30}, -1},
        {"gap, second pixel", 0, {100, 31}, -1},
        {"gap above the bottom strip", 0, {100, 106}, -1},
        {"gap below the top strip", 0, {100, 12}, -1},
        {"top strip", 0, TopStrip, -1},
        {"bottom strip", 0, BottomStrip, -1},
        {"left frame", 0, {0, 50}, -1},
        {"bottom frame", 0, {100, 118}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s(10);
        // Parentheses, not braces: this builds scrolledRows copies of the key, each moving the
        // view by one row.
        s.keys(std::vector<int>(c.scrolledRows, VkDown));
        s.list.setSelected(9, true);  // whatever was selected before, the press decides afresh
        // There is no release, so the handler that clears the selection does not run before the
        // check.
        s.press(c.rel);
        EXPECT_EQ(s.selectedIndex(), c.selected);
    }
}

TEST(FlatListBox, PressOnABlankRowSelectsNothing) {
    ListScene s(3);
    s.press(rowPoint(2));
    EXPECT_EQ(s.selectedIndex(), 2);
    // Released outside, this ends the first press without a click. Item 2 is thus not cleared by
    // the handler, and it is the next press, on a blank row, that has to clear it.
    s.release({-10, -10});
    s.press(rowPoint(3));
    EXPECT_EQ(s.selectedIndex(), -1);
}

TEST(FlatListBox, RightAndMiddlePressesLeaveTheSelection) {
    ListScene s(5);
    s.list.setSelected(1, true);
    for (MouseButton b : {MouseButton::Right, MouseButton::Middle}) {
        s.press(rowPoint(3), false, b);
        s.release(rowPoint(3), b);
    }
    EXPECT_EQ(s.selectedIndex(), 1);
    EXPECT_TRUE(s.clicks.empty());
}

// After 254 rows of scrolling, row 0 shows item 254, row 1 item 255 and row 2 item 256, so the
// limit falls between two visible rows. setSelected keeps the same limit: a request for 256 has no
// effect.
TEST(FlatListBox, OnlyItemsUpTo255CanBeSelected) {
    struct Case { int row, selected; };
    for (const Case& c : {Case{0, 254}, Case{1, 255}, Case{2, -1}, Case{4, -1}}) {
        SCOPED_TRACE("row " + std::to_string(c.row));
        ListScene s(300);
        s.keys(std::vector<int>(254, VkDown));
        ASSERT_EQ(s.list.topIndex(), 254);
        s.press(rowPoint(c.row));
        EXPECT_EQ(s.selectedIndex(), c.selected);
    }
    ListScene s(300);
    s.list.setSelected(256, true);
    EXPECT_FALSE(s.list.selected(256));
    s.list.setSelected(255, true);
    EXPECT_TRUE(s.list.selected(255));
}

TEST(FlatListBox, ChangingTheItemsClearsTheSelection) {
    ListScene s(4);
    s.list.setSelected(2, true);
    // Even an item added at the end, which moves no other item, clears the selection.
    s.list.addItem("Late");
    EXPECT_EQ(s.selectedIndex(), -1);
    s.list.setSelected(4, true);
    s.list.clearItems();
    // Five items again, so index 4 exists and a selection that had survived clearItems would show
    // up.
    s.fill(5);
    EXPECT_EQ(s.selectedIndex(), -1);
}

// ---- Click on release

TEST(FlatListBox, ClickFiresOnReleaseInsideAfterAPressInside) {
    // `clicks` holds the item under the press; the release point only decides whether the click
    // happens. The frame at (0, 0) still counts as inside, while x = -1 and y = 119 are the first
    // pixels outside.
    struct Case { const char* name; Point pressAt, releaseAt; std::vector<int> clicks; bool mouseTakenAway = false; };
    const Case cases[] = {
        {"on a title", rowPoint(1), rowPoint(1), {1}},
        {"pressed on a title, released on another", rowPoint(1), rowPoint(3), {1}},
        {"pressed on a title, released on the frame", rowPoint(1), {0, 0}, {1}},
        {"blank row", rowPoint(4), rowPoint(4), {-1}},
        {"gap", {100, 31}, {100, 31}, {-1}},
        {"margin", {1, 40}, {1, 40}, {-1}},
        {"top strip", TopStrip, TopStrip, {-1}},
        {"bottom strip", BottomStrip, rowPoint(0), {-1}},
        {"frame", {344, 60}, {344, 60}, {-1}},
        {"released left of the list", rowPoint(1), {-1, 40}, {}},
        {"released below the list", rowPoint(1), {100, 119}, {}},
        {"released far away", {100, 31}, {500, -100}, {}},
        {"the mouse taken away between press and release", rowPoint(1), rowPoint(1), {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Four items in five rows leave row 4 blank.
        ListScene s(4);
        s.press(c.pressAt);
        if (c.mouseTakenAway) s.surface.captureLost();
        s.release(c.releaseAt);
        EXPECT_EQ(s.clicks, c.clicks);
    }
}

TEST(FlatListBox, KeysAndWheelNeverClick) {
    ListScene s(20);
    s.keys({VkDown, VkPageDown, 13, 32});
    s.surface.mouseWheel(-120);
    EXPECT_TRUE(s.clicks.empty());
}

// A double click on a title plays it once (first click) and leaves nothing selected, so no later
// click whose press missed the titles can start a movie.
TEST(FlatListBox, DoubleClickClicksOnceAndLeavesNothingSelected) {
    ListScene s(4);
    s.clickAt(rowPoint(1));
    // The first click's handler has already cleared item 1. This press, flagged as a double click,
    // must not select it again, and its release adds no click: the list of clicks stays {1}.
    s.press(rowPoint(1), true);
    EXPECT_EQ(s.selectedIndex(), -1);
    s.release(rowPoint(1));
    EXPECT_EQ(s.clicks, std::vector<int>{1});
    EXPECT_EQ(s.selectedIndex(), -1);

    const Point misses[] = {TopStrip, BottomStrip, {100, 31}, rowPoint(4), {0, 50}};
    for (Point p : misses) s.clickAt(p);
    // The one title click, then -1 for each of the five misses.
    EXPECT_EQ(s.clicks, (std::vector<int>{1, -1, -1, -1, -1, -1}));
}

TEST(FlatListBox, DoubleClickLeavesNothingSelectedEvenWithoutAHandlerClearingIt) {
    ListScene s(4);
    // With no handler to clear it, item 2 stays selected after the first click, so the clearing
    // seen after the double click is the list's own doing.
    s.list.onItemClick = nullptr;
    s.clickAt(rowPoint(2));
    EXPECT_EQ(s.selectedIndex(), 2);
    s.clickAt(rowPoint(2), true);
    EXPECT_EQ(s.selectedIndex(), -1);
}

// The item chosen by the abandoned press must be forgotten: the two later clicks report -1, not 2.
TEST(FlatListBox, ATitlePressReleasedOutsideDoesNotLeakIntoTheNextClick) {
    ListScene s(4);
    s.press(rowPoint(2));
    s.release({400, 40});
    EXPECT_TRUE(s.clicks.empty());
    s.clickAt({100, 31});  // a gap
    s.clickAt(TopStrip);
    EXPECT_EQ(s.clicks, (std::vector<int>{-1, -1}));
}

// ---- Scrolling

TEST(FlatListBox, HeldStripScrollsAtOnceThenAfter600msThenEvery100ms) {
    ListScene s(30);
    s.press(BottomStrip);
    EXPECT_EQ(s.list.topIndex(), 1);
    struct Step { long advanceMs; int top; };
    // The press itself scrolls to 1. The timer then fires at 600, 700, 800 ms and so on, so the
    // sums of the steps read: 599 ms still 1, 600 ms 2, 699 ms 2, 700 ms 3, 800 ms 4, 1050 ms 6,
    // 1100 ms 7.
    const Step steps[] = {{599, 1}, {1, 2}, {99, 2}, {1, 3}, {100, 4}, {250, 6}, {50, 7}};
    for (const Step& step : steps) {
        // Advanced before the trace is set, so a failure names the time at which the row was
        // checked.
        s.host.advance(step.advanceMs);
        SCOPED_TRACE("at " + std::to_string(s.host.now()) + " ms");
        EXPECT_EQ(s.list.topIndex(), step.top);
    }
    s.release(BottomStrip);
    EXPECT_FALSE(s.host.anyTimerRunning());
    s.host.advance(1000);
    EXPECT_EQ(s.list.topIndex(), 7);

    s.press(TopStrip);
    EXPECT_EQ(s.list.topIndex(), 6);
    // Ticks at 600 and 700 ms take the view from 6 to 4; a new press waits the full first delay
    // again.
    s.host.advance(700);
    EXPECT_EQ(s.list.topIndex(), 4);
    s.release({500, 500});  // a release anywhere ends the repeat
    s.host.advance(1000);
    EXPECT_EQ(s.list.topIndex(), 4);
}

TEST(FlatListBox, HeldStripStopsAtTheEnds) {
    ListScene s(30);
    s.press(BottomStrip);
    s.host.advance(10000);
    // 30 items less the 5 visible rows. Ten seconds give 95 ticks, far more than the 25 rows there
    // are to scroll.
    EXPECT_EQ(s.list.topIndex(), 25);
    s.release(BottomStrip);
    s.press(TopStrip);
    s.host.advance(10000);
    EXPECT_EQ(s.list.topIndex(), 0);
}

// A notch is 120 and negative deltas scroll down; rows moved = delta * lines / 120, with the
// remainder kept for the next delta in the same direction. A change of direction drops it: for 60,
// -60, -60 the first 60 is lost and the other two make one row down, where a plain sum of -60
// would give none.
TEST(FlatListBox, WheelMovesBySettingLinesOrAPage) {
    struct Case { const char* name; int lines; std::vector<int> deltas; int top; };
    const Case cases[] = {
        {"one notch down, 3 lines", 3, {-120}, 3},
        {"two notches down", 3, {-120, -120}, 6},
        {"one notch down, setting 0 = one page", 0, {-120}, 5},
        {"one notch down, 1 line", 1, {-120}, 1},
        {"half notches add up", 1, {-60, -60}, 1},
        {"a third of a notch is one of 3 lines", 3, {-40}, 1},
        {"half a notch of 1 line is nothing yet", 1, {-60}, 0},
        {"a turn back drops the half notch", 1, {-60, 60, -60}, 0},
        {"a turn down drops the half notch up", 1, {60, -60, -60}, 1},
        {"a turn up drops the half notch down", 1, {-120, -60, 60, 60}, 0},
        {"down then up", 3, {-240, 120}, 3},
        {"up at the top stays", 3, {120}, 0},
        {"far down stops at the last full page", 3, {-120 * 20}, 25},
        {"one big delta of a fast wheel", 3, {-360}, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s(30);
        s.host.wheelLines = c.lines;
        for (int d : c.deltas) s.surface.mouseWheel(d);
        EXPECT_EQ(s.list.topIndex(), c.top);
    }
}

TEST(FlatListBox, KeysMoveByAPageOrARow) {
    struct Case { const char* name; std::vector<int> keys; int top; };
    const Case cases[] = {
        {"page down", {VkPageDown}, 5},
        {"two pages down", {VkPageDown, VkPageDown}, 10},
        {"page down and up", {VkPageDown, VkPageDown, VkPageUp}, 5},
        {"down", {VkDown}, 1},
        {"down and up", {VkDown, VkDown, VkUp}, 1},
        {"up at the top", {VkUp, VkPageUp}, 0},
        {"past the end", std::vector<int>(8, VkPageDown), 25},
        {"other keys", {13, 32, 35, 36, 37, 39}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s(30);
        s.keys(c.keys);
        EXPECT_EQ(s.list.topIndex(), c.top);
    }
}

TEST(FlatListBox, ScrollingKeepsTheSelectedItem) {
    ListScene s(30);
    s.list.setSelected(2, true);
    s.keys({VkPageDown, VkDown});
    s.surface.mouseWheel(-120);
    // 5 rows for the page, 1 for the arrow and 3 for the wheel at the host's default setting. Item
    // 2 is now out of view, yet it stays selected, because the selection follows the item and not
    // the row.
    EXPECT_EQ(s.list.topIndex(), 9);
    EXPECT_EQ(s.selectedIndex(), 2);
}

TEST(FlatListBox, FirstVisibleRowStaysWithinTheItems) {
    {
        ListScene s(3);  // fewer than a page: nothing scrolls
        s.keys({VkPageDown, VkDown});
        s.surface.mouseWheel(-360);
        s.clickAt(BottomStrip);
        EXPECT_EQ(s.list.topIndex(), 0);
    }
    ListScene s(30);
    s.keys(std::vector<int>(3, VkPageDown));
    ASSERT_EQ(s.list.topIndex(), 15);
    // The view stood at 15, past the new last page, so growing the list must pull it back or blank
    // rows would show below the last item.
    s.list.setBounds(Left, Top, 345, 24 + 19 * 20);  // twenty rows: the last page starts at 10
    EXPECT_EQ(s.list.topIndex(), 10);
    s.list.clearItems();
    EXPECT_EQ(s.list.topIndex(), 0);
}

// ---- Drawing

TEST(FlatListBox, PaintingDrawsOnlyTheVisibleRows) {
    std::vector<std::size_t> opCounts;
    for (int n : {10, 100000}) {
        SCOPED_TRACE(std::to_string(n) + " items");
        ListScene s(n);
        // Leaves items above and below the view at both sizes, so both arrows are drawn alike and
        // the op counts can be compared.
        s.keys({VkDown, VkDown});
        FakeCanvas canvas;
        s.list.paint(canvas);
        EXPECT_EQ(canvas.texts(),
                  (std::vector<std::string>{"Movie 2", "Movie 3", "Movie 4", "Movie 5", "Movie 6"}));
        opCounts.push_back(canvas.ops.size());
    }
    // Equal counts for 10 and 100000 items show that the drawing work does not grow with the list.
    EXPECT_EQ(opCounts[0], opCounts[1]);
}

TEST(FlatListBox, PaintsFrameItemAreaSelectedRowAndText) {
    ListScene s(3);
    s.list.font = Font{"MS Sans Serif", 11, 0x00123456};
    s.list.setSelected(1, true);
    FakeCanvas canvas;
    s.list.paint(canvas);

    EXPECT_TRUE(canvas.has(DrawOp::Frame, s.list.bounds(), s.list.borderColor));
    // The item area lies between the strips: 107 - 12 = 95 pixels, five times 19.
    EXPECT_TRUE(canvas.has(DrawOp::Fill, Rect{Left + 1, Top + 12, Left + 344, Top + 107}, s.list.itemsColor));
    // Row 1 starts at 13 + 19 = 32 and is 17 pixels high; right and bottom are exclusive.
    Rect row1{Left + 3, Top + 32, Left + 342, Top + 49};
    EXPECT_TRUE(canvas.has(DrawOp::Fill, row1, s.list.selectedItemColor));
    EXPECT_TRUE(canvas.has(DrawOp::Frame, row1, s.list.borderColor));
    EXPECT_EQ(canvas.of(DrawOp::Fill).size(), 4u);  // item area, selected row, two strips

    auto texts = canvas.of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 3u);
    // Rows are drawn from top to bottom, so index 1 is the selected row.
    const DrawOp& t = texts[1];
    EXPECT_EQ(t.text, "Movie 1");
    // The clip leaves 3 pixels free at each side, so a long title is cut off before the row's
    // edge.
    EXPECT_EQ(t.rect, (Rect{row1.left + 3, row1.top, row1.right - 3, row1.bottom}));
    EXPECT_EQ(t.from, (Point{row1.left + 3, row1.top + 2}));  // 13-pixel text in a 17-pixel row
    EXPECT_EQ(t.font, s.list.font);
    // The two colours have to differ, or the font check could not tell the list's font from the
    // window's.
    EXPECT_NE(t.font.color, s.host.font.color);
}

// The configuration sets the two list colours on a list that may already be on screen: each
// must repaint the list, and the next paint must use it.
TEST(FlatListBox, SettingAListColourRepaintsTheList) {
    // Pairs each setter with the public field it writes, as pointers to members, so one body tests
    // both colours.
    struct Case { const char* name; void (FlatListBox::*set)(Color); Color FlatListBox::*field; };
    const Case cases[] = {
        {"item area", &FlatListBox::setItemsColor, &FlatListBox::itemsColor},
        {"selected row", &FlatListBox::setSelectedItemColor, &FlatListBox::selectedItemColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s(3);
        // Without a selected row its colour would not be painted, and the second case could not
        // pass.
        s.list.setSelected(1, true);
        // Removes the invalidations of the setup, so that exactly one is left to the setter.
        s.host.invalidated.clear();
        (s.list.*c.set)(0x00123456);
        EXPECT_EQ(s.list.*c.field, 0x00123456);
        ASSERT_EQ(s.host.invalidated.size(), 1u);
        EXPECT_EQ(s.host.invalidated[0], s.list.bounds());
        FakeCanvas canvas;
        s.list.paint(canvas);
        EXPECT_TRUE(std::any_of(canvas.ops.begin(), canvas.ops.end(), [](const DrawOp& op) {
            return op.kind == DrawOp::Fill && op.color == 0x00123456;
        }));
    }
}

TEST(FlatListBox, ArrowsAreBlackWhenTheyCanScrollElseEmbossed) {
    // Five pages down from 0 reach 25, the last position for 30 items, where only the up arrow can
    // still scroll.
    struct Case { const char* name; int items; int pagesDown; bool upActive, downActive; };
    const Case cases[] = {
        {"at the top", 30, 0, false, true},
        {"in the middle", 30, 2, true, true},
        {"at the end", 30, 5, true, false},
        {"fewer than a page", 3, 0, false, false},
    };
    // Both strips are 11 pixels high and lie just inside the list's one-pixel frame.
    const Rect top{Left + 1, Top + 1, Left + 344, Top + 12};
    const Rect bottom{Left + 1, Top + 107, Left + 344, Top + 118};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ListScene s(c.items);
        s.keys(std::vector<int>(c.pagesDown, VkPageDown));
        FakeCanvas canvas;
        s.list.paint(canvas);

        for (const Rect& strip : {top, bottom}) {
            EXPECT_TRUE(canvas.has(DrawOp::Fill, strip, s.host.color));
            EXPECT_TRUE(canvas.has(DrawOp::Frame, strip, s.list.borderColor));
        }
        std::vector<Color> upColors, downColors;
        for (const DrawOp& op : canvas.of(DrawOp::Polygon)) {
            // An arrow belongs to a strip only if all its points lie in it, so one that sticks out
            // matches neither and fails the assertion.
            auto within = [&](const Rect& r) {
                return std::all_of(op.points.begin(), op.points.end(), [&](Point p) { return r.contains(p); });
            };
            ASSERT_TRUE(within(top) || within(bottom)) << "an arrow outside its strip";
            (within(top) ? upColors : downColors).push_back(op.color);
        }
        const std::vector<Color> active{s.list.arrowColor};
        const std::vector<Color> embossed{0xFFFFFF, 0x808080};  // white shadow under grey
        // Comparing whole vectors checks count and order too: one polygon for an active arrow, two
        // for an embossed one, the white drawn first so that the grey covers it.
        EXPECT_EQ(upColors, c.upActive ? active : embossed);
        EXPECT_EQ(downColors, c.downActive ? active : embossed);
    }
}

TEST(FlatListBox, ArrowsPointTheirWay) {
    ListScene s(30);
    // One page down puts the view at 5, where both arrows are active. Each is then a single
    // polygon, which makes the two expected below.
    s.keys({VkPageDown});
    FakeCanvas canvas;
    s.list.paint(canvas);
    auto arrows = canvas.of(DrawOp::Polygon);
    ASSERT_EQ(arrows.size(), 2u);
    // An up arrow has one point at its top (the tip) and two at its base below; a down arrow the
    // other way round.
    auto pointsAtTop = [](const std::vector<Point>& pts) {
        // Finds the smallest y, then counts the points that share it: 1 for a tip, 2 for a base.
        int minY = std::min_element(pts.begin(), pts.end(), [](Point a, Point b) { return a.y < b.y; })->y;
        return std::count_if(pts.begin(), pts.end(), [&](Point p) { return p.y == minY; });
    };
    // The up arrow is drawn before the down arrow, so index 0 is the top strip's.
    EXPECT_EQ(pointsAtTop(arrows[0].points), 1);
    EXPECT_EQ(pointsAtTop(arrows[1].points), 2);
}

}  // namespace
}  // namespace reelstart::testing
