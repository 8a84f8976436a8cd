#include <gtest/gtest.h>

#include "TempDisc.h"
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

}  // namespace
}  // namespace reelstart::checker::test
