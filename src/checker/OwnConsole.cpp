#include "checker/OwnConsole.h"

#include <filesystem>
#include <system_error>

#include "checker/CheckerCommand.h"

namespace reelstart::checker {

std::optional<std::string> previewBesideFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::path path = std::filesystem::absolute(folder, ec);
    if (ec) return std::nullopt;
    path = path.lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // "my-disc\" names my-disc
    if (!path.has_filename() || path == path.root_path()) return std::nullopt;
    if (path.filename() == "..") return std::nullopt;  // above the root: "C:\.." normalises to itself
    return (path.parent_path() / (path.filename().string() + " preview.png")).string();
}

std::vector<std::string> argumentsForOwnConsole(const std::vector<std::string>& args) {
    std::string error;
    const auto options = parseCheckerArguments(args, error);
    if (!options || options->help || options->version || options->preview) return args;
    bool folderNamed = false;
    for (const std::string& a : args) folderNamed = folderNamed || a == options->folder;
    if (!folderNamed) return args;
    const auto preview = previewBesideFolder(options->folder);
    if (!preview) return args;
    std::vector<std::string> withPreview = args;
    withPreview.push_back("--preview");
    withPreview.push_back(*preview);
    return withPreview;
}

const char* const kDropFolderHint =
    "To check a disc folder, drop it onto ReelstartCheck.exe in Explorer, or run\n"
    "\"ReelstartCheck FOLDER\" in a command prompt.\n\n";

}  // namespace reelstart::checker
