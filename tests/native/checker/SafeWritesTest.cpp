// --write-autorun is trusted with the author's only copy of a disc: it writes a regular file in the
// disc folder and nothing else, through a new file renamed over the old one; anything else is
// refused with the reason, and nothing changes.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

namespace fs = std::filesystem;

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// An autorun.inf that needs a new label line, in every kind of entry a disc folder can hold.
TEST(SafeWrites, WriteAutorunChangesOnlyARegularFileInTheDiscFolder) {
    const std::string wrong = "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\n";
    const std::string outsideBytes = "[autorun]\r\nopen=other.exe\r\n";
    enum class Entry { File, LinkToOutside, LinkToNothing, Folder, ReadOnly, HardLinkToOutside };
    const struct {
        const char* what;
        Entry entry;
        const char* refusal;  // empty: written
    } cases[] = {
        {"a regular file", Entry::File, ""},
        {"a link to a file outside the disc folder", Entry::LinkToOutside,
         "is a link to %OUTSIDE%: the checker writes through no link, so that no file outside the disc folder "
         "changes; nothing was changed"},
        {"a link to nothing", Entry::LinkToNothing, "is a link to "},
        {"a folder named autorun.inf", Entry::Folder, "is a folder, not a file; nothing was changed"},
        {"a read-only file", Entry::ReadOnly,
         "is read-only; nothing was changed (clear its read-only mark to have it written)"},
        // A second name of a file elsewhere: the new file takes the name, the other keeps its bytes.
        {"a hard link to a file outside the disc folder", Entry::HardLinkToOutside, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDisc outsideFolder;
        const fs::path outside = outsideFolder.path() / "autorun.inf";
        std::ofstream(outside, std::ios::binary) << outsideBytes;
        TempDisc disc;
        disc.configuration("[Movies]\r\nOne=one.avi\r\n");
        disc.file("one.avi");
        const fs::path target = disc.path() / "autorun.inf";
        fs::remove(target);
        switch (c.entry) {
            case Entry::File: disc.file("autorun.inf", wrong); break;
            case Entry::LinkToOutside:
                std::ofstream(outside, std::ios::binary) << wrong;
                fs::create_symlink(outside, target);
                break;
            case Entry::LinkToNothing: fs::create_symlink(disc.path() / "nowhere.inf", target); break;
            case Entry::Folder: fs::create_directory(target); break;
            case Entry::ReadOnly:
                disc.file("autorun.inf", wrong);
                fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
                break;
            case Entry::HardLinkToOutside:
                std::ofstream(outside, std::ios::binary) << wrong;
                fs::create_hard_link(outside, target);
                break;
        }
        const std::string outsideBefore = bytesOf(outside);
        const auto targetStatus = fs::symlink_status(target).type();
        std::string out, err;
        const int status = runIn({"--write-autorun", disc.path().string()}, out, err);
        // Whatever happened, nothing outside the disc folder changed, and no new file is left over.
        EXPECT_EQ(bytesOf(outside), outsideBefore);
        int entries = 0;
        for (const auto& e : fs::directory_iterator(disc.path())) entries += e.path().filename() != "" ? 1 : 0;
        EXPECT_EQ(entries, 4) << "Configuration.ini, one.avi, Reelstart.exe and autorun.inf only";
        if (*c.refusal == '\0') {
            EXPECT_EQ(status, kExitWarnings) << err;
            EXPECT_EQ(err, "");
            EXPECT_EQ(fs::symlink_status(target).type(), fs::file_type::regular);
            const std::string written = bytesOf(target);
            const std::string label = "label=" + disc.path().filename().string() + "\r\n";
            EXPECT_EQ(written, "[autorun]\r\n" + label + "open=Reelstart.exe\r\nicon=Reelstart.exe,0\r\n");
        } else {
            std::string refusal = c.refusal;
            const std::size_t mark = refusal.find("%OUTSIDE%");
            if (mark != std::string::npos) refusal.replace(mark, 9, outside.string());
            EXPECT_EQ(status, kExitUsage);
            EXPECT_EQ(err.rfind("ReelstartCheck: autorun.inf was not written: " + target.string() + " ", 0), 0u) << err;
            EXPECT_NE(err.find(refusal), std::string::npos) << err;
            EXPECT_EQ(fs::symlink_status(target).type(), targetStatus);
            if (c.entry == Entry::ReadOnly) {
                EXPECT_EQ(bytesOf(target), wrong);
            }
        }
    }
}

// autorun.inf is checked before the program is copied in: a program it names that is not there
// is a warning (its name in any case), and so is an icon that is not there; once the program is
// there, the same file is right.
TEST(SafeWrites, AutorunIsCheckedBeforeTheProgramIsCopiedIn) {
    TempDisc disc;
    disc.remove("Reelstart.exe");
    disc.file("one.avi");
    disc.configuration("[Movies]\r\nOne=one.avi\r\n");
    const std::string autorun = "[autorun]\r\nshellexecute=reelstart.EXE\r\nicon=disc.ico\r\nlabel=Films\r\n";
    disc.file("autorun.inf", autorun);
    CheckRun run(disc.path(), 'E', testPlatform());
    ASSERT_EQ(run.mistakeCount(), 1);
    const Warning& w = run.warnings().front();
    EXPECT_EQ(w.file, "autorun.inf");
    EXPECT_EQ(w.message,
              "autorun.inf is not right: shellexecute=reelstart.EXE starts 'reelstart.EXE', which is not on the disc; "
              "icon=disc.ico names a file that is not on the disc; copy Reelstart.exe next to Configuration.ini "
              "before burning, and write autorun.inf as follows "
              "(ReelstartCheck --write-autorun does it):\n        [autorun]\n        shellexecute=reelstart.EXE\n"
              "        icon=Reelstart.exe,0\n        label=Films");
    std::string out, err;
    EXPECT_EQ(runIn({"-q", disc.path().string()}, out, err), kExitWarnings) << out;

    // --write-autorun writes the icon it can; the program is still to come.
    EXPECT_EQ(runIn({"-q", "--write-autorun", disc.path().string()}, out, err), kExitWarnings) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(bytesOf(disc.path() / "autorun.inf"),
              "[autorun]\r\nshellexecute=reelstart.EXE\r\nicon=Reelstart.exe,0\r\nlabel=Films\r\n");
    CheckRun before(disc.path(), 'E', testPlatform());
    ASSERT_EQ(before.mistakeCount(), 1);
    EXPECT_EQ(before.warnings().front().message,
              "autorun.inf does not work yet: shellexecute=reelstart.EXE starts 'reelstart.EXE', which is not on the "
              "disc, and icon=Reelstart.exe,0 takes the disc's icon from it; copy Reelstart.exe next to "
              "Configuration.ini before burning");

    disc.file("Reelstart.exe", "MZ");
    EXPECT_EQ(runIn({"-q", disc.path().string()}, out, err), kExitClean) << out;
}

}  // namespace
}  // namespace reelstart::checker::test
