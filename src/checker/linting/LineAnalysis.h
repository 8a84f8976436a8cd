#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "checker/common/DiscFiles.h"
#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"
#include "config/ConfigurationLanguage.h"

// How lineWarnings looks at Configuration.ini's lines: one walk over them, the warnings about each
// kind of line in a file of their own.
namespace reelstart::checker::linewarnings {

// What the warnings about every kind of line share.
std::string inQuotes(const std::string& s);
bool contains(const std::vector<std::string>& words, const std::string& word);
std::string headerText(Section s);
std::string stemOf(const std::string& fileName);

class LineAnalysis {
public:
    LineAnalysis(DiscFiles& disc, std::vector<Warning>& out, const std::vector<LineRecord>& lines)
        : disc_(disc), out_(out), lines_(lines) {}

    void run();

private:
    // Headers, lines before any header or in the wrong section, the byte-order mark, and what the
    // warnings of every kind of line share (LineWarnings.cpp).
    std::string fileText() const;
    std::vector<Fix> markFixes() const;
    std::string markAdvice() const;
    void warn(const LineRecord& r, WarningKind kind, const std::string& problem, std::vector<Fix> fixes = {},
              const std::string& advice = "");
    std::string headerNote() const;
    std::optional<std::string> otherCodePageAdvice(const std::string& name) const;
    static bool headerAfterMark(const std::string& text);
    std::string staysText(const LineRecord& r) const;
    bool headerLine(const LineRecord& r);
    static std::optional<std::string> bareHeaderName(std::string squeezed);
    Fix moveUnder(const LineRecord& r, Section section) const;
    bool misplaced(const LineRecord& r);
    void beforeFirstHeader(const LineRecord& r);
    static std::vector<std::string> keysFor(WordKind kind, const std::string& word, int maxDistance);

    // [Movies]: lines that are no movie, titles and paths, movie files not on the disc
    // (MovieLineWarnings.cpp).
    std::vector<std::string> unnamedMovieFiles();
    std::vector<std::string> filesForTitle(const std::string& title);
    std::vector<std::string> filesWithExtensionAdded(const std::string& path);
    std::vector<Fix> movieLineFixes(const LineRecord& r, const std::string& title,
                                    const std::vector<std::string>& files);
    void movies(const LineRecord& r);
    void notAMovie(const LineRecord& r);
    bool titleHoldsEquals(const LineRecord& r, const Effect& movie);
    void movieWithoutTitle(const LineRecord& r, const Effect& movie);
    bool blanksAroundEquals(const LineRecord& r, const Effect& movie);
    void missingMovie(const LineRecord& r, const Effect& movie);
    void titleTab(const LineRecord& r, const Effect& movie);

    // [Picture]: picture files not on the disc, pictures the program cannot load
    // (PictureLineWarnings.cpp).
    void picture(const LineRecord& r);
    void missingPicture(const LineRecord& r);
    void photoOrientation(const LineRecord& r);
    std::vector<std::string> findPictures(const std::string& fileName) const;
    void pictureError(const LineRecord& r, const Effect& error);

    // [Colors]: keys and values that are no colour (ColorLineWarnings.cpp).
    void colors(const LineRecord& r);
    void colorDigits(const LineRecord& r);
    static std::string goodColorText(const std::string& value);
    void badColorValue(const LineRecord& r, const std::string& key, const std::string& value);
    void unknownColorName(const LineRecord& r, const std::string& key, const std::string& value,
                          const std::string& kinds);

    // [Options] and [Player]: words alone on their line (OptionLineWarnings.cpp).
    void player(const LineRecord& r);
    void options(const LineRecord& r);
    static std::vector<std::string> optionsWithin(const std::string& squeezed);

    // [TextPos]: keys and numbers of pixels (TextPosLineWarnings.cpp).
    void textPos(const LineRecord& r);

    DiscFiles& disc_;
    std::vector<Warning>& out_;
    const std::vector<LineRecord>& lines_;
    std::optional<std::pair<int, std::string>> badHeader_;
    bool markShutHeader_ = false;  // the first header, glued to a byte-order mark, opened no section
    std::optional<std::vector<std::string>> unnamed_;
};

}  // namespace reelstart::checker::linewarnings
