// Remembering the player the user showed, for a user who may not write the machine-wide key:
// the choice is kept in the user's own hive; when neither can be written, the error box says so
// and the load still finishes (the single movie plays, with the chosen player). Write rights are
// taken away with an access list on the program's key, which Wine enforces like Windows.
#include <string>
#include <vector>

#include "ReelstartRun.h"

#include <sddl.h>


using namespace reelstart_e2e;

namespace {

constexpr REGSAM kView = KEY_WOW64_32KEY;
constexpr char kOwnParent[] = "software\\Tamsel";
constexpr char kOwnKey[] = "software\\Tamsel\\Reelstart";
constexpr char kRemembered[] = "MicroDVDpath";

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

// The program's key in one hive, made readable (and removable) but not writable by anyone.
class ReadOnlyKey {
 public:
  explicit ReadOnlyKey(HKEY root) : root_(root) {
    e2e::deleteRegistryKey(root_, kOwnParent, kView);
    HKEY key = nullptr;
    EXPECT_EQ(RegCreateKeyExA(root_, kOwnKey, 0, nullptr, 0, KEY_ALL_ACCESS | kView, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    PSECURITY_DESCRIPTOR readOnly = nullptr;
    EXPECT_TRUE(ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KRSD;;;WD)", SDDL_REVISION_1,
                                                                     &readOnly, nullptr));
    EXPECT_EQ(RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, readOnly), ERROR_SUCCESS);
    LocalFree(readOnly);
    RegCloseKey(key);
  }
  ~ReadOnlyKey() {
    RegDeleteKeyExA(root_, kOwnKey, kView, 0);  // one key at a time: a tree removal needs more rights
    e2e::deleteRegistryKey(root_, kOwnParent, kView);
  }
  ReadOnlyKey(const ReadOnlyKey&) = delete;
  ReadOnlyKey& operator=(const ReadOnlyKey&) = delete;

 private:
  HKEY root_;
};

// Starts from the known state: nothing left on the display by an earlier case.
using PlayerRights = e2e::KnownStateCase;

TEST_F(PlayerRights, RemembersForTheUserOrSaysThatNothingCouldBeStored) {
  struct Row {
    const char* what;
    std::vector<HKEY> readOnly;
    const char* rememberedForUser;  // "" when nothing is stored for the user
    bool failureBox;
  };
  const Row rows[] = {
      {"machine key read-only: remembered for the user", {HKEY_LOCAL_MACHINE}, "player", false},
      {"both read-only: the error box, then the load goes on", {HKEY_LOCAL_MACHINE, HKEY_CURRENT_USER}, "",
       true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::RegistryKeyCleaner playerKey{HKEY_LOCAL_MACHINE, "software\\DVE", kView};
    e2e::RegistryKeyCleaner userKey{HKEY_CURRENT_USER, kOwnParent, kView};
    std::vector<std::unique_ptr<ReadOnlyKey>> locked;
    for (HKEY root : row.readOnly) locked.push_back(std::make_unique<ReadOnlyKey>(root));

    MovieFileType movies;
    e2e::DiscFolder disc;
    const std::string movie = disc.write("movies\\Film.rsmovie", "");
    const std::string player = e2e::installRecorderAs(disc.at("Player"));
    disc.write("Configuration.ini", "[Movies]\r\nFilm=" + movie + "\r\n[Player]\r\nuse microdvd\r\n");
    e2e::RecorderLog log;
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());

    e2e::Dialog prompt = app.waitForDialog(e2e::kStartTimeoutMs);
    prompt.press(IDOK);
    prompt.waitUntilGone(e2e::kReactTimeoutMs);
    app.waitForDialog().chooseFile(player);
    if (row.failureBox) {
      e2e::Dialog box = app.waitForDialog(e2e::kStartTimeoutMs);
      expectErrorBox(box, "Failed to set data for 'MicroDVDpath'");
      box.press(IDOK);
    }

    // The start-up play after the write: the chosen player gets the movie.
    auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
    EXPECT_EQ(launches[0].module, player);
    EXPECT_EQ(launches[0].commandLine, quoted(player) + " " + quoted(movie));
    EXPECT_FALSE(e2e::readRegistryString(HKEY_LOCAL_MACHINE, kOwnKey, kRemembered, kView).has_value());
    const std::string expected = std::string(row.rememberedForUser) == "player" ? player : "";
    EXPECT_EQ(e2e::readRegistryString(HKEY_CURRENT_USER, kOwnKey, kRemembered, kView).value_or(""), expected);
  }
}

}  // namespace
