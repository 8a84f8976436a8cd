#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>

#include <unistd.h>

#include "checker/common/CodePages.h"
#include "checker/common/DiscFiles.h"
#include "checker/image/DiscCapacity.h"
#include "checker/image/ImageWriter.h"
#include "checker/image/IsoLayout.h"
#include "native/checker/TempDisc.h"
#include "native/checker/image/ImageDiscs.h"

// The disc image is read back by readers written by others (7-Zip, libarchive's bsdtar, xorriso,
// isoinfo, blkid), as a Windows PC reads the disc: Joliet names first.

namespace reelstart::checker::test {
namespace {

namespace fs = std::filesystem;

// A place of its own for a disc folder and the images beside it.
class Workplace {
public:
    Workplace() {
        static int counter = 0;
        path_ = fs::temp_directory_path() /
                ("reelstart-image-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(path_);
        fs::create_directories(path_);
    }
    ~Workplace() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }
    fs::path operator/(const std::string& name) const { return path_ / fs::u8path(name); }

private:
    fs::path path_;
};

// SOURCE_DATE_EPOCH for one test.
class FixedTime {
public:
    explicit FixedTime(const char* seconds) { ::setenv("SOURCE_DATE_EPOCH", seconds, 1); }
    ~FixedTime() { ::unsetenv("SOURCE_DATE_EPOCH"); }
};

int image(const fs::path& folder, const fs::path& target, std::string& out, std::string& err,
          std::vector<std::string> extra = {}) {
    // A disc of the program: the checker images a folder whose Configuration.ini it can read.
    if (!fs::exists(folder / "Configuration.ini")) writeDisc(folder, {{"Configuration.ini", "[Movies]\r\n"}});
    extra.push_back("--image");
    extra.push_back(target.u8string());
    extra.push_back(folder.u8string());
    const int status = runIn(extra, out, err);
    // Warnings about the disc are no reason not to write it; 0 for an image written.
    return status == kExitWarnings ? kExitClean : status;
}

std::string commandOutput(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen((command + " 2>&1").c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        ::pclose(pipe);
    }
    return text;
}

std::string quoted(const fs::path& path) { return "'" + path.string() + "'"; }

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Every file under a folder by its path ('/' between parts) and its bytes; folders end in '/'.
std::map<std::string, std::string> contentsOf(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).generic_u8string();
        contents[entry.is_directory() ? name + "/" : name] = entry.is_directory() ? "" : bytesOf(entry.path());
    }
    return contents;
}

// The Joliet volume identifier, as the descriptor holds it (UTF-16, big-endian, blanks after it).
std::string jolietLabel(const fs::path& image) {
    const std::string field = bytesOf(image).substr(17 * 2048 + 40, 32);
    std::u32string text;
    for (std::size_t i = 0; i < field.size(); i += 2) {
        text +=
            static_cast<char32_t>(static_cast<unsigned char>(field[i]) << 8 | static_cast<unsigned char>(field[i + 1]));
    }
    while (!text.empty() && text.back() == U' ') text.pop_back();
    return utf8Of(text);
}

struct Reader {
    const char* name;
    const char* program;
    // The command that unpacks IMAGE into the folder OUT.
    std::string (*extract)(const fs::path& image, const fs::path& out);
};

const Reader kReaders[] = {
    {"7-Zip", "7z", [](const fs::path& i, const fs::path& o) { return "7z x -y -o" + quoted(o) + " " + quoted(i); }},
    {"bsdtar", "bsdtar",
     [](const fs::path& i, const fs::path& o) { return "bsdtar -x -f " + quoted(i) + " -C " + quoted(o); }},
    {"xorriso", "xorriso",
     [](const fs::path& i, const fs::path& o) {
         return "xorriso -osirrox on -indev " + quoted(i) + " -extract / " + quoted(o);
     }},
};

bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " >/dev/null").c_str()) == 0;
}

struct DiscCase {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* label;       // as Windows shows it (Joliet)
    const char* shortLabel;  // the plain ISO 9660 volume identifier
};

class ReadBack : public testing::TestWithParam<DiscCase> {};

TEST_P(ReadBack, EveryReaderFindsTheFolderByteForByteWithItsNamesAndLabel) {
    const DiscCase& disc = GetParam();
    Workplace place;
    const fs::path folder = place / "my disc";
    disc.make(folder);
    std::string out, err;
    ASSERT_EQ(image(folder, place / "disc.iso", out, err), 0) << err;
    const auto expected = contentsOf(folder);
    ASSERT_FALSE(expected.empty());
    for (const Reader& reader : kReaders) {
        SCOPED_TRACE(reader.name);
        ASSERT_TRUE(installed(reader.program)) << reader.program << " is missing: run scripts/install-deps.sh";
        const fs::path unpacked = place / (std::string("read by ") + reader.name);
        fs::create_directories(unpacked);
        const std::string log = commandOutput(reader.extract(place / "disc.iso", unpacked));
        EXPECT_EQ(contentsOf(unpacked), expected) << log;
    }
    // isoinfo lists the Joliet names with the version the format gives every file (";1"), which
    // Windows does not show (beyond ASCII, it prints '_' for every character), and the plain ISO
    // 9660 names as 8.3 names of d-characters.
    ASSERT_TRUE(installed("isoinfo"));
    const std::string joliet = commandOutput("isoinfo -J -f -i " + quoted(place / "disc.iso"));
    for (const auto& [name, bytes] : expected) {
        if (std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; }))
            continue;
        const bool isFolder = name.back() == '/';
        const std::string listed = "/" + (isFolder ? name.substr(0, name.size() - 1) : name + ";1") + "\n";
        EXPECT_NE(joliet.find(listed), std::string::npos) << listed << " not in\n" << joliet;
    }
    const std::string plain = commandOutput("isoinfo -f -i " + quoted(place / "disc.iso"));
    std::set<std::string> plainPaths;
    for (std::size_t start = 0, end; (end = plain.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_TRUE(plainPaths.insert(plain.substr(start, end - start)).second)
            << "two entries named " << plain.substr(start, end - start) << " in\n"
            << plain;
        const std::string part = plain.substr(plain.rfind('/', end) + 1, end - plain.rfind('/', end) - 1);
        EXPECT_LE(part.size(), 14u) << part;  // NAME8.EXT;1
        EXPECT_EQ(part.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_.;"), std::string::npos) << part;
    }
    EXPECT_EQ(plainPaths.size(), expected.size()) << plain;
    // The label: blkid reads Joliet's, as Windows does (but for a label cut to Joliet's 16
    // characters, which it mends with the plain one's rest); isoinfo the plain one.
    const std::string label(disc.label);
    EXPECT_EQ(jolietLabel(place / "disc.iso"), label);
    if (std::string(disc.shortLabel).size() <= 16) {
        EXPECT_EQ(commandOutput("blkid -o value -s LABEL " + quoted(place / "disc.iso")), label + "\n");
    }
    EXPECT_NE(commandOutput("isoinfo -d -i " + quoted(place / "disc.iso"))
                  .find("Volume id: " + std::string(disc.shortLabel) + "\n"),
              std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Discs, ReadBack,
    testing::Values(
        DiscCase{"SampleDisc", [](const fs::path& f) { fs::copy(SAMPLE_DISC, f, fs::copy_options::recursive); },
                 "Reelstart Sample", "REELSTART_SAMPLE"},
        // autorun.inf in Windows-1252; a deep folder; an empty file; names that fold alike.
        DiscCase{"AccentedCyrillicDeepAndEmpty", [](const fs::path& f) { writeDisc(f, namesDisc()); },
                 u8"Fêtes de Noël", "FETES_DE_NOEL"},
        // No label=: the folder's name; a label longer than a disc's 16 characters is cut.
        DiscCase{"NoLabel",
                 [](const fs::path& f) {
                     writeDisc(f, {{"a.txt", "a"}});
                 },
                 "my disc", "MY_DISC"},
        DiscCase{"LongLabel",
                 [](const fs::path& f) {
                     writeDisc(f, {{"autorun.inf", "[autorun]\r\nlabel=Summer holidays 2024 in Provence\r\n"}});
                 },
                 "Summer holidays", "SUMMER_HOLIDAYS_2024_IN_PROVENCE"},
        // Folders of many sectors, whose records must each stay within one.
        DiscCase{"ManyFiles",
                 [](const fs::path& f) {
                     DiscContents files;
                     for (int i = 0; i < 150; ++i) {
                         files.push_back({"films/" + std::to_string(i) + " a title of forty characters or so.avi",
                                          std::to_string(i)});
                     }
                     writeDisc(f, files);
                 },
                 "my disc", "MY_DISC"},
        DiscCase{"EmptyFolder", [](const fs::path& f) { fs::create_directories(f / "nothing yet"); }, "my disc",
                 "MY_DISC"}),
    [](const testing::TestParamInfo<DiscCase>& info) { return std::string(info.param.name); });

// A label in the code page autorun.inf was saved in: Cyrillic in 1251.
TEST(ImageLabel, IsReadInTheDiscsCodePage) {
    Workplace place;
    writeDisc(place / "d", {{"autorun.inf", "[autorun]\r\nlabel=\xcc\xee\xe9 \xf4\xe8\xeb\xfc\xec\r\n"}});
    std::string out, err;
    ASSERT_EQ(image(place / "d", place / "d.iso", out, err, {"--codepage", "1251"}), 0) << err;
    EXPECT_EQ(commandOutput("blkid -o value -s LABEL " + quoted(place / "d.iso")), u8"Мой фильм\n");
    EXPECT_NE(out.find(u8"volume label 'Мой фильм' (plain ISO 9660: '_________')"), std::string::npos) << out;
}

// The same folder gives the same bytes: from two runs, and from a copy of it made later (other
// file times) under the same SOURCE_DATE_EPOCH; pinned for the Windows checker's test.

TEST(ImageBytes, AreTheSameFromTwoRunsAndACopyAndPinnedForTheWindowsChecker) {
    Workplace place;
    writeDisc(place / "disc", namesDisc());
    FixedTime time(kFixedTime);
    std::string out, err;
    ASSERT_EQ(image(place / "disc", place / "one.iso", out, err), 0) << err;
    ASSERT_EQ(image(place / "disc", place / "two.iso", out, err), 0) << err;
    fs::copy(place / "disc", place / "copy", fs::copy_options::recursive);
    fs::last_write_time(place / "copy/empty.txt", fs::file_time_type::clock::now() + std::chrono::hours(1));
    ASSERT_EQ(image(place / "copy", place / "three.iso", out, err), 0) << err;
    const std::string one = bytesOf(place / "one.iso");
    EXPECT_EQ(one, bytesOf(place / "two.iso"));
    EXPECT_EQ(one, bytesOf(place / "three.iso"));
    EXPECT_EQ(fingerprint(place / "one.iso"), kNamesDiscFingerprint);
    EXPECT_NE(out.find("dated 2024-05-17 12:34:56 UTC (SOURCE_DATE_EPOCH)"), std::string::npos) << out;
}

// Without SOURCE_DATE_EPOCH every date is the newest file's, which readers show.
TEST(ImageBytes, DateIsTheNewestFilesTime) {
    Workplace place;
    writeDisc(place / "disc", {{"Configuration.ini", "[Movies]\r\n"}, {"old.txt", "o"}, {"sub/new.txt", "n"}});
    const auto at = [](std::int64_t seconds) {
        return fs::file_time_type::clock::now() +
               std::chrono::seconds(seconds - std::chrono::duration_cast<std::chrono::seconds>(
                                                  std::chrono::system_clock::now().time_since_epoch())
                                                  .count());
    };
    fs::last_write_time(place / "disc/Configuration.ini", at(1000000000));  // 2001-09-09 01:46:40
    fs::last_write_time(place / "disc/old.txt", at(1000000000));
    fs::last_write_time(place / "disc/sub/new.txt", at(1600000000));  // 2020-09-13 12:26:40
    std::string out, err;
    ASSERT_EQ(image(place / "disc", place / "disc.iso", out, err), 0) << err;
    EXPECT_NE(out.find("dated 2020-09-13 12:26:40 UTC (the newest file's time)"), std::string::npos) << out;
    const std::string listing = commandOutput("7z l -slt " + quoted(place / "disc.iso"));
    EXPECT_NE(listing.find("Path = old.txt\nFolder = -\nSize = 1\nPacked Size = 1\nModified = 2020-09-13 12:26:40"),
              std::string::npos)
        << listing;
    EXPECT_EQ(bytesOf(place / "disc.iso").substr(16 * 2048 + 813, 16), "2020091312264000");
}

// Times beyond what the date fields hold are held at their ends, never wrapped round.
TEST(ImageBytes, DatesOutOfRangeAreHeldAtTheEnds) {
    struct Row {
        const char* epoch;
        const char* volumeDate;
        int recordYear;  // since 1900
    } rows[] = {{"0", "1970010100000000", 70},
                {"5869583999", "2155123123595900", 255},
                {"9999999999", "2155123123595900", 255}};
    for (const Row& row : rows) {
        Workplace place;
        writeDisc(place / "disc", {{"a.txt", "a"}});
        FixedTime time(row.epoch);
        std::string out, err;
        ASSERT_EQ(image(place / "disc", place / "disc.iso", out, err), 0) << err;
        const std::string bytes = bytesOf(place / "disc.iso");
        EXPECT_EQ(bytes.substr(16 * 2048 + 813, 16), row.volumeDate) << row.epoch;
        EXPECT_EQ(static_cast<unsigned char>(bytes[16 * 2048 + 156 + 18]), row.recordYear) << row.epoch;
    }
}

// What a disc cannot hold is refused before anything is written, each entry named with what to
// do.
struct Refusal {
    const char* name;
    std::function<void(const fs::path&)> make;
    const char* said;
};

class Refused : public testing::TestWithParam<Refusal> {};

TEST_P(Refused, BeforeAnythingIsWritten) {
    Workplace place;
    writeDisc(place / "disc", {{"Reelstart.exe", "MZ"}});
    GetParam().make(place / "disc");
    std::string out, err;
    EXPECT_EQ(image(place / "disc", place / "disc.iso", out, err), kExitUsage);
    EXPECT_NE(err.find(GetParam().said), std::string::npos) << err;
    EXPECT_NE(err.find("the disc image was not written"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(place / "disc.iso"));
    EXPECT_FALSE(fs::exists(unfinishedName(place / "disc.iso")));
}

INSTANTIATE_TEST_SUITE_P(
    Entries, Refused,
    testing::Values(
        Refusal{"FileOf4GiB",
                [](const fs::path& f) {
                    std::ofstream(f / "big.avi").close();
                    fs::resize_file(f / "big.avi", 4ull << 30);  // sparse: no disk space taken
                },
                "big.avi is 4 GiB or larger; ISO 9660 holds files below 4 GiB: split it into parts below 4 GiB"},
        Refusal{"NameOf65Characters",
                [](const fs::path& f) {
                    writeDisc(f, {{std::string(61, 'n') + ".avi", "x"}});
                },
                "has a name of 65 characters; Joliet holds 64: shorten the name"},
        Refusal{"PathOf121Characters",
                [](const fs::path& f) {
                    writeDisc(f, {{std::string(60, 'a') + "/" + std::string(60, 'b'), "x"}});
                },
                "has a path of 121 characters; Joliet holds 120 (240 bytes): shorten the names of its folders"},
        Refusal{"Colon",
                [](const fs::path& f) {
                    writeDisc(f, {{"a:b.avi", "x"}});
                },
                "a:b.avi holds ':', which Windows does not allow in a file name"},
        Refusal{"Semicolon",
                [](const fs::path& f) {
                    writeDisc(f, {{"a;b.avi", "x"}});
                },
                "a;b.avi holds ';'"},
        Refusal{"TrailingPeriod",
                [](const fs::path& f) {
                    writeDisc(f, {{"movie.", "x"}});
                },
                "movie. ends in a period or a blank, which Windows drops: rename it"},
        Refusal{"SameNameForWindows",
                [](const fs::path& f) {
                    writeDisc(f, {{u8"Été.avi", "x"}, {u8"été.AVI", "y"}});
                },
                u8"is the same name for Windows as"},
        Refusal{"Link", [](const fs::path& f) { fs::create_symlink("/etc/hostname", f / "linked.txt"); },
                "linked.txt is a link: put the file itself in the folder"},
        Refusal{"DeepFolderOverThePathLimit",
                [](const fs::path& f) {
                    std::string deep;
                    for (int i = 0; i < 40; ++i) deep += "ab/";
                    writeDisc(f, {{deep + "x.txt", "x"}});
                },
                "x.txt has a path of 125 characters"}),
    [](const testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// The deepest path Joliet holds is written and read back.
TEST(ImageDepth, ThirtyEightFoldersDeepWithinThePathLimit) {
    Workplace place;
    std::string deep;
    for (int i = 0; i < 38; ++i) deep += "ab/";
    writeDisc(place / "disc", {{deep + "x.txt", "deep"}});
    std::string out, err;
    ASSERT_EQ(image(place / "disc", place / "disc.iso", out, err), 0) << err;
    fs::create_directories(place / "out");
    commandOutput("7z x -y -o" + quoted(place / "out") + " " + quoted(place / "disc.iso"));
    EXPECT_EQ(bytesOf(place / "out" / (deep + "x.txt")), "deep");
}

TEST(ImageTarget, NeverInsideTheFolderNorOverAnotherFile) {
    Workplace place;
    writeDisc(place / "disc", {{"a.txt", "a"}});
    std::string out, err;
    EXPECT_EQ(image(place / "disc", place / "disc/sub/../disc.iso", out, err), kExitUsage);
    EXPECT_NE(err.find("is inside the disc folder, and would be on the disc"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(place / "disc/disc.iso"));

    writeDisc(place.path(), {{"notes.iso", "my notes"}});
    EXPECT_EQ(image(place / "disc", place / "notes.iso", out, err), kExitUsage);
    EXPECT_NE(err.find("is there and is no disc image, so it is not replaced"), std::string::npos) << err;
    EXPECT_EQ(bytesOf(place / "notes.iso"), "my notes");

    EXPECT_EQ(image(place / "disc", place / "disc", out, err), kExitUsage);
    EXPECT_EQ(image(place / "disc", place / "nowhere/disc.iso", out, err), kExitUsage);
    EXPECT_NE(err.find("there is no folder"), std::string::npos) << err;
}

TEST(ImageTarget, AnEarlierImageIsReplacedAndTheReportSaysSo) {
    Workplace place;
    writeDisc(place / "disc", {{"a.txt", "first"}});
    std::string out, err;
    ASSERT_EQ(image(place / "disc", place / "disc.iso", out, err), 0) << err;
    EXPECT_NE(out.find("Disc image written: "), std::string::npos) << out;
    writeDisc(place / "disc", {{"a.txt", "second"}});
    ASSERT_EQ(image(place / "disc", place / "disc.iso", out, err), 0) << err;
    EXPECT_NE(out.find("Disc image written over the earlier one: "), std::string::npos) << out;
    EXPECT_NE(bytesOf(place / "disc.iso").find("second"), std::string::npos);
    EXPECT_FALSE(fs::exists(unfinishedName(place / "disc.iso")));
}

// A failed or interrupted copy leaves nothing under the name asked for, nor its unfinished file.
std::atomic<int> interrupts{0};
extern "C" void countInterrupt(int) { ++interrupts; }

TEST(ImageWriting, AnInterruptedOrFailedCopyLeavesNothing) {
    Workplace place;
    writeDisc(place / "disc", {{"a.bin", patternBytes(3 << 20, 1)}, {"b.bin", patternBytes(3 << 20, 2)}});
    std::vector<std::string> problems;
    const auto tree = readDiscTree(place / "disc", 1252, problems);
    ASSERT_TRUE(tree);
    const IsoLayout layout(*tree, VolumeLabel{"D", u"D"}, 0);

    // A file cut short while the one before it is copied.
    std::string problem = writeImage(layout, place / "disc.iso",
                                     [&](std::uint64_t, std::uint64_t) { fs::resize_file(place / "disc/b.bin", 10); });
    EXPECT_NE(problem.find("b.bin got shorter while the image was written"), std::string::npos) << problem;
    EXPECT_FALSE(fs::exists(place / "disc.iso"));
    EXPECT_FALSE(fs::exists(unfinishedName(place / "disc.iso")));

    // Ctrl+C: the copy ends, the unfinished file goes, and the interrupt is passed on.
    writeDisc(place / "disc", {{"b.bin", patternBytes(3 << 20, 2)}});
    const auto previous = std::signal(SIGINT, countInterrupt);
    bool seenUnfinished = false;
    problem = writeImage(layout, place / "disc.iso", [&](std::uint64_t, std::uint64_t) {
        seenUnfinished = seenUnfinished || fs::exists(unfinishedName(place / "disc.iso"));
        std::raise(SIGINT);
    });
    std::signal(SIGINT, previous);
    EXPECT_EQ(problem, "interrupted");
    EXPECT_TRUE(seenUnfinished);
    EXPECT_EQ(interrupts, 1);
    EXPECT_FALSE(fs::exists(place / "disc.iso"));
    EXPECT_FALSE(fs::exists(unfinishedName(place / "disc.iso")));

    // Uninterrupted, the same layout is written whole.
    EXPECT_EQ(writeImage(layout, place / "disc.iso", [](std::uint64_t, std::uint64_t) {}), "");
    EXPECT_EQ(fs::file_size(place / "disc.iso"), layout.bytes());
}

// Onto another file system the kernel does not copy between the files (copy_file_range): the
// bytes go through a buffer, and are the same.
TEST(ImageWriting, TheSameBytesOntoAnotherFileSystem) {
    if (!fs::is_directory("/dev/shm")) GTEST_SKIP() << "no /dev/shm (tmpfs) here";
    Workplace place;
    writeDisc(place / "disc", namesDisc());
    FixedTime time(kFixedTime);
    const fs::path elsewhere = "/dev/shm/reelstart-image-" + std::to_string(::getpid()) + ".iso";
    std::string out, err;
    ASSERT_EQ(image(place / "disc", elsewhere, out, err), 0) << err;
    const std::uint64_t print = fingerprint(elsewhere);
    fs::remove(elsewhere);
    EXPECT_EQ(print, kNamesDiscFingerprint);
}

TEST(ImageSize, IsToldAgainstACdADvdAndADualLayerDvd) {
    struct Row {
        std::uint64_t bytes;
        const char* said;
    } rows[] = {
        {737280000, "  fits a CD (700 MB), with 0.0 KB to spare\n"},
        {737282048, "  too large for a CD (700 MB) by 2.0 KB\n"},
        {4700372992ull, "  fits a DVD (4.7 GB), with 0.0 KB to spare\n"},
        {4700372993ull, "  too large for a DVD (4.7 GB) by 0.0 KB\n"},
        {5000000000ull,
         "  too large for a CD (700 MB) by 4.3 GB\n  too large for a DVD (4.7 GB) by 299.6 MB\n"
         "  fits a dual-layer DVD (8.5 GB), with 3.5 GB to spare\n"},
        {8543666177ull, "  too large for a dual-layer DVD (8.5 GB) by 0.0 KB\n"},
    };
    for (const Row& row : rows) {
        EXPECT_NE(discCapacityText(row.bytes).find(row.said), std::string::npos) << row.bytes << ":\n"
                                                                                 << discCapacityText(row.bytes);
    }
}

}  // namespace
}  // namespace reelstart::checker::test
