#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

// A disc whose movies, picture and autorun.inf files have names beyond ASCII, written in
// Configuration.ini and autorun.inf in the code page named with --codepage, while the disc
// folder here holds them in UTF-8: the checker finds every one, as the program does on a Windows
// set to that code page, and the same bytes read in another code page name files that are not
// there.
TEST(FileNames, EveryFileOfTheDiscIsFoundInTheCodePageNamed) {
    struct Case {
        const char* codePage;
        const char* folder;    // in UTF-8 on this machine
        const char* movieOne;  // file names in UTF-8
        const char* movieTwo;
        const char* picture;
        const char* program;
        // The same names in the code page.
        const char* folderBytes;
        const char* movieOneBytes;
        const char* movieTwoBytes;
        const char* pictureBytes;
        const char* programBytes;
    };
    const Case cases[] = {
        {"1252", "Films d'été", "Amélie.avi", "Léon.AVI", "Affiche été.bmp", "Démarrer.exe", "Films d'\xe9t\xe9",
         "Am\xe9lie.avi", "l\xe9on.avi", "affiche \xe9t\xe9.bmp", "D\xe9marrer.exe"},
        {"1251", "Фильмы", "Брат.avi", "Ёлки.avi", "Обложка.bmp", "Запуск.exe", "\xd4\xe8\xeb\xfc\xec\xfb",
         "\xc1\xf0\xe0\xf2.avi", "\xb8\xeb\xea\xe8.avi", "\xce\xe1\xeb\xee\xe6\xea\xe0.bmp",
         "\xc7\xe0\xef\xf3\xf1\xea.exe"},
        {"932", "ソフト", "映画.avi", "アニメ.avi", "表紙.bmp", "起動.exe", "\x83\x5c\x83\x74\x83\x67",
         "\x89\x66\x89\xe6.avi", "\x83\x41\x83\x6a\x83\x81.avi", "\x95\x5c\x8e\x86.bmp", "\x8b\x4e\x93\xae.exe"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.codePage);
        TempDisc disc;
        disc.remove("Reelstart.exe");
        disc.file(c.program, "MZ");
        disc.file(std::string(c.folder) + "/" + c.movieOne);
        disc.file(std::string(c.folder) + "/" + c.movieTwo);
        disc.bitmap(c.picture, 400, 300, 0x203040);
        disc.file("autorun.inf", std::string("[autorun]\r\nopen=") + c.programBytes + "\r\nicon=" + c.programBytes +
                                     ",0\r\nlabel=Test disc\r\n");
        disc.configuration(std::string("[Movies]\r\nOne=") + c.folderBytes + "\\" + c.movieOneBytes +
                           "\r\nTwo=E:\\" + c.folderBytes + "\\" + c.movieTwoBytes + "\r\n[Picture]\r\n" +
                           c.pictureBytes + "\r\n[Options]\r\nshowlist\r\n");
        const std::string d = disc.path().string();
        std::string out, err;
        EXPECT_EQ(runIn({"--codepage", c.codePage, d}, out, err), kExitClean) << out << err;
        EXPECT_EQ(out.find("not on the disc"), std::string::npos) << out;
        EXPECT_NE(out.find("loaded, 400 x 300"), std::string::npos) << out;
        // In another code page the same bytes are other letters, and no such files are there.
        const char* other = std::string(c.codePage) == "1251" ? "1252" : "1251";
        EXPECT_EQ(runIn({"--codepage", other, d}, out, err), kExitWarnings) << out << err;
        EXPECT_NE(out.find("not on the disc"), std::string::npos) << out;
    }
}

// Whatever the folder holds, the checker ends with its own message and exit status: a
// Configuration.ini it cannot read is exit 2.
TEST(FileNames, AnUnreadableConfigurationIsExitTwo) {
    struct Case {
        const char* what;
        void (*make)(const TempDisc&);
    };
    const Case cases[] = {
        {"a link to nowhere",
         [](const TempDisc& d) { std::filesystem::create_symlink("nowhere.ini", d.path() / "Configuration.ini"); }},
        {"a folder", [](const TempDisc& d) { std::filesystem::create_directories(d.path() / "Configuration.ini"); }},
        {"missing", [](const TempDisc&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TempDisc disc;
        c.make(disc);
        std::string out, err;
        EXPECT_EQ(runIn({disc.path().string()}, out, err), kExitUnreadable) << out;
        EXPECT_NE(err.find("Configuration.ini cannot be read"), std::string::npos) << err;
    }
}

}  // namespace
}  // namespace reelstart::checker::test
