#include "checker/common/BinaryFile.h"

#include <filesystem>
#include <fstream>

namespace reelstart::checker {

std::string writeBinaryFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(std::filesystem::u8path(path), std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + path;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return "cannot write " + path;
    return "";
}

}  // namespace reelstart::checker
