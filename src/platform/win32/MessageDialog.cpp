#include "platform/win32/MessageDialog.h"

#include <vector>

namespace reelstart {

namespace {

// The controls' atoms in a dialog template.
constexpr WORD kButtonClass = 0x0080;
constexpr WORD kStaticClass = 0x0082;

// Margins and the button's size in dialog units, as the system lays out its own boxes.
constexpr int kMarginUnits = 7;
constexpr int kButtonWidthUnits = 50;
constexpr int kButtonHeightUnits = 14;

// How the text control draws its text (a left-aligned static control that breaks long words as
// an edit control does): measured the same way, the text wraps in the box as it was measured.
constexpr UINT kTextFormat = DT_LEFT | DT_WORDBREAK | DT_EXPANDTABS | DT_EDITCONTROL;

// A dialog template in memory: a header, then each control, every part on a 4-byte boundary.
// Sizes are left at zero; the box lays itself out in pixels once its font is known.
class DialogTemplate {
public:
    DialogTemplate(DWORD style, const char* caption, WORD controls) {
        dword(style);
        dword(0);  // extended style
        word(controls);
        for (int i = 0; i < 4; ++i) word(0);  // x, y, width, height
        word(0);                              // no menu
        word(0);                              // the dialog class
        text(caption);
        word(8);  // the font's size in points, then its name
        text("MS Shell Dlg");
    }
    void control(DWORD style, WORD id, WORD atom, const char* title) {
        if (words_.size() % 2 != 0) word(0);
        dword(style);
        dword(0);
        for (int i = 0; i < 4; ++i) word(0);
        word(id);
        word(0xFFFF);  // a predefined class by its atom
        word(atom);
        text(title);
        word(0);  // no creation data
    }
    const DLGTEMPLATE* get() const { return reinterpret_cast<const DLGTEMPLATE*>(words_.data()); }

private:
    void word(WORD w) { words_.push_back(w); }
    void dword(DWORD d) {
        word(LOWORD(d));
        word(HIWORD(d));
    }
    // Names in the template are UTF-16; these are plain ASCII.
    void text(const char* ascii) {
        while (*ascii != '\0') word(static_cast<unsigned char>(*ascii++));
        word(0);
    }

    std::vector<WORD> words_;  // starts on a 4-byte boundary, as the template must
};

// Places the text, the button and the box: the text as wide as it needs up to half the screen,
// the button centred below it, the box centred on the screen.
void layOut(HWND dialog, const std::string& text) {
    RECT units{kMarginUnits, kMarginUnits, kButtonWidthUnits, kButtonHeightUnits};
    MapDialogRect(dialog, &units);
    const int marginX = units.left;
    const int marginY = units.top;
    const int buttonWidth = units.right;
    const int buttonHeight = units.bottom;

    const HWND label = GetDlgItem(dialog, kMessageTextId);
    RECT textRect{0, 0, GetSystemMetrics(SM_CXSCREEN) / 2, 0};
    const HDC dc = GetDC(label);
    const HGDIOBJ oldFont = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageA(dialog, WM_GETFONT, 0, 0)));
    DrawTextA(dc, text.c_str(), static_cast<int>(text.size()), &textRect, kTextFormat | DT_CALCRECT);
    SelectObject(dc, oldFont);
    ReleaseDC(label, dc);

    const int textWidth = textRect.right;
    const int textHeight = textRect.bottom;
    const int clientWidth = 2 * marginX + (textWidth > buttonWidth ? textWidth : buttonWidth);
    const int clientHeight = 3 * marginY + textHeight + buttonHeight;
    MoveWindow(label, marginX, marginY, textWidth, textHeight, FALSE);
    MoveWindow(GetDlgItem(dialog, IDOK), (clientWidth - buttonWidth) / 2, 2 * marginY + textHeight, buttonWidth,
               buttonHeight, FALSE);

    RECT frame{0, 0, clientWidth, clientHeight};
    AdjustWindowRectEx(&frame, static_cast<DWORD>(GetWindowLongA(dialog, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(dialog, GWL_EXSTYLE)));
    const int width = frame.right - frame.left;
    const int height = frame.bottom - frame.top;
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(dialog, nullptr, left > 0 ? left : 0, top > 0 ? top : 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE);
}

INT_PTR CALLBACK messageProc(HWND dialog, UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_INITDIALOG: {
            // Set here rather than in the template: it is in the system's ANSI code page.
            const std::string& text = *reinterpret_cast<const std::string*>(lp);
            SetDlgItemTextA(dialog, kMessageTextId, text.c_str());
            layOut(dialog, text);
            return TRUE;  // the focus goes to the OK button
        }
        case WM_COMMAND:
            // Enter presses the default button, OK; Escape and the close box send IDCANCEL.
            if (LOWORD(wp) == IDOK || LOWORD(wp) == IDCANCEL) {
                EndDialog(dialog, IDOK);
                return TRUE;
            }
            break;
        default: break;
    }
    return FALSE;
}

}  // namespace

void showMessageDialog(HWND owner, const char* caption, const std::string& text) {
    DialogTemplate box(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT, caption, 2);
    box.control(WS_CHILD | WS_VISIBLE | SS_LEFT | SS_EDITCONTROL, kMessageTextId, kStaticClass, "");
    box.control(WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON, IDOK, kButtonClass, "OK");
    DialogBoxIndirectParamA(GetModuleHandleA(nullptr), box.get(), owner, messageProc, reinterpret_cast<LPARAM>(&text));
}

}  // namespace reelstart
