#include "checker/OwnConsole.h"

#include <filesystem>
#include <system_error>

#include "checker/CheckerCommand.h"
#include "checker/common/BinaryFile.h"

namespace fs = std::filesystem;

namespace reelstart::checker {

std::optional<DroppedPreview> previewForDroppedFolder(const std::string& folder,
                                                      const std::optional<std::string>& rootPreviewFolder) {
    std::error_code ec;
    // In UTF-8 throughout: on Windows a narrow path is in the ANSI code page, which loses the
    // letters of other scripts.
    fs::path path = fs::absolute(fs::u8path(folder), ec);
    if (ec) return std::nullopt;
    path = path.lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // "my-disc\" names my-disc
    const bool root = !path.has_filename() || path == path.root_path() || path.filename() == "..";
    if (!root) {
        const std::string name = path.filename().u8string();
        const fs::path wanted = path.parent_path() / fs::u8path(name + " preview.png");
        const fs::path chosen = freeName(path.parent_path(), name + " preview", ".png");
        DroppedPreview preview{chosen.u8string(), ""};
        if (chosen != wanted) preview.note = "'" + wanted.filename().u8string() + "' was there already and is kept";
        return preview;
    }
    // A burnt disc's root: nothing can be written beside it, nor on it.
    if (!rootPreviewFolder) return std::nullopt;
    const std::string drive = path.root_name().u8string();
    const std::string name =
        drive.size() == 2 && drive[1] == ':' ? "Drive " + std::string(1, drive[0]) + " preview" : "Disc preview";
    const fs::path chosen = freeName(fs::u8path(*rootPreviewFolder), name, ".png");
    return DroppedPreview{chosen.u8string(),
                          "a drive's root has no place beside it, so the preview is on your desktop"};
}

OwnConsoleStart startInOwnConsole(const std::vector<std::string>& args,
                                  const std::optional<std::string>& rootPreviewFolder) {
    OwnConsoleStart start{args, ""};
    std::string error;
    const auto options = parseCheckerArguments(args, error);
    if (!options || options->help || options->version || options->preview) return start;
    bool folderNamed = false;
    for (const std::string& a : args) folderNamed = folderNamed || a == options->folder;
    if (!folderNamed) return start;
    const auto preview = previewForDroppedFolder(options->folder, rootPreviewFolder);
    if (!preview) return start;
    start.args.push_back("--preview");
    start.args.push_back(preview->path);
    start.previewNote = preview->note;
    return start;
}

const char* const kDropFolderHint =
    "To check a disc folder, drop it onto ReelstartCheck.exe in Explorer, or run\n"
    "\"ReelstartCheck FOLDER\" in a command prompt.\n\n";

}  // namespace reelstart::checker
