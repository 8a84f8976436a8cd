#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "native/checker/image/ImageDiscs.h"
#include "wine/checker/CheckerExe.h"

// ReelstartCheck.exe writes the disc image as the native checker does, byte for byte, with the
// names Windows gives it (UTF-16) and Windows' own replacing of an earlier image.

namespace {

namespace fs = std::filesystem;
using namespace reelstart::checker::test;

// A folder of its own for each test, removed afterwards.
class Place {
public:
    Place()
        : path_(fs::temp_directory_path() /
                ("reelstart-image-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(counter_++))) {
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Place() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    static inline int counter_ = 0;
    fs::path path_;
};

// Runs the checker with its output in a file of its own (Wine's session processes, started with
// a first program, keep that program's standard handles open); its exit status and that output.
DWORD runChecker(const std::string& args, const fs::path& folder, std::string& output) {
    static int runs = 0;
    const fs::path log = folder / ("log-" + std::to_string(runs++) + ".txt");
    return checker_exe::runChecker(args, log, output);
}

TEST(DiscImage, TheSameBytesAsTheNativeChecker) {
    Place place;
    writeDisc(place.path() / "disc", namesDisc());
    ASSERT_TRUE(SetEnvironmentVariableA("SOURCE_DATE_EPOCH", kFixedTime));
    std::string output;
    const DWORD status = runChecker(
        "--image \"" + (place.path() / "disc.iso").string() + "\" \"" + (place.path() / "disc").string() + "\"",
        place.path(), output);
    SetEnvironmentVariableA("SOURCE_DATE_EPOCH", nullptr);
    EXPECT_TRUE(status == 0 || status == 1) << status << "\n" << output;  // the disc has warnings, as it may
    EXPECT_NE(output.find("Disc image written: "), std::string::npos) << output;
    EXPECT_EQ(fingerprint(place.path() / "disc.iso"), kNamesDiscFingerprint) << output;
}

// An earlier image is replaced in one step (MoveFileEx with its replace flag), and a file that is
// no image is left alone.
TEST(DiscImage, ReplacesAnEarlierImageAndNothingElse) {
    Place place;
    writeDisc(place.path() / "disc", {{"Configuration.ini", "[Movies]\r\n"}, {"a.txt", "first"}});
    const std::string args = "\"" + (place.path() / "disc").string() + "\"";
    std::string output;
    ASSERT_NE(runChecker("--image \"" + (place.path() / "disc.iso").string() + "\" " + args, place.path(), output), 3u);
    ASSERT_TRUE(fs::exists(place.path() / "disc.iso")) << output;
    writeDisc(place.path() / "disc", {{"a.txt", "second"}});
    ASSERT_NE(runChecker("--image \"" + (place.path() / "disc.iso").string() + "\" " + args, place.path(), output), 3u);
    EXPECT_NE(output.find("Disc image written over the earlier one: "), std::string::npos) << output;
    EXPECT_NE(checker_exe::bytesOf(place.path() / "disc.iso").find("second"), std::string::npos);
    EXPECT_FALSE(fs::exists(place.path() / "disc.iso.unfinished"));

    writeDisc(place.path(), {{"notes.iso", "my notes"}});
    EXPECT_EQ(runChecker("--image \"" + (place.path() / "notes.iso").string() + "\" " + args, place.path(), output),
              3u);
    EXPECT_NE(output.find("is no disc image, so it is not replaced"), std::string::npos) << output;
}

// Inside the folder whatever the case of its name: Windows takes DISC for disc.
TEST(DiscImage, NeverInsideTheFolderInAnyCase) {
    Place place;
    writeDisc(place.path() / "disc", {{"Configuration.ini", "[Movies]\r\n"}});
    std::string output;
    EXPECT_EQ(runChecker("--image \"" + (place.path() / "DISC" / "disc.iso").string() + "\" \"" +
                             (place.path() / "disc").string() + "\"",
                         place.path(), output),
              3u);
    EXPECT_NE(output.find("is inside the disc folder"), std::string::npos) << output;
    EXPECT_FALSE(fs::exists(place.path() / "disc" / "disc.iso"));
}

}  // namespace
