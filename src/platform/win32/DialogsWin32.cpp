#include "platform/win32/DialogsWin32.h"

#include <commdlg.h>

#include "platform/win32/GdiColor.h"
#include "platform/win32/MessageDialog.h"
#include "platform/win32/OwnerWindow.h"
#include "platform/win32/SystemFunction.h"

namespace reelstart {

namespace {

const char* const kCaption = "Reelstart";

class PopupMenuHandle {
public:
    PopupMenuHandle() : menu_(CreatePopupMenu()) {}
    ~PopupMenuHandle() {
        if (menu_ != nullptr) DestroyMenu(menu_);
    }
    PopupMenuHandle(const PopupMenuHandle&) = delete;
    PopupMenuHandle& operator=(const PopupMenuHandle&) = delete;
    HMENU get() const { return menu_; }

private:
    HMENU menu_;
};

}  // namespace

DialogsWin32::DialogsWin32(HWND const* owner) : owner_(owner) {
    for (COLORREF& c : customColors_) c = RGB(255, 255, 255);
}

// Owned by the main window, so it is modal to it; placed in the middle of the screen, not over
// its owner.
void DialogsWin32::showMessage(const std::string& text) { showMessageDialog(ownerWindow(owner_), kCaption, text); }

// The system's message box, which shows the text as it stands, "&" included.
void DialogsWin32::showError(const std::string& text) {
    MessageBoxA(ownerWindow(owner_), text.c_str(), kCaption, MB_OK | MB_ICONSTOP);
}

// No filter, no title and no initial folder: the system chooses them. A typed name that does
// not exist is accepted as it stands. The current folder stays the disc's: relative movie paths
// and the configuration are looked up there after the dialog has closed.
std::optional<std::string> DialogsWin32::openFile() {
    char name[260] = "";
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ownerWindow(owner_);
    dialog.lpstrFile = name;
    dialog.nMaxFile = sizeof name;
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    const auto run = SYSTEM_FUNCTION(comdlg32.dll, GetOpenFileNameA);
    if (run == nullptr || !run(&dialog)) return std::nullopt;
    return std::string(name);
}

Color DialogsWin32::chooseColor(Color initial) {
    CHOOSECOLORA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = ownerWindow(owner_);
    dialog.rgbResult = toColorRef(initial);
    dialog.lpCustColors = customColors_;
    dialog.Flags = CC_RGBINIT;
    const auto run = SYSTEM_FUNCTION(comdlg32.dll, ChooseColorA);
    if (run == nullptr || !run(&dialog)) return initial;
    return static_cast<Color>(dialog.rgbResult & 0xFFFFFF);
}

// Item i has the command i + 1, since 0 means that nothing was chosen.
int DialogsWin32::popupMenu(const std::vector<std::string>& items, Point screen) {
    PopupMenuHandle menu;
    if (menu.get() == nullptr) return -1;
    for (std::size_t i = 0; i < items.size(); ++i) {
        AppendMenuA(menu.get(), MF_STRING, i + 1, items[i].c_str());
    }
    const HWND owner = ownerWindow(owner_);
    if (owner != nullptr) SetForegroundWindow(owner);
    const int chosen = TrackPopupMenu(menu.get(), TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD | TPM_NONOTIFY, screen.x,
                                      screen.y, 0, owner, nullptr);
    return chosen - 1;
}

}  // namespace reelstart
