#pragma once

#include <optional>
#include <string>
#include <vector>

namespace reelstart::checker {

// A disc folder dropped onto ReelstartCheck.exe in Explorer starts it in a console window of its
// own, which closes when the checker ends. Such a start keeps the window open until a key is
// pressed (the platform's part) and also draws the preview beside the folder, where the author
// finds it; a start from a command prompt or a script is left as it is.

// Where the preview of a folder goes on such a start: "<folder> preview.png" beside it, the
// folder's path made absolute first; nothing for a drive's or a share's root, which has no
// "beside".
std::optional<std::string> previewBesideFolder(const std::string& folder);

// The command line of a start in a console of its own: the arguments as given, and "--preview"
// with the place beside the folder when a folder is named, the line is right, and neither a
// preview nor --help or --version was asked for.
std::vector<std::string> argumentsForOwnConsole(const std::vector<std::string>& args);

// What a start in a console of its own without a folder (a double-click) prints.
extern const char* const kDropFolderHint;

}  // namespace reelstart::checker
