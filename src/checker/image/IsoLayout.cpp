#include "checker/image/IsoLayout.h"

#include <algorithm>
#include <cstdio>
#include <deque>

namespace reelstart::checker {

namespace {

constexpr std::uint32_t kSystemAreaSectors = 16;
constexpr std::int64_t kLatestTime = 5869583999;  // 2155-12-31 23:59:59: a record holds its year as 1900 + one byte

void put8(std::string& out, std::size_t at, std::uint32_t v) { out[at] = static_cast<char>(v & 0xFF); }
void putLittle(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}
void putBig(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[at + i] = static_cast<char>(v >> (8 * (bytes - 1 - i)) & 0xFF);
}
// ISO 9660 writes most numbers twice: little-endian, then big-endian.
void putBoth(std::string& out, std::size_t at, std::uint32_t v, int bytes) {
    putLittle(out, at, v, bytes);
    putBig(out, at + bytes, v, bytes);
}
void putText(std::string& out, std::size_t at, const std::string& text) { out.replace(at, text.size(), text); }

std::string utf16BigEndian(const std::u16string& text) {
    std::string out;
    for (char16_t c : text) {
        out += static_cast<char>(c >> 8);
        out += static_cast<char>(c & 0xFF);
    }
    return out;
}

// A field of identifier characters filled with blanks: one byte each, or UTF-16 (an odd last byte
// stays 0).
std::string blankField(std::size_t bytes, bool joliet) {
    if (!joliet) return std::string(bytes, ' ');
    std::string out = utf16BigEndian(std::u16string(bytes / 2, u' '));
    if (bytes % 2) out += '\0';
    return out;
}

struct Civil {
    int year, month, day, hour, minute, second;
};

// The UTC date and time of seconds since 1970 (days to dates after Howard Hinnant's algorithm).
Civil civilOf(std::int64_t time) {
    time = std::clamp<std::int64_t>(time, 0, kLatestTime);
    const std::int64_t days = time / 86400, rest = time % 86400;
    const std::int64_t z = days + 719468, era = z / 146097, doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100), mp = (5 * doy + 2) / 153;
    const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1), month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    const int year = static_cast<int>(yoe + era * 400 + (month <= 2));
    return {
        year, month, day, static_cast<int>(rest / 3600), static_cast<int>(rest / 60 % 60), static_cast<int>(rest % 60)};
}

std::string twoDigits(int v) {
    return std::string(1, static_cast<char>('0' + v / 10 % 10)) + static_cast<char>('0' + v % 10);
}

// The 17-byte date of a volume descriptor: "YYYYMMDDHHMMSScc" and the zone (0: UTC).
std::string volumeDate(std::int64_t time) {
    const Civil c = civilOf(time);
    return twoDigits(c.year / 100) + twoDigits(c.year) + twoDigits(c.month) + twoDigits(c.day) + twoDigits(c.hour) +
           twoDigits(c.minute) + twoDigits(c.second) + "00" + std::string(1, '\0');
}
const std::string kNoDate = std::string(16, '0') + std::string(1, '\0');

std::uint32_t wholeSectors(std::uint64_t bytes) {
    return static_cast<std::uint32_t>((bytes + kSectorBytes - 1) / kSectorBytes);
}

}  // namespace

std::string utcDateText(std::int64_t time) {
    const Civil c = civilOf(time);
    char text[40];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d UTC", c.year, c.month, c.day, c.hour, c.minute,
                  c.second);
    return text;
}

VolumeLabel volumeLabelOf(const std::u16string& label, bool& cut) {
    VolumeLabel v;
    v.shortLabel = dCharacters(label, 32);
    v.label = label.substr(0, 16);
    // A character beyond U+FFFF is not cut in two.
    if (v.label.size() == 16 && v.label.back() >= 0xD800 && v.label.back() < 0xDC00) v.label.pop_back();
    cut = v.label.size() < label.size();
    while (cut && !v.label.empty() && v.label.back() == u' ') v.label.pop_back();
    return v;
}

std::vector<const DiscEntry*> IsoLayout::children(const Hierarchy& h, const DiscEntry& folder) const {
    std::vector<const DiscEntry*> out;
    for (const DiscEntry& child : folder.children) out.push_back(&child);
    // Joliet's order is the tree's (by UTF-16 name); the plain directory's by the short names.
    if (!h.joliet) {
        std::sort(out.begin(), out.end(),
                  [](const DiscEntry* a, const DiscEntry* b) { return a->shortName < b->shortName; });
    }
    return out;
}

// The path table's order: level by level, each folder's subfolders together in its own order.
void IsoLayout::order(Hierarchy& h, const DiscEntry& root) {
    std::deque<std::pair<const DiscEntry*, std::uint32_t>> queue{{&root, 1}};
    while (!queue.empty()) {
        const auto [entry, parent] = queue.front();
        queue.pop_front();
        h.index[entry] = h.folders.size();
        h.folders.push_back(Folder{entry, parent});
        const std::uint32_t number = static_cast<std::uint32_t>(h.folders.size());
        for (const DiscEntry* child : children(h, *entry)) {
            if (child->folder) queue.emplace_back(child, number);
        }
    }
}

std::string IsoLayout::identifier(const Hierarchy& h, const DiscEntry& entry) const {
    if (!h.joliet) return entry.shortName;
    return utf16BigEndian(entry.folder ? entry.name : entry.name + u";1");
}

std::string IsoLayout::record(const std::string& id, std::uint32_t sector, std::uint32_t size, bool folder) const {
    std::string r(33 + id.size() + (id.size() % 2 == 0 ? 1 : 0), '\0');
    put8(r, 0, static_cast<std::uint32_t>(r.size()));
    putBoth(r, 2, sector, 4);
    putBoth(r, 10, size, 4);
    const Civil c = civilOf(time_);
    const int fields[] = {c.year - 1900, c.month, c.day, c.hour, c.minute, c.second};
    for (int i = 0; i < 6; ++i) put8(r, 18 + i, static_cast<std::uint32_t>(fields[i]));
    put8(r, 25, folder ? 2 : 0);
    putBoth(r, 28, 1, 2);  // volume sequence number
    put8(r, 32, static_cast<std::uint32_t>(id.size()));
    putText(r, 33, id);
    return r;
}

std::string IsoLayout::directory(const Hierarchy& h, const Folder& folder) const {
    const Folder& parent = h.folders[folder.parent - 1];
    std::vector<std::string> records{record(std::string(1, '\0'), folder.sector, folder.size, true),
                                     record(std::string(1, '\1'), parent.sector, parent.size, true)};
    for (const DiscEntry* child : children(h, *folder.entry)) {
        if (child->folder) {
            const Folder& sub = h.folders[h.index.at(child)];
            records.push_back(record(identifier(h, *child), sub.sector, sub.size, true));
        } else {
            const auto placed = fileSectors_.find(child);
            const std::uint32_t sector = placed == fileSectors_.end() ? 0 : placed->second;
            records.push_back(record(identifier(h, *child), sector, static_cast<std::uint32_t>(child->size), false));
        }
    }
    // A record never crosses into the next sector.
    std::string out;
    for (const std::string& r : records) {
        const std::size_t used = out.size() % kSectorBytes;
        if (used + r.size() > kSectorBytes) out.append(kSectorBytes - used, '\0');
        out += r;
    }
    out.append(static_cast<std::size_t>(wholeSectors(out.size())) * kSectorBytes - out.size(), '\0');
    return out;
}

std::string IsoLayout::pathTable(const Hierarchy& h, bool bigEndian) const {
    std::string out;
    for (const Folder& folder : h.folders) {
        const std::string id =
            folder.entry == h.folders.front().entry ? std::string(1, '\0') : identifier(h, *folder.entry);
        std::string r(8 + id.size() + id.size() % 2, '\0');
        put8(r, 0, static_cast<std::uint32_t>(id.size()));
        (bigEndian ? putBig : putLittle)(r, 2, folder.sector, 4);
        (bigEndian ? putBig : putLittle)(r, 6, folder.parent, 2);
        putText(r, 8, id);
        out += r;
    }
    return out;
}

std::string IsoLayout::volumeDescriptor(const Hierarchy& h) const {
    std::string d(kSectorBytes, '\0');
    put8(d, 0, h.joliet ? 2 : 1);
    putText(d, 1, "CD001");
    put8(d, 6, 1);
    putText(d, 8, blankField(32, h.joliet));  // system
    putText(d, 40, blankField(32, h.joliet));
    putText(d, 40, h.joliet ? utf16BigEndian(label_.label) : label_.shortLabel);
    putBoth(d, 80, sectors_, 4);
    if (h.joliet) putText(d, 88, "%/E");  // UCS-2 level 3
    putBoth(d, 120, 1, 2);                // volume set size
    putBoth(d, 124, 1, 2);                // volume sequence number
    putBoth(d, 128, kSectorBytes, 2);
    putBoth(d, 132, h.pathTableSize, 4);
    putLittle(d, 140, h.pathTableL, 4);
    putBig(d, 148, h.pathTableM, 4);
    const Folder& root = h.folders.front();
    putText(d, 156, record(std::string(1, '\0'), root.sector, root.size, true));
    std::size_t at = 190;
    for (int i = 0; i < 4; ++i, at += 128)
        putText(d, at, blankField(128, h.joliet));  // set, publisher, preparer, application
    for (int i = 0; i < 3; ++i, at += 37)
        putText(d, at, blankField(37, h.joliet));  // copyright, abstract, bibliography
    putText(d, 813, volumeDate(time_));
    putText(d, 830, volumeDate(time_));
    putText(d, 847, kNoDate);
    putText(d, 864, kNoDate);
    put8(d, 881, 1);  // file structure version
    return d;
}

IsoLayout::IsoLayout(const DiscTree& tree, VolumeLabel label, std::int64_t time)
    : label_(std::move(label)), time_(time) {
    order(plain_, tree.root);
    order(joliet_, tree.root);
    std::uint32_t next = kSystemAreaSectors + 3;  // two descriptors and the terminator
    for (Hierarchy* h : {&plain_, &joliet_}) {
        h->pathTableSize = static_cast<std::uint32_t>(pathTable(*h, false).size());
        h->pathTableL = next;
        next += wholeSectors(h->pathTableSize);
        h->pathTableM = next;
        next += wholeSectors(h->pathTableSize);
    }
    // A directory's size depends on its names alone, so it is known before the sectors are.
    for (Hierarchy* h : {&plain_, &joliet_}) {
        for (Folder& folder : h->folders) folder.size = static_cast<std::uint32_t>(directory(*h, folder).size());
        for (Folder& folder : h->folders) {
            folder.sector = next;
            next += folder.size / kSectorBytes;
        }
    }
    // The files folder by folder, in Joliet's order, as Explorer lists them.
    for (const Folder& folder : joliet_.folders) {
        for (const DiscEntry* child : children(joliet_, *folder.entry)) {
            if (child->folder) continue;
            fileSectors_[child] = next;
            files_.push_back(FilePlacement{child, next});
            next += wholeSectors(child->size);
        }
    }
    sectors_ = next;

    head_.assign(static_cast<std::size_t>(kSystemAreaSectors) * kSectorBytes, '\0');
    head_ += volumeDescriptor(plain_);
    head_ += volumeDescriptor(joliet_);
    std::string terminator(kSectorBytes, '\0');
    put8(terminator, 0, 255);
    putText(terminator, 1, "CD001");
    put8(terminator, 6, 1);
    head_ += terminator;
    for (const Hierarchy* h : {&plain_, &joliet_}) {
        for (bool bigEndian : {false, true}) {
            std::string table = pathTable(*h, bigEndian);
            table.resize(static_cast<std::size_t>(wholeSectors(table.size())) * kSectorBytes, '\0');
            head_ += table;
        }
    }
    for (const Hierarchy* h : {&plain_, &joliet_}) {
        for (const Folder& folder : h->folders) head_ += directory(*h, folder);
    }
}

}  // namespace reelstart::checker
