// The picture, the text labels, the status strip and the popup menu.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controls/ContextMenu.h"
#include "controls/ControlSurface.h"
#include "controls/ImageControl.h"
#include "controls/Panel.h"
#include "controls/TextLabel.h"
#include "native/controls/FakeCanvas.h"
#include "native/controls/FakeHost.h"

namespace reelstart::testing {
namespace {

// Holds a size and no pixels: the image's bounds come from these two numbers, and painting is
// checked by the picture's address alone.
class FakePicture : public Picture {
public:
    FakePicture(int w, int h) : w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }

private:
    int w_, h_;
};

// Presses and releases the left button through the window's routing; returns the click count.
int clickThrough(ControlSurface& surface, Control& control, Point pressAt, Point releaseAt) {
    // The press and the release go through the surface, not straight to the control, so a point
    // beside the control also tests which control the surface picks.
    int clicks = 0;
    control.onClick = [&] { ++clicks; };
    surface.mouseMove(pressAt);
    surface.mouseDown({pressAt, MouseButton::Left, false});
    surface.mouseMove(releaseAt);
    surface.mouseUp({releaseAt, MouseButton::Left, false});
    // The handler refers to the local count, so it must be gone before this function returns; a
    // later click would otherwise write to a dead variable.
    control.onClick = nullptr;
    return clicks;
}

// Points are in the same coordinates as the control's bounds; `clicks` is how often onClick must
// run for that one press and release.
struct ClickCase {
    const char* name;
    Point pressAt, releaseAt;
    int clicks;
};

// ---- Picture

TEST(ImageControl, TakesThePicturesSizeAndNoneWithoutOne) {
    FakeHost host;
    ImageControl image(host);
    image.setBounds(74, 8, 200, 132);  // the design size means nothing once a picture is set
    image.setPicture(std::make_unique<FakePicture>(400, 300));
    EXPECT_EQ(image.bounds(), Rect::fromSize(74, 8, 400, 300));
    EXPECT_TRUE(image.hasPicture());
    // Taking the picture away brings the size to 0 x 0 but leaves the corner at (74, 8); the
    // design size of 200 x 132 does not come back.
    image.setPicture(nullptr);
    EXPECT_EQ(image.bounds(), Rect::fromSize(74, 8, 0, 0));
    EXPECT_FALSE(image.hasPicture());
}

TEST(ImageControl, PaintsThePictureAtItsPlace) {
    FakeHost host;
    ImageControl image(host);
    // Without a picture, painting must draw nothing at all, not even a background.
    FakeCanvas empty;
    image.paint(empty);
    EXPECT_TRUE(empty.ops.empty());

    auto picture = std::make_unique<FakePicture>(120, 80);
    // The address is noted before the move empties `picture`; it is what shows later that the
    // control painted this very object.
    const Picture* shown = picture.get();
    image.setPicture(std::move(picture));
    // The control is moved after the picture is set, so the draw position has to come from the
    // current bounds.
    image.setLeft(112);
    image.setTop(25);
    FakeCanvas canvas;
    image.paint(canvas);
    ASSERT_EQ(canvas.ops.size(), 1u);
    EXPECT_EQ(canvas.ops[0].kind, DrawOp::Image);
    EXPECT_EQ(canvas.ops[0].picture, shown);
    EXPECT_EQ(canvas.ops[0].from, (Point{112, 25}));
}

TEST(ImageControl, ANewPictureOfTheSameSizeIsRepainted) {
    FakeHost host;
    ImageControl image(host);
    image.setPicture(std::make_unique<FakePicture>(50, 40));
    // Drops what the first picture invalidated. The second has the same size, so the bounds do not
    // change, and a repaint that hung on a change of bounds would not come.
    host.invalidated.clear();
    image.setPicture(std::make_unique<FakePicture>(50, 40));
    ASSERT_FALSE(host.invalidated.empty());
    EXPECT_EQ(host.invalidated.back(), image.bounds());
}

// ---- Text label

TEST(TextLabel, SizedToItsCaptionInTheWindowFont) {
    FakeHost host;  // window font 19 px: text is 21 px high, 6 px per character
    TextLabel label(host, "Minimize");
    label.setBounds(8, 40, 75, 24);
    label.autoSize();
    EXPECT_EQ(label.bounds(), Rect::fromSize(8, 40, 48, 21));
    // No autoSize call follows: once sized to its text, the label fits itself to a new caption,
    // here 5 characters x 6 px = 30.
    label.setCaption("Close");
    EXPECT_EQ(label.bounds(), Rect::fromSize(8, 40, 30, 21));
    label.setCaption("Eject");
    EXPECT_EQ(label.width(), 30);
    // Text is 2 px higher than the font in the fake measure, so 19 gives 21 and 29 gives 31. The
    // label is measured again after the font has changed.
    host.font.height = 29;
    label.autoSize();
    EXPECT_EQ(label.height(), 31);
}

TEST(TextLabel, PaintsTransparentTextInTheWindowFont) {
    FakeHost host;
    TextLabel label(host, "Play");
    label.setBounds(300, 130, 0, 0);
    label.autoSize();
    host.font.color = 0x000000FF;  // a later "foreground" colour reaches the label
    FakeCanvas canvas;
    label.paint(canvas);
    ASSERT_EQ(canvas.ops.size(), 1u);  // text only, no background
    const DrawOp& t = canvas.ops[0];
    EXPECT_EQ(t.kind, DrawOp::Text);
    EXPECT_EQ(t.text, "Play");
    EXPECT_EQ(t.from, (Point{300, 130}));
    // The whole font is compared, colour included, so a copy of the font made before the colour
    // was set above would fail here.
    EXPECT_EQ(t.font, host.font);
}

TEST(TextLabel, ClicksOnReleaseOverItAfterAPressOnIt) {
    // The label covers x 300 to 323 and y 130 to 150, so {323, 150} is its last pixel and {330,
    // 140} lies off its right side.
    const ClickCase cases[] = {
        {"press and release on it", {310, 140}, {310, 140}, 1},
        {"released elsewhere on it", {301, 131}, {323, 150}, 1},
        {"released beside it", {310, 140}, {330, 140}, 0},
        {"pressed beside it", {330, 140}, {310, 140}, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Host, label and surface are made anew for each case, so no press or capture left by one
        // case can reach the next.
        FakeHost host;
        TextLabel label(host, "Play");  // 24 x 21 at (300, 130)
        label.setBounds(300, 130, 0, 0);
        label.autoSize();
        ControlSurface surface;
        surface.add(label);
        EXPECT_EQ(clickThrough(surface, label, c.pressAt, c.releaseAt), c.clicks);
    }
}

// ---- Status strip

TEST(Panel, DocksToTheBottomKeepingItsHeight) {
    FakeHost host;
    Panel panel(host, "Reelstart 1.3 by Tamsel");
    panel.setHeight(18);
    // The top is the window height less the strip's own: 118 - 18 = 100, and below 535 - 18 = 517.
    // The width follows the window's.
    panel.dock(345, 118);
    EXPECT_EQ(panel.bounds(), Rect::fromSize(0, 100, 345, 18));
    panel.dock(400, 535);
    EXPECT_EQ(panel.bounds(), Rect::fromSize(0, 517, 400, 18));
}

TEST(Panel, PaintsTheWindowColourAndACentredCaptionInItsOwnFont) {
    FakeHost host;
    Panel panel(host, "Reelstart");  // 54 x 13 with the fake measure
    panel.font = Font{"MS Sans Serif", 11, colors::Black};
    panel.setBounds(0, 100, 345, 18);
    // Set after the panel was made, so the colour has to be read from the host when painting.
    host.color = 0x00FF8000;  // a "background" colour also colours the strip
    FakeCanvas canvas;
    panel.paint(canvas);
    EXPECT_TRUE(canvas.has(DrawOp::Fill, panel.bounds(), 0x00FF8000));
    auto texts = canvas.of(DrawOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Reelstart");
    // The halves are cut to whole pixels: 291 / 2 = 145 and 5 / 2 = 2, which puts the text at
    // (145, 102).
    EXPECT_EQ(texts[0].from, (Point{(345 - 54) / 2, 100 + (18 - 13) / 2}));
    EXPECT_EQ(texts[0].font, panel.font);
}

TEST(Panel, ClicksOnReleaseInsideAfterAPressInside) {
    // The strip covers y 100 to 117, so {340, 117} is on its last row and {10, 99} is one row
    // above it.
    const ClickCase cases[] = {
        {"inside", {10, 105}, {10, 105}, 1},
        {"pressed inside, released elsewhere inside", {10, 105}, {340, 117}, 1},
        {"released above it", {10, 105}, {10, 99}, 0},
        {"pressed above it", {10, 99}, {10, 105}, 0},
    };
    for (const ClickCase& c : cases) {
        SCOPED_TRACE(c.name);
        FakeHost host;
        Panel panel(host, "strip");
        panel.setBounds(0, 100, 345, 18);
        ControlSurface surface;
        surface.add(panel);
        EXPECT_EQ(clickThrough(surface, panel, c.pressAt, c.releaseAt), c.clicks);
    }
}

// ---- Popup menu

class MenuDialogs : public Dialogs {
public:
    // The index popupMenu returns; -1 stands for a menu closed without a choice.
    int answer = -1;
    std::vector<std::string> shownItems;
    // Empty until popupMenu is called, so a menu that was never shown cannot pass for one shown at
    // some point.
    std::optional<Point> shownAt;

    void showMessage(const std::string&) override {}
    void showError(const std::string&) override {}
    std::optional<std::string> openFile() override { return std::nullopt; }
    Color chooseColor(Color initial) override { return initial; }
    int popupMenu(const std::vector<std::string>& items, Point screen) override {
        shownItems = items;
        shownAt = screen;
        return answer;
    }
};

// With two items only 0 and 1 are valid; 2 is just past the end and must run nothing, as -1 does.
TEST(ContextMenu, RunsTheChosenItem) {
    struct Case { const char* name; int answer; std::vector<std::string> ran; };
    const Case cases[] = {
        {"first item", 0, {"Color Selector..."}},
        {"second item", 1, {"Other"}},
        {"dismissed", -1, {}},
        {"an index the menu does not have", 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuDialogs dialogs;
        dialogs.answer = c.answer;
        ContextMenu menu(dialogs);
        std::vector<std::string> ran;
        // The item that add returns is used at once and not kept, so the test does not depend on
        // it staying valid after the next add.
        menu.add("Color Selector...").onClick = [&] { ran.push_back("Color Selector..."); };
        menu.add("Other").onClick = [&] { ran.push_back("Other"); };
        menu.popup({120, 80});
        EXPECT_EQ(dialogs.shownItems, (std::vector<std::string>{"Color Selector...", "Other"}));
        EXPECT_EQ(dialogs.shownAt, (Point{120, 80}));
        EXPECT_EQ(ran, c.ran);
    }
}

}  // namespace
}  // namespace reelstart::testing
