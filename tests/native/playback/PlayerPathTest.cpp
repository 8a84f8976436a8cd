#include <gtest/gtest.h>

#include "platform/AppError.h"
#include "playback/PlayerPath.h"
#include "platform/standin/StandInServices.h"

namespace reelstart::testing {

using namespace standin;

namespace {

class PlayerPath : public ::testing::Test {
protected:
    StandInSystem sys;
    std::string resolve() { return resolvePlayerPath(sys.registry, sys.dialogs, sys.files); }
};

TEST_F(PlayerPath, PlayerFromItsRegistryEntry) {
    struct Case {
        std::string ini, player;
    };
    for (const Case& c : {Case{"C:\\Program Files\\Player\\MDVDP.ini", "C:\\Program Files\\Player\\MDVDP.exe"},
                          Case{"C:\\P\\MDVDP.INI", "C:\\P\\MDVDP.exe"}, Case{"C:\\P\\mdvdp.ini", "C:\\P\\MDVDP.exe"}}) {
        SCOPED_TRACE(c.ini);
        sys.registry.values[{RegistryRoot::LocalMachine, "software\\DVE\\Micro DVD Player\\INILocation"}] = {c.ini};
        sys.files.existing = {c.player};
        EXPECT_EQ(resolve(), c.player);
        EXPECT_TRUE(sys.log.empty()) << "no prompt";
        EXPECT_TRUE(sys.happenings.registryWrites.empty());
    }
}

TEST_F(PlayerPath, PlayerRemembered) {
    const std::string key = "software\\Tamsel\\Reelstart\\MicroDVDpath";
    struct Case {
        const char* note;
        std::optional<std::string> machine, user;
        std::string player;
    };
    const Case cases[] = {
        {"remembered for the machine", "C:\\M\\MDVDP.exe", std::nullopt, "C:\\M\\MDVDP.exe"},
        {"remembered for this user", std::nullopt, "C:\\U\\MDVDP.exe", "C:\\U\\MDVDP.exe"},
        {"machine's is stale, user's valid", "C:\\gone.exe", "C:\\U\\MDVDP.exe", "C:\\U\\MDVDP.exe"},
        {"both valid: the machine's", "C:\\M\\MDVDP.exe", "C:\\U\\MDVDP.exe", "C:\\M\\MDVDP.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        sys.registry.values.clear();
        if (c.machine) sys.registry.values[{RegistryRoot::LocalMachine, key}] = {*c.machine};
        if (c.user) sys.registry.values[{RegistryRoot::CurrentUser, key}] = {*c.user};
        sys.files.existing = {"C:\\M\\MDVDP.exe", "C:\\U\\MDVDP.exe"};
        EXPECT_EQ(resolve(), c.player);
        EXPECT_TRUE(sys.log.empty()) << "no prompt";
    }
}

TEST_F(PlayerPath, PlayerAskedFor) {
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
        sys.happenings.registryWrites.clear();
        sys.registry.values.clear();
        sys.registry.readOnly = c.readOnly;
        sys.files.existing = {"C:\\New\\MDVDP.exe"};
        sys.dialogs.openFileAnswer = c.answer;
        EXPECT_EQ(resolve(), c.player);
        EXPECT_EQ(sys.happenings.registryWrites, c.writes);
        EventLog expected{prompt, "open-file dialog"};
        if (c.failureShown) expected.push_back("error: Failed to set data for 'MicroDVDpath'");
        EXPECT_EQ(sys.log, expected);
    }
}

TEST_F(PlayerPath, RegistryValueOfTheWrongTypeIsAnError) {
    for (const auto& [root, key, name] :
         {std::tuple{RegistryRoot::LocalMachine, "software\\DVE\\Micro DVD Player\\INILocation", "INILocation"},
          std::tuple{RegistryRoot::LocalMachine, "software\\Tamsel\\Reelstart\\MicroDVDpath", "MicroDVDpath"}}) {
        SCOPED_TRACE(name);
        sys.registry.values.clear();
        sys.registry.values[{root, key}] = {"", false};
        try {
            resolve();
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Invalid data type for '") + name + "'");
        }
    }
}

}  // namespace
}  // namespace reelstart::testing
