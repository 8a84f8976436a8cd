#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace reelstart::checker {

// Whether a stream is the checker's standard output on a console, where a person waits for it;
// a pipe or a file gets only the report.
bool onConsole(const std::ostream& out);

// A line for the person at the console saying what the checker is doing, so that long work never
// looks hung: nothing at all when not shown (a pipe, a file, --quiet), and nothing for work done
// within a second of the start; after that each new step is said once, between steps. The clock
// is given, so that the decision can be tried without waiting.
class ProgressLine {
public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;
    ProgressLine(std::ostream& out, bool shown, Clock clock = &std::chrono::steady_clock::now);
    // A step begins: "Reading again the fixes of 1,000 warnings".
    void doing(const std::string& what);
    // Bytes written of the disc image named, on a line written over and over.
    void writing(const std::string& name, std::uint64_t done, std::uint64_t total);
    // The image written: the line ends.
    void end();

private:
    std::ostream& out_;
    bool shown_;
    Clock clock_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::steady_clock::time_point last_{};
    std::string said_;
    bool written_ = false;
};

}  // namespace reelstart::checker
