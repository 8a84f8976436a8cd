#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "checker/image/DiscTree.h"

namespace reelstart::checker {

constexpr std::uint32_t kSectorBytes = 2048;

// The volume's names: the ISO 9660 volume identifier (d-characters, up to 32) and the Joliet one
// (up to 16 UTF-16 units), which Windows shows as the drive's name where autorun.inf gives none.
struct VolumeLabel {
    std::string shortLabel;
    std::u16string label;
};

// A file's place on the disc: its first sector; its bytes follow, then zeros to the sector's end.
struct FilePlacement {
    const DiscEntry* file;
    std::uint32_t sector;
};

// An ISO 9660 image of a tree with a Joliet directory beside the plain one, both leading to the
// same file data. The sectors, in order: 16 empty ones (the system area), the primary volume
// descriptor, Joliet's supplementary one, the terminator, the path tables, the plain directories,
// the Joliet directories, and the files. Everything before the files is made in memory (a few
// kilobytes a folder); the files are copied after it by the writer. Every record carries the
// same time, so the same tree, label and time give the same bytes.
class IsoLayout {
public:
    IsoLayout(const DiscTree& tree, VolumeLabel label, std::int64_t time);

    // The sectors before the first file's.
    const std::string& head() const { return head_; }
    // The files in the order of their sectors.
    const std::vector<FilePlacement>& files() const { return files_; }
    std::uint32_t sectors() const { return sectors_; }
    std::uint64_t bytes() const { return static_cast<std::uint64_t>(sectors_) * kSectorBytes; }

private:
    struct Folder {
        const DiscEntry* entry;
        std::uint32_t parent;  // number in the path table, from 1
        std::uint32_t sector = 0;
        std::uint32_t size = 0;  // bytes, whole sectors
    };
    struct Hierarchy {
        bool joliet;
        std::vector<Folder> folders;  // in path table order
        std::map<const DiscEntry*, std::size_t> index;
        std::uint32_t pathTableSize = 0;
        std::uint32_t pathTableL = 0;
        std::uint32_t pathTableM = 0;
    };

    void order(Hierarchy& h, const DiscEntry& root);
    std::string identifier(const Hierarchy& h, const DiscEntry& entry) const;
    std::string directory(const Hierarchy& h, const Folder& folder) const;
    std::string record(const std::string& id, std::uint32_t sector, std::uint32_t size, bool folder) const;
    std::string pathTable(const Hierarchy& h, bool bigEndian) const;
    std::string volumeDescriptor(const Hierarchy& h) const;
    std::vector<const DiscEntry*> children(const Hierarchy& h, const DiscEntry& folder) const;

    VolumeLabel label_;
    std::int64_t time_;
    Hierarchy plain_{false, {}, {}};
    Hierarchy joliet_{true, {}, {}};
    std::map<const DiscEntry*, std::uint32_t> fileSectors_;
    std::vector<FilePlacement> files_;
    std::uint32_t sectors_ = 0;
    std::string head_;
};

// The volume identifiers of a label: up to 32 d-characters ('_' for what is none; accents dropped
// from Latin letters) and up to 16 UTF-16 units. cut tells whether Joliet's was shortened.
VolumeLabel volumeLabelOf(const std::u16string& label, bool& cut);

// "2024-05-17 12:34:56 UTC": the time every record of the image carries, for the report.
std::string utcDateText(std::int64_t time);

}  // namespace reelstart::checker
