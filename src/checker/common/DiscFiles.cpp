#include "checker/common/DiscFiles.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "checker/common/FileNames.h"
#include "checker/common/FolderEntries.h"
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

std::u32string upperName(const std::u32string& name) {
    std::u32string upper = name;
    for (char32_t& c : upper) c = fileNameUpper(c);
    return upper;
}

// The last part of a disc-relative name, in characters: a byte of a name in a double-byte code
// page may be the separator's without being one.
std::u32string fileNamePart(const std::string& relative, const CodePage& page) {
    const std::u32string name = characters(relative, page);
    const std::size_t cut = name.rfind('\\');
    return cut == std::u32string::npos ? name : name.substr(cut + 1);
}

bool isAsciiLetter(char32_t c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

}  // namespace

// A folder's entries in name order (none when it cannot be listed), each with its name in the
// code page; found by name exactly and without regard to case.
struct DiscFiles::Entry : FolderEntry {
    std::u32string name;  // as the program reads it, in the code page
};

struct DiscFiles::Listing {
    std::vector<Entry> entries;
    std::unordered_map<std::u32string, std::size_t> firstNamed;        // the first entry of each name
    std::unordered_map<std::u32string, std::size_t> firstSameButCase;  // by the upper-cased name
};

struct DiscFiles::Snapshot {
    std::unordered_map<fs::path::string_type, Listing> folders;
    // Every file of the disc (disc-relative name), in name order, made at the first search, and
    // the upper-cased file-name part of each with its place in `files`, in order of that part.
    std::optional<std::vector<std::string>> files;
    std::vector<std::pair<std::u32string, std::size_t>> byFileName;
};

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
    : folder_(std::move(folder)),
      drive_(drive),
      page_(findCodePage(codePage)),
      snapshot_(std::make_shared<Snapshot>()) {
    if (page_ == nullptr) page_ = findCodePage(1252);
}

DiscFiles::DiscFiles(const DiscFiles& disc, int codePage) : DiscFiles(disc.folder_, disc.drive_, codePage) {
    if (page_ == disc.page_) snapshot_ = disc.snapshot_;
}

const DiscFiles::Listing& DiscFiles::listing(const fs::path& folder) const {
    const auto known = snapshot_->folders.find(folder.native());
    if (known != snapshot_->folders.end()) return known->second;
    Listing listing;
    for (FolderEntry& found : folderEntries(folder)) listing.entries.push_back(Entry{std::move(found), {}});
    // All in one folder: ordered by their whole paths is ordered by their names.
    std::sort(listing.entries.begin(), listing.entries.end(),
              [](const Entry& a, const Entry& b) { return a.path.native() < b.path.native(); });
    listing.firstNamed.reserve(listing.entries.size());
    listing.firstSameButCase.reserve(listing.entries.size());
    for (std::size_t i = 0; i < listing.entries.size(); ++i) {
        Entry& entry = listing.entries[i];
        entry.name = hostFileName(entry.path, *page_);
        listing.firstNamed.emplace(entry.name, i);
        listing.firstSameButCase.emplace(upperName(entry.name), i);
    }
    return snapshot_->folders.emplace(folder.native(), std::move(listing)).first->second;
}

// The name as the system reads the program's bytes: in the code page, then split into parts.
std::optional<std::vector<std::u32string>> DiscFiles::partsOf(const std::string& name) const {
    return discPathParts(characters(name, *page_), drive_);
}

// One step down from folder: the entry whose name is the part exactly, else the first (in name
// order) that is the same without regard to case.
const DiscFiles::Entry* DiscFiles::childNamed(const fs::path& folder, const std::u32string& part) const {
    const Listing& entries = listing(folder);
    auto found = entries.firstNamed.find(part);
    if (found == entries.firstNamed.end()) found = entries.firstSameButCase.find(upperName(part));
    if (found == entries.firstSameButCase.end()) return nullptr;
    return &entries.entries[found->second];
}

// The entry a name leads to: the disc folder itself for no parts; nothing when a part is missing,
// is a pattern, or lies below a file.
std::optional<DiscFiles::Found> DiscFiles::find(const std::vector<std::u32string>& parts) const {
    Found current{folder_, true, false};
    for (const std::u32string& part : parts) {
        if (hasWildcard(part) || !current.folder) return std::nullopt;
        const Entry* child = childNamed(current.path, part);
        if (!child) return std::nullopt;
        current = Found{child->path, child->folder, child->file};
    }
    return current;
}

std::optional<fs::path> DiscFiles::hostPath(const std::string& name) const {
    auto parts = partsOf(name);
    if (!parts) return std::nullopt;
    auto found = find(*parts);
    if (!found) return std::nullopt;
    return found->path;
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
    for (const Entry& entry : listing(folder_).entries) {
        if (auto name = encode(entry.name, *page_)) names.push_back(*name);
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
        auto found = find(*parts);
        return found && found->file;
    }
    // The folder part must exist as written; the last part is a pattern.
    fs::path folder = folder_;
    for (std::size_t i = 0; i + 1 < parts->size(); ++i) {
        const Entry* child = hasWildcard((*parts)[i]) ? nullptr : childNamed(folder, (*parts)[i]);
        if (!child || !child->folder) return false;
        folder = child->path;
    }
    for (const Entry& entry : listing(folder).entries) {
        if (wildcardMatch(parts->back(), entry.name)) return entry.file;
    }
    return false;
}

std::optional<std::string> DiscFiles::readBytes(const std::string& name) const {
    if (const std::string* bytes = substituteFor(name)) return *bytes;
    const auto parts = partsOf(name);
    if (!parts) return std::nullopt;
    const auto found = find(*parts);
    if (!found || !found->file) return std::nullopt;
    std::ifstream in(found->path, std::ios::binary | std::ios::ate);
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
    if (!bytes) throw cannotOpenFile(name);
    return *bytes;
}

// Files at most a few levels deep, folders followed unless they are links (as the program's own
// searches do not loop), and at most so many entries in all.
void DiscFiles::walk(const fs::path& folder, const std::optional<std::string>& prefix, int depth, int& seen) const {
    constexpr int maxDepth = 4;
    constexpr int maxEntries = 20000;
    for (const Entry& entry : listing(folder).entries) {
        if (seen >= maxEntries) return;
        ++seen;
        std::optional<std::string> name;
        if (prefix) {
            if (auto own = encode(entry.name, *page_)) name = prefix->empty() ? *own : *prefix + "\\" + *own;
        }
        if (entry.file && name) snapshot_->files->push_back(*name);
        if (entry.folder && !entry.link && depth < maxDepth) walk(entry.path, name, depth + 1, seen);
    }
}

const std::vector<std::string>& DiscFiles::allFiles() const {
    if (!snapshot_->files) {
        snapshot_->files.emplace();
        int seen = 0;
        walk(folder_, std::string(), 0, seen);
        std::vector<std::string>& files = *snapshot_->files;
        std::sort(files.begin(), files.end());
        for (std::size_t i = 0; i < files.size(); ++i) {
            snapshot_->byFileName.emplace_back(upperName(fileNamePart(files[i], *page_)), i);
        }
        std::sort(snapshot_->byFileName.begin(), snapshot_->byFileName.end());
    }
    return *snapshot_->files;
}

std::vector<std::string> DiscFiles::findByFileName(const std::string& fileName) const {
    const std::vector<std::string>& files = allFiles();
    const std::u32string want = upperName(characters(fileName, *page_));
    std::vector<std::size_t> places;
    for (auto it = std::lower_bound(snapshot_->byFileName.begin(), snapshot_->byFileName.end(),
                                    std::make_pair(want, std::size_t{0}));
         it != snapshot_->byFileName.end() && it->first == want; ++it) {
        places.push_back(it->second);
    }
    std::sort(places.begin(), places.end());
    std::vector<std::string> found;
    for (std::size_t i : places) found.push_back(files[i]);
    return found;
}

std::vector<std::string> DiscFiles::findByStem(const std::string& stem) const {
    const std::vector<std::string>& files = allFiles();
    const std::u32string want = upperName(characters(stem, *page_) + U".");
    std::vector<std::size_t> places;
    for (auto it = std::lower_bound(snapshot_->byFileName.begin(), snapshot_->byFileName.end(),
                                    std::make_pair(want, std::size_t{0}));
         it != snapshot_->byFileName.end() && it->first.compare(0, want.size(), want) == 0; ++it) {
        if (it->first.size() > want.size()) places.push_back(it->second);
    }
    std::sort(places.begin(), places.end());
    std::vector<std::string> found;
    for (std::size_t i : places) found.push_back(files[i]);
    return found;
}

}  // namespace reelstart::checker
