// --write-autorun on Windows: an autorun.inf Windows misreads is replaced by one it reads (the
// new file renamed over the old), a file marked read-only is left as it is, with the reason.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "checker/CheckerCommand.h"
#include "checker/main/CheckerMain.h"
#include "wine/checker/CheckerInProcess.h"

namespace reelstart::checker::test {
namespace {

namespace fs = std::filesystem;

class Disc {
public:
    explicit Disc(const std::string& utf8Name)
        : path_(fs::temp_directory_path() /
                fs::u8path("reelstart-writes-" + std::to_string(GetCurrentProcessId()) + "-" + utf8Name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
        file("Reelstart.exe", "MZ");
        file("one.avi", "x");
        file("Configuration.ini", "[Movies]\r\nOne=one.avi\r\n");
    }
    ~Disc() {
        SetFileAttributesW((path_ / "autorun.inf").c_str(), FILE_ATTRIBUTE_NORMAL);
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    void file(const std::string& name, const std::string& bytes) const {
        std::ofstream(path_ / name, std::ios::binary) << bytes;
    }
    std::string bytes(const std::string& name) const {
        std::ifstream in(path_ / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

const std::string kUtf8WithMark =
    "\xEF\xBB\xBF[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Vid\xc3\xa9os\r\n";
// The same text as UTF-16 LE with its mark, as the compiler encodes the literal.
std::string utf16Le(const std::u16string& text) {
    std::string bytes = "\xFF\xFE";
    for (char16_t u : text) bytes += std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    return bytes;
}
const std::string kUtf16Le =
    utf16Le(u"[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Vid\u00e9os\r\n");

TEST(SafeWritesOnWindows, AMisreadAutorunIsReplacedByOneWindowsReads) {
    Disc disc("\xc3\xa9t\xc3\xa9");
    disc.file("autorun.inf", kUtf8WithMark);
    std::string out, err;
    EXPECT_EQ(check({"--write-autorun", disc.path().u8string()}, out, err), kExitWarnings) << out << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(disc.bytes("autorun.inf"), kUtf16Le);
    EXPECT_EQ(check({"-q", disc.path().u8string()}, out, err), kExitClean) << out << err;
    int entries = 0;
    for (const auto& e : fs::directory_iterator(disc.path())) entries += e.is_regular_file() ? 1 : 0;
    EXPECT_EQ(entries, 4) << "no new file left beside autorun.inf";
}

TEST(SafeWritesOnWindows, AReadOnlyAutorunIsLeftAsItIs) {
    Disc disc("read-only");
    disc.file("autorun.inf", kUtf8WithMark);
    ASSERT_TRUE(SetFileAttributesW((disc.path() / "autorun.inf").c_str(), FILE_ATTRIBUTE_READONLY));
    std::string out, err;
    EXPECT_EQ(check({"--write-autorun", disc.path().u8string()}, out, err), kExitUsage) << out << err;
    EXPECT_NE(err.find("autorun.inf is read-only; nothing was changed"), std::string::npos) << err;
    EXPECT_EQ(disc.bytes("autorun.inf"), kUtf8WithMark);
}

}  // namespace
}  // namespace reelstart::checker::test
