#include <gtest/gtest.h>

#include <windows.h>

#include "platform/AppError.h"
#include "platform/win32/FileSystemWin32.h"
#include "wine/platform/TestFolder.h"

namespace reelstart {
namespace {

using testing::CurrentDirectory;
using testing::TestFolder;

// Gives the file a last-write time in 1975, which no DOS date can express.
void makeOlderThanDosDates(const std::string& name) {
    const HANDLE file =
        CreateFileA(name.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    SYSTEMTIME when{};
    when.wYear = 1975;
    when.wMonth = 6;
    when.wDay = 1;
    FILETIME time{};
    SystemTimeToFileTime(&when, &time);
    EXPECT_TRUE(SetFileTime(file, &time, &time, &time));
    CloseHandle(file);
}

int lastWriteYear(const std::string& name) {
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExA(name.c_str(), GetFileExInfoStandard, &data)) return 0;
    SYSTEMTIME when{};
    FileTimeToSystemTime(&data.ftLastWriteTime, &when);
    return when.wYear;
}

TEST(FileExists, AnswersForEachKindOfName) {
    TestFolder dir;
    dir.file("movie.avi", "data");
    dir.file("empty.txt");
    dir.folder("clips");
    dir.folder("trailers");
    dir.file("trailers\\intro.avi", "data");
    const std::string old = dir.file("old.avi", "data");
    makeOlderThanDosDates(old);
    ASSERT_LT(lastWriteYear(old), 1980);
    CurrentDirectory here(dir.path());
    FileSystemWin32 files;
    struct Row {
        std::string name;
        bool exists;
    } rows[] = {
        {dir / "movie.avi", true},
        {"movie.avi", true},
        {"MOVIE.AVI", true},
        {".\\movie.avi", true},
        {"clips\\..\\movie.avi", true},
        {"trailers\\intro.avi", true},
        {"empty.txt", true},
        {"old.avi", true},
        {dir / "clips", false},
        {"clips", false},
        {"missing.avi", false},
        {"clips\\missing.avi", false},
        {"", false},
        {"mov*.avi", true},  // first match is a file
        {"*.avi", true},
        {"cli?s", false},  // only match is a folder
        {"trail*", false},
        {"nothing*", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("name '" + row.name + "'");
        EXPECT_EQ(files.fileExists(row.name), row.exists);
    }
}

std::string readError(FileSystem& files, const std::string& name) {
    try {
        files.readTextFile(name);
        return "";
    } catch (const AppError& e) {
        return e.what();
    }
}

class OpenHandle {
public:
    OpenHandle(const std::string& name, DWORD access, DWORD share)
        : handle_(CreateFileA(name.c_str(), access, share, nullptr, OPEN_EXISTING, 0, nullptr)) {}
    ~OpenHandle() {
        if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
    }
    bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

private:
    HANDLE handle_;
};

TEST(ReadTextFile, ReportsFilesItCannotOpenByTheNameGiven) {
    TestFolder dir;
    dir.folder("clips");
    const std::string locked = dir.file("locked.ini", "x");
    const std::string written = dir.file("written.ini", "x");
    CurrentDirectory here(dir.path());
    FileSystemWin32 files;
    OpenHandle exclusive(locked, GENERIC_READ, 0);
    ASSERT_TRUE(exclusive.valid());
    OpenHandle writer(written, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE);
    ASSERT_TRUE(writer.valid());
    struct Row {
        std::string name;
        std::string text;
    } rows[] = {
        {"Configuration.ini", "Cannot open file Configuration.ini"},
        {"clips", "Cannot open file clips"},
        {dir / "clips", "Cannot open file " + (dir / "clips")},
        {"locked.ini", "Cannot open file locked.ini"},
        {"written.ini", "Cannot open file written.ini"},  // we would deny a writer that is there
        {"", "Cannot open file "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("name '" + row.name + "'");
        EXPECT_EQ(readError(files, row.name), row.text);
    }
}

TEST(ReadTextFile, ReadsEveryByteWhileOthersMayRead) {
    TestFolder dir;
    static const char raw[] = "[Movies]\r\nA=a.avi\rB\n\0after zero\xE9\xFF";
    const std::string bytes(raw, sizeof raw - 1);
    const std::string name = dir.file("Configuration.ini", bytes);
    std::string big(200000, 'x');
    big[123456] = '\0';
    const std::string bigName = dir.file("big.ini", big);
    OpenHandle reader(name, GENERIC_READ, FILE_SHARE_READ);
    ASSERT_TRUE(reader.valid());
    FileSystemWin32 files;
    EXPECT_EQ(files.readTextFile(name), bytes);
    EXPECT_EQ(files.readTextFile(bigName), big);
}

}  // namespace
}  // namespace reelstart
