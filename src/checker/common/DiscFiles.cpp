#include "checker/common/DiscFiles.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "platform/AnsiText.h"
#include "platform/AppError.h"

namespace fs = std::filesystem;

namespace reelstart::checker {

namespace {

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool hasWildcard(const std::string& part) { return part.find_first_of("*?") != std::string::npos; }

// Characters no file name may hold (wildcards are checked apart).
bool validPart(const std::string& part) {
    for (char c : part) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 32 || c == '<' || c == '>' || c == '"' || c == '|' || c == ':') return false;
    }
    return true;
}

std::vector<std::string> splitParts(const std::string& text) {
    std::vector<std::string> parts;
    std::string current;
    for (char c : text) {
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

std::string trimTrailingBlanksAndPeriods(std::string part) {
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

// One step down from folder: the exact name first, else the first entry of the same name in
// another case.
std::optional<fs::path> childNamed(const fs::path& folder, const std::string& part) {
    std::error_code ec;
    const fs::path exact = folder / fs::u8path(part);
    if (fs::exists(exact, ec)) return exact;
    for (const fs::path& entry : listFolder(folder)) {
        if (sameFileName(entry.filename().u8string(), part)) return entry;
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::vector<std::string>> discPathParts(const std::string& name, char drive) {
    if (name.empty()) return std::nullopt;
    std::string rest = name;
    if (rest.size() >= 2 && isSeparator(rest[0]) && isSeparator(rest[1])) return std::nullopt;  // network
    if (rest.size() >= 2 && rest[1] == ':') {
        const auto letter = static_cast<unsigned char>(rest[0]);
        if (!std::isalpha(letter) || std::toupper(letter) != std::toupper(static_cast<unsigned char>(drive))) {
            return std::nullopt;  // another drive
        }
        rest.erase(0, 2);  // the current directory of the disc's drive is its root
    }
    std::vector<std::string> raw = splitParts(rest);
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        std::string part = raw[i];
        const bool last = i + 1 == raw.size() && !isSeparator(rest.back());
        if (part == ".") continue;
        if (part == "..") {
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

bool sameFileName(const std::string& a, const std::string& b) {
    return a.size() == b.size() && ansiLower(a) == ansiLower(b);
}

bool wildcardMatch(const std::string& pattern, const std::string& name) {
    const std::string p = ansiLower(pattern);
    const std::string n = ansiLower(name);
    std::size_t pi = 0, ni = 0, star = std::string::npos, resume = 0;
    while (ni < n.size()) {
        if (pi < p.size() && (p[pi] == '?' || p[pi] == n[ni])) {
            ++pi;
            ++ni;
        } else if (pi < p.size() && p[pi] == '*') {
            star = pi++;
            resume = ni;
        } else if (star != std::string::npos) {
            pi = star + 1;
            ni = ++resume;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi] == '*') ++pi;
    return pi == p.size();
}

DiscFiles::DiscFiles(fs::path folder, char drive) : folder_(std::move(folder)), drive_(drive) {}

std::optional<fs::path> DiscFiles::hostPath(const std::string& name) const {
    auto parts = discPathParts(name, drive_);
    if (!parts) return std::nullopt;
    fs::path current = folder_;
    for (const std::string& part : *parts) {
        if (hasWildcard(part) || !isDirectory(current)) return std::nullopt;
        auto child = childNamed(current, part);
        if (!child) return std::nullopt;
        current = *child;
    }
    return current;
}

namespace {

std::optional<std::string> substituteKey(const std::string& name, char drive) {
    auto parts = discPathParts(name, drive);
    if (!parts || parts->empty()) return std::nullopt;
    std::string key;
    for (const std::string& part : *parts) key += (key.empty() ? "" : "\\") + ansiLower(part);
    return key;
}

}  // namespace

void DiscFiles::substitute(const std::string& name, std::string bytes) {
    const auto key = substituteKey(name, drive_);
    if (!key) return;
    for (auto& [k, b] : substitutes_) {
        if (k == *key) {
            b = std::move(bytes);
            return;
        }
    }
    substitutes_.emplace_back(*key, std::move(bytes));
}

const std::string* DiscFiles::substituteFor(const std::string& name) const {
    if (substitutes_.empty()) return nullptr;
    const auto key = substituteKey(name, drive_);
    if (!key) return nullptr;
    for (const auto& [k, b] : substitutes_) {
        if (k == *key) return &b;
    }
    return nullptr;
}

std::vector<std::string> DiscFiles::rootNames() const {
    std::vector<std::string> names;
    for (const fs::path& entry : listFolder(folder_)) names.push_back(entry.filename().u8string());
    return names;
}

bool DiscFiles::fileExists(const std::string& name) {
    if (name.empty() || isSeparator(name.back())) return false;
    if (substituteFor(name)) return true;
    auto parts = discPathParts(name, drive_);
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
        if (wildcardMatch(parts->back(), entry.filename().u8string())) return isRegularFile(entry);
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
    std::string bytes(static_cast<std::size_t>(std::max<std::streamoff>(in.tellg(), 0)), '\0');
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
        fs::recursive_directory_iterator it(folder_, ec), end;
        for (; !ec && it != end && seen < maxEntries; it.increment(ec), ++seen) {
            if (it.depth() >= maxDepth) it.disable_recursion_pending();
            if (!it->is_regular_file(ec)) continue;
            std::string relative;
            for (const fs::path& part : fs::relative(it->path(), folder_, ec)) {
                relative += (relative.empty() ? "" : "\\") + part.u8string();
            }
            index_->push_back(relative);
        }
        std::sort(index_->begin(), index_->end());
    }
    return *index_;
}

namespace {

std::string fileNamePart(const std::string& relative) {
    const std::size_t cut = relative.rfind('\\');
    return cut == std::string::npos ? relative : relative.substr(cut + 1);
}

}  // namespace

std::vector<std::string> DiscFiles::findByFileName(const std::string& fileName) const {
    std::vector<std::string> found;
    for (const std::string& relative : allFiles()) {
        if (sameFileName(fileNamePart(relative), fileName)) found.push_back(relative);
    }
    return found;
}

std::vector<std::string> DiscFiles::findByStem(const std::string& stem) const {
    std::vector<std::string> found;
    const std::string want = ansiLower(stem) + ".";
    for (const std::string& relative : allFiles()) {
        const std::string name = ansiLower(fileNamePart(relative));
        if (name.size() > want.size() && name.compare(0, want.size(), want) == 0) found.push_back(relative);
    }
    return found;
}

}  // namespace reelstart::checker
