#include "platform/AnsiText.h"
#include "platform/AppError.h"
#include "window/MainForm.h"

namespace reelstart {

namespace {
const char kPlayerKey[] = "software\\DVE\\Micro DVD Player";
const char kOwnKey[] = "software\\Tamsel\\Reelstart";
const char kRememberedValue[] = "MicroDVDpath";
}  // namespace

// Finds the external player: from its own registry entry, then from the place remembered on an
// earlier run (this machine's, then this user's), and finally by asking the user once.
void TMainForm::ResolvePlayerPath() {
    Registry& registry = services_.registry;
    PlayerPath.clear();
    if (auto ini = registry.readString(RegistryRoot::LocalMachine, kPlayerKey, "INILocation")) PlayerPath = *ini;
    // The player's folder is whatever precedes its settings file name.
    const auto q = ansiLower(PlayerPath).find("mdvdp.ini");
    PlayerPath = (q == std::string::npos ? std::string() : PlayerPath.substr(0, q)) + "MDVDP.exe";
    if (fileExists(PlayerPath)) return;

    for (RegistryRoot root : {RegistryRoot::LocalMachine, RegistryRoot::CurrentUser}) {
        if (auto remembered = registry.readString(root, kOwnKey, kRememberedValue)) {
            PlayerPath = *remembered;
            if (fileExists(PlayerPath)) return;
        }
    }

    PlayerPath.clear();
    services_.dialogs.showMessage(
        "Error! MicroDVD not found, please show me where it is so I can find it next time myself.");
    if (auto chosen = services_.dialogs.openFile()) PlayerPath = *chosen;
    if (!fileExists(PlayerPath)) return;  // cancelled, or a typed name that does not exist
    // Remember it machine-wide when allowed, otherwise for this user.
    if (!registry.writeString(RegistryRoot::LocalMachine, kOwnKey, kRememberedValue, PlayerPath) &&
        !registry.writeString(RegistryRoot::CurrentUser, kOwnKey, kRememberedValue, PlayerPath)) {
        services_.dialogs.showError(errorBoxText(std::string("Failed to set data for '") + kRememberedValue + "'"));
    }
}

}  // namespace reelstart
