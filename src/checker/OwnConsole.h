#pragma once

#include <optional>
#include <string>
#include <vector>

namespace reelstart::checker {

// A disc folder dropped onto ReelstartCheck.exe in Explorer starts it in a console window of its
// own, which closes when the checker ends. Such a start keeps the window open until a key is
// pressed (the platform's part) and also draws the preview where the author finds it; a start
// from a command prompt or a script is left as it is.

// Where the preview of a dropped folder goes (paths in UTF-8), and what the report says of it.
struct DroppedPreview {
    std::string path;
    std::string note;  // why it is not simply "<folder> preview.png" beside the folder; else empty
};

// "<folder> preview.png" beside the folder, named after the folder as Explorer shows it, the
// folder's path made absolute first; when a file has that name already, the first free "<folder>
// preview (2).png", "(3)" and on, so that no file is replaced. A drive's or a share's root has no
// "beside": its preview goes into the given folder (the desktop), named after the drive ("Drive E
// preview.png"); nothing when there is none.
std::optional<DroppedPreview> previewForDroppedFolder(const std::string& folder,
                                                      const std::optional<std::string>& rootPreviewFolder);

// The command line of a start in a console of its own: the arguments as given, and "--preview"
// with the place above when a folder is named, the line is right, and neither a preview nor
// --help or --version was asked for; with what the report is to say of that place.
struct OwnConsoleStart {
    std::vector<std::string> args;
    std::string previewNote;
};
OwnConsoleStart startInOwnConsole(const std::vector<std::string>& args,
                                  const std::optional<std::string>& rootPreviewFolder);

// What a start in a console of its own without a folder (a double-click) prints.
extern const char* const kDropFolderHint;

}  // namespace reelstart::checker
