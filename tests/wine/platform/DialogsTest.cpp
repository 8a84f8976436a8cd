#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/win32/DialogsWin32.h"

namespace reelstart {
namespace {

// A top-level window of this process for the dialogs to belong to.
class OwnerWindow {
public:
    OwnerWindow(int x, int y) {
        handle = CreateWindowExA(0, "STATIC", "owner", WS_POPUP | WS_VISIBLE, x, y, 120, 80, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    }
    ~OwnerWindow() { DestroyWindow(handle); }
    HWND handle;
};

struct FoundDialog {
    HWND window = nullptr;
    RECT rect{};
    HWND owner = nullptr;
    std::vector<std::string> texts;  // of the static controls that show text
    bool icon = false;               // a visible icon control that holds an icon
};

BOOL CALLBACK collectChild(HWND child, LPARAM param) {
    auto* found = reinterpret_cast<FoundDialog*>(param);
    char className[64] = "";
    GetClassNameA(child, className, sizeof className);
    if (lstrcmpiA(className, "Static") != 0 || !IsWindowVisible(child)) return TRUE;
    if ((GetWindowLongA(child, GWL_STYLE) & SS_TYPEMASK) == SS_ICON) {
        found->icon = found->icon || SendMessageA(child, STM_GETICON, 0, 0) != 0;
    } else {
        char text[512] = "";
        GetWindowTextA(child, text, sizeof text);
        found->texts.push_back(text);
    }
    return TRUE;
}

HWND focusedControl(HWND window) {
    GUITHREADINFO gui{};
    gui.cbSize = sizeof gui;
    GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &gui);
    return gui.hwndFocus != nullptr ? gui.hwndFocus : window;
}

// Answers a window by posting keys to the control that has the focus.
std::function<void(HWND)> pressing(std::vector<UINT> keys) {
    return [keys](HWND window) {
        for (UINT key : keys) {
            PostMessageA(focusedControl(window), WM_KEYDOWN, key, 0);
            Sleep(100);
        }
    };
}

// Waits on another thread for a visible top-level window of this class and caption (any caption
// when null), notes what it shows, then answers it. If none shows up in 10 s, closes whatever
// dialog there is, so that the test fails instead of hanging.
class WindowWatcher {
public:
    WindowWatcher(const char* className, const char* caption, std::function<void(HWND)> answer) {
        thread_ = std::thread([this, className, caption, answer] {
            for (int tries = 0; tries < 100; ++tries) {
                Sleep(100);
                const HWND window = FindWindowA(className, caption);
                if (window == nullptr || !IsWindowVisible(window)) continue;
                Sleep(300);  // let it finish laying itself out
                note(window);
                answer(window);
                return;
            }
            const HWND stray = FindWindowA("#32770", nullptr);
            if (stray != nullptr) PostMessageA(stray, WM_COMMAND, IDCANCEL, 0);
        });
    }
    ~WindowWatcher() {
        if (thread_.joinable()) thread_.join();
    }
    const FoundDialog& result() {
        thread_.join();
        return found_;
    }

private:
    void note(HWND window) {
        found_.window = window;
        GetWindowRect(window, &found_.rect);
        found_.owner = GetWindow(window, GW_OWNER);
        EnumChildWindows(window, collectChild, reinterpret_cast<LPARAM>(&found_));
    }

    FoundDialog found_;
    std::thread thread_;
};

bool centredOnScreen(const RECT& r) {
    const int dx = (r.left + r.right) / 2 - GetSystemMetrics(SM_CXSCREEN) / 2;
    const int dy = (r.top + r.bottom) / 2 - GetSystemMetrics(SM_CYSCREEN) / 2;
    return dx >= -2 && dx <= 2 && dy >= -2 && dy <= 2;
}

bool shows(const FoundDialog& found, const std::string& text) {
    for (const std::string& t : found.texts) {
        if (t == text) return true;
    }
    return false;
}

TEST(ShowMessage, IsAPlainBoxInTheMiddleOfTheScreenOwnedByTheMainWindow) {
    OwnerWindow owner(0, 0);
    DialogsWin32 dialogs(&owner.handle);
    WindowWatcher watcher("#32770", "Reelstart", pressing({VK_ESCAPE}));
    dialogs.showMessage("Error, \"D:\\Tom && Jerry.avi\" does not exist!");
    const FoundDialog& found = watcher.result();
    ASSERT_NE(found.window, nullptr);
    // The text control holds the text as given; it draws "&&" as one "&".
    EXPECT_TRUE(shows(found, "Error, \"D:\\Tom && Jerry.avi\" does not exist!"));
    EXPECT_FALSE(found.icon);
    EXPECT_EQ(found.owner, owner.handle);
    EXPECT_TRUE(centredOnScreen(found.rect)) << found.rect.left << "," << found.rect.top;
}

TEST(ShowMessage, EnterClosesItToo) {
    HWND noWindowYet = nullptr;
    DialogsWin32 dialogs(&noWindowYet);
    WindowWatcher watcher("#32770", "Reelstart", pressing({VK_RETURN}));
    dialogs.showMessage(
        "Error! MicroDVD not found, please show me where it is so I can find it next time myself.");
    EXPECT_NE(watcher.result().window, nullptr);
}

TEST(ShowError, HasTheStopIconAndTheTextAsGiven) {
    OwnerWindow owner(0, 0);
    DialogsWin32 dialogs(&owner.handle);
    WindowWatcher watcher("#32770", "Reelstart", pressing({VK_RETURN}));
    dialogs.showError("Cannot open file Tom&&Jerry.ini.");
    const FoundDialog& found = watcher.result();
    ASSERT_NE(found.window, nullptr);
    EXPECT_TRUE(shows(found, "Cannot open file Tom&&Jerry.ini."));
    EXPECT_TRUE(found.icon);
}

TEST(ColorDialog, StartsAtTheInitialColourAndKeepsItWhenCancelled) {
    OwnerWindow owner(0, 0);
    DialogsWin32 dialogs(&owner.handle);
    {
        WindowWatcher watcher("#32770", nullptr, pressing({VK_ESCAPE}));
        EXPECT_EQ(dialogs.chooseColor(colors::WindowText), colors::WindowText);
        EXPECT_EQ(watcher.result().owner, owner.handle);
    }
    {
        WindowWatcher watcher("#32770", nullptr, pressing({VK_RETURN}));
        EXPECT_EQ(dialogs.chooseColor(makeColor(10, 200, 30)), makeColor(10, 200, 30));
    }
    {
        WindowWatcher watcher("#32770", nullptr, pressing({VK_RETURN}));
        EXPECT_EQ(dialogs.chooseColor(colors::WindowText), static_cast<Color>(GetSysColor(COLOR_WINDOWTEXT)));
    }
}

TEST(OpenFile, AcceptsATypedNameThatDoesNotExist) {
    OwnerWindow owner(0, 0);
    DialogsWin32 dialogs(&owner.handle);
    char temp[MAX_PATH] = "";
    GetTempPathA(MAX_PATH, temp);
    const std::string typed = std::string(temp) + "no such player.exe";
    {
        WindowWatcher watcher("#32770", nullptr, [&typed](HWND dialog) {
            SetDlgItemTextA(dialog, 0x47C, typed.c_str());  // the file name box
            Sleep(100);
            PostMessageA(dialog, WM_COMMAND, IDOK, 0);
        });
        const std::optional<std::string> chosen = dialogs.openFile();
        EXPECT_EQ(watcher.result().owner, owner.handle);
        ASSERT_TRUE(chosen.has_value());
        EXPECT_EQ(*chosen, typed);
    }
    {
        WindowWatcher watcher("#32770", nullptr, pressing({VK_ESCAPE}));
        EXPECT_FALSE(dialogs.openFile().has_value());
    }
}

TEST(PopupMenu, ReturnsTheChosenIndexOrMinusOne) {
    OwnerWindow owner(100, 100);
    SetForegroundWindow(owner.handle);
    DialogsWin32 dialogs(&owner.handle);
    const std::vector<std::string> items = {"Color Selector...", "Second", "Third"};
    {
        WindowWatcher watcher("#32768", nullptr, [&owner](HWND) {
            for (UINT key : {VK_DOWN, VK_DOWN, VK_RETURN}) {
                PostMessageA(owner.handle, WM_KEYDOWN, key, 0);
                Sleep(100);
            }
        });
        EXPECT_EQ(dialogs.popupMenu(items, Point{100, 100}), 1);
        const RECT at = watcher.result().rect;
        EXPECT_EQ(at.left, 100);
        EXPECT_EQ(at.top, 100);
    }
    {
        WindowWatcher watcher("#32768", nullptr,
                              [&owner](HWND) { PostMessageA(owner.handle, WM_KEYDOWN, VK_ESCAPE, 0); });
        EXPECT_EQ(dialogs.popupMenu(items, Point{100, 100}), -1);
    }
}

}  // namespace
}  // namespace reelstart
