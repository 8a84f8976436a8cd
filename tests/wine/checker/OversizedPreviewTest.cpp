#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "native/platform/PictureBytes.h"

// ReelstartCheck.exe refuses the preview of a window larger than it draws, as the native checker
// does, with its words and exit status 3, however a metafile's frame sizes the window; and it
// gets there without drawing the picture at that size.

namespace {

namespace fs = std::filesystem;
using namespace picturebytes;

std::string windowsPath(std::string path) {
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}

const std::string kChecker = windowsPath("Z:" CHECKER_EXE);

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs the checker with its output in a file (Wine's session processes keep a pipe open); its
// exit status, or 997 when it is still running after two minutes.
DWORD runChecker(const std::string& args, const fs::path& log, std::string& output) {
    output = "(the checker did not run)";
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    const HANDLE file =
        CreateFileW(log.wstring().c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                    &inheritable, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return 999;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = file;
    startup.hStdError = file;
    PROCESS_INFORMATION info{};
    std::string line = "\"" + kChecker + "\" " + args;
    DWORD code = 998;
    if (CreateProcessA(kChecker.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr, nullptr,
                       &startup, &info)) {
        if (WaitForSingleObject(info.hProcess, 120000) == WAIT_TIMEOUT) {
            TerminateProcess(info.hProcess, 997);
            WaitForSingleObject(info.hProcess, 10000);
        }
        GetExitCodeProcess(info.hProcess, &code);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    CloseHandle(file);
    output = bytesOf(log);
    return code;
}

// A 108-byte enhanced metafile whose frame claims 9000 x 9000 pixels (at 96 dots per inch) as
// the disc's picture: with small buttons only, and with a text command over the picture, whose
// readability the checker tries across the window.
TEST(OversizedPreview, RefusedWithTheNativeCheckersWords) {
    const struct {
        const char* option;
        int windowHeight;  // the picture, the title list below it and the status strip
    } cases[] = {{"showclose1", 9174}, {"showclose2", 9149}};
    const fs::path place = fs::temp_directory_path() / ("reelstart-oversized-" + std::to_string(GetCurrentProcessId()));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        fs::remove_all(place);
        fs::create_directories(place / "disc");
        const std::string metafile = emptyEnhancedMetafile(9000 * 2540 / 96, 9000 * 2540 / 96);
        ASSERT_EQ(metafile.size(), 108u);
        std::ofstream(place / "disc" / "cover.emf", std::ios::binary) << metafile;
        std::ofstream(place / "disc" / "Configuration.ini", std::ios::binary)
            << "[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.emf\r\n[Options]\r\nshowlist\r\n"
            << c.option << "\r\n";
        std::string output;
        const DWORD status =
            runChecker("--preview \"" + (place / "preview.png").string() + "\" \"" + (place / "disc").string() + "\"",
                       place / "log.txt", output);
        EXPECT_EQ(status, 3u) << output;
        EXPECT_NE(
            output.find("ReelstartCheck: the preview was not written: the window, 9000 x " +
                        std::to_string(c.windowHeight) + " pixels, is too large to draw (at most 33554432 pixels)"),
            std::string::npos)
            << output;
        EXPECT_FALSE(fs::exists(place / "preview.png"));
    }
    std::error_code ec;
    fs::remove_all(place, ec);
}

}  // namespace
