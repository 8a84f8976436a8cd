#include "checker/common/DiscFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "checker/common/FileNames.h"
#include "platform/AppError.h"

namespace fs = std::filesystem;

namespace reelstart::checker {

namespace {

bool isSeparator(char32_t c) { return c == '\\' || c == '/'; }

bool hasWildcard(const std::u32string& part) { return part.find_first_of(U"*?") != std::u32string::npos; }

// Characters no file name may hold (wildcards are checked apart).
bool validPart(const std::u32string& part) {
    for (char32_t c : part) {
        if (c < 32 || c == '<' || c == '>' || c == '"' || c == '|' || c == ':') return false;
    }
    return true;
}

std::vector<std::u32string> splitParts(const std::u32string& text) {
    std::vector<std::u32string> parts;
    std::u32string current;
    for (char32_t c : text) {
        if (isSeparator(c)) {
            if (!current.empty()) parts.push_back(current);
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty()) parts.push_back(current);
    return parts;
}

std::u32string trimTrailingBlanksAndPeriods(std::u32string part) {
    while (!part.empty() && (part.back() == ' ' || part.back() == '.')) part.pop_back();
    return part;
}

bool isDirectory(const fs::path& p) {
    std::error_code ec;
    return fs::is_directory(p, ec);
}

bool isRegularFile(const fs::path& p) {
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// The entries of a folder, in name order; none when it cannot be listed.
std::vector<fs::path> listFolder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        entries.push_back(it->path());
    }
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

std::optional<std::vector<std::u32string>> discPathParts(const std::u32string& name, char drive) {
    if (name.empty()) return std::nullopt;
    std::u32string rest = name;
    if (rest.size() >= 2 && isSeparator(rest[0]) && isSeparator(rest[1])) return std::nullopt;  // network
    if (rest.size() >= 2 && rest[1] == ':') {
        if (!isAsciiLetter(rest[0]) || fileNameUpper(rest[0]) != fileNameUpper(static_cast<unsigned char>(drive))) {
            return std::nullopt;  // another drive
        }
        rest.erase(0, 2);  // the current directory of the disc's drive is its root
    }
    if (rest.empty()) return std::vector<std::u32string>{};
    const std::vector<std::u32string> raw = splitParts(rest);
    std::vector<std::u32string> parts;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::u32string part = raw[i];
        const bool last = i + 1 == raw.size() && !isSeparator(rest.back());
        if (part == U".") continue;
        if (part == U"..") {
            if (!parts.empty()) parts.pop_back();
            continue;
        }
        if (last) {
            part = trimTrailingBlanksAndPeriods(part);
        } else if (part.back() == '.') {
            part.pop_back();
        }
        if (part.empty()) continue;
        if (!validPart(part)) return std::nullopt;
        parts.push_back(part);
    }
    return parts;
}

DiscFiles::DiscFiles(fs::path folder, char drive, int codePage)
    : folder_(std::move(folder)), drive_(drive), page_(findCodePage(codePage)) {
    if (page_ == nullptr) page_ = findCodePage(1252);
}

// The name as the system reads the program's bytes: in the code page, then split into parts.
std::optional<std::vector<std::u32string>> DiscFiles::partsOf(const std::string& name) const {
    return discPathParts(characters(name, *page_), drive_);
}

// One step down from folder: the entry whose name is the part exactly, else the first (in name
// order) that is the same without regard to case.
std::optional<fs::path> DiscFiles::childNamed(const fs::path& folder, const std::u32string& part) const {
    std::optional<fs::path> sameButCase;
    for (const fs::path& entry : listFolder(folder)) {
        const std::u32string name = hostFileName(entry, *page_);
        if (name == part) return entry;
        if (!sameButCase && sameFileName(name, part)) sameButCase = entry;
    }
    return sameButCase;
}

// An entry's name as the program would write it; nothing when the code page cannot hold it (the
// system's ANSI functions would give '?' for the missing letters, which names no file).
std::optional<std::string> DiscFiles::discName(const fs::path& entry) const {
    return encode(hostFileName(entry, *page_), *page_);
}

std::optional<fs::path> DiscFiles::hostPath(const std::string& name) const {
    auto parts = partsOf(name);
    if (!parts) return std::nullopt;
    fs::path current = folder_;
    for (const std::u32string& part : *parts) {
        if (hasWildcard(part) || !isDirectory(current)) return std::nullopt;
        auto child = childNamed(current, part);
        if (!child) return std::nullopt;
        current = *child;
    }
    return current;
}

void DiscFiles::substitute(const std::string& name, std::string bytes) {
    const auto parts = partsOf(name);
    if (!parts || parts->empty()) return;
    std::u32string key;
    for (const std::u32string& part : *parts) {
        if (!key.empty()) key += '\\';
        for (char32_t c : part) key += fileNameUpper(c);
    }
    for (auto& [k, b] : substitutes_) {
        if (k == key) {
            b = std::move(bytes);
            return;
        }
    }
    substitutes_.emplace_back(key, std::move(bytes));
}

const std::string* DiscFiles::substituteFor(const std::string& name) const {
    if (substitutes_.empty()) return nullptr;
    const auto parts = partsOf(name);
    if (!parts || parts->empty()) return nullptr;
    for (const auto& [k, b] : substitutes_) {
        std::u32string key;
        for (const std::u32string& part : *parts) key += (key.empty() ? U"" : U"\\") + part;
        if (sameFileName(k, key)) return &b;
    }
    return nullptr;
}

std::vector<std::string> DiscFiles::rootNames() const {
    std::vector<std::string> names;
    for (const fs::path& entry : listFolder(folder_)) {
        if (auto name = discName(entry)) names.push_back(*name);
    }
    return names;
}

bool DiscFiles::fileExists(const std::string& name) {
    const std::u32string text = characters(name, *page_);
    if (text.empty() || isSeparator(text.back())) return false;
    if (substituteFor(name)) return true;
    auto parts = partsOf(name);
    if (!parts || parts->empty()) return false;
    if (!hasWildcard(parts->back())) {
        auto found = hostPath(name);
        return found && isRegularFile(*found);
    }
    // The folder part must exist as written; the last part is a pattern.
    fs::path folder = folder_;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        auto child = hasWildcard((*parts)[i]) ? std::nullopt : childNamed(folder, (*parts)[i]);
        if (!child || !isDirectory(*child)) return false;
        folder = *child;
    }
    for (const fs::path& entry : listFolder(folder)) {
        if (wildcardMatch(parts->back(), hostFileName(entry, *page_))) return isRegularFile(entry);
    }
    return false;
}

std::optional<std::string> DiscFiles::readBytes(const std::string& name) const {
    if (const std::string* bytes = substituteFor(name)) return *bytes;
    auto found = hostPath(name);
    if (!found || !isRegularFile(*found)) return std::nullopt;
    std::ifstream in(*found, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // Read in one piece at the file's size: a camera photo is megabytes.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return std::nullopt;
    return bytes;
}

std::string DiscFiles::readTextFile(const std::string& name) {
    auto bytes = readBytes(name);
    if (!bytes) throw AppError("Cannot open file " + name);
    return *bytes;
}

const std::vector<std::string>& DiscFiles::allFiles() const {
    constexpr int maxDepth = 4;
    constexpr int maxEntries = 20000;
    if (!index_) {
        index_.emplace();
        std::error_code ec;
        int seen = 0;
        fs::recursive_directory_iterator it(folder_, fs::directory_options::skip_permission_denied, ec), end;
        for (; !ec && it != end && seen < maxEntries; it.increment(ec), ++seen) {
            if (it.depth() >= maxDepth) it.disable_recursion_pending();
            std::error_code kind;
            if (!it->is_regular_file(kind)) continue;
            std::optional<std::string> relative = "";
            fs::path entry = it->path();
            for (int level = 0; level <= it.depth() && relative; ++level, entry = entry.parent_path()) {
                const auto name = discName(entry);
                relative = name ? *name + (relative->empty() ? "" : "\\") + *relative : name;
            }
            if (relative) index_->push_back(*relative);
        }
        std::sort(index_->begin(), index_->end());
    }
    return *index_;
}

namespace {

// The last part of a disc-relative name, in characters: a byte of a name in a double-byte code
// page may be the separator's without being one.
std::u32string fileNamePart(const std::string& relative, const CodePage& page) {
    const std::u32string name = characters(relative, page);
    const std::size_t cut = name.rfind('\\');
    return cut == std::u32string::npos ? name : name.substr(cut + 1);
}

}  // namespace

std::vector<std::string> DiscFiles::findByFileName(const std::string& fileName) const {
    std::vector<std::string> found;
    const std::u32string want = characters(fileName, *page_);
    for (const std::string& relative : allFiles()) {
        if (sameFileName(fileNamePart(relative, *page_), want)) found.push_back(relative);
    }
    return found;
}

std::vector<std::string> DiscFiles::findByStem(const std::string& stem) const {
    std::vector<std::string> found;
    const std::u32string want = characters(stem, *page_) + U".";
    for (const std::string& relative : allFiles()) {
        const std::u32string name = fileNamePart(relative, *page_);
        if (name.size() > want.size() && sameFileName(name.substr(0, want.size()), want)) found.push_back(relative);
    }
    return found;
}

}  // namespace reelstart::checker
