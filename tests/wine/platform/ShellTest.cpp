#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/win32/ShellWin32.h"
#include "wine/platform/TestFolder.h"

namespace reelstart {
namespace {

using testing::CurrentDirectory;
using testing::TestFolder;

// The file's text once it has appeared (within 20 s), or "" if it never does.
std::string awaitFile(const std::string& name) {
    for (int tries = 0; tries < 200; ++tries) {
        std::ifstream in(name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (in && !text.str().empty()) return text.str();
        Sleep(100);
    }
    return "";
}

std::string systemProgram(const char* name) {
    char folder[MAX_PATH] = "";
    GetSystemDirectoryA(folder, MAX_PATH);
    return std::string(folder) + "\\" + name;
}

TEST(StartProgram, RunsTheNamedProgramWithTheCommandLine) {
    TestFolder dir;
    ShellWin32 shell(nullptr);
    const std::string out = dir / "out.txt";
    ASSERT_TRUE(
        shell.startProgram(systemProgram("cmd.exe"), "cmd.exe /c echo started>\"" + out + "\"", SW_SHOW));
    EXPECT_EQ(awaitFile(out).substr(0, 7), "started");
}

TEST(StartProgram, NeverSearchesForTheProgram) {
    TestFolder dir;
    CurrentDirectory here(dir.path());
    ShellWin32 shell(nullptr);
    EXPECT_FALSE(shell.startProgram("cmd.exe", "cmd.exe /c echo x", SW_SHOW)) << "found along the path";
    EXPECT_FALSE(shell.startProgram(dir / "MDVDP.exe", "MDVDP.exe movie.avi", SW_SHOW));
    EXPECT_FALSE(shell.startProgram("", "cmd.exe /c echo x", SW_SHOW));
}

// The default action on a batch file runs it; its path is far longer than 79 characters.
TEST(ShellOpen, OpensAFileByItsWholeLongName) {
    TestFolder dir;
    const std::string deep = dir.folder(
        "a folder with a rather long name to push the path well past eighty characters\\and deeper");
    const std::string marker = dir / "opened.txt";
    const std::string batch = deep + "\\play the movie.bat";
    std::ofstream(batch) << "@echo opened>\"" << marker << "\"\r\n";
    ASSERT_GT(batch.size(), 120u);
    HWND owner = nullptr;
    ShellWin32 shell(&owner);
    EXPECT_GT(shell.execute(batch, "", "", SW_SHOW), 32);
    EXPECT_EQ(awaitFile(marker).substr(0, 6), "opened");
}

TEST(ShellOpen, ReturnsTheShellsFailureCode) {
    TestFolder dir;
    ShellWin32 shell(nullptr);
    EXPECT_LE(shell.execute(dir / "no such movie.avi", "", "", SW_SHOW), 32);
}

}  // namespace
}  // namespace reelstart
