#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <unistd.h>

#include "checker/OwnConsole.h"

namespace reelstart::checker::test {
namespace {

namespace fs = std::filesystem;

std::optional<std::string> pathOf(const std::optional<DroppedPreview>& preview) {
    if (!preview) return std::nullopt;
    return preview->path;
}

// The preview of a start from Explorer goes beside the folder, named after it as the author sees
// it; a root has no place beside it, so its preview goes to the desktop, when there is one.
TEST(OwnConsole, PreviewBesideTheFolder) {
    const std::string cwd = fs::current_path().string();
    const std::string parent = fs::current_path().parent_path().string();
    const std::string cwdName = fs::current_path().filename().string();
    const std::optional<std::string> desktop = "/home/author/Desktop";
    const struct {
        std::string folder;
        std::optional<std::string> desktop;
        std::optional<std::string> preview;
    } cases[] = {
        {"/discs/my disc", desktop, "/discs/my disc preview.png"},
        {"/discs/my disc/", desktop, "/discs/my disc preview.png"},
        {"/discs/./my disc//", desktop, "/discs/my disc preview.png"},
        {"/discs/other/../my disc", desktop, "/discs/my disc preview.png"},
        {"/my disc", desktop, "/my disc preview.png"},
        {"/discs/My Disc \xc3\x84", desktop, "/discs/My Disc \xc3\x84 preview.png"},  // any script, as written
        {"/discs/\xce\x9f\xce\xb4\xcf\x8d\xcf\x83\xcf\x83\xce\xb5\xce\xb9\xce\xb1", desktop,
         "/discs/\xce\x9f\xce\xb4\xcf\x8d\xcf\x83\xcf\x83\xce\xb5\xce\xb9\xce\xb1 preview.png"},
        {"my disc", desktop, cwd + "/my disc preview.png"},
        {".", desktop, parent + "/" + cwdName + " preview.png"},
        {"/", desktop, "/home/author/Desktop/Disc preview.png"},
        {"//", desktop, "/home/author/Desktop/Disc preview.png"},
        {"/..", desktop, "/home/author/Desktop/Disc preview.png"},
        {"/", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        const auto preview = previewForDroppedFolder(c.folder, c.desktop);
        EXPECT_EQ(pathOf(preview), c.preview);
        if (preview && c.folder != "/" && c.folder != "//" && c.folder != "/..") {
            EXPECT_EQ(preview->note, "");
        }
    }
}

// A file of the preview's name beside the folder is the author's: the preview takes the first
// free name, and the report says why; a link, even one to nothing, keeps its name too.
TEST(OwnConsole, PreviewNeverReplacesAFile) {
    const fs::path parent = fs::temp_directory_path() / ("reelstart-beside-" + std::to_string(::getpid()));
    fs::remove_all(parent);
    fs::create_directories(parent / "my disc");
    const std::string folder = (parent / "my disc").string();
    auto preview = previewForDroppedFolder(folder, std::nullopt);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->path, (parent / "my disc preview.png").string());

    std::ofstream(parent / "my disc preview.png") << "the author's own";
    preview = previewForDroppedFolder(folder, std::nullopt);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->path, (parent / "my disc preview (2).png").string());
    EXPECT_EQ(preview->note, "'my disc preview.png' was there already and is kept");

    fs::create_symlink(parent / "nowhere", parent / "my disc preview (2).png");
    preview = previewForDroppedFolder(folder, std::nullopt);
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->path, (parent / "my disc preview (3).png").string());

    // The same for a drive's root on the desktop.
    fs::create_directories(parent / "Desktop");
    std::ofstream(parent / "Desktop" / "Disc preview.png") << "an earlier one";
    preview = previewForDroppedFolder("/", (parent / "Desktop").string());
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->path, (parent / "Desktop" / "Disc preview (2).png").string());
    EXPECT_NE(preview->note.find("on your desktop"), std::string::npos) << preview->note;
    fs::remove_all(parent);
}

// The preview is added for a check of a named folder only; whatever else was asked is kept.
TEST(OwnConsole, ArgumentsAddThePreviewForANamedFolderOnly) {
    using Args = std::vector<std::string>;
    const struct {
        Args args;
        Args expected;
    } cases[] = {
        {{"/discs/my disc"}, {"/discs/my disc", "--preview", "/discs/my disc preview.png"}},
        {{"--quiet", "/discs/a"}, {"--quiet", "/discs/a", "--preview", "/discs/a preview.png"}},
        {{"--drive", "D:", "/discs/a"}, {"--drive", "D:", "/discs/a", "--preview", "/discs/a preview.png"}},
        {{"/discs/a", "--preview", "/tmp/w.png"}, {"/discs/a", "--preview", "/tmp/w.png"}},  // asked for elsewhere
        {{"--version", "/discs/a"}, {"--version", "/discs/a"}},
        {{"--help", "/discs/a"}, {"--help", "/discs/a"}},
        {{"/discs/a", "/discs/b"}, {"/discs/a", "/discs/b"}},  // two folders: the usage error as it is
        {{"--bogus", "/discs/a"}, {"--bogus", "/discs/a"}},
        {{"--quiet"}, {"--quiet"}},  // no folder named: nothing is drawn into the current one
        {{}, {}},
        {{"/"}, {"/"}},  // a root, and no desktop to put its preview on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(startInOwnConsole(c.args, std::nullopt).args, c.expected);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
