#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shared/PictureBytes.h"
#include "wine/checker/CheckerExe.h"

// ReelstartCheck.exe refuses the preview of a window larger than it draws, as the native checker
// does, with its words and exit status 3, however a metafile's frame sizes the window; and it
// gets there without drawing the picture at that size.

namespace {

namespace fs = std::filesystem;
using namespace picturebytes;
using namespace checker_exe;

// A 108-byte enhanced metafile whose frame claims 9000 x 9000 pixels (at 96 dots per inch) as
// the disc's picture: with small buttons only, and with a text command over the picture, whose
// readability the checker tries across the window.
TEST(OversizedPreview, RefusedWithTheNativeCheckersWords) {
    const struct {
        const char* option;
        int windowHeight;  // the picture, the title list below it and the status strip
    } cases[] = {{"showclose1", 9174}, {"showclose2", 9149}};
    // A folder for each case, never emptied while the test runs: the first program of a Wine
    // session passes its output file on to the session's processes, which keep it open.
    const fs::path top = fs::temp_directory_path() / ("reelstart-oversized-" + std::to_string(GetCurrentProcessId()));
    std::error_code ec;
    fs::remove_all(top, ec);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        const fs::path place = top / c.option;
        fs::create_directories(place / "disc");
        const std::string metafile = emptyEnhancedMetafile(9000 * 2540 / 96, 9000 * 2540 / 96);
        ASSERT_EQ(metafile.size(), 108u);
        std::ofstream(place / "disc" / "cover.emf", std::ios::binary) << metafile;
        std::ofstream(place / "disc" / "Configuration.ini", std::ios::binary)
            << "[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.emf\r\n[Options]\r\nshowlist\r\n"
            << c.option << "\r\n";
        std::string output;
        const DWORD status =
            runChecker("--preview \"" + (place / "preview.png").string() + "\" \"" + (place / "disc").string() + "\"",
                       place / "log.txt", output);
        EXPECT_EQ(status, 3u) << output;
        EXPECT_NE(
            output.find("ReelstartCheck: the preview was not written: the window, 9000 x " +
                        std::to_string(c.windowHeight) + " pixels, is too large to draw (at most 33554432 pixels)"),
            std::string::npos)
            << output;
        EXPECT_FALSE(fs::exists(place / "preview.png"));
    }
    fs::remove_all(top, ec);
}

}  // namespace
