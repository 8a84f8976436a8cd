#include <gtest/gtest.h>

#include "catalogue/MovieList.h"
#include "catalogue/MoviePath.h"
#include "platform/AppError.h"
#include "platform/standin/StandInServices.h"

namespace reelstart::testing {

using namespace standin;

namespace {

TEST(MoviePath, Repair) {
    struct Case {
        const char* note;
        std::string written;
        std::vector<std::string> existing;
        std::string stored;
    };
    const Case cases[] = {
        {"another drive, only ours has it", "D:\\movies\\a.avi", {"E:\\movies\\a.avi"}, "E:\\movies\\a.avi"},
        {"an existing path is never rewritten", "D:\\movies\\a.avi", {"D:\\movies\\a.avi", "E:\\movies\\a.avi"},
         "D:\\movies\\a.avi"},
        {"neither exists", "D:\\movies\\a.avi", {}, "D:\\movies\\a.avi"},
        {"relative, found at our root", "movies\\a.avi", {"E:\\movies\\a.avi"}, "E:\\movies\\a.avi"},
        {"rooted without drive", "\\movies\\a.avi", {"E:\\\\movies\\a.avi"}, "E:\\\\movies\\a.avi"},
        {"relative, not at our root", "movies\\a.avi", {}, "movies\\a.avi"},
        {"three characters or fewer", "a.b", {"E:\\a.b"}, "a.b"},
        {"four characters, found at our root", "x.ts", {"E:\\x.ts"}, "E:\\x.ts"},
        {"first character swapped whatever it is", "x:\\a.avi", {"E:\\a.avi"}, "E:\\a.avi"},
        {"four characters with a drive", "D:\\a", {"E:\\a"}, "E:\\a"},
        {"':\\' anywhere counts as a drive", "ab:\\c.avi", {"Eb:\\c.avi"}, "Eb:\\c.avi"},
        // The swap of a leading ':' leaves a path without ":\", which the root step then tries.
        {"the root step sees the swapped path", ":\\movies\\a.avi", {"E\\movies\\a.avi", "E:\\E\\movies\\a.avi"},
         "E:\\E\\movies\\a.avi"},
        {"the swapped path kept when the root has nothing", ":\\movies\\a.avi", {"E\\movies\\a.avi"},
         "E\\movies\\a.avi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.note);
        StandInFiles files;
        files.existing = {c.existing.begin(), c.existing.end()};
        EXPECT_EQ(resolveMoviePath(c.written, files, 'E'), c.stored);
    }
}

TEST(MoviePath, NothingIsRepairedWithoutAProgramDrive) {
    StandInFiles files;
    files.existing = {"E:\\movies\\a.avi"};
    EXPECT_EQ(programDrive(""), '\0');
    EXPECT_EQ(resolveMoviePath("movies\\a.avi", files, programDrive("")), "movies\\a.avi");
    EXPECT_EQ(resolveMoviePath("movies\\a.avi", files, programDrive("E:\\Reelstart.exe")), "E:\\movies\\a.avi");
}

TEST(MoviePath, IndexOutsideTheListIsTheListIndexError) {
    MovieList movies;
    movies.add("one", "E:\\1.avi");
    movies.add("two", "E:\\2.avi");
    EXPECT_EQ(movies.pathAt(1), "E:\\2.avi");
    for (int index : {-1, 2}) {
        SCOPED_TRACE(index);
        try {
            movies.pathAt(index);
            ADD_FAILURE() << "no error";
        } catch (const AppError& e) {
            EXPECT_EQ(std::string(e.what()), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

}  // namespace
}  // namespace reelstart::testing
