#include "checker/image/ImageWriter.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fstream>
#include <system_error>
#include <vector>

#include "checker/common/FileNames.h"

#ifdef __linux__
#include <fcntl.h>
#include <unistd.h>
#endif

namespace reelstart::checker {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kChunk = 1 << 17;

volatile std::sig_atomic_t interrupted = 0;
extern "C" void noteInterrupt(int) { interrupted = 1; }

// Ctrl+C during the copy ends it after the piece being copied, so that the unfinished file is removed.
class InterruptGuard {
public:
    InterruptGuard() {
        interrupted = 0;
        previous_ = std::signal(SIGINT, noteInterrupt);
    }
    ~InterruptGuard() {
        std::signal(SIGINT, previous_ == SIG_ERR ? SIG_DFL : previous_);
        if (interrupted) std::raise(SIGINT);  // ends the checker as Ctrl+C would have
    }
    InterruptGuard(const InterruptGuard&) = delete;
    InterruptGuard& operator=(const InterruptGuard&) = delete;

private:
    void (*previous_)(int);
};

bool isIsoImage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    char magic[5] = {};
    in.seekg(16 * kSectorBytes + 1);
    in.read(magic, 5);
    return in && std::string(magic, 5) == "CD001";
}

// Windows compares names without regard to case, and so does this there.
bool sameName(const fs::path& a, const fs::path& b) {
#ifdef _WIN32
    const std::wstring x = a.wstring(), y = b.wstring();
    if (x.size() != y.size()) return false;
    for (std::size_t i = 0; i < x.size(); ++i) {
        if (fileNameUpper(static_cast<char32_t>(x[i])) != fileNameUpper(static_cast<char32_t>(y[i]))) return false;
    }
    return true;
#else
    return a == b;
#endif
}

bool inside(const fs::path& path, const fs::path& folder) {
    auto p = path.begin();
    for (auto f = folder.begin(); f != folder.end(); ++f, ++p) {
        if (f->empty()) continue;  // a trailing separator
        if (p == path.end() || !sameName(*p, *f)) return false;
    }
    return true;
}

#ifdef __linux__
// On Linux the files' bytes go from file to file inside the kernel (copy_file_range), as cp copies
// them: half the memory traffic of reading them into a buffer and writing that out.
bool writeAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Copies size bytes from in to out: false when in ends sooner (or cannot be read).
bool copyRange(int in, int out, std::uint64_t size, std::uint64_t& done, const IsoLayout& layout,
               const ImageProgress& progress, std::string& problem) {
    static std::vector<char> buffer;
    bool kernel = true;
    while (size > 0) {
        if (interrupted) {
            problem = "interrupted";
            return true;
        }
        const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(size, kChunk * 256));
        ssize_t copied = kernel ? ::copy_file_range(in, nullptr, out, nullptr, n, 0) : -1;
        if (copied < 0 && kernel && (errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP)) {
            kernel = false;  // another file system, or an old kernel: through a buffer
        }
        if (!kernel) {
            buffer.resize(kChunk);
            copied = ::read(in, buffer.data(), std::min(n, kChunk));
            if (copied > 0 && !writeAll(out, buffer.data(), static_cast<std::size_t>(copied))) {
                problem = "cannot write it (is the disk full?)";
                return true;
            }
        }
        if (copied < 0) {
            problem = errno == ENOSPC ? std::string("cannot write it (is the disk full?)")
                                      : "cannot copy a file into it (" + std::string(std::strerror(errno)) + ")";
            return true;
        }
        if (copied == 0) return false;
        size -= static_cast<std::uint64_t>(copied);
        done += static_cast<std::uint64_t>(copied);
        progress(done, layout.bytes());
    }
    return true;
}

std::string copyFiles(const IsoLayout& layout, const fs::path& unfinished, const ImageProgress& progress) {
    const int out = ::open(unfinished.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (out < 0) return "cannot create " + unfinished.u8string();
    std::string problem;
    std::uint64_t done = layout.head().size();
    if (!writeAll(out, layout.head().data(), layout.head().size())) problem = "cannot write it (is the disk full?)";
    for (auto placed = layout.files().begin(); problem.empty() && placed != layout.files().end(); ++placed) {
        const DiscEntry& file = *placed->file;
        const int in = ::open(file.host.c_str(), O_RDONLY | O_CLOEXEC);
        if (in < 0) {
            problem = "cannot open " + file.host.u8string();
            break;
        }
        char more;
        if (!copyRange(in, out, file.size, done, layout, progress, problem)) {
            problem = file.host.u8string() + " got shorter while the image was written: run again";
        } else if (problem.empty() && ::read(in, &more, 1) > 0) {
            problem = file.host.u8string() + " grew while the image was written: run again";
        }
        ::close(in);
        const std::size_t pad = static_cast<std::size_t>((kSectorBytes - file.size % kSectorBytes) % kSectorBytes);
        if (problem.empty() && !writeAll(out, std::string(pad, '\0').data(), pad)) {
            problem = "cannot write it (is the disk full?)";
        }
        done += pad;
    }
    if (::close(out) != 0 && problem.empty()) problem = "cannot write it (is the disk full?)";
    if (problem.empty()) progress(done, layout.bytes());
    return problem;
}
#else
std::string copyFiles(const IsoLayout& layout, std::ofstream& out, const ImageProgress& progress) {
    std::uint64_t done = layout.head().size();
    out.write(layout.head().data(), static_cast<std::streamsize>(layout.head().size()));
    std::vector<char> buffer(kChunk);
    for (const FilePlacement& placed : layout.files()) {
        const DiscEntry& file = *placed.file;
        std::ifstream in(file.host, std::ios::binary);
        if (!in) return "cannot open " + file.host.u8string();
        std::uint64_t left = file.size;
        while (left > 0 && out) {
            if (interrupted) return "interrupted";
            const std::size_t n = static_cast<std::size_t>(std::min<std::uint64_t>(left, kChunk));
            in.read(buffer.data(), static_cast<std::streamsize>(n));
            if (static_cast<std::size_t>(in.gcount()) != n) {
                return file.host.u8string() + " got shorter while the image was written: run again";
            }
            out.write(buffer.data(), static_cast<std::streamsize>(n));
            left -= n;
            done += n;
            progress(done, layout.bytes());
        }
        if (in.peek() != std::char_traits<char>::eof()) {
            return file.host.u8string() + " grew while the image was written: run again";
        }
        const std::uint64_t pad = (kSectorBytes - file.size % kSectorBytes) % kSectorBytes;
        out.write(std::string(static_cast<std::size_t>(pad), '\0').data(), static_cast<std::streamsize>(pad));
        done += pad;
        if (!out) break;
    }
    if (!out) return "cannot write it (is the disk full?)";
    progress(done, layout.bytes());
    return "";
}

std::string copyFiles(const IsoLayout& layout, const fs::path& unfinished, const ImageProgress& progress) {
    std::ofstream out(unfinished, std::ios::binary | std::ios::trunc);
    if (!out) return "cannot create " + unfinished.u8string();
    std::string problem = copyFiles(layout, out, progress);
    out.close();
    if (problem.empty() && !out) problem = "cannot write it (is the disk full?)";
    return problem;
}
#endif

}  // namespace

fs::path unfinishedName(const fs::path& target) {
    return target.parent_path() / (target.filename().native() + fs::path(".unfinished").native());
}

std::string imageTargetProblem(const fs::path& target, const fs::path& folder, bool& replacing) {
    replacing = false;
    std::error_code ec;
    const fs::path where = fs::weakly_canonical(fs::absolute(target, ec), ec);
    const fs::path imaged = fs::canonical(folder, ec);
    if (ec) return "the disc folder cannot be found";
    if (!where.has_filename()) return target.u8string() + " names no file";
    if (inside(where, imaged)) {
        return target.u8string() + " is inside the disc folder, and would be on the disc: write it beside the folder";
    }
    if (!fs::is_directory(where.parent_path(), ec)) return "there is no folder " + where.parent_path().u8string();
    const fs::file_status status = fs::status(where, ec);
    if (fs::exists(status)) {
        if (fs::is_directory(status)) return target.u8string() + " is a folder: name the image file";
        if (!isIsoImage(where)) {
            return target.u8string() + " is there and is no disc image, so it is not replaced: name another file";
        }
        replacing = true;
    }
    return "";
}

std::string writeImage(const IsoLayout& layout, const fs::path& target, const ImageProgress& progress) {
    const fs::path unfinished = unfinishedName(target);
    std::string problem;
    {
        InterruptGuard guard;
        problem = copyFiles(layout, unfinished, progress);
        if (problem.rfind("cannot create ", 0) == 0) return problem;
        std::error_code ec;
        if (problem.empty()) {
            // Replaces an earlier image in one step (on Windows, MoveFileEx with its replace flag).
            fs::rename(unfinished, target, ec);
            if (ec) {
                problem = "cannot put it in place as " + target.u8string() + " (" + ec.message() +
                          "): if it is mounted, eject its drive first";
            }
        }
        if (!problem.empty()) fs::remove(unfinished, ec);
    }
    return problem;
}

}  // namespace reelstart::checker
