#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "native/checker/image/ImageDiscs.h"

// ReelstartCheck.exe writes the disc image as the native checker does, byte for byte, with the
// names Windows gives it (UTF-16) and Windows' own replacing of an earlier image.

namespace {

namespace fs = std::filesystem;
using namespace reelstart::checker::test;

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

// A folder of its own for each test, removed afterwards.
class Place {
public:
    Place()
        : path_(fs::temp_directory_path() /
                ("reelstart-image-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter_++))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Place() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Runs the checker with its output in a file of its own (Wine's session processes, started with
// a first program, keep that program's standard handles open); its exit status and that output.
DWORD runChecker(const std::string& args, const fs::path& folder, std::string& output) {
    static int runs = 0;
    const fs::path log = folder / ("log-" + std::to_string(runs++) + ".txt");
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
        WaitForSingleObject(info.hProcess, 120000);
        GetExitCodeProcess(info.hProcess, &code);
        CloseHandle(info.hThread);
        CloseHandle(info.hProcess);
    }
    CloseHandle(file);
    output = bytesOf(log);
    return code;
}

TEST(DiscImage, TheSameBytesAsTheNativeChecker) {
    Place place;
    writeDisc(place.path() / "disc", namesDisc());
    ASSERT_TRUE(SetEnvironmentVariableA("SOURCE_DATE_EPOCH", kFixedTime));
    std::string output;
    const DWORD status = runChecker(
        "--image \"" + (place.path() / "disc.iso").string() + "\" \"" + (place.path() / "disc").string() + "\"",
        place.path(), output);
    SetEnvironmentVariableA("SOURCE_DATE_EPOCH", nullptr);
    EXPECT_TRUE(status == 0 || status == 1) << status << "\n" << output;  // the disc has warnings, as it may
    EXPECT_NE(output.find("Disc image written: "), std::string::npos) << output;
    EXPECT_EQ(fingerprint(place.path() / "disc.iso"), kNamesDiscFingerprint) << output;
}

// An earlier image is replaced in one step (MoveFileEx with its replace flag), and a file that is
// no image is left alone.
TEST(DiscImage, ReplacesAnEarlierImageAndNothingElse) {
    Place place;
    writeDisc(place.path() / "disc", {{"Configuration.ini", "[Movies]\r\n"}, {"a.txt", "first"}});
    const std::string args = "\"" + (place.path() / "disc").string() + "\"";
    std::string output;
    ASSERT_NE(runChecker("--image \"" + (place.path() / "disc.iso").string() + "\" " + args, place.path(), output), 3u);
    ASSERT_TRUE(fs::exists(place.path() / "disc.iso")) << output;
    writeDisc(place.path() / "disc", {{"a.txt", "second"}});
    ASSERT_NE(runChecker("--image \"" + (place.path() / "disc.iso").string() + "\" " + args, place.path(), output), 3u);
    EXPECT_NE(output.find("Disc image written over the earlier one: "), std::string::npos) << output;
    EXPECT_NE(bytesOf(place.path() / "disc.iso").find("second"), std::string::npos);
    EXPECT_FALSE(fs::exists(place.path() / "disc.iso.unfinished"));

    writeDisc(place.path(), {{"notes.iso", "my notes"}});
    EXPECT_EQ(runChecker("--image \"" + (place.path() / "notes.iso").string() + "\" " + args, place.path(), output),
              3u);
    EXPECT_NE(output.find("is no disc image, so it is not replaced"), std::string::npos) << output;
}

// Inside the folder whatever the case of its name: Windows takes DISC for disc.
TEST(DiscImage, NeverInsideTheFolderInAnyCase) {
    Place place;
    writeDisc(place.path() / "disc", {{"Configuration.ini", "[Movies]\r\n"}});
    std::string output;
    EXPECT_EQ(runChecker("--image \"" + (place.path() / "DISC" / "disc.iso").string() + "\" \"" +
                             (place.path() / "disc").string() + "\"",
                         place.path(), output),
              3u);
    EXPECT_NE(output.find("is inside the disc folder"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(place.path() / "disc" / "disc.iso"));
}

}  // namespace
