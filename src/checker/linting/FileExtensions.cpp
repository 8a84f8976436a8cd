#include "checker/linting/FileExtensions.h"

#include "picture/PictureFormat.h"
#include "platform/AnsiText.h"

namespace reelstart::checker {

namespace {

bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

bool hasMovieLikeExtension(const std::string& lower) {
    static const char* const extensions[] = {".avi",  ".mpg", ".mpeg", ".mp4", ".mkv", ".wmv", ".vob",
                                             ".divx", ".mov", ".m2ts", ".ts",  ".ogm", ".flv", ".asf"};
    for (const char* e : extensions) {
        if (endsWith(lower, e)) return true;
    }
    return false;
}

std::string fileNameOf(const std::string& path) {
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

bool hasPictureExtension(const std::string& name) {
    const std::string lower = ansiLower(name);
    for (const PictureExtension& known : kPictureExtensions) {
        if (endsWith(lower, std::string(".") + known.extension)) return true;
    }
    return false;
}

}  // namespace reelstart::checker
