#include <windows.h>

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include "checker/OwnConsole.h"
#include "checker/linting/CheckRun.h"
#include "checker/main/CheckerMain.h"
#include "wine/checker/CheckerExe.h"

// ReelstartCheck.exe started as Explorer starts it for a dropped folder (a console of its own) and
// as a command prompt or a script starts it (the prompt's console, or a pipe).

namespace {

using checker_exe::kChecker;

// The request for a key, whole: the console is read while it is being written.
const std::string kPressAnyKey = "Press any key to close this window.";
const std::string kImageQuestion = "write a disc image? y/n";

// A clean disc folder with a blank in its name (UTF-8), beside which nothing is yet.
class DroppedDisc {
public:
    explicit DroppedDisc(const std::string& name = "my disc")
        : parent_(std::filesystem::temp_directory_path() / ("reelstart-drop-" + std::to_string(GetCurrentProcessId()))),
          folder_(parent_ / std::filesystem::u8path(name)) {
        std::filesystem::remove_all(parent_);
        std::filesystem::create_directories(folder_ / "movies");
        file("Reelstart.exe", "MZ");
        file("autorun.inf", "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Dropped disc\r\n");
        file("movies/one.avi", "x");
        file("Configuration.ini",
             "[Movies]\r\nAm\xe9lie=movies\\one.avi\r\nTwo=movies\\one.avi\r\n[Options]\r\nshowlist\r\nshowclose1\r\n");
    }
    ~DroppedDisc() {
        std::error_code ec;
        std::filesystem::remove_all(parent_, ec);
    }
    void file(const std::string& name, const std::string& bytes) {
        std::ofstream(folder_ / name, std::ios::binary) << bytes;
    }
    std::string folder() const { return folder_.string(); }
    std::wstring wideFolder() const { return folder_.wstring(); }
    std::filesystem::path parent() const { return parent_; }
    std::filesystem::path previewBeside() const { return parent_ / (folder_.filename().wstring() + L" preview.png"); }
    std::filesystem::path imageBeside() const { return parent_ / (folder_.filename().wstring() + L".iso"); }

private:
    std::filesystem::path parent_;
    std::filesystem::path folder_;
};

class Process {
public:
    Process(const std::string& args, DWORD flags, STARTUPINFOA* startup = nullptr, bool inherit = false) {
        STARTUPINFOA plain{};
        plain.cb = sizeof plain;
        std::string line = "\"" + kChecker + "\" " + args;
        started_ = CreateProcessA(kChecker.c_str(), line.data(), nullptr, nullptr, inherit, flags, nullptr, nullptr,
                                  startup ? startup : &plain, &info_) != 0;
    }
    // Started with a wide command line, as Explorer starts it for a folder named in any script.
    Process(const std::wstring& args, DWORD flags) {
        STARTUPINFOW plain{};
        plain.cb = sizeof plain;
        const std::wstring checker(kChecker.begin(), kChecker.end());
        std::wstring line = L"\"" + checker + L"\" " + args;
        started_ = CreateProcessW(checker.c_str(), line.data(), nullptr, nullptr, FALSE, flags, nullptr, nullptr,
                                  &plain, &info_) != 0;
    }
    ~Process() {
        if (!started_) return;
        if (WaitForSingleObject(info_.hProcess, 0) == WAIT_TIMEOUT) TerminateProcess(info_.hProcess, 99);
        CloseHandle(info_.hThread);
        CloseHandle(info_.hProcess);
    }
    bool started() const { return started_; }
    DWORD id() const { return info_.dwProcessId; }
    // The exit status, or nothing when the process still runs after the given time.
    std::optional<DWORD> waitForExit(DWORD ms) const {
        if (WaitForSingleObject(info_.hProcess, ms) != WAIT_OBJECT_0) return std::nullopt;
        DWORD code = 0;
        GetExitCodeProcess(info_.hProcess, &code);
        return code;
    }

private:
    PROCESS_INFORMATION info_{};
    bool started_ = false;
};

// The first title, saved in Windows-1252 as a Western author's editor saves it, as the report
// shows it: in a console its letters, in a pipe UTF-8.
const std::string kAccentedTitle = "Am\xc3\xa9lie";

// Everything a console shows, read while attached to it, as UTF-8; the width of its rows in
// columns, when asked.
std::string consoleText(int* columns = nullptr) {
    const HANDLE out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                   OPEN_EXISTING, 0, nullptr);
    if (out == INVALID_HANDLE_VALUE) return "";
    CONSOLE_SCREEN_BUFFER_INFO info;
    std::string text;
    if (GetConsoleScreenBufferInfo(out, &info)) {
        if (columns) *columns = info.dwSize.X;
        const DWORD cells = static_cast<DWORD>(info.dwSize.X) * static_cast<DWORD>(info.dwCursorPosition.Y + 1);
        std::wstring shown(cells, L' ');
        DWORD read = 0;
        ReadConsoleOutputCharacterW(out, shown.data(), cells, COORD{0, 0}, &read);
        const int length =
            WideCharToMultiByte(CP_UTF8, 0, shown.data(), static_cast<int>(read), nullptr, 0, nullptr, nullptr);
        text.resize(static_cast<std::size_t>(length));
        WideCharToMultiByte(CP_UTF8, 0, shown.data(), static_cast<int>(read), text.data(), length, nullptr, nullptr);
    }
    CloseHandle(out);
    return text;
}

// The console's text with its rows joined and every run of blanks made one, so that what the
// report broke between words reads as one line again.
std::string joinedRows(const std::string& text) {
    std::string joined;
    for (char c : text) {
        if (c != ' ' || joined.empty() || joined.back() != ' ') joined += c;
    }
    return joined;
}

// The checker's own console as its window shows it: attached to once it is there, and read again
// until a text shows or the checker ends (30 s at most).
struct ConsoleWatch {
    explicit ConsoleWatch(const Process& watched) : checker(watched) {}
    const Process& checker;
    bool attached = false;
    std::string text;
    int columns = 0;
    void waitFor(const std::string& shown) {
        for (int i = 0; i < 300 && text.find(shown) == std::string::npos; ++i) {
            if (!attached) attached = AttachConsole(checker.id()) != 0;
            if (attached) text = consoleText(&columns);
            if (checker.waitForExit(0)) break;
            Sleep(100);
        }
    }
};

// Rows of the console whose last column holds a character: a line the console broke itself,
// wherever the window's edge fell, even inside a word.
std::string rowsRunningToTheEdge(const std::string& text, int columns) {
    std::string rows;
    std::u16string wide;  // the text in cells: one UTF-16 unit a cell for these letters
    const int length = MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), nullptr, 0);
    wide.resize(static_cast<std::size_t>(length));
    MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), reinterpret_cast<wchar_t*>(wide.data()),
                        length);
    for (std::size_t row = 0; columns > 0 && (row + 1) * columns <= wide.size(); ++row) {
        if (wide[(row + 1) * columns - 1] != u' ') rows += std::to_string(row) + " ";
    }
    return rows;
}

bool pressKey(char key = ' ') {
    const HANDLE in = CreateFileA("CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, 0, nullptr);
    if (in == INVALID_HANDLE_VALUE) return false;
    INPUT_RECORD keys[2]{};
    for (int i = 0; i < 2; ++i) {
        keys[i].EventType = KEY_EVENT;
        keys[i].Event.KeyEvent.bKeyDown = i == 0;
        keys[i].Event.KeyEvent.wRepeatCount = 1;
        keys[i].Event.KeyEvent.wVirtualKeyCode = key == ' ' ? VK_SPACE : static_cast<WORD>(std::toupper(key));
        keys[i].Event.KeyEvent.uChar.AsciiChar = key;
    }
    DWORD written = 0;
    const bool ok = WriteConsoleInputA(in, keys, 2, &written) && written == 2;
    CloseHandle(in);
    return ok;
}

// The width and height in a PNG's header, or nothing when the file is no PNG.
std::optional<std::pair<int, int>> pngSize(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char head[24] = {};
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return std::nullopt;
    if (std::string(reinterpret_cast<char*>(head + 1), 3) != "PNG" ||
        std::string(reinterpret_cast<char*>(head + 12), 4) != "IHDR")
        return std::nullopt;
    auto be = [&](int at) { return head[at] << 24 | head[at + 1] << 16 | head[at + 2] << 8 | head[at + 3]; };
    return std::make_pair(be(16), be(20));
}

// Dropped onto the program in Explorer: a console of its own, which stays with the report until a
// key is pressed; the preview is drawn beside the folder, and the report says where.
TEST(OwnConsoleOnWindows, ExplorerStartWaitsForAKeyAndDrawsThePreviewBesideTheFolder) {
    DroppedDisc disc;
    FreeConsole();
    Process checker("\"" + disc.folder() + "\"", CREATE_NEW_CONSOLE);
    ASSERT_TRUE(checker.started()) << GetLastError();

    // Attached to its console, as the window's reader, once the preview is there: attached any
    // sooner, the reader would share the console and the checker would rightly not wait.
    for (int i = 0; i < 600 && !std::filesystem::exists(disc.previewBeside()) && !checker.waitForExit(0); ++i)
        Sleep(100);
    ASSERT_FALSE(checker.waitForExit(0)) << "the checker ended without waiting for a key";
    ConsoleWatch console(checker);
    const std::string& text = console.text;
    // With nothing to warn about, the disc image is offered; 'y' writes it beside the folder.
    console.waitFor(kImageQuestion);
    ASSERT_TRUE(console.attached) << "could not attach to the checker's console";
    ASSERT_NE(text.find(kImageQuestion), std::string::npos) << "the checker's console shows:\n" << text;
    ASSERT_TRUE(pressKey('y'));
    console.waitFor(kPressAnyKey);
    ASSERT_NE(text.find(kPressAnyKey), std::string::npos) << "the checker's console shows:\n" << text;
    EXPECT_NE(joinedRows(text).find("Disc image written: " + disc.imageBeside().string()), std::string::npos) << text;
    EXPECT_TRUE(std::filesystem::exists(disc.imageBeside()));
    EXPECT_NE(joinedRows(text).find("Preview: " + disc.previewBeside().string()), std::string::npos) << text;
    // The report's lines are broken between words to the window, one column short of its edge.
    EXPECT_EQ(rowsRunningToTheEdge(text, console.columns), "") << console.columns << " columns:\n" << text;
    EXPECT_NE(text.find(kAccentedTitle), std::string::npos) << "the title's letters in the console:\n" << text;
    EXPECT_FALSE(checker.waitForExit(1000)) << "the window closed without a key";
    const auto size = pngSize(disc.previewBeside());
    ASSERT_TRUE(size) << disc.previewBeside() << " is missing or no PNG";
    auto platform = makeCheckerPlatform();
    reelstart::checker::CheckRun run(disc.folder(), 'E', *platform);
    EXPECT_EQ(*size, std::make_pair(run.window().clientWidth(), run.window().clientHeight())) << "the disc's window";

    ASSERT_TRUE(pressKey());
    const auto status = checker.waitForExit(30000);
    FreeConsole();
    ASSERT_TRUE(status) << "a key did not close the window";
    EXPECT_EQ(*status, 0u) << "the disc is clean";
}

// A folder named in another script, beside which the author keeps a picture of the preview's
// name: the new preview takes the next free name, written with the folder's own letters, the
// author's file stays as it was, and the window says so.
TEST(OwnConsoleOnWindows, ExplorerStartKeepsTheAuthorsFileAndNamesThePreviewInAnyScript) {
    DroppedDisc disc("My Disc \xc3\x84 \xce\x9f\xce\xb4\xcf\x8d\xcf\x83\xcf\x83\xce\xb5\xce\xb9\xce\xb1");
    { std::ofstream(disc.previewBeside(), std::ios::binary) << "the author's own"; }
    const std::filesystem::path second =
        disc.parent() / (std::filesystem::path(disc.wideFolder()).filename().wstring() + L" preview (2).png");
    FreeConsole();
    Process checker(L"\"" + disc.wideFolder() + L"\"", CREATE_NEW_CONSOLE);
    ASSERT_TRUE(checker.started()) << GetLastError();
    for (int i = 0; i < 600 && !std::filesystem::exists(second) && !checker.waitForExit(0); ++i) Sleep(100);
    ASSERT_FALSE(checker.waitForExit(0)) << "the checker ended without waiting for a key";
    ConsoleWatch console(checker);
    const std::string& text = console.text;
    // The disc is clean, so the image is offered; 'n' declines it and writes nothing.
    console.waitFor(kImageQuestion);
    ASSERT_TRUE(console.attached) << "could not attach to the checker's console";
    ASSERT_NE(text.find(kImageQuestion), std::string::npos) << "the checker's console shows:\n" << text;
    ASSERT_TRUE(pressKey('n'));
    console.waitFor(kPressAnyKey);
    ASSERT_NE(text.find(kPressAnyKey), std::string::npos) << "the checker's console shows:\n" << text;
    EXPECT_FALSE(std::filesystem::exists(disc.imageBeside())) << "an image written though the author said no";
    EXPECT_NE(joinedRows(text).find("Preview: " + second.u8string()), std::string::npos) << text;
    EXPECT_NE(
        joinedRows(text).find("'" + disc.previewBeside().filename().u8string() + "' was there already and is kept"),
        std::string::npos)
        << text;
    EXPECT_TRUE(pngSize(second)) << second << " is missing or no PNG";
    std::ifstream kept(disc.previewBeside(), std::ios::binary);
    std::string keptText;
    std::getline(kept, keptText);
    EXPECT_EQ(keptText, "the author's own");
    ASSERT_TRUE(pressKey());
    const auto status = checker.waitForExit(30000);
    FreeConsole();
    ASSERT_TRUE(status) << "a key did not close the window";
}

// A dropped drive's root (a burnt disc) has no place beside it: its preview goes on the desktop,
// named after the drive, and the report says where; a folder on it gets its preview beside it.
TEST(OwnConsoleOnWindows, ADriveRootsPreviewGoesOnTheDesktop) {
    const auto desktop = desktopFolder();
    ASSERT_TRUE(desktop) << "no desktop folder";
    EXPECT_TRUE(std::filesystem::is_directory(std::filesystem::u8path(*desktop))) << *desktop;
    for (const char* root : {"E:\\", "E:", "e:\\.", "E:\\movies\\.."}) {
        SCOPED_TRACE(root);
        const auto preview = reelstart::checker::previewForDroppedFolder(root, std::string("C:\\Users\\a\\Desktop"));
        ASSERT_TRUE(preview);
        EXPECT_EQ(preview->path, "C:\\Users\\a\\Desktop\\Drive " + std::string(1, root[0]) + " preview.png");
        EXPECT_NE(preview->note.find("the preview is on your desktop"), std::string::npos) << preview->note;
    }
    const auto beside =
        reelstart::checker::previewForDroppedFolder("E:\\My Disc", std::string("C:\\Users\\a\\Desktop"));
    ASSERT_TRUE(beside);
    EXPECT_EQ(beside->path, "E:\\My Disc preview.png");
}

// From a command prompt (the prompt's console, shared) or a script (a pipe): the report, no
// wait, and no file that was not asked for.
TEST(OwnConsoleOnWindows, PromptOrScriptStartEndsAtOnceAndWritesNothing) {
    DroppedDisc disc;
    {
        FreeConsole();
        ASSERT_TRUE(AllocConsole());  // the command prompt's window
        Process checker("\"" + disc.folder() + "\"", 0);
        ASSERT_TRUE(checker.started()) << GetLastError();
        const auto status = checker.waitForExit(60000);
        int columns = 0;
        const std::string text = consoleText(&columns);
        FreeConsole();
        ASSERT_TRUE(status) << "started from a prompt, the checker waited:\n" << text;
        EXPECT_EQ(*status, 0u);
        EXPECT_NE(text.find("Outcome:"), std::string::npos) << text;
        EXPECT_EQ(text.find("Press any key"), std::string::npos) << text;
        EXPECT_EQ(rowsRunningToTheEdge(text, columns), "") << columns << " columns:\n" << text;
        EXPECT_NE(text.find(kAccentedTitle), std::string::npos) << text;
    }
    {
        SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
        HANDLE readEnd, writeEnd;
        ASSERT_TRUE(CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
        SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        STARTUPINFOA startup{};
        startup.cb = sizeof startup;
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdOutput = writeEnd;
        startup.hStdError = writeEnd;
        // A script's own console window: not the checker's own, and its input is the script's.
        Process checker("\"" + disc.folder() + "\"", CREATE_NEW_CONSOLE, &startup, true);
        CloseHandle(writeEnd);
        ASSERT_TRUE(checker.started()) << GetLastError();
        // Read until the checker ends, or for a minute at most: a checker waiting for a key keeps
        // the pipe open.
        std::string output;
        char buffer[4096];
        for (int i = 0; i < 600; ++i) {
            const bool ended = checker.waitForExit(100).has_value();
            DWORD available = 0, got = 0;
            while (PeekNamedPipe(readEnd, nullptr, 0, nullptr, &available, nullptr) && available > 0 &&
                   ReadFile(readEnd, buffer, sizeof buffer, &got, nullptr) && got > 0)
                output.append(buffer, got);
            if (ended) break;
        }
        CloseHandle(readEnd);
        const auto status = checker.waitForExit(0);
        ASSERT_TRUE(status) << "with its output in a pipe, the checker waited:\n" << output;
        EXPECT_EQ(*status, 0u);
        EXPECT_NE(output.find("Outcome:"), std::string::npos) << output;
        EXPECT_NE(output.find(kAccentedTitle), std::string::npos) << "UTF-8 in the pipe:\n" << output;
        EXPECT_EQ(output.find("Press any key"), std::string::npos) << output;
    }
    EXPECT_FALSE(std::filesystem::exists(disc.previewBeside())) << "a preview nobody asked for";
    EXPECT_FALSE(std::filesystem::exists(disc.imageBeside())) << "an image nobody asked for";
}

}  // namespace
