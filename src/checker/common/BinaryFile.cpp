#include "checker/common/BinaryFile.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace reelstart::checker {

namespace {

bool taken(const fs::path& path) {
    std::error_code ec;
    return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

}  // namespace

std::string writeBinaryFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(fs::u8path(path), std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + path;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();
    if (!out) return "cannot write " + path;
    return "";
}

fs::path freeName(const fs::path& folder, const std::string& utf8Stem, const std::string& utf8Suffix) {
    fs::path path = folder / fs::u8path(utf8Stem + utf8Suffix);
    for (int n = 2; taken(path); ++n)
        path = folder / fs::u8path(utf8Stem + " (" + std::to_string(n) + ")" + utf8Suffix);
    return path;
}

std::string whyNotReplaceable(const fs::path& target) {
    const std::string shown = target.u8string();
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(target, ec);
    if (status.type() == fs::file_type::symlink) {
        const fs::path to = fs::read_symlink(target, ec);
        return shown + " is a link" + (ec ? std::string() : " to " + to.u8string()) +
               ": the checker writes through no link, so that no file outside the disc folder changes; nothing was "
               "changed";
    }
    if (status.type() == fs::file_type::directory) return shown + " is a folder, not a file; nothing was changed";
    if (status.type() != fs::file_type::not_found && status.type() != fs::file_type::regular)
        return shown + " is no regular file; nothing was changed";
    const fs::perms writable = fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if (status.type() == fs::file_type::regular && (status.permissions() & writable) == fs::perms::none)
        return shown + " is read-only; nothing was changed (clear its read-only mark to have it written)";
    return "";
}

std::string replaceFileInFolder(const fs::path& folder, const fs::path& name, const std::string& bytes) {
    const fs::path target = folder / name;
    if (std::string why = whyNotReplaceable(target); !why.empty()) return why;
    std::error_code ec;
    const fs::path temporary = freeName(folder, name.u8string() + ".new", "");
    std::string problem = writeBinaryFile(temporary.u8string(), bytes);
    if (problem.empty()) {
        fs::rename(temporary, target, ec);
        if (ec) problem = "cannot replace " + target.u8string() + ": " + ec.message();
    }
    if (!problem.empty()) fs::remove(temporary, ec);
    return problem;
}

}  // namespace reelstart::checker
