/*
 * Puts very large and unusual texts through readConfiguration and checks that it finishes with the
 * right number of lines and calls. CountingTarget stands in for the application and keeps only
 * counts and maximum lengths.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>

#include "config/ConfigurationReader.h"

namespace reelstart {
namespace {

// Counts calls and keeps only sizes, so huge inputs cost no memory here.
class CountingTarget : public ConfigurationTarget {
public:
    long lines = 0, movies = 0, pictureTests = 0, colors = 0, textPositions = 0, options = 0;
    // Largest sizes seen so far, which show whether a string arrived whole or cut.
    std::size_t longestTitle = 0, longestPath = 0, longestLine = 0;

    void beginLine(int, const std::string& line, Section) override {
        ++lines;
        longestLine = std::max(longestLine, line.size());
    }
    void addMovie(const std::string& title, const std::string& path) override {
        ++movies;
        longestTitle = std::max(longestTitle, title.size());
        longestPath = std::max(longestPath, path.size());
    }
    void setUseMicroDvd() override {}
    void setTextTop(int) override { ++textPositions; }
    void setTextLeft(int) override { ++textPositions; }
    bool fileExists(const std::string&) override {
        ++pictureTests;
        // With no file ever present the reader has nothing to load, so loadPicture can stay empty.
        return false;
    }
    void loadPicture(const std::string&) override {}
    void setColor(Setting, Color) override { ++colors; }
    void setOption(Option) override { ++options; }
};

constexpr std::size_t kTenMegabytes = 10 * 1024 * 1024;

TEST(ReaderRobustness, OnlyZeroBytesIsAnEmptyFile) {
    CountingTarget target;
    readConfiguration(std::string(kTenMegabytes, '\0'), target);
    EXPECT_EQ(target.lines, 0);
}

TEST(ReaderRobustness, OneHugeLineInEverySection) {
    // Holds a known colour key, an "=" and a ".", so the same line gets past the first checks in
    // several sections instead of being dropped at once.
    const std::string huge = "background=" + std::string(kTenMegabytes, '7') + "=.avi";
    const std::string headers[] = {"[Movies]", "[Player]", "[TextPos]", "[Picture]",
                                   "[Colors]", "[Options]"};
    for (const std::string& header : headers) {
        SCOPED_TRACE(header);
        CountingTarget target;
        readConfiguration(header + "\n" + huge, target);
        EXPECT_EQ(target.lines, 2);
        // beginLine receives the line uncut. Limits such as the 1000 characters of a path apply
        // only to the values taken from it.
        EXPECT_EQ(target.longestLine, huge.size());
    }
}

TEST(ReaderRobustness, CutsHugeMovieLines) {
    CountingTarget target;
    std::string text = "[Movies]\n" + std::string(kTenMegabytes, 't') + "=" +
                       std::string(kTenMegabytes, 'p') + ".avi\n" +
                       std::string(kTenMegabytes, 'q') + ".avi";
    readConfiguration(text, target);
    // The second line has no "=", so all of it is the path. In both lines the only "." lies far
    // beyond the first 1000 characters of the path and still counts, so it is looked for before
    // the cut.
    EXPECT_EQ(target.movies, 2);
    EXPECT_EQ(target.longestTitle, kTenMegabytes);
    EXPECT_EQ(target.longestPath, 1000u);
}

// Each round is a colour line and two empty ones (CR LF, LF and CR each end one line).
TEST(ReaderRobustness, TenMegabytesOfShortLines) {
    std::string text = "[Colors]\r\n";
    long rounds = 0;
    // The closing CR is followed by the "b" of the next round, not by an LF, so it stays a line
    // end of its own and each round gives exactly three lines.
    for (; text.size() < kTenMegabytes; ++rounds) text += "background=$00FF00\r\n\n\r";
    CountingTarget target;
    readConfiguration(text, target);
    EXPECT_EQ(target.colors, rounds);
    EXPECT_EQ(target.lines, 1 + 3 * rounds);
}

TEST(ReaderRobustness, AHundredThousandMovies) {
    std::string text = "[Movies]\n";
    for (int i = 0; i < 100000; ++i) {
        text += "Movie " + std::to_string(i) + "=D:\\m\\" + std::to_string(i) + ".avi\n";
    }
    CountingTarget target;
    readConfiguration(text, target);
    EXPECT_EQ(target.movies, 100000);
}

// Every byte value, with LF and CR apart from each other: four line ends per round.
TEST(ReaderRobustness, EveryByteValueInTextPos) {
    std::string text = "[TextPos]\n";
    for (int round = 0; round < 4096; ++round) {
        // Starts at 1 because a zero byte would end the reading.
        for (int b = 1; b < 256; ++b) text += static_cast<char>(b);
        text += "top=";
        for (int b = 255; b > 0; --b) text += static_cast<char>(b);
    }
    CountingTarget target;
    readConfiguration(text, target);
    // The header is one line. The 4 * 4096 line ends after it close 16384 more, and the bytes
    // behind the last one form a final line, 16386 in all.
    EXPECT_EQ(target.lines, 2 + 4 * 4096);
    // "top=" never stands at the start of a line here. The bytes from 14 up come before it, and
    // they include an "=" of their own, so the key is never "top".
    EXPECT_EQ(target.textPositions, 0);
}

}  // namespace
}  // namespace reelstart
