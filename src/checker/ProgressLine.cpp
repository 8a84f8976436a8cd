#include "checker/ProgressLine.h"

#include <cstdio>
#include <iostream>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

#include "checker/image/DiscCapacity.h"

namespace reelstart::checker {

bool onConsole(const std::ostream& out) {
    if (&out != &std::cout) return false;
#ifdef _WIN32
    return _isatty(_fileno(stdout)) != 0;
#else
    return isatty(STDOUT_FILENO) != 0;
#endif
}

ProgressLine::ProgressLine(std::ostream& out, bool shown, Clock clock)
    : out_(out), shown_(shown), clock_(std::move(clock)), start_(clock_()) {}

void ProgressLine::doing(const std::string& what) {
    if (!shown_ || what == said_ || clock_() - start_ <= std::chrono::seconds(1)) return;
    said_ = what;
    out_ << what << "...\n" << std::flush;
}

void ProgressLine::writing(const std::string& name, std::uint64_t done, std::uint64_t total) {
    if (!shown_) return;
    const auto now = clock_();
    if (done < total && now - last_ < std::chrono::milliseconds(250)) return;
    last_ = now;
    written_ = true;
    const int percent = total ? static_cast<int>(done * 100 / total) : 100;
    out_ << "\rwriting " << name << ": " << percent << " % (" << roundedSize(done) << " of " << roundedSize(total)
         << ")   " << std::flush;
}

void ProgressLine::end() {
    if (shown_ && written_) out_ << "\n";
    written_ = false;
}

}  // namespace reelstart::checker
