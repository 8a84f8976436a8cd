#include "checker/image/DiscTree.h"

#include <algorithm>
#include <chrono>
#include <set>
#include <system_error>

#include "checker/common/CodePages.h"
#include "checker/common/FileNames.h"
#include "checker/common/TextEncoding.h"

namespace reelstart::checker {

namespace {

namespace fs = std::filesystem;

// The short name's letters for the Latin-1 letters U+00C0 to U+00FF, without their accents ('_'
// for the signs among them).
const char kLatinBase[] = "AAAAAAACEEEEIIIIDNOOOOO_OUUUUYTSAAAAAAACEEEEIIIIDNOOOOO_OUUUUYTY";

char shortNameChar(char16_t c) {
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 'a' + 'A');
    if ((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_') return static_cast<char>(c);
    if (c >= 0xC0 && c <= 0xFF) return kLatinBase[c - 0xC0];
    return '_';
}

}  // namespace

std::string dCharacters(const std::u16string& text, std::size_t longest) {
    std::string out;
    for (char16_t c : text) {
        if (out.size() == longest) break;
        if (c >= 0xDC00 && c <= 0xDFFF) continue;  // the second half of a character beyond U+FFFF
        out += shortNameChar(c);
    }
    return out;
}

namespace {

// The ISO 9660 level 1 name of an entry, unique in its folder: eight characters of the name and
// three of a file's extension, in d-characters (A-Z, 0-9, _); a name taken already ends in a number.
std::string uniqueShortName(const std::u16string& name, bool folder, std::set<std::string>& taken) {
    std::u16string stem = name, extension;
    if (!folder) {
        const std::size_t dot = name.rfind(u'.');
        if (dot != std::u16string::npos) {
            stem = name.substr(0, dot);
            extension = name.substr(dot + 1);
        }
    }
    std::string base = dCharacters(stem, 8);
    if (base.empty()) base = "_";
    const std::string ext = dCharacters(extension, 3);
    auto full = [&](const std::string& b) { return folder ? b : b + "." + ext + ";1"; };
    std::string candidate = base;
    for (int n = 1; taken.count(full(candidate)); ++n) {
        const std::string number = std::to_string(n);
        candidate = base.substr(0, std::min(base.size(), 8 - number.size())) + number;
    }
    taken.insert(full(candidate));
    return full(candidate);
}

// Why Windows could not show the name as it is, or Joliet could not hold it; empty when it can.
std::string nameProblem(const std::u32string& name) {
    for (char32_t c : name) {
        if (c < 0x20) return "holds a control character";
        if (c == 0xFFFD) return "holds bytes that are no character in UTF-8 or the code page";
        if (std::u32string(U"*/:;?\\\"<>|").find(c) != std::u32string::npos) {
            return std::string("holds '") + static_cast<char>(c) +
                   "', which Windows does not allow in a file name (Joliet: no * / : ; ? \\)";
        }
    }
    if (name.back() == U'.' || name.back() == U' ') return "ends in a period or a blank, which Windows drops";
    return "";
}

class TreeReader {
public:
    TreeReader(int codePage, std::vector<std::string>& problems)
        : page_(findCodePage(codePage) ? *findCodePage(codePage) : windowsCodePages().front()), problems_(problems) {}

    void readFolder(DiscEntry& folder, const std::u16string& path, DiscTree& tree) {
        std::vector<fs::path> entries;
        std::error_code ec;
        for (fs::directory_iterator it(folder.host, ec), end; !ec && it != end; it.increment(ec)) {
            entries.push_back(it->path());
        }
        if (ec) {
            problem(path, "cannot be read (" + ec.message() + ")", "let this user read it");
            return;
        }
        std::sort(entries.begin(), entries.end());  // problems in name order, whatever the file system's
        std::vector<std::u32string> names;
        for (const fs::path& host : entries) {
            DiscEntry entry;
            entry.host = host;
            const std::u32string name = hostFileName(host, page_);
            entry.name = utf16Of(name);
            const std::u16string discPath = path.empty() ? entry.name : path + u'\\' + entry.name;
            const fs::file_status status = fs::symlink_status(host, ec);
            if (ec || fs::is_symlink(status) || !(fs::is_regular_file(status) || fs::is_directory(status))) {
                problem(discPath,
                        ec                       ? "cannot be read"
                        : fs::is_symlink(status) ? "is a link"
                                                 : "is no file",
                        "put the file itself in the folder, or take it out");
                continue;
            }
            entry.folder = fs::is_directory(status);
            if (const std::string why = nameProblem(name); !why.empty()) {
                problem(discPath, why, "rename it");
                continue;
            }
            if (entry.name.size() > kLongestName) {
                problem(discPath,
                        "has a name of " + std::to_string(entry.name.size()) + " characters; Joliet holds " +
                            std::to_string(kLongestName),
                        "shorten the name");
                continue;
            }
            if (discPath.size() > kLongestPath) {
                problem(discPath,
                        "has a path of " + std::to_string(discPath.size()) + " characters; Joliet holds " +
                            std::to_string(kLongestPath) + " (240 bytes)",
                        "shorten the names of its folders, or move it nearer the root");
                continue;
            }
            const auto same = std::find_if(names.begin(), names.end(),
                                           [&](const std::u32string& other) { return sameFileName(other, name); });
            if (same != names.end()) {
                problem(discPath, "is the same name for Windows as '" + utf8Of(*same) + "' beside it",
                        "rename one of the two");
                continue;
            }
            names.push_back(name);
            if (!entry.folder) {
                entry.size = fs::file_size(host, ec);
                if (ec) {
                    problem(discPath, "cannot be read (" + ec.message() + ")", "let this user read it");
                    continue;
                }
                if (entry.size > kLargestFile) {
                    problem(discPath, "is 4 GiB or larger; ISO 9660 holds files below 4 GiB",
                            "split it into parts below 4 GiB, or encode it smaller");
                    continue;
                }
                tree.newestFileTime = std::max(tree.newestFileTime, lastWriteSeconds(host));
                tree.fileBytes += entry.size;
                ++tree.files;
            } else {
                ++tree.folders;
            }
            folder.children.push_back(std::move(entry));
        }
        std::sort(folder.children.begin(), folder.children.end(),
                  [](const DiscEntry& a, const DiscEntry& b) { return a.name < b.name; });
        std::set<std::string> taken;
        for (DiscEntry& child : folder.children) {
            child.shortName = uniqueShortName(child.name, child.folder, taken);
            if (child.folder) readFolder(child, path.empty() ? child.name : path + u'\\' + child.name, tree);
        }
    }

private:
    void problem(const std::u16string& path, const std::string& what, const std::string& todo) {
        problems_.push_back(discPathText(path) + " " + what + ": " + todo);
    }

    const CodePage& page_;
    std::vector<std::string>& problems_;
};

}  // namespace

std::string utf8OfUtf16(const std::u16string& text) { return utf8Of(fromUtf16(text)); }

std::string discPathText(const std::u16string& path) { return utf8OfUtf16(path); }

std::int64_t lastWriteSeconds(const fs::path& path) {
    using namespace std::chrono;
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    if (ec) return 0;
    // The file clock runs with the system clock from another epoch, a whole number of seconds
    // away: measured here, and rounded to that whole number.
    const auto offset = duration_cast<duration<double>>(system_clock::now().time_since_epoch()) -
                        duration_cast<duration<double>>(fs::file_time_type::clock::now().time_since_epoch());
    const auto whole = static_cast<std::int64_t>(offset.count() + (offset.count() < 0 ? -0.5 : 0.5));
    return floor<seconds>(time.time_since_epoch()).count() + whole;
}

std::optional<DiscTree> readDiscTree(const fs::path& folder, int codePage, std::vector<std::string>& problems) {
    DiscTree tree;
    tree.root.host = folder;
    tree.root.folder = true;
    const std::size_t before = problems.size();
    TreeReader(codePage, problems).readFolder(tree.root, u"", tree);
    if (tree.files == 0) tree.newestFileTime = lastWriteSeconds(folder);
    if (static_cast<std::size_t>(tree.folders) + 1 > kMostFolders) {
        problems.push_back(
            "the folder holds " + std::to_string(tree.folders) +
            " folders; the disc's path table numbers at most 65535: put files together in fewer folders");
    }
    if (problems.size() != before) return std::nullopt;
    return tree;
}

}  // namespace reelstart::checker
