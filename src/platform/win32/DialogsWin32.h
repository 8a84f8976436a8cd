#pragma once

#include <windows.h>

#include "platform/Services.h"

namespace reelstart {

// The system's message boxes and common dialogs, owned by the main window.
class DialogsWin32 : public Dialogs {
public:
    explicit DialogsWin32(HWND const* owner);

    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    std::optional<std::string> openFile() override;
    Color chooseColor(Color initial) override;
    int popupMenu(const std::vector<std::string>& items, Point screen) override;

private:
    HWND const* owner_;
    COLORREF customColors_[16];  // the colour dialog's custom colours, kept between uses
};

// A message's text as shown: "&&" shows one "&", and a single "&" (which would mark the next
// character as a mnemonic) is not shown.
std::string withoutMnemonicMarks(const std::string& text);

}  // namespace reelstart
