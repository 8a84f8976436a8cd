// The external player with "use microdvd", found as the real program finds it under Wine: from
// the player's own registry entry, from the place remembered earlier, or by asking the user,
// who may choose a file, cancel or type a name that does not exist. The stand-in player is
// installed as "MDVDP.exe"; the registry is the 32-bit view the program reads and writes.
#include <functional>
#include <optional>
#include <string>

#include "ReelstartRun.h"


using namespace reelstart_e2e;

namespace {

constexpr REGSAM kView = KEY_WOW64_32KEY;
constexpr char kPlayerKey[] = "software\\DVE\\Micro DVD Player";
constexpr char kOwnKey[] = "software\\Tamsel\\Reelstart";
constexpr char kRemembered[] = "MicroDVDpath";
constexpr char kPrompt[] =
    "Error! MicroDVD not found, please show me where it is so I can find it next time myself.";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

class Player : public e2e::KnownStateCase {
 protected:
  Player() {
    disc.write("Configuration.ini",
               "[Movies]\r\nFilm=" + movie + "\r\n[Player]\r\nUse MicroDVD\r\n");
  }

  // Back to no player known, between the rows of a test.
  void forgetPlayers() {
    for (HKEY root : {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}) {
      e2e::deleteRegistryKey(root, "software\\DVE", kView);
      e2e::deleteRegistryKey(root, "software\\Tamsel", kView);
    }
  }
  // What the program remembered: machine-wide when it can write there, else for this user.
  // Known difference: under Wine the user is an administrator, so the machine-wide write always
  // succeeds; the fallback to the user's hive (and the box when both fail) cannot be reached
  // here and is left to the unit tests. Reading the user's hive is a row below.
  std::optional<std::string> remembered() const {
    if (auto value = e2e::readRegistryString(HKEY_LOCAL_MACHINE, kOwnKey, kRemembered, kView))
      return value;
    return e2e::readRegistryString(HKEY_CURRENT_USER, kOwnKey, kRemembered, kView);
  }

  e2e::RegistryKeyCleaner playerKey{HKEY_LOCAL_MACHINE, "software\\DVE", kView};
  e2e::RegistryKeyCleaner ownKey{HKEY_LOCAL_MACHINE, "software\\Tamsel", kView};
  e2e::RegistryKeyCleaner ownUserKey{HKEY_CURRENT_USER, "software\\Tamsel", kView};
  MovieFileType movies;
  e2e::DiscFolder disc;
  // A blank in the movie's name and in the player's folder: each must arrive as one argument.
  const std::string movie = disc.write("movies\\My Film.rsmovie", "");
  const std::string player = e2e::installRecorderAs(disc.at("Program Files\\Player"));
};

}  // namespace

TEST_F(Player, FoundPlayerStartsWithQuotedPathsAndNoPrompt) {
  const std::string elsewhere = e2e::installRecorderAs(disc.at("Somewhere Else"));
  const std::string folder = disc.at("Program Files\\Player\\");
  struct Row {
    const char* what;
    std::function<void()> setUp;
    std::string launched;
    std::optional<std::string> rememberedAfter;
  };
  const Row rows[] = {
      {"INILocation",
       [&] {
         e2e::writeRegistryString(HKEY_LOCAL_MACHINE, kPlayerKey, "INILocation",
                                  folder + "MDVDP.ini", kView);
       },
       player, std::nullopt},
      {"INILocation in capitals",
       [&] {
         e2e::writeRegistryString(HKEY_LOCAL_MACHINE, kPlayerKey, "INILocation",
                                  folder + "MDVDP.INI", kView);
       },
       player, std::nullopt},
      {"remembered for the machine",
       [&] {
         e2e::writeRegistryString(HKEY_LOCAL_MACHINE, kOwnKey, kRemembered, elsewhere, kView);
       },
       elsewhere, elsewhere},
      {"remembered for this user",
       [&] {
         e2e::writeRegistryString(HKEY_CURRENT_USER, kOwnKey, kRemembered, elsewhere, kView);
       },
       elsewhere, elsewhere},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    forgetPlayers();
    row.setUp();
    e2e::RecorderLog log;
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
    EXPECT_EQ(launches[0].module, row.launched);
    EXPECT_EQ(launches[0].commandLine, quoted(row.launched) + " " + quoted(movie));
    app.waitForWindow(kMainClass).waitUntilMinimized(e2e::kReactTimeoutMs);
    EXPECT_FALSE(app.findDialog().has_value());
    EXPECT_EQ(remembered(), row.rememberedAfter);
  }
}

TEST_F(Player, AsksWhenNoPlayerIsKnownAndRemembersOnlyAnExistingChoice) {
  const std::string missing = disc.at("Program Files\\Player\\NoSuchPlayer.exe");
  auto choose = [](const std::string& name) {
    return [name](const e2e::Dialog& dialog) { dialog.chooseFile(name); };
  };
  struct Row {
    const char* what;
    std::optional<std::string> staleBefore;
    std::function<void(const e2e::Dialog&)> answer;
    std::optional<std::string> rememberedAfter;
    std::string launchedModule;
    std::string launchedCommandLine;
  };
  const Row rows[] = {
      {"cancelled: the shell plays", std::nullopt,
       [](const e2e::Dialog& dialog) { dialog.press(IDCANCEL); }, std::nullopt,
       e2e::recorderExe(), shellCommandLine(movie)},
      {"an existing file chosen", std::nullopt, choose(player), player, player,
       quoted(player) + " " + quoted(movie)},
      {"a name typed that does not exist: the shell plays", std::nullopt, choose(missing),
       std::nullopt, e2e::recorderExe(), shellCommandLine(movie)},
      {"remembered player gone: the new choice replaces it", disc.at("Old\\MDVDP.exe"),
       choose(player), player, player, quoted(player) + " " + quoted(movie)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    forgetPlayers();
    if (row.staleBefore)
      e2e::writeRegistryString(HKEY_LOCAL_MACHINE, kOwnKey, kRemembered, *row.staleBefore, kView);
    e2e::RecorderLog log;
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());

    e2e::Dialog message = app.waitForDialog(e2e::kStartTimeoutMs);
    expectMessage(message, kPrompt);
    message.press(IDOK);
    message.waitUntilGone(e2e::kReactTimeoutMs);
    row.answer(app.waitForDialog());

    auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
    EXPECT_EQ(launches[0].module, row.launchedModule);
    EXPECT_EQ(launches[0].commandLine, row.launchedCommandLine);
    app.waitForWindow(kMainClass).waitUntilMinimized(e2e::kReactTimeoutMs);
    EXPECT_EQ(remembered(), row.rememberedAfter);
  }
}

TEST_F(Player, ValueOfAnotherTypeGivesTheErrorBox) {
  struct Row {
    const char* key;
    const char* value;
  };
  const Row rows[] = {{kPlayerKey, "INILocation"}, {kOwnKey, kRemembered}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.value);
    forgetPlayers();
    e2e::writeRegistryDword(HKEY_LOCAL_MACHINE, row.key, row.value, 1, kView);
    e2e::RecorderLog log;
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::Dialog box = app.waitForDialog(e2e::kStartTimeoutMs);
    expectErrorBox(box, "Invalid data type for '" + std::string(row.value) + "'");
    box.press(IDOK);
    // The load ended there: no start-up play, no layout.
    e2e::TopWindow window = waitUntilShown(app);
    EXPECT_EQ(rectText(window.rect()), rectText(centredOnScreen(kDesignWidth, kDesignHeight)));
    EXPECT_FALSE(window.minimized());
    EXPECT_TRUE(log.launches().empty());
  }
}
