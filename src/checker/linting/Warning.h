#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace reelstart::checker {

// What a warning is about. Two checks of a disc are compared by kind and line, so that a fix can
// be shown to remove its warning without bringing another.
enum class WarningKind {
    ByteOrderMark,
    Utf16Text,
    HeaderNearMiss,
    BeforeFirstHeader,
    Misplaced,
    NotAMovie,
    MovieTitleOnly,
    MovieTitleHoldsEquals,
    CommentLine,
    MovieWithoutTitle,
    PictureUnderMovies,
    BlanksAroundEquals,
    MovieMissing,
    Utf8Text,
    PlayerLine,
    TextPosValue,
    TextPosKey,
    PictureMissing,
    PictureError,
    ColorLine,
    ColorKey,
    ColorValue,
    ColorDigits,
    Option,
    ShowListFewMovies,
    SingleMovieStarts,
    ArrowsUnseen,
    TitleCut,
    PlayWithoutMovie,
    MoviesWithoutList,
    TooManyTitles,
    CommandUnclickable,
    DebugMode,
    MicroDvd,
    WindowTooLarge,
    LowContrast,
    EmptyFile,
    NoSection,
    MisnamedFile,
    TextEncoding,
    Autorun,
    TitleTab,
    PhotoOrientation,
    SavedCodePage,
};

// A change of Configuration.ini's lines.
struct LineEdit {
    enum class Op { Replace, Remove, Insert };
    Op op = Op::Replace;
    int line = 0;                    // from 1; Insert: before this line (one past the last: at the end)
    std::vector<std::string> lines;  // Replace: the one new line; Insert: the new lines
};

// The picture as if the author had scaled it.
struct PictureResize {
    std::string name;  // as the [Picture] line writes it
    int width = 0;
    int height = 0;
};

// A concrete fix: what to tell the author, and the same change made to a copy of the disc so that
// the checker can read it again.
struct Fix {
    std::string wording;                       // "write 'showlist'", "remove the line", ...
    std::vector<LineEdit> edits;               // on Configuration.ini
    std::map<std::string, std::string> files;  // whole files written anew (name on the disc: bytes)
    std::optional<PictureResize> picture;
    std::optional<int> codePage;  // the file then read in this code page
};

// Something that is almost certainly a mistake: the line it is about (from 1; 0 for the file as a
// whole or the disc), what happens, and what to do. A fix is only printed when reading the disc
// again with it made shows the warning gone and no other come; else the advice is printed.
struct Warning {
    int line = 0;
    std::string file;     // the file it is about when not Configuration.ini ("autorun.inf")
    std::string message;  // the whole text as printed: problem, then the fix or the advice
    WarningKind kind = WarningKind::Option;
    std::string problem;
    std::vector<Fix> fixes;  // candidates, best first
    std::string advice;      // said when no fix holds (may be empty)
    bool note = false;       // said, but no mistake: does not count for the exit status
    std::optional<Fix> fix;  // the candidate that held, once checked
};

// A warning, its message made from the problem and the advice (fixes are checked later).
Warning makeWarning(int line, WarningKind kind, std::string problem, std::vector<Fix> fixes = {},
                    std::string advice = "");

// The printed text: the problem, then the fix that held or the advice.
std::string composeMessage(const Warning& w);

// Sorted by line, keeping the order of warnings on one line.
void sortByLine(std::vector<Warning>& warnings);

// "a, b and c" (or with another last joint, " or ").
std::string listed(const std::vector<std::string>& words, const char* last = " and ");

}  // namespace reelstart::checker
