/*
 * Checks how the external player is found and how a movie is started, with the form's fields set
 * directly instead of loaded. ResolvePlayerPath looks at the player's own registry entry, then at
 * the remembered path for the machine and for the user, and asks as a last resort. PlayMovie then
 * uses that path, or the shell when the player is not wanted or not there. The click handlers
 * check that the movie exists before they call on it. Cases within a test share one form and one
 * system, so each sets or clears what it depends on.
 */
#include <gtest/gtest.h>

#include "support/FormFixture.h"
#include "window/MainForm.h"

namespace reelstart::testing {
namespace {

using Playback = FormFixture;

TEST_F(Playback, PlayerFromItsRegistryEntry) {
    struct Case {
        std::string ini, player;
    };
    // The entry names the player's INI file, and the player is MDVDP.exe in the same folder. The
    // whole file name is replaced, not just its ending: C:\P\mdvdp.ini gives C:\P\MDVDP.exe.
    for (const Case& c : {Case{"C:\\Program Files\\Player\\MDVDP.ini", "C:\\Program Files\\Player\\MDVDP.exe"},
                          Case{"C:\\P\\MDVDP.INI", "C:\\P\\MDVDP.exe"}, Case{"C:\\P\\mdvdp.ini", "C:\\P\\MDVDP.exe"}}) {
        SCOPED_TRACE(c.ini);
        sys.registry.values[{RegistryRoot::LocalMachine, "software\\DVE\\Micro DVD Player\\INILocation"}] = {c.ini};
        sys.files.existing = {c.player};
        form->ResolvePlayerPath();
        EXPECT_EQ(form->PlayerPath, c.player);
        EXPECT_TRUE(sys.log.empty()) << "no prompt";
        // A player found this way is not written down again.
        EXPECT_TRUE(sys.registry.writes.empty());
    }
}

TEST_F(Playback, PlayerRemembered) {
    const std::string key = "software\\Tamsel\\Reelstart\\MicroDVDpath";
    struct Case {
        const char* note;
        std::optional<std::string> machine, user;
        std::string player;
    };
    // The machine's value is tried before the user's. In the last row C:\gone.exe is not among the
    // existing files, so the search goes on to the user's value.
    const Case cases[] = {
        {"remembered for the machine", "C:\\M\\MDVDP.exe", std::nullopt, "C:\\M\\MDVDP.exe"},
        {"remembered for this user", std::nullopt, "C:\\U\\MDVDP.exe", "C:\\U\\MDVDP.exe"},
        {"machine's is stale, user's valid", "C:\\gone.exe", "C:\\U\\MDVDP.exe", "C:\\U\\MDVDP.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        // Removes the values of the row before, which would otherwise be found first.
        sys.registry.values.clear();
        if (c.machine) sys.registry.values[{RegistryRoot::LocalMachine, key}] = {*c.machine};
        if (c.user) sys.registry.values[{RegistryRoot::CurrentUser, key}] = {*c.user};
        sys.files.existing = {"C:\\M\\MDVDP.exe", "C:\\U\\MDVDP.exe"};
        form->ResolvePlayerPath();
        EXPECT_EQ(form->PlayerPath, c.player);
        EXPECT_TRUE(sys.log.empty()) << "no prompt";
    }
}

TEST_F(Playback, PlayerAskedFor) {
    const std::string prompt =
        "message: Error! MicroDVD not found, please show me where it is so I can find it next time myself.";
    struct Case {
        const char* note;
        std::optional<std::string> answer;
        std::set<RegistryRoot> readOnly;
        std::string player;
        std::vector<std::string> writes;
        bool failureShown;
    };
    // A chosen player that exists is remembered for the machine, or for the user if that is
    // refused. The error appears once, when both refuse, and the path is still used for this run.
    // A typed name that does not exist is kept as the path but not remembered.
    const Case cases[] = {
        {"chosen, remembered for the machine", "C:\\New\\MDVDP.exe", {}, "C:\\New\\MDVDP.exe",
         {"HKLM\\software\\Tamsel\\Reelstart\\MicroDVDpath=C:\\New\\MDVDP.exe"}, false},
        {"ordinary user: remembered for the user", "C:\\New\\MDVDP.exe", {RegistryRoot::LocalMachine},
         "C:\\New\\MDVDP.exe", {"HKCU\\software\\Tamsel\\Reelstart\\MicroDVDpath=C:\\New\\MDVDP.exe"}, false},
        {"nothing writable", "C:\\New\\MDVDP.exe", {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser},
         "C:\\New\\MDVDP.exe", {}, true},
        {"cancelled", std::nullopt, {}, "", {}, false},
        {"typed name that does not exist", "C:\\typo.exe", {}, "C:\\typo.exe", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        sys.log.clear();
        sys.registry.writes.clear();
        // With no values at all, each search is sure to reach the prompt.
        sys.registry.values.clear();
        sys.registry.readOnly = c.readOnly;
        sys.files.existing = {"C:\\New\\MDVDP.exe"};
        sys.dialogs.openFileAnswer = c.answer;
        form->ResolvePlayerPath();
        // The form still holds the path of the row before, so the cancelled row also shows that an
        // old path is replaced by an empty one.
        EXPECT_EQ(form->PlayerPath, c.player);
        EXPECT_EQ(sys.registry.writes, c.writes);
        EventLog expected{prompt, "open-file dialog"};
        if (c.failureShown) expected.push_back("error: Failed to set data for 'MicroDVDpath'");
        EXPECT_EQ(sys.log, expected);
    }
}

// A value that cannot be read as text stops the search with an error that names it, instead of
// moving on to the next place or to the prompt.
TEST_F(Playback, RegistryValueOfTheWrongTypeIsAnError) {
    for (const auto& [root, key, name] :
         {std::tuple{RegistryRoot::LocalMachine, "software\\DVE\\Micro DVD Player\\INILocation", "INILocation"},
          std::tuple{RegistryRoot::LocalMachine, "software\\Tamsel\\Reelstart\\MicroDVDpath", "MicroDVDpath"}}) {
        SCOPED_TRACE(name);
        sys.registry.values.clear();
        // The false marks the value as not being text. It is the sole value present, so in the
        // second round the search passes the missing INILocation and meets this one.
        sys.registry.values[{root, key}] = {"", false};
        try {
            form->ResolvePlayerPath();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid data type for '") + name + "'");
        }
    }
}

TEST_F(Playback, LaunchThroughShellOrPlayer) {
    struct Case {
        const char* note;
        bool useMicroDvd, playerExists, autoTerminate;
        EventLog expected;
    };
    // The player is started when it is wanted and also exists; in the other rows the shell gets
    // the movie. The player's command line quotes both paths because they contain spaces, while
    // the shell gets the path as it is. With autoterminate the program ends after the launch.
    const Case cases[] = {
        {"shell", false, true, false, {"minimize", "shell: E:\\my movies\\a.avi [] [] 5"}},
        {"player configured but missing", true, false, false, {"minimize", "shell: E:\\my movies\\a.avi [] [] 5"}},
        {"player, both paths quoted", true, true, false,
         {"minimize",
          "start: C:\\Program Files\\P\\MDVDP.exe | \"C:\\Program Files\\P\\MDVDP.exe\" \"E:\\my movies\\a.avi\" | 5"}},
        {"autoterminate", false, false, true, {"minimize", "shell: E:\\my movies\\a.avi [] [] 5", "terminate"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        sys.log.clear();
        form->MoviePaths = {"E:\\my movies\\a.avi"};
        form->PlayerPath = "C:\\Program Files\\P\\MDVDP.exe";
        form->UseMicroDvd = c.useMicroDvd;
        form->AutoTerminate = c.autoTerminate;
        // The movie is not among the existing files in these rows, and PlayMovie launches it all
        // the same: it leaves that check to its callers.
        sys.files.existing.clear();
        if (c.playerExists) sys.files.existing.insert(form->PlayerPath);
        form->PlayMovie(0);
        EXPECT_EQ(sys.log, c.expected);
    }
}

TEST_F(Playback, LongPathsReachTheShellWhole) {
    // 3 + 150 + 9 = 162 characters, which must arrive without being cut.
    const std::string longPath = "E:\\" + std::string(150, 'x') + "\\film.avi";
    form->MoviePaths = {longPath};
    form->PlayMovie(0);
    EXPECT_EQ(sys.log.back(), "shell: " + longPath + " [] [] 5");
}

TEST_F(Playback, ListClickPlaysTheSelectedTitleAndClearsTheSelection) {
    for (const char* t : {"one", "two", "three"}) form->FlatListBox1.addItem(t);
    // Titles and paths belong together by position, so the title at index 1 plays E:\2.avi.
    form->MoviePaths = {"E:\\1.avi", "E:\\2.avi", "E:\\3.avi"};
    sys.files.existing = {"E:\\2.avi"};

    // The handler takes no index and reads the selection from the list.
    form->FlatListBox1Click();  // nothing selected: nothing happens
    EXPECT_TRUE(sys.log.empty());

    form->FlatListBox1.setSelected(1, true);
    form->FlatListBox1Click();
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\2.avi [] [] 5"}));
    EXPECT_FALSE(form->FlatListBox1.selected(1));

    sys.log.clear();
    // The missing movie gives a message without minimizing the window, and its title is deselected
    // like one that played.
    form->FlatListBox1.setSelected(2, true);
    form->FlatListBox1Click();
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\3.avi\" does not exist!"}));
    EXPECT_FALSE(form->FlatListBox1.selected(2));
}

TEST_F(Playback, PlayCommand) {
    form->MoviePaths = {"E:\\1.avi", "E:\\2.avi"};
    // Plays the first path whatever the list shows. The existence check comes first, so a missing
    // file does not reach the shell.
    form->Label3Click();
    EXPECT_EQ(sys.log, (EventLog{"message: Error, \"E:\\1.avi\" does not exist!"}));
    sys.log.clear();
    sys.file("E:\\1.avi");
    form->Label3Click();
    EXPECT_EQ(sys.log, (EventLog{"minimize", "shell: E:\\1.avi [] [] 5"}));

    // Without paths there is no first movie to check, and the access itself raises the error.
    form->MoviePaths.clear();
    try {
        form->Label3Click();
        ADD_FAILURE() << "no error";
    } catch (const AppError& e) {
        EXPECT_STREQ(e.what(), "List index out of bounds (0)");
    }
}

}  // namespace
}  // namespace reelstart::testing
