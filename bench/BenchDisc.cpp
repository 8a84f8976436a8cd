#include "BenchDisc.h"

namespace reelstart::bench {

std::string configurationWithMovies(int movies) {
    std::string text = "[Movies]\r\n";
    for (int i = 0; i < movies; ++i) {
        const std::string n = std::to_string(i);
        text += "Film " + n + "=D:\\movies\\film" + n + ".avi\r\n";
    }
    return text + "[Picture]\r\ncover.jpg\r\n[Options]\r\nshowlist\r\nshowclose1\r\n";
}

bool DriveFiles::fileExists(const std::string& name) { return name.rfind("E:\\", 0) == 0 || name == "cover.jpg"; }

BenchDisc::BenchDisc(int movies) {
    files.contents["Configuration.ini"] = configurationWithMovies(movies);
    pictures.files["cover.jpg"] = {400, 300, ""};
}

}  // namespace reelstart::bench
