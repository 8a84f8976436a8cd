// The report is UTF-8. A console shows bytes in its own code page (an OEM one, such as 850), so
// accented titles would show as other letters there: what goes to a console is written to it as
// UTF-16 instead. A pipe or a file still gets the UTF-8 bytes.
#include <windows.h>

#include <iostream>
#include <streambuf>
#include <string>

#include "checker/main/CheckerMain.h"

namespace {

class ConsoleText : public std::streambuf {
public:
    explicit ConsoleText(HANDLE console) : console_(console) {}

protected:
    int_type overflow(int_type c) override {
        if (c != traits_type::eof()) {
            pending_.push_back(static_cast<char>(c));
            if (c == '\n') writeWhole();
        }
        return traits_type::not_eof(c);
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        if (pending_.find('\n') != std::string::npos) writeWhole();
        return count;
    }
    int sync() override {
        writeWhole();
        return 0;
    }

private:
    // Writes what is pending up to the last whole UTF-8 character; a character cut between two
    // writes waits for its end.
    void writeWhole() {
        std::size_t whole = pending_.size();
        for (std::size_t back = 1; back <= 3 && back <= pending_.size(); ++back) {
            const auto byte = static_cast<unsigned char>(pending_[pending_.size() - back]);
            if ((byte & 0xC0) != 0x80) {  // the last character's first byte
                const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC0 ? 2 : 1;
                if (length > back) whole = pending_.size() - back;
                break;
            }
        }
        if (whole == 0) return;
        const int wideLength = MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), nullptr, 0);
        std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
        MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(), wideLength);
        DWORD written = 0;
        WriteConsoleW(console_, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
        pending_.erase(0, whole);
    }

    HANDLE console_;
    std::string pending_;
};

void onConsole(std::ostream& stream, DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return;
    stream.flush();
    // Never freed: the streams are flushed once more after every static object is gone.
    stream.rdbuf(new ConsoleText(handle));
}

}  // namespace

void writeTextToConsoleAsShown() {
    onConsole(std::cout, STD_OUTPUT_HANDLE);
    onConsole(std::cerr, STD_ERROR_HANDLE);
}

// A console moves to the next row as soon as its last column is written, so a line as wide as the
// window would leave an empty row after it: lines are kept one column narrower.
std::optional<int> consoleColumns(bool errors) {
    const HANDLE handle = GetStdHandle(errors ? STD_ERROR_HANDLE : STD_OUTPUT_HANDLE);
    DWORD mode;
    if (handle == nullptr || handle == INVALID_HANDLE_VALUE || !GetConsoleMode(handle, &mode)) return std::nullopt;
    CONSOLE_SCREEN_BUFFER_INFO info;
    if (!GetConsoleScreenBufferInfo(handle, &info) || info.srWindow.Right <= info.srWindow.Left) return 80 - 1;
    return info.srWindow.Right - info.srWindow.Left + 1 - 1;
}
