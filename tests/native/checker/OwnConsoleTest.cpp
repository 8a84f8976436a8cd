#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "checker/OwnConsole.h"

namespace reelstart::checker::test {
namespace {

// The preview of a start from Explorer goes beside the folder, named after it; a root has no
// place beside it.
TEST(OwnConsole, PreviewBesideTheFolder) {
    const std::string cwd = std::filesystem::current_path().string();
    const std::string parent = std::filesystem::current_path().parent_path().string();
    const std::string cwdName = std::filesystem::current_path().filename().string();
    const struct {
        std::string folder;
        std::optional<std::string> preview;
    } cases[] = {
        {"/discs/my disc", "/discs/my disc preview.png"},
        {"/discs/my disc/", "/discs/my disc preview.png"},
        {"/discs/./my disc//", "/discs/my disc preview.png"},
        {"/discs/other/../my disc", "/discs/my disc preview.png"},
        {"/my disc", "/my disc preview.png"},
        {"my disc", cwd + "/my disc preview.png"},
        {".", parent + "/" + cwdName + " preview.png"},
        {"/", std::nullopt},
        {"//", std::nullopt},
        {"/..", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        EXPECT_EQ(previewBesideFolder(c.folder), c.preview);
    }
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
        {{"/"}, {"/"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(argumentsForOwnConsole(c.args), c.expected);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
