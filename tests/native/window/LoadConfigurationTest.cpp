/*
 * Loads configuration texts into a real window on fake services and checks what each section
 * changes. Loaded holds the system and the window together, and load() runs the one call under
 * test. A load first resets the window's state, then applies the lines in their order, then
 * resolves the player, plays a single movie if the conditions are met, and lays the window out. An
 * error on the way ends the load at that point, so the tests also check what had been applied by
 * then and that no layout followed.
 */
#include <gtest/gtest.h>

#include "shared/ChangingControls.h"
#include "platform/AppError.h"
#include "platform/standin/StandInServices.h"
#include "window/MainWindow.h"

namespace reelstart::testing {

using namespace standin;

namespace {

// One configuration text with the window that will read it. The files named are those that exist
// for the program; pictures also need an entry in sys.pictures.files for their size.
struct Loaded {
    StandInSystem sys;
    // Declared after sys so that it is destroyed first, since the window is built on the services
    // of sys.
    std::unique_ptr<MainWindow> window;
    explicit Loaded(const std::string& text, const std::vector<std::string>& files = {}) {
        sys.configuration(text);
        for (const auto& window : files) sys.file(window);
        window = std::make_unique<MainWindow>(sys.services);
        // Building the window logs requests of its own, which the tests do not want to see.
        sys.log.clear();
    }
    void load() { window->loadConfiguration("Configuration.ini"); }
};

TEST(LoadConfiguration, SampleDisc) {
    Loaded t(
        "[Movies]\r\nFilm one=D:\\movies\\one.avi\r\nFilm two=movies\\two.avi\r\n[Picture]\r\ncover.jpg\r\n"
        "[Colors]\r\nbackground=clBlack\r\nforeground=$00FFFFFF\r\n[Options]\r\nshowlist\r\nshowclose1\r\n"
        "showplay2\r\n[TextPos]\r\ntop=20\r\n",
        {"E:\\movies\\one.avi", "E:\\movies\\two.avi", "cover.jpg"});
    t.sys.pictures.files["cover.jpg"] = {400, 300, ""};
    t.load();
    MainWindow& window = *t.window;
    EXPECT_EQ(window.titleList().items(), (std::vector<std::string>{"Film one", "Film two"}));
    EXPECT_EQ(std::vector<Movie>(window.movies().begin(), window.movies().end()),
              (std::vector<Movie>{{"Film one", "E:\\movies\\one.avi"}, {"Film two", "E:\\movies\\two.avi"}}));
    EXPECT_TRUE(window.titleList().visible());
    EXPECT_EQ(window.coverPicture().width(), 400);
    EXPECT_EQ(window.windowColor(), 0);
    EXPECT_EQ(window.windowFont().color, 0xFFFFFF);
    // The foreground colour reaches the window's font, the strip and the buttons as well.
    EXPECT_EQ(window.statusStrip().font.color, 0xFFFFFF);
    EXPECT_EQ(window.trayButton().font.color, 0xFFFFFF);
    EXPECT_EQ(window.titleList().font.color, colors::WindowText);  // the list keeps its own font colour
    EXPECT_TRUE(window.closeButton().visible());
    EXPECT_TRUE(window.playCommand().visible());
    EXPECT_FALSE(window.minimizeCommand().visible());
    EXPECT_EQ(window.configuredTextTop(), 20);
    EXPECT_EQ(window.playCommand().top(), 40);  // "Play" one step below the configured base
    // One outline request and no "shell:" entry. The height is 335 + 119 + 20 = 474 because the
    // list is shown.
    EXPECT_EQ(t.sys.log, (EventLog{"region 400x474 20"})) << "nothing plays with a list";
}

// Each option that shows something shows its own control and no other.
TEST(LoadConfiguration, EachShowOptionShowsItsOwnControl) {
    struct Case {
        const char* option;
        const char* shown;
    };
    const Case cases[] = {
        {"showebutton1", "e"},         {"showclose1", "X"},    {"showminimize1", "_"}, {"showebutton2", "Eject"},
        {"showminimize2", "Minimize"}, {"showclose2", "Exit"}, {"showplay2", "Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option);
        Loaded t(std::string("[Movies]\na=a.avi\n[Options]\n") + c.option + "\n", {"a.avi"});
        t.load();
        MainWindow& window = *t.window;
        // Collecting the captions of all visible controls catches a wrong extra one as well as a
        // missing one.
        std::vector<std::string> shown;
        for (const FlatButton* b : {&window.trayButton(), &window.closeButton(), &window.minimizeButton()}) {
            if (b->visible()) shown.push_back(b->caption());
        }
        for (const TextLabel* label :
             {&window.minimizeCommand(), &window.trayCommand(), &window.playCommand(), &window.exitCommand()}) {
            if (label->visible()) shown.push_back(label->caption());
        }
        EXPECT_EQ(shown, std::vector<std::string>{c.shown});
    }
}

// Both conditions are needed. None of these movies exists as a file, so the entries are counted,
// not the files. The list is visible in a new window, so the false rows also show that a load
// hides it.
TEST(LoadConfiguration, ListNeedsTwoMoviesAndShowList) {
    struct Case {
        const char* text;
        bool listVisible;
    };
    const Case cases[] = {
        {"[Movies]\na=a.avi\nb=b.avi\n[Options]\nshowlist\n", true},
        {"[Movies]\na=a.avi\nb=b.avi\n", false},
        {"[Movies]\na=a.avi\n[Options]\nshowlist\n", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded t(c.text);
        t.load();
        EXPECT_EQ(t.window->titleList().visible(), c.listVisible);
    }
}

TEST(LoadConfiguration, SingleMoviePlaysAtStartUpOnlyWithoutListAndWhenItExists) {
    struct Case {
        const char* text;
        bool exists;
        bool plays;
    };
    // With showlist and a single movie there is neither a list nor a start-up play. Two titles for
    // the same file count as two movies, so the last row does not play either.
    const Case cases[] = {
        {"[Movies]\nOnly=E:\\a.avi\n", true, true},
        {"[Movies]\nOnly=E:\\a.avi\n", false, false},  // silently nothing
        {"[Movies]\nOnly=E:\\a.avi\n[Options]\nshowlist\n", true, false},
        {"[Movies]\nOne=E:\\a.avi\nTwo=E:\\a.avi\n", true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Loaded t(c.text, c.exists ? std::vector<std::string>{"E:\\a.avi"} : std::vector<std::string>{});
        t.load();
        // The log also holds other requests such as the outline, so the play is searched for
        // instead of comparing the whole log.
        const bool played =
            std::find(t.sys.log.begin(), t.sys.log.end(), "shell: E:\\a.avi [] [] 5") != t.sys.log.end();
        EXPECT_EQ(played, c.plays);
    }
}

TEST(LoadConfiguration, AfterLoadStepsRunInOrder) {
    // Player resolution (its prompt) comes before the start-up play, and the layout comes last.
    Loaded t("[Movies]\nOnly=E:\\a.avi\n[Player]\nuse microdvd\n[Options]\nshowminimize2\n", {"E:\\a.avi"});
    t.load();
    // The file dialog gives no answer, so no player is found and the movie goes to the shell. The
    // outline request comes after "minimize", when the window is already minimized. Without
    // picture and list the size is the least width of 345 and 10 + 8 = 18.
    EXPECT_EQ(t.sys.log,
              (EventLog{"message: Error! MicroDVD not found, please show me where it is so I can find it next time "
                        "myself.",
                        "open-file dialog", "minimize", "shell: E:\\a.avi [] [] 5", "region 345x18 20"}));
    EXPECT_EQ(t.window->clientWidth(), 345) << "the layout ran";
}

TEST(LoadConfiguration, MissingFileAppliesNothing) {
    Loaded t("");
    // Takes the configuration away again, so that opening it fails.
    t.sys.files.contents.clear();
    changing(*t.window).titleList.addItem("left over");
    // The inner handler checks the message and throws the error on, so that the outer check can
    // confirm its type.
    EXPECT_THROW(
        {
            try {
                t.load();
            } catch (const AppError& e) {
                EXPECT_STREQ(e.what(), "Cannot open file Configuration.ini");
                throw;
            }
        },
        AppError);
    EXPECT_EQ(t.window->titleList().count(), 1) << "the items are not even cleared";
    EXPECT_EQ(t.window->clientWidth(), 524) << "no layout";
    EXPECT_EQ(t.window->clientHeight(), 380);
    EXPECT_TRUE(t.window->titleList().visible()) << "the empty window shows the list where it was designed";
    EXPECT_EQ(t.window->titleList().bounds(), Rect::fromSize(8, 160, 345, 119));
}

TEST(LoadConfiguration, BadPictureKeepsThePreviousOneAndEndsTheLoad) {
    // The bad picture stands between a good one and the options: the line before it must have
    // taken effect and the line after it must not.
    Loaded t("[Picture]\ngood.bmp\nbad.gif\n[Options]\nshowclose1\n", {"good.bmp", "bad.gif"});
    t.sys.pictures.files["good.bmp"] = {120, 80, ""};
    t.sys.pictures.files["bad.gif"] = {0, 0, "Unknown picture file extension (.gif)"};
    EXPECT_THROW(t.load(), AppError);
    EXPECT_EQ(t.window->coverPicture().width(), 120);
    EXPECT_FALSE(t.window->closeButton().visible()) << "lines after the bad picture are not applied";
    EXPECT_EQ(t.window->clientWidth(), 524) << "no layout";
}

TEST(LoadConfiguration, LastExistingPictureWins) {
    // A picture that does not exist is passed over without an error, and each one that does
    // replaces the one before.
    Loaded t("[Picture]\none.bmp\nmissing.bmp\ntwo.jpg\n", {"one.bmp", "two.jpg"});
    t.sys.pictures.files["one.bmp"] = {100, 50, ""};
    t.sys.pictures.files["two.jpg"] = {360, 240, ""};
    t.load();
    EXPECT_EQ(t.window->coverPicture().width(), 360);
    // 360 is above the least width of 345, so the picture sets the width.
    EXPECT_EQ(t.window->clientWidth(), 360);
}

TEST(LoadConfiguration, ColorsReachTheirTargets) {
    // The values cover the accepted forms: a colour name, a $ hex number, a decimal number after a
    // space, and a name in lower case.
    Loaded t("[Colors]\nlistbox=clRed\nselcolor=$00FF00\nbackground= 255\nforeground=clnone\n");
    t.load();
    EXPECT_EQ(t.window->titleList().itemsColor, 0x0000FF);
    EXPECT_EQ(t.window->titleList().selectedItemColor, 0x00FF00);
    EXPECT_EQ(t.window->windowColor(), 255);
    EXPECT_EQ(t.window->windowFont().color, 0x1FFFFFFF);
}

TEST(LoadConfiguration, StateIsResetOnEveryLoad) {
    Loaded t("[Options]\nautoterminate\ndebugmode\n[Player]\nuse microdvd\n[TextPos]\nleft=7\n");
    // No file is chosen when the player is asked for. The wish to use it stays set even so.
    t.sys.dialogs.openFileAnswer.reset();
    t.load();
    EXPECT_TRUE(t.window->autoTerminate() && t.window->debugMode() && t.window->useMicroDvd());
    // An empty text names none of the options, so what is off after the second load was reset by
    // the load itself.
    t.sys.configuration("");
    t.load();
    EXPECT_FALSE(t.window->autoTerminate() || t.window->debugMode() || t.window->useMicroDvd());
    EXPECT_EQ(t.window->configuredTextLeft(), -1);
}

}  // namespace
}  // namespace reelstart::testing
