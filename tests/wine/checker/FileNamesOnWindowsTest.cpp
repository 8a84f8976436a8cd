// The Windows checker finds the disc's files as the program does on a Windows set to the code
// page named with --codepage: the names in Configuration.ini are read in that code page and
// matched, without regard to case, with the real (UTF-16) names of the disc folder.
#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "checker/CheckerCommand.h"
#include "checker/common/DiscFiles.h"
#include "checker/main/CheckerMain.h"
#include "wine/checker/CheckerInProcess.h"

namespace reelstart::checker::test {
namespace {

namespace fs = std::filesystem;

class Disc {
public:
    explicit Disc(const std::string& name)
        : path_(fs::temp_directory_path() / ("reelstart-names-" + std::to_string(GetCurrentProcessId()) + "-" + name)) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Disc() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A file named in UTF-8, with the given bytes; folders on the way are made.
    void file(const std::string& utf8Name, const std::string& bytes) const {
        const fs::path p = path_ / fs::u8path(utf8Name);
        fs::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void bitmap(const std::string& utf8Name, int w, int h) const {
        const int stride = (w * 3 + 3) / 4 * 4;
        std::string b = "BM";
        auto put = [&](std::uint32_t v, int n) {
            for (int i = 0; i < n; ++i) b += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        put(54 + stride * h, 4), put(0, 4), put(54, 4), put(40, 4), put(w, 4), put(h, 4), put(1, 2), put(24, 2);
        put(0, 4), put(stride * h, 4), put(0, 4), put(0, 4), put(0, 4), put(0, 4);
        b += std::string(static_cast<std::size_t>(stride) * h, '\x30');
        file(utf8Name, b);
    }
    std::string utf8Path() const { return path_.u8string(); }

private:
    fs::path path_;
};

TEST(FileNamesOnWindows, EveryFileOfTheDiscIsFoundInTheCodePageNamed) {
    struct Case {
        const char* codePage;
        const char* movie;    // on the disc, in UTF-8
        const char* picture;  // on the disc, in UTF-8
        const char* program;
        const char* movieBytes;  // as Configuration.ini and autorun.inf name them, in the code page
        const char* pictureBytes;
        const char* programBytes;
    };
    const Case cases[] = {
        {"1252", "films/Amélie.avi", "Affiche été.bmp", "Démarrer.exe", "films\\Am\xe9lie.avi", "affiche \xe9t\xe9.bmp",
         "D\xe9marrer.exe"},
        {"1252", "FILMS/amélie.AVI", "AFFICHE ÉTÉ.BMP", "démarrer.EXE", "films\\Am\xc9LIE.avi", "Affiche \xe9t\xe9.bmp",
         "D\xc9MARRER.exe"},
        {"1251", "Фильмы/Брат.avi", "Обложка.bmp", "Запуск.exe", "\xd4\xe8\xeb\xfc\xec\xfb\\\xe1\xf0\xe0\xf2.avi",
         "\xce\xe1\xeb\xee\xe6\xea\xe0.bmp", "\xc7\xe0\xef\xf3\xf1\xea.exe"},
        {"932", "ソフト/映画.avi", "表紙.bmp", "起動.exe", "\x83\x5c\x83\x74\x83\x67\\\x89\x66\x89\xe6.avi",
         "\x95\x5c\x8e\x86.bmp", "\x8b\x4e\x93\xae.exe"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.codePage) + " " + c.movie);
        Disc disc("case" + std::to_string(n++));
        disc.file(c.program, "MZ");
        disc.file(c.movie, "x");
        disc.bitmap(c.picture, 400, 300);
        disc.file("autorun.inf", std::string("[autorun]\r\nopen=") + c.programBytes + "\r\nicon=" + c.programBytes +
                                     ",0\r\nlabel=Test disc\r\n");
        // Two titles and the list: nothing here but the names could be warned about.
        disc.file("two.avi", "x");
        disc.file("Configuration.ini", std::string("[Movies]\r\nOne=") + c.movieBytes + "\r\nTwo=two.avi\r\n" +
                                           "[Picture]\r\n" + c.pictureBytes + "\r\n[Options]\r\nshowlist\r\n");
        std::string out, err;
        EXPECT_EQ(check({"--codepage", c.codePage, disc.utf8Path()}, out, err), kExitClean) << out << err;
        EXPECT_EQ(out.find("not on the disc"), std::string::npos) << out;
        EXPECT_NE(out.find("loaded, 400 x 300"), std::string::npos) << out;
        // Read in another code page, the same bytes name files that are not there.
        const char* other = std::string(c.codePage) == "1251" ? "1252" : "1251";
        EXPECT_EQ(check({"--codepage", other, disc.utf8Path()}, out, err), kExitWarnings) << out << err;
        EXPECT_NE(out.find("not on the disc"), std::string::npos) << out;
    }
}

// A disc folder whose own name is beyond ASCII, given in UTF-8 as the checker's command line
// gives it, is read like any other; one that is not there is exit 2.
TEST(FileNamesOnWindows, AFolderNamedInAnyScriptIsRead) {
    Disc disc("Фильмы été 映画");
    disc.file("Reelstart.exe", "MZ");
    disc.file("one.avi", "x");
    disc.file("two.avi", "x");
    disc.file("autorun.inf", "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Test disc\r\n");
    disc.file("Configuration.ini", "[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Options]\r\nshowlist\r\n");
    std::string out, err;
    EXPECT_EQ(check({disc.utf8Path()}, out, err), kExitClean) << out << err;
    EXPECT_EQ(check({disc.utf8Path() + "-gone"}, out, err), kExitUnreadable) << out << err;
}

// Windows lists each name with what it is, and the checker takes it from the listing: a folder
// named like a picture is no file, and the listing's own "." and ".." are no entries (walked, they
// would read the disc again inside itself, and the folder above it).
TEST(FileNamesOnWindows, EachEntryIsWhatTheListingSaysItIs) {
    Disc disc("entries");
    disc.file("films/one.avi", "x");
    disc.file("cover.jpg/inside.txt", "x");
    DiscFiles files(fs::u8path(disc.utf8Path()), 'E', 1252);
    EXPECT_TRUE(files.fileExists("films\\one.avi"));
    EXPECT_TRUE(files.fileExists("FILMS\\ONE.AVI"));
    EXPECT_FALSE(files.fileExists("cover.jpg"));
    EXPECT_FALSE(files.readBytes("cover.jpg").has_value());
    EXPECT_EQ(files.allFiles(), (std::vector<std::string>{"cover.jpg\\inside.txt", "films\\one.avi"}));
    EXPECT_EQ(files.rootNames(), (std::vector<std::string>{"cover.jpg", "films"}));
}

}  // namespace
}  // namespace reelstart::checker::test
