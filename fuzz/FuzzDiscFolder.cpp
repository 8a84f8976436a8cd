// Any bytes as a disc folder: files, folders, links to nowhere, links in a circle, pipes and
// unreadable files under names of any bytes, at any depth, with a Configuration.ini and an
// autorun.inf that name them in any code page; then the whole checker's command run on it, with
// its disc image or without. The command must end with one of its exit statuses, whatever the
// folder holds: an exception escaping it, a hang, a memory fault or undefined behaviour is a bug.

#include <fuzzer/FuzzedDataProvider.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "checker/CheckerCommand.h"
#include "checker/preview/SoftPreview.h"

namespace reelstart::fuzzing {
namespace {

namespace fs = std::filesystem;
using namespace reelstart::checker;

// No font here: texts take no room, which no part of the disc's reading depends on.
class NoText : public TextRaster {
public:
    int width(int, const std::u32string&) override { return 0; }
    int height(int emHeight) override { return emHeight; }
    void draw(int, int, int, const std::u32string&, const Plot&) override {}
};

// The one disc folder of this process, made anew for each input and removed at the end.
struct DiscFolder {
    fs::path path = fs::temp_directory_path() / ("reelstart-fuzz-disc-" + std::to_string(::getpid()));
    ~DiscFolder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
};

const fs::path& discFolder() {
    static const DiscFolder folder;
    return folder.path;
}

// A name part of any bytes but the separator and zero, or one of the names a disc has; never "."
// or "..", so that every entry is made inside the disc folder and nowhere else on the machine.
std::string namePart(FuzzedDataProvider& in) {
    static const char* const kKnown[] = {"Configuration.ini", "autorun.inf", "films",    "cover.jpg", "Reelstart.exe",
                                         "Am\xe9lie.avi",     "Amélie.avi",  "\x83\x5c", "ソフト"};
    if (in.ConsumeBool()) return kKnown[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kKnown) - 1)];
    std::string part = in.ConsumeRandomLengthString(24);
    for (char& c : part) {
        if (c == '/' || c == '\0') c = '_';
    }
    return part.empty() || part == "." || part == ".." ? "x" : part;
}

// Whether every folder between the disc's root and the entry is a real folder or not made yet, and
// the entry itself no link.
bool insideWithoutLinks(const fs::path& root, const fs::path& entry) {
    fs::path at = root;
    for (const fs::path& part : entry.parent_path().lexically_relative(root)) {
        if (part == ".") continue;  // the root itself
        if (part == "..") return false;
        at /= part;
        std::error_code ec;
        if (fs::is_symlink(fs::symlink_status(at, ec))) return false;
    }
    std::error_code ec;
    return !fs::is_symlink(fs::symlink_status(entry, ec));  // chmod and writes would follow it
}

// Writes a file's bytes, unless something other than a file is already there: a pipe made
// earlier under the same name (an open for writing would wait for a reader that never comes) or
// a folder. The open never waits, and the pipe stays as it was made.
void writeFile(const fs::path& where, const std::string& bytes) {
    const int fd = ::open(where.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) return;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
}

void makeDisc(FuzzedDataProvider& in) {
    const fs::path& root = discFolder();
    std::error_code ec;
    fs::remove_all(root, ec);
    fs::create_directories(root, ec);
    const int entries = in.ConsumeIntegralInRange(0, 12);
    for (int i = 0; i < entries && in.remaining_bytes() > 0; ++i) {
        fs::path where = root;
        const int depth = in.ConsumeIntegralInRange(0, 6);
        for (int d = 0; d < depth; ++d) where /= namePart(in);
        where /= namePart(in);
        // A link made earlier (one to ".." above all) must not lead the new entry out of the folder.
        if (!insideWithoutLinks(root, where)) continue;
        fs::create_directories(where.parent_path(), ec);
        switch (in.ConsumeIntegralInRange(0, 6)) {
            case 0: fs::create_directories(where, ec); break;
            case 1: fs::create_symlink(namePart(in), where, ec); break;    // often to nowhere
            case 2: fs::create_directory_symlink(root, where, ec); break;  // a circle
            case 3: ::mkfifo(where.c_str(), 0600); break;                  // never to be opened
            case 4: {
                writeFile(where, in.ConsumeRandomLengthString(256));
                ::chmod(where.c_str(), 0);  // unreadable, unless run as root
                break;
            }
            default: writeFile(where, in.ConsumeRandomLengthString(256)); break;
        }
    }
    writeFile(root / "autorun.inf", in.ConsumeRandomLengthString(512));
    if (in.ConsumeBool()) writeFile(root / "Configuration.ini", in.ConsumeRemainingBytesAsString());
}

}  // namespace
}  // namespace reelstart::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace reelstart::fuzzing;
    static SoftPlatform platform(JpegPictures::Placeholders, std::make_unique<NoText>(), "no font");
    static const char* const kCodePages[] = {"1252", "1251", "932", "1250", "1253", "874"};
    FuzzedDataProvider in(data, size);
    std::vector<std::string> args{"--codepage",
                                  kCodePages[in.ConsumeIntegralInRange<std::size_t>(0, std::size(kCodePages) - 1)]};
    if (in.ConsumeBool()) args.push_back("--quiet");
    // The disc image too, beside the folder: its reading of the folder must hold as the check's does.
    const fs::path image = discFolder().string() + ".iso";
    const bool imaged = in.ConsumeBool();
    if (imaged) {
        args.push_back("--image");
        args.push_back(image.string());
    }
    args.push_back(discFolder().string());
    makeDisc(in);
    std::ostringstream out, err;
    const int status = runChecker(args, out, err, platform);
    std::error_code ec;
    fs::remove(image, ec);
    // A folder a disc cannot hold is refused with the command line's status.
    if (status != kExitClean && status != kExitWarnings && status != kExitUnreadable &&
        !(imaged && status == kExitUsage))
        std::abort();
    return 0;
}
