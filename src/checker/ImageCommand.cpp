#include "checker/ImageCommand.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <system_error>

#include "checker/CheckerCommand.h"
#include "checker/ProgressLine.h"
#include "checker/common/FileNames.h"
#include "checker/common/TextEncoding.h"
#include "checker/image/DiscCapacity.h"
#include "checker/image/ImageWriter.h"
#include "checker/linting/AutorunCheck.h"

namespace reelstart::checker {

namespace {

namespace fs = std::filesystem;

// SOURCE_DATE_EPOCH, the time reproducible builds agree on: whole seconds since 1970.
std::optional<std::int64_t> sourceDateEpoch(std::string& problem) {
    const char* text = std::getenv("SOURCE_DATE_EPOCH");
    if (!text || !*text) return std::nullopt;
    char* end = nullptr;
    const long long value = std::strtoll(text, &end, 10);
    if (*end != '\0' || value < 0) {
        problem = std::string("SOURCE_DATE_EPOCH is '") + text + "', not a number of seconds since 1970";
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::string imageBesideFolder(const std::string& folder) {
    std::error_code ec;
    fs::path path = fs::absolute(fs::u8path(folder), ec);
    if (ec) return "";
    path = path.lexically_normal();
    if (!path.has_filename()) path = path.parent_path();  // "my-disc\" names my-disc
    if (!path.has_filename() || path == path.root_path() || path.filename() == "..") return "";
    return (path.parent_path() / (path.filename().u8string() + ".iso")).u8string();
}

int writeDiscImage(DiscFiles& disc, const std::string& target, std::ostream& out, std::ostream& err, bool quiet) {
    const fs::path targetPath = fs::u8path(target);
    auto refuse = [&](const std::string& why) {
        err << "ReelstartCheck: the disc image was not written: " << why << "\n";
        return kExitUsage;
    };
    bool replacing = false;
    if (const std::string problem = imageTargetProblem(targetPath, disc.folder(), replacing); !problem.empty()) {
        return refuse(problem);
    }
    std::string problem;
    const std::optional<std::int64_t> epoch = sourceDateEpoch(problem);
    if (!problem.empty()) return refuse(problem);

    std::vector<std::string> problems;
    const std::optional<DiscTree> tree = readDiscTree(disc.folder(), disc.codePage(), problems);
    if (!tree) {
        err << "ReelstartCheck: the disc image was not written: a CD or DVD (ISO 9660 with Joliet names) cannot "
               "hold what follows\n";
        constexpr std::size_t kShown = 20;
        for (std::size_t i = 0; i < problems.size() && i < kShown; ++i) err << "  - " << problems[i] << "\n";
        if (problems.size() > kShown) err << "  and " << problems.size() - kShown << " more\n";
        return kExitUsage;
    }

    // The label Explorer shows where autorun.inf's label= is not read: that label, else the folder's name.
    const CodePage& page = *findCodePage(disc.codePage());
    const std::optional<std::u32string> written = autorunLabel(disc);
    std::error_code ec;
    const std::u32string labelText = written ? *written : hostFileName(fs::canonical(disc.folder(), ec), page);
    bool cut = false;
    const VolumeLabel label = volumeLabelOf(utf16Of(labelText), cut);
    const std::int64_t time = epoch.value_or(tree->newestFileTime);

    const IsoLayout layout(*tree, label, time);
    ProgressLine progress(out, !quiet && onConsole(out));
    const std::string name = targetPath.filename().u8string();
    problem = writeImage(layout, targetPath,
                         [&](std::uint64_t done, std::uint64_t total) { progress.writing(name, done, total); });
    progress.end();
    if (!problem.empty()) return refuse(problem);

    if (quiet) return 0;
    out << "\nDisc image " << (replacing ? "written over the earlier one: " : "written: ") << target << ", "
        << groupedNumber(layout.bytes()) << " bytes (" << roundedSize(layout.bytes()) << ")\n"
        << "  " << tree->files << (tree->files == 1 ? " file" : " files") << " in " << tree->folders + 1
        << (tree->folders == 0 ? " folder" : " folders") << " (the disc's root included), every name as Windows "
        << "shows it\n"
        << "  volume label '" << utf8OfUtf16(label.label) << "' (plain ISO 9660: '" << label.shortLabel << "'), from "
        << (written ? "autorun.inf's label=" : "the folder's name")
        << (cut ? ", cut to the 16 characters a disc's label holds; Explorer shows autorun.inf's whole label=" : "")
        << "\n"
        << "  every file and folder dated " << utcDateText(time)
        << (epoch         ? " (SOURCE_DATE_EPOCH)"
            : tree->files ? " (the newest file's time)"
                          : " (the folder's time)")
        << "\n"
        << discCapacityText(layout.bytes());
    return 0;
}

}  // namespace reelstart::checker
