#include <gtest/gtest.h>

#include "shared/ChangingControls.h"
#include "platform/standin/StandInServices.h"
#include "window/AccessibleParts.h"
#include "window/MainWindow.h"

namespace reelstart::testing {

using namespace standin;

namespace {

const std::string kStrip = "Reelstart 1.3 by Tamsel";

// The window loaded from configuration lines, with a 400 x 300 cover picture on the disc and
// three movies that exist; text as high as given.
struct Window {
    StandInSystem sys;
    std::unique_ptr<MainWindow> window;
    explicit Window(const std::string& options, const std::string& extra = "", int textHeight = 13) {
        sys.measure.height = textHeight;
        sys.configuration("[Movies]\r\none=E:\\1.avi\r\ntwo=E:\\2.avi\r\nthree=E:\\3.avi\r\n" + extra +
                          "[Options]\r\n" + options);
        for (const char* name : {"E:\\1.avi", "E:\\2.avi", "E:\\3.avi", "cover.bmp"}) sys.file(name);
        sys.pictures.files["cover.bmp"] = {400, 300, ""};
        window = std::make_unique<MainWindow>(sys.services);
        window->loadConfiguration("Configuration.ini");
        sys.log.clear();
    }
    std::vector<std::string> spoken() {
        std::vector<std::string> said;
        for (const AccessiblePart& p : accessibleParts(*window))
            said.push_back(spokenPart(p, window->titleList().count()));
        return said;
    }
};

const std::string kPicture = "[Picture]\r\ncover.bmp\r\n";

// Which parts a screen reader finds for which options: only what is shown, in reading order, the
// small buttons named by what they do.
TEST(AccessibleParts, OnlyShownPartsInReadingOrder) {
    struct Case {
        const char* note;
        std::string options, extra;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"nothing shown: the strip alone", "", "", {kStrip + ", text"}},
        {"a picture", "", kPicture, {"Cover picture, graphic", kStrip + ", text"}},
        {"small buttons, named by what they do, left to right",
         "showclose1\r\nshowebutton1\r\nshowminimize1\r\n",
         "",
         {"Minimize, button", "Eject, button", "Close, button", kStrip + ", text"}},
        {"one small button", "showebutton1\r\n", "", {"Eject, button", kStrip + ", text"}},
        {"text commands by their text, top to bottom",
         "showclose2\r\nshowplay2\r\nshowebutton2\r\nshowminimize2\r\n",
         kPicture,
         {"Cover picture, graphic", "Minimize, button", "Eject, button", "Play, button", "Exit, button",
          kStrip + ", text"}},
        {"text commands of a window without a picture are laid out above it",
         "showplay2\r\n",
         "",
         {"Play, button, off screen", kStrip + ", text"}},
        {"the list", "showlist\r\n", "", {"Titles, list, 3 items", kStrip + ", text"}},
        {"everything",
         "showlist\r\nshowebutton1\r\nshowclose1\r\nshowminimize1\r\nshowebutton2\r\nshowminimize2\r\nshowclose2\r\n"
         "showplay2\r\n",
         kPicture,
         {"Cover picture, graphic", "Minimize, button", "Eject, button", "Close, button", "Minimize, button",
          "Eject, button", "Play, button", "Exit, button", "Titles, list, 3 items", kStrip + ", text"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Window w(c.options, c.extra);
        EXPECT_EQ(w.spoken(), c.said);
    }
}

// The text commands have one order, top to bottom, for the layout, the hit test and a screen
// reader alike: for every choice of shown commands, each is read in the order it is stacked, a
// step below the one before, and a press inside each clicks it rather than dragging the window.
TEST(AccessibleParts, TextCommandsReadStackedAndClickedInOneOrder) {
    const std::pair<const char*, const char*> commands[] = {
        {"showminimize2", "Minimize"}, {"showebutton2", "Eject"}, {"showplay2", "Play"}, {"showclose2", "Exit"}};
    for (unsigned shown = 1; shown < 16; ++shown) {
        std::string options;
        std::vector<std::string> expected;
        // The options are written last to first: the order is the window's, not the file's.
        for (int i = 3; i >= 0; --i) {
            if (shown & (1u << i)) options += std::string(commands[i].first) + "\r\n";
        }
        for (int i = 0; i < 4; ++i) {
            if (shown & (1u << i)) expected.push_back(std::string(commands[i].second) + ", button");
        }
        SCOPED_TRACE(options);
        Window w(options, kPicture + "[TextPos]\r\ntop=40\r\nleft=30\r\n");
        std::vector<std::string> said;
        int expectedTop = 40;
        for (const AccessiblePart& part : accessibleParts(*w.window)) {
            if (part.role != PartRole::PushButton) continue;
            said.push_back(spokenPart(part, 0));
            EXPECT_EQ(part.bounds.left, 30);
            // "Minimize" holds the configured top even when hidden; each shown command below it
            // lies 20 pixels below the one before.
            if (said.size() > 1 || part.control != w.window->textCommands().front()) expectedTop += 20;
            EXPECT_EQ(part.bounds.top, expectedTop) << said.back();
            const Rect screen = w.sys.frame.window;
            w.sys.frame.cursor = Point{screen.left + part.bounds.left + 2, screen.top + part.bounds.top + 2};
            EXPECT_EQ(w.window->hitTest(kHitClient), kHitClient) << said.back();
        }
        EXPECT_EQ(said, expected);
    }
}

// Each part is where its control is drawn; the titles are where their rows are, and a title
// scrolled out of view has no place and is off screen. A point on a row of the scrolled list
// finds the title drawn there.
TEST(AccessibleParts, PlacesAreWhereThePartsAreDrawn) {
    Window w("showlist\r\nshowclose1\r\nshowplay2\r\n", kPicture);
    MainWindow& window = *w.window;
    for (const AccessiblePart& p : accessibleParts(window)) {
        SCOPED_TRACE(p.name);
        EXPECT_EQ(p.bounds, p.control->bounds());
        EXPECT_FALSE(p.offscreen);
    }
    for (int i = 0; i < 9; ++i) changing(window).titleList.addItem("more " + std::to_string(i));  // 12 titles, 5 rows
    window.keyDown(34);  // Page Down, to the list, which has the focus
    ASSERT_EQ(window.titleList().topIndex(), 5);
    const std::vector<AccessiblePart> titles = accessibleTitles(window);
    ASSERT_EQ(titles.size(), 12u);
    const Rect list = window.titleList().bounds();
    struct Case {
        int item;
        bool shown;
        int rowTop;  // below the list's top
    };
    for (const Case& c :
         {Case{0, false, 0}, Case{4, false, 0}, Case{5, true, 13}, Case{9, true, 13 + 4 * 19}, Case{10, false, 0}}) {
        SCOPED_TRACE(c.item);
        const AccessiblePart& t = titles[static_cast<size_t>(c.item)];
        EXPECT_EQ(t.item, c.item);
        EXPECT_EQ(t.offscreen, !c.shown);
        if (c.shown) {
            EXPECT_EQ(t.bounds, (Rect{list.left + 3, list.top + c.rowTop, list.right - 3, list.top + c.rowTop + 17}));
            EXPECT_EQ(accessiblePartAt(window, Point{t.bounds.left + 1, t.bounds.top + 1}).item, c.item);
        } else {
            EXPECT_TRUE(t.bounds.empty());
        }
    }
}

// A command placed by [TextPos] outside the window is still listed, but said to be off screen;
// one with a column or a row on the window's first or last is on screen. The window is 345 x 18,
// "Play" 24 x 13, one step (20) below the configured top.
TEST(AccessibleParts, CommandOutsideTheWindowIsOffScreen) {
    struct Case {
        const char *left, *top;
        bool offscreen;
    };
    const Case cases[] = {
        {"344", "-10", false},  {"345", "-10", true},  {"5000", "-10", true},
        {"-2000", "-10", true}, {"-23", "-10", false}, {"-24", "-10", true},  // right edge at 1, at 0
        {"10", "-3", false},    {"10", "-2", true},                           // top at 17, at 18
        {"10", "-32", false},   {"10", "-33", true},                          // bottom edge at 1, at 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.left) + "," + c.top);
        Window w("showplay2\r\n", std::string("[TextPos]\r\nleft=") + c.left + "\r\ntop=" + c.top + "\r\n");
        const std::vector<AccessiblePart> parts = accessibleParts(*w.window);
        ASSERT_EQ(parts.size(), 2u);
        EXPECT_EQ(parts[0].name, "Play");
        EXPECT_EQ(parts[0].offscreen, c.offscreen);
        EXPECT_EQ(spokenPart(parts[0], 0), c.offscreen ? "Play, button, off screen" : "Play, button");
    }
}

// The part under a point is the one drawn on top there; on the list, the title of the row.
TEST(AccessibleParts, PartUnderAPoint) {
    Window w("showlist\r\nshowclose1\r\nshowplay2\r\n", kPicture + "[TextPos]\r\nleft=10\r\ntop=50\r\n");
    MainWindow& window = *w.window;
    const std::vector<AccessiblePart> parts = accessibleParts(window);
    auto nameAt = [&](Point p) -> std::string {
        const PartPlace at = accessiblePartAt(window, p);
        if (at.part < 0) return "none";
        const std::string name = parts[static_cast<size_t>(at.part)].name;
        return at.item < 0 ? name : name + "/" + window.titleList().items()[static_cast<size_t>(at.item)];
    };
    const Rect play = window.playCommand().bounds(), list = window.titleList().bounds();
    struct Case {
        const char* note;
        Point p;
        std::string expected;
    };
    const Case cases[] = {
        {"the picture", Point{200, 100}, "Cover picture"},
        {"Play, drawn over the picture", Point{play.left + 1, play.top + 1}, "Play"},
        {"the close button", Point{window.closeButton().left() + 3, 3}, "Close"},
        {"the first title's row", Point{list.left + 10, list.top + 13}, "Titles/one"},
        {"the third title's row, last pixel", Point{list.right - 4, list.top + 13 + 2 * 19 + 16}, "Titles/three"},
        {"the gap between rows", Point{list.left + 10, list.top + 13 + 17}, "Titles"},
        {"a blank row below the titles", Point{list.left + 10, list.top + 13 + 3 * 19}, "Titles"},
        {"the status strip", Point{20, window.clientHeight() - 5}, "Reelstart 1.3 by Tamsel"},
        {"an empty corner of the button row", Point{5, 5}, "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(nameAt(c.p), c.expected);
    }
}

// Where parts overlap, the one stacked higher is found, as a click there reaches it: "_" over the
// tray button's first column, a text command over the small button it is placed on, and, with text
// taller than the commands' step, "Eject" over "Minimize" and "Play" over both its neighbours.
TEST(AccessibleParts, PartUnderAPointWhereTheyOverlap) {
    Window w("showminimize1\r\nshowebutton1\r\nshowminimize2\r\nshowebutton2\r\nshowplay2\r\nshowclose2\r\n",
             kPicture + "[TextPos]\r\nleft=30\r\ntop=-10\r\n", 25);
    MainWindow& window = *w.window;
    const std::vector<AccessiblePart> parts = accessibleParts(window);
    auto controlAt = [&](Point p) -> const Control* {
        const PartPlace at = accessiblePartAt(window, p);
        return at.part < 0 ? nullptr : parts[static_cast<size_t>(at.part)].control;
    };
    const Rect tray = window.trayButton().bounds(), minimize = window.minimizeCommand().bounds();
    const Rect eject = window.trayCommand().bounds(), play = window.playCommand().bounds();
    const Rect exit = window.exitCommand().bounds();
    ASSERT_LT(tray.left, window.minimizeButton().bounds().right);
    ASSERT_LT(eject.top, tray.bottom);
    ASSERT_LT(eject.top, minimize.bottom);
    ASSERT_LT(play.top, eject.bottom);
    ASSERT_LT(exit.top, play.bottom);
    struct Case {
        const char* note;
        Point p;
        const Control* expected;
    };
    // clang-format off
    const Case cases[] = {
        {"\"_\" over the tray button's edge",         {tray.left, 3},                     &window.minimizeButton()},
        {"the tray button beside it",                 {tray.left + 1, 3},                 &window.trayButton()},
        {"\"Minimize\" over the tray button",         {minimize.left + 1, 1},             &window.minimizeCommand()},
        {"\"Eject\" over the tray button",            {eject.left + 1, eject.top + 1},    &window.trayCommand()},
        {"\"Eject\" over the bottom of \"Minimize\"", {eject.left + 1, eject.top},        &window.trayCommand()},
        {"\"Minimize\" above it",                     {minimize.left + 1, eject.top - 1}, &window.minimizeCommand()},
        {"\"Play\" over the bottom of \"Eject\"",     {play.left + 1, play.top},          &window.playCommand()},
        {"\"Eject\" above it",                        {eject.left + 1, play.top - 1},     &window.trayCommand()},
        {"\"Play\" over the top of \"Exit\"",         {exit.left + 1, exit.top},          &window.playCommand()},
        {"\"Exit\" below it",                         {exit.left + 1, play.bottom},       &window.exitCommand()},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        EXPECT_EQ(controlAt(c.p), c.expected);
    }
}

// Pressing a part does what a click on it does, through the same handler; a hidden part, the
// picture and the strip outside debug mode do nothing.
TEST(AccessibleParts, PressingAPartRunsItsClickHandler) {
    const std::string all =
        "showlist\r\nshowebutton1\r\nshowclose1\r\nshowminimize1\r\nshowminimize2\r\nshowclose2\r\n"
        "showplay2\r\n";
    struct Case {
        const char* note;
        std::string options;
        const Control* (*control)(MainWindow&);
        int item;
        EventLog expected;
        int selected = -1;  // the title selected before the press
    };
    const Case cases[] = {
        {"Close", all, [](MainWindow& window) -> const Control* { return &window.closeButton(); }, -1, {"terminate"}},
        {"Exit", all, [](MainWindow& window) -> const Control* { return &window.exitCommand(); }, -1, {"terminate"}},
        {"Minimize",
         all,
         [](MainWindow& window) -> const Control* { return &window.minimizeButton(); },
         -1,
         {"minimize"}},
        {"Minimize text",
         all,
         [](MainWindow& window) -> const Control* { return &window.minimizeCommand(); },
         -1,
         {"minimize"}},
        {"Eject",
         all,
         [](MainWindow& window) -> const Control* { return &window.trayButton(); },
         -1,
         {"error mode 1", "mci: SET CDAUDIO DOOR OPEN WAIT", "error mode 0"}},
        {"Play",
         all,
         [](MainWindow& window) -> const Control* { return &window.playCommand(); },
         -1,
         {"minimize", "shell: E:\\1.avi [] [] 5"}},
        {"the second title",
         all,
         [](MainWindow& window) -> const Control* { return &window.titleList(); },
         1,
         {"minimize", "shell: E:\\2.avi [] [] 5"}},
        {"a title past the end", all, [](MainWindow& window) -> const Control* { return &window.titleList(); }, 3, {}},
        {"the list with nothing selected",
         all,
         [](MainWindow& window) -> const Control* { return &window.titleList(); },
         -1,
         {}},
        {"the list with its first title selected",
         all,
         [](MainWindow& window) -> const Control* { return &window.titleList(); },
         -1,
         {"minimize", "shell: E:\\1.avi [] [] 5"},
         0},
        {"the picture", all, [](MainWindow& window) -> const Control* { return &window.coverPicture(); }, -1, {}},
        {"the strip without debug mode",
         all,
         [](MainWindow& window) -> const Control* { return &window.statusStrip(); },
         -1,
         {}},
        {"Close while hidden",
         "showplay2\r\n",
         [](MainWindow& window) -> const Control* { return &window.closeButton(); },
         -1,
         {}},
        {"Play while hidden",
         "showclose2\r\n",
         [](MainWindow& window) -> const Control* { return &window.playCommand(); },
         -1,
         {}},
        {"a title of a hidden list",
         "",
         [](MainWindow& window) -> const Control* { return &window.titleList(); },
         0,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        Window w(c.options, kPicture);
        if (c.selected >= 0) changing(*w.window).titleList.setSelected(c.selected, true);
        pressPart(*w.window, c.control(*w.window), c.item);
        EXPECT_EQ(w.sys.log, c.expected);
    }
}

// Only the first 256 titles can be selected, with the mouse or otherwise: those beyond have no
// action and pressing them plays nothing.
TEST(AccessibleParts, TitlesBeyondTheSelectableOnesHaveNoAction) {
    StandInSystem sys;
    std::string movies = "[Movies]\r\n";
    for (int i = 0; i < 258; ++i) movies += "t" + std::to_string(i) + "=E:\\1.avi\r\n";
    sys.configuration(movies + "[Options]\r\nshowlist\r\n");
    sys.file("E:\\1.avi");
    MainWindow window(sys.services);
    window.loadConfiguration("Configuration.ini");
    ASSERT_EQ(window.titleList().count(), 258);
    sys.log.clear();
    const std::vector<AccessiblePart> titles = accessibleTitles(window);
    EXPECT_EQ(titles[255].defaultAction, "Play");
    EXPECT_TRUE(titles[255].selectable);
    EXPECT_EQ(titles[256].defaultAction, "");
    EXPECT_FALSE(titles[256].selectable);
    pressPart(window, &window.titleList(), 256);
    EXPECT_TRUE(sys.log.empty());
    pressPart(window, &window.titleList(), 255);
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\1.avi [] [] 5"}));
}

// The list's selection and focus as read: the selected title is said to be, the list's own action
// plays it, and the list has the focus the window gives it at the start.
TEST(AccessibleParts, SelectionAndFocus) {
    Window w("showlist\r\n");
    MainWindow& window = *w.window;
    auto listPart = [&] { return accessibleParts(window)[0]; };
    EXPECT_TRUE(listPart().focusable);
    EXPECT_TRUE(listPart().focused);
    EXPECT_EQ(listPart().defaultAction, "") << "nothing selected: a click plays nothing";
    changing(window).titleList.setSelected(2, true);
    EXPECT_EQ(listPart().defaultAction, "Play");
    const std::vector<AccessiblePart> titles = accessibleTitles(window);
    EXPECT_FALSE(titles[0].selected);
    EXPECT_TRUE(titles[2].selected);
    EXPECT_EQ(spokenPart(titles[2], 3), "three, list item, selected; action: Play");
    EXPECT_EQ(spokenPart(listPart(), 1), "Titles, list, 1 item; action: Play");
    pressPart(window, &window.titleList(), -1);
    EXPECT_EQ(w.sys.log, (EventLog{"minimize", "shell: E:\\3.avi [] [] 5"}));
    EXPECT_FALSE(accessibleTitles(window)[2].selected) << "the click clears the selection";
    changing(window).surface.setFocus(nullptr);
    EXPECT_FALSE(listPart().focused);
}

// A small button under the mouse is read as hot, one held down as pressed.
TEST(AccessibleParts, SmallButtonUnderTheMouse) {
    Window w("showclose1\r\n");
    MainWindow& window = *w.window;
    const Point over{window.closeButton().left() + 3, 3};
    auto close = [&] { return accessibleParts(window)[0]; };
    ASSERT_EQ(close().name, "Close");
    EXPECT_FALSE(close().hot || close().pressed);
    window.mouseMove(over);
    EXPECT_TRUE(close().hot);
    EXPECT_FALSE(close().pressed);
    window.mouseDown(MouseEvent{over, MouseButton::Left});
    EXPECT_FALSE(close().hot);
    EXPECT_TRUE(close().pressed);
}

// Names follow the captions, and each change of a caption or of the selection is told to whoever
// listens, so that a screen reader can say it.
TEST(AccessibleParts, ChangesAreToldAndNamesFollowCaptions) {
    Window w("showlist\r\nshowebutton1\r\nshowebutton2\r\n");
    MainWindow& window = *w.window;
    std::vector<std::pair<const Control*, ControlChange>> told;
    window.onControlChanged = [&](const Control& c, ControlChange what) { told.emplace_back(&c, what); };
    auto names = [&] {
        std::vector<std::string> n;
        for (const AccessiblePart& p : accessibleParts(window)) n.push_back(p.name);
        return n;
    };
    EXPECT_EQ(names(), (std::vector<std::string>{"Eject", "Eject", "Titles", kStrip}));
    pressPart(window, &window.trayButton(), -1);
    EXPECT_EQ(names(), (std::vector<std::string>{"Close tray", "Eject", "Titles", kStrip}));
    EXPECT_EQ(told, (decltype(told){{&window.trayButton(), ControlChange::Name}}));
    told.clear();
    pressPart(window, &window.trayCommand(), -1);  // the text turns to "Close", the button back to "e"
    EXPECT_EQ(names(), (std::vector<std::string>{"Eject", "Close", "Titles", kStrip}));
    EXPECT_EQ(told, (decltype(told){{&window.trayCommand(), ControlChange::Name},
                                    {&window.trayButton(), ControlChange::Name}}));
    told.clear();
    changing(window).titleList.setSelected(1, true);
    changing(window).titleList.setSelected(1, true);  // no change: nothing told
    EXPECT_EQ(told, (decltype(told){{&window.titleList(), ControlChange::Selection}}));
    told.clear();
    changing(window).titleList.mouseDown(
        MouseEvent{Point{window.titleList().left() + 10, window.titleList().top() + 13}, MouseButton::Left});
    EXPECT_EQ(told, (decltype(told){{&window.titleList(), ControlChange::Selection}})) << "a press on a row selects";
    told.clear();
    pressPart(window, &window.titleList(), 2);  // selected, then played, which clears the selection
    EXPECT_EQ(told, (decltype(told){{&window.titleList(), ControlChange::Selection},
                                    {&window.titleList(), ControlChange::Selection}}));
}

// While a modal box is up the system disables the window: every part says it is unavailable, and
// a press, a selection or a focus change a screen reader asks for does nothing (a press posted
// before the box came up included), so that no second box can follow the first. Once the box is
// gone, they work again.
TEST(AccessibleParts, NothingIsPressedOrSelectedWhileABoxIsUp) {
    Window w("showlist\r\nshowclose1\r\nshowplay2\r\n", kPicture);
    MainWindow& window = *w.window;
    using Pick = const Control* (*)(MainWindow&);
    struct Press {
        const char* note;
        Pick control;
        int item;
    };
    const Press presses[] = {
        {"a title", [](MainWindow& window) -> const Control* { return &window.titleList(); }, 1},
        {"the list, a title selected", [](MainWindow& window) -> const Control* { return &window.titleList(); }, -1},
        {"Close", [](MainWindow& window) -> const Control* { return &window.closeButton(); }, -1},
        {"Play", [](MainWindow& window) -> const Control* { return &window.playCommand(); }, -1},
    };
    changing(window).titleList.setSelected(0, true);
    changing(window).surface.setFocus(nullptr);
    const AccessiblePart readBefore = accessibleTitles(window)[1];
    window.enabledChanged(false);
    for (const AccessiblePart& p : accessibleParts(window)) {
        SCOPED_TRACE(p.name);
        EXPECT_TRUE(p.unavailable);
        EXPECT_NE(spokenPart(p, 3).find(", unavailable"), std::string::npos);
    }
    const std::vector<AccessiblePart> titles = accessibleTitles(window);
    for (const AccessiblePart& t : titles) EXPECT_TRUE(t.unavailable) << t.name;
    for (const Press& p : presses) {
        SCOPED_TRACE(p.note);
        EXPECT_FALSE(pressPart(window, p.control(window), p.item));
    }
    EXPECT_EQ(w.sys.log, EventLog{});
    EXPECT_FALSE(selectPart(window, titles[2], true, 1));
    EXPECT_FALSE(selectPart(window, readBefore, true, 1)) << "a title read before the box came up";
    EXPECT_FALSE(selectPart(window, titles[0], false, -1));
    for (const AccessiblePart& p : accessibleParts(window)) {
        if (p.control == &window.titleList()) {
            EXPECT_FALSE(selectPart(window, p, true, 0)) << "the list";
        }
    }
    EXPECT_EQ(window.titleList().selectedIndex(), 0);
    EXPECT_EQ(window.surface().focused(), nullptr);

    window.enabledChanged(true);
    for (const AccessiblePart& p : accessibleParts(window)) EXPECT_FALSE(p.unavailable) << p.name;
    EXPECT_EQ(spokenPart(accessibleTitles(window)[2], 3), "three, list item; action: Play");
    EXPECT_TRUE(selectPart(window, accessibleTitles(window)[2], true, 1));
    EXPECT_TRUE(window.titleList().selected(2));
    EXPECT_EQ(window.surface().focused(), &window.titleList());
    EXPECT_TRUE(selectPart(window, accessibleTitles(window)[2], false, -1));
    EXPECT_FALSE(window.titleList().selected(2));
    EXPECT_TRUE(pressPart(window, &window.titleList(), 1));
    EXPECT_EQ(w.sys.log, (EventLog{"minimize", "shell: E:\\2.avi [] [] 5"}));
}

}  // namespace
}  // namespace reelstart::testing
