#include "playback/PlayerPath.h"

#include "platform/AnsiText.h"
#include "platform/AppError.h"

namespace reelstart {

namespace {
const char kPlayerKey[] = "software\\DVE\\Micro DVD Player";
const char kOwnKey[] = "software\\Tamsel\\Reelstart";
const char kRememberedValue[] = "MicroDVDpath";
}  // namespace

std::string resolvePlayerPath(Registry& registry, Dialogs& dialogs, FileSystem& files) {
    std::string player;
    if (auto ini = registry.readString(RegistryRoot::LocalMachine, kPlayerKey, "INILocation")) player = *ini;
    // The player's folder is whatever precedes its settings file name.
    const auto q = ansiLower(player).find("mdvdp.ini");
    player = (q == std::string::npos ? std::string() : player.substr(0, q)) + "MDVDP.exe";
    if (files.fileExists(player)) return player;

    for (RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
        if (auto remembered = registry.readString(root, kOwnKey, kRememberedValue)) {
            player = *remembered;
            if (files.fileExists(player)) return player;
        }
    }

    player.clear();
    dialogs.showMessage("Error! MicroDVD not found, please show me where it is so I can find it next time myself.");
    if (auto chosen = dialogs.openFile()) player = *chosen;
    if (!files.fileExists(player)) return player;  // cancelled, or a typed name that does not exist
    // Remember it machine-wide when allowed, otherwise for this user.
    if (!registry.writeString(RegistryRoot::LocalMachine, kOwnKey, kRememberedValue, player) &&
        !registry.writeString(RegistryRoot::CurrentUser, kOwnKey, kRememberedValue, player)) {
        dialogs.showError(errorBoxText(std::string("Failed to set data for '") + kRememberedValue + "'"));
    }
    return player;
}

}  // namespace reelstart
