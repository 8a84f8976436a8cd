#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "native/checker/TempDisc.h"
#include "checker/common/DiscFiles.h"
#include "platform/AppError.h"

namespace reelstart::checker::test {
namespace {

// Names as the program passes them to the system, looked up in a disc folder on drive E:.
TEST(DiscFiles, FileExistsAsTheSystemWouldAnswer) {
    TempDisc disc;
    disc.file("cover.bmp");
    disc.file("movies/One.avi");
    disc.file("Configuration.ini");
    DiscFiles files(disc.path(), 'E');
    struct Case {
        const char* name;
        bool exists;
    };
    const Case cases[] = {
        {"cover.bmp", true},
        {"COVER.BMP", true},                 // names match without regard to case
        {"E:\\movies\\one.avi", true},       // the disc's drive is the folder's root
        {"e:movies\\ONE.AVI", true},         // the current folder of that drive is its root
        {"\\movies\\One.avi", true},         // the root of the current drive
        {"movies/One.avi", true},            // both separators
        {"movies\\.\\..\\movies\\One.avi", true},
        {"..\\..\\cover.bmp", true},         // never above the root
        {"cover.bmp ", true},                // trailing blanks and periods are dropped
        {"cover.bmp.", true},
        {" cover.bmp", false},               // leading ones are not
        {"D:\\cover.bmp", false},            // other drives do not exist
        {"\\\\server\\share\\cover.bmp", false},
        {"movies", false},                   // a folder is no file
        {"movies\\", false},
        {"cover.bmp\\", false},
        {"", false},
        {"*.bmp", true},                     // wildcards: the first match is a file
        {"movies\\*.avi", true},
        {"mov*\\One.avi", false},
        {"cover?.bmp", false},
        {"cover|.bmp", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(files.fileExists(c.name), c.exists);
    }
    EXPECT_EQ(files.readTextFile("configuration.INI"), "x");
    EXPECT_THROW(files.readTextFile("movies"), AppError);
    EXPECT_EQ(files.findByFileName("one.avi"), std::vector<std::string>{"movies\\One.avi"});
}


// Names in Configuration.ini are bytes in the ANSI code page of the Windows the disc runs on; the
// system turns them into characters and finds the file whatever the case. Here the disc folder's
// names are UTF-8, or the raw bytes of a folder copied from a disc written on Windows.
TEST(DiscFiles, NamesAreReadInTheCodePageAndFoundAsWindowsFindsThem) {
    struct Case {
        int codePage;
        const char* hostName;  // the file as it lies in the disc folder
        const char* written;   // the name as Configuration.ini holds it
        bool exists;
    };
    const Case cases[] = {
        {1252, "films/Amélie.avi", "films\\Am\xe9lie.avi", true},
        {1252, "films/Amélie.avi", "E:\\FILMS\\AM\xc9LIE.AVI", true},        // É is é in capitals
        {1252, "films/Am\xe9lie.avi", "films\\am\xe9lie.avi", true},         // raw 1252 bytes on disc
        {1252, "films/Amelie.avi", "films\\Am\xe9lie.avi", false},           // é is no e
        {1252, "films/Amélie.avi", "films\\Am\xc3\xa9lie.avi", false},       // UTF-8 read as 1252: Ã©
        {1252, "Straße.avi", "STRASSE.avi", false},                          // no letter becomes two
        {1251, "Фильмы/Брат.avi", "\xd4\xe8\xeb\xfc\xec\xfb\\\xc1\xf0\xe0\xf2.avi", true},
        {1251, "Фильмы/Брат.avi", "\xf4\xc8\xcb\xdc\xcc\xdb\\\xe1\xd0\xc0\xd2.AVI", true},  // other case
        {1251, "Фильмы/Ёж.avi", "\xd4\xe8\xeb\xfc\xec\xfb\\\xb8\xe6.avi", true},            // ё and Ё
        {1252, "Фильмы/Брат.avi", "\xd4\xe8\xeb\xfc\xec\xfb\\\xc1\xf0\xe0\xf2.avi", false},  // 1251 bytes read as 1252
        {1251, "Брат.avi", "\xc1\xf0\xe0\xf2.avi", true},
        {1250, "Łódź.AVI", "\xb3\xf3" "d\x9f.avi", true},                         // ł is Ł in capitals
        {1250, "ŽLUŤOUČKÝ KŮŇ.avi", "\x9elu\x9dou\xe8k\xfd k\xf9\xf2.avi", true},
        {1251, "Џунгла/Ґанок.avi", "\x9f\xf3\xed\xe3\xeb\xe0\\\xb4\xe0\xed\xee\xea.avi", true},
        {1252, "Þór/Haÿ.avi", "\xfe\xd3R\\HA\x9f.avi", true},                  // ÿ is Ÿ in capitals
        {1253, "Ταινίες.avi", "\xd4\xc1\xc9\xcd\xba\xc5\xd3.avi", true},        // ί is Ί, final ς is Σ
        {1253, "ΕΥΡΩΠΑΪΚΉ.avi", "\xe5\xf5\xf1\xf9\xf0\xe1\xfa\xea\xde.avi", true},  // ϊ is Ϊ, ή is Ή
        {1257, "ŽĄSIS/Ķirbis.avi", "\xfe\xe0sis\\\xedirbis.avi", true},
        {1258, "SƯƠNG.AVI", "s\xfd\xf5ng.avi", true},                            // ư and ơ, letters of their own
        {932, "ソフト/映画.avi", "\x83\x5c\x83\x74\x83\x67\\\x89\x66\x89\xe6.avi", true},  // ソ ends in a '\' byte
        {932, "\x83\x5c\x83\x74\x83\x67/\x89\x66\x89\xe6.avi", "\x83\x5c\x83\x74\x83\x67\\\x89\x66\x89\xe6.avi", true},
        {932, "ソ", "\x83\x5c", true},                                       // not a folder for its last byte
        {932, "ａｂｃ.avi", "\x82\x60\x82\x61\x82\x62.avi", true},            // full-width Ａ is ａ in capitals
        {932, "ＸＹＺ.avi", "\x82\x98\x82\x99\x82\x9a.avi", true},
        {932, "映画.avi", "\x89\x66\x89\xe6.avi", true},
        {1252, "映画.avi", "\x89\x66\x89\xe6.avi", false},                    // Shift-JIS read as 1252
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.codePage) + " " + c.hostName);
        TempDisc disc;
        disc.file(c.hostName);
        DiscFiles files(disc.path(), 'E', c.codePage);
        EXPECT_EQ(files.fileExists(c.written), c.exists);
        EXPECT_EQ(files.readBytes(c.written).has_value(), c.exists);
    }
}

// The names the checker offers in its fixes are in the code page, as the program must be given them.
TEST(DiscFiles, NamesFoundOnTheDiscAreGivenInTheCodePage) {
    TempDisc disc;
    disc.file("films/Amélie.avi");
    disc.file("Фильм.avi");
    EXPECT_EQ(DiscFiles(disc.path(), 'E', 1252).findByFileName("AM\xc9LIE.avi"),
              std::vector<std::string>{"films\\Am\xe9lie.avi"});
    EXPECT_EQ(DiscFiles(disc.path(), 'E', 1251).findByFileName("\xf4\xe8\xeb\xfc\xec.avi"),
              std::vector<std::string>{"\xd4\xe8\xeb\xfc\xec.avi"});
    EXPECT_EQ(DiscFiles(disc.path(), 'E', 1251).findByStem("\xf4\xe8\xeb\xfc\xec"),
              std::vector<std::string>{"\xd4\xe8\xeb\xfc\xec.avi"});
    // A name the code page cannot hold cannot be written in Configuration.ini: it is offered nowhere.
    const DiscFiles western(disc.path(), 'E', 1252);
    EXPECT_EQ(western.allFiles(), (std::vector<std::string>{"Reelstart.exe", "autorun.inf", "films\\Am\xe9lie.avi"}));
    EXPECT_EQ(western.rootNames(), (std::vector<std::string>{"Reelstart.exe", "autorun.inf", "films"}));
    TempDisc japanese;
    japanese.file("ソ.avi");
    japanese.file("映画/ソ.avi");
    EXPECT_EQ(DiscFiles(japanese.path(), 'E', 932).findByFileName("\x83\x5c.avi"),
              (std::vector<std::string>{"\x83\x5c.avi", "\x89\x66\x89\xe6\\\x83\x5c.avi"}));
}

// Nothing in the folder makes the disc's reading throw or wait: links to nowhere, links in a
// circle (never followed), folders and pipes in place of files, and names that are no UTF-8 and
// no character of the code page.
TEST(DiscFiles, OddFoldersAreReadWithoutFailing) {
    TempDisc disc;
    disc.file("films/one.avi");
    std::filesystem::create_symlink("nowhere.avi", disc.path() / "gone.avi");
    std::filesystem::create_directory_symlink("..", disc.path() / "films" / "up");
    std::filesystem::create_directories(disc.path() / "cover.jpg");
    disc.file("\x81\xff\x80.avi");
    ASSERT_EQ(mkfifo((disc.path() / "pipe.avi").c_str(), 0600), 0);  // reading it would wait forever
    DiscFiles files(disc.path(), 'E', 932);
    EXPECT_FALSE(files.fileExists("pipe.avi"));
    EXPECT_FALSE(files.fileExists("gone.avi"));
    EXPECT_FALSE(files.readBytes("gone.avi").has_value());
    EXPECT_FALSE(files.fileExists("cover.jpg"));
    EXPECT_FALSE(files.readBytes("cover.jpg").has_value());
    EXPECT_TRUE(files.fileExists("films\\up\\films\\up\\films\\one.avi"));
    EXPECT_THROW(files.readTextFile("gone.avi"), AppError);
    EXPECT_FALSE(files.allFiles().empty());
    for (const std::string& name : files.allFiles()) {
        EXPECT_EQ(name.find("up\\"), std::string::npos) << name << ": the walk follows no link to a folder";
        EXPECT_NE(name, "pipe.avi");
    }
    EXPECT_FALSE(files.fileExists("\x81"));  // a lead byte alone
}

}  // namespace
}  // namespace reelstart::checker::test
