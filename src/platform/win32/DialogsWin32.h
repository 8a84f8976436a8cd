#pragma once

#include <windows.h>

#include "platform/Services.h"

namespace reelstart {

// The program's messages, the system's error box and common dialogs, owned by the main window.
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

}  // namespace reelstart
