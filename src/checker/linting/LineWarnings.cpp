#include "checker/linting/LineWarnings.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <utility>

#include "checker/linting/EditDistance.h"
#include "checker/linting/EncodingWarnings.h"
#include "checker/linting/FileExtensions.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "config/ColorNames.h"
#include "config/ColorText.h"
#include "config/IntegerSyntax.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string headerText(Section s) { return sectionHeader(s); }

std::string allHeaders() {
    std::vector<std::string> headers;
    for (const LanguageWord* w : wordsOfKind(WordKind::Header)) headers.emplace_back(textOf(*w).written);
    return listed(headers);
}

// "#RRGGBB" as an author used to web colours would write it, turned into $00BBGGRR.
std::optional<std::string> fromWebColor(const std::string& value) {
    if (value.size() != 7 || value[0] != '#') return std::nullopt;
    for (std::size_t i = 1; i < 7; ++i) {
        if (!std::isxdigit(static_cast<unsigned char>(value[i]))) return std::nullopt;
    }
    std::string hex = value.substr(5, 2) + value.substr(3, 2) + value.substr(1, 2);
    for (char& c : hex) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return "$00" + hex;
}

std::vector<std::string> colorNameList() {
    std::vector<std::string> names;
    for (const ColorName* n = colorNamesBegin(); n != colorNamesEnd(); ++n) names.emplace_back(n->name);
    return names;
}

// Colour words an author writes as a name ("clOrange", "cream") that the program has no name for,
// with the colour they usually stand for, as 0xRRGGBB.
struct ColorWord {
    const char* word;
    std::uint32_t rgb;
};
constexpr ColorWord kColorWords[] = {
    {"orange", 0xFFA500},    {"cream", 0xFFFDD0},     {"pink", 0xFFC0CB},       {"brown", 0xA52A2A},
    {"gold", 0xFFD700},      {"beige", 0xF5F5DC},     {"ivory", 0xFFFFF0},      {"violet", 0xEE82EE},
    {"magenta", 0xFF00FF},   {"cyan", 0x00FFFF},      {"turquoise", 0x40E0D0},  {"indigo", 0x4B0082},
    {"lavender", 0xE6E6FA},  {"khaki", 0xF0E68C},     {"salmon", 0xFA8072},     {"coral", 0xFF7F50},
    {"tan", 0xD2B48C},       {"chocolate", 0xD2691E}, {"darkblue", 0x00008B},   {"darkred", 0x8B0000},
    {"darkgreen", 0x006400}, {"lightblue", 0xADD8E6}, {"lightgreen", 0x90EE90}, {"lightgray", 0xD3D3D3},
    {"lightgrey", 0xD3D3D3}, {"darkgray", 0xA9A9A9},  {"darkgrey", 0xA9A9A9},   {"skyblue", 0x87CEEB},
    {"crimson", 0xDC143C},   {"plum", 0xDDA0DD},      {"wine", 0x722F37},
};

// The plain colour names (not the system's), with their 0xRRGGBB.
std::vector<std::pair<std::string, std::uint32_t>> plainColorNames() {
    std::vector<std::pair<std::string, std::uint32_t>> names;
    for (const ColorName* n = colorNamesBegin(); n != colorNamesEnd(); ++n) {
        if (isSystemColor(n->value) || n->value > 0xFFFFFF) continue;  // clNone is no colour to write
        const auto v = static_cast<std::uint32_t>(n->value);
        names.emplace_back(std::string(n->name), (v & 0xFF) << 16 | (v & 0xFF00) | (v >> 16 & 0xFF));
    }
    return names;
}

// The colour a common colour word stands for, written without "cl" and blanks ("clOrange",
// "light blue").
std::optional<std::uint32_t> colorOfWord(const std::string& value) {
    std::string word;
    for (char c : ansiLower(value)) {
        if (std::isalpha(static_cast<unsigned char>(c))) word += c;
    }
    if (word.rfind("cl", 0) == 0) word = word.substr(2);
    for (const ColorWord& w : kColorWords) {
        if (word == w.word) return w.rgb;
    }
    return std::nullopt;
}

// 0xRRGGBB written as the program reads it: $00BBGGRR.
std::string hexColorText(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "$00%02X%02X%02X", rgb & 0xFF, rgb >> 8 & 0xFF, rgb >> 16 & 0xFF);
    return text;
}

// The plain colour names nearest to a colour, nearest first.
std::vector<std::string> namesNearColor(std::uint32_t rgb, std::size_t most) {
    auto names = plainColorNames();
    auto distance = [rgb](std::uint32_t other) {
        long sum = 0;
        for (int shift : {0, 8, 16}) {
            const long d = long(rgb >> shift & 0xFF) - long(other >> shift & 0xFF);
            sum += d * d;
        }
        return sum;
    };
    std::stable_sort(names.begin(), names.end(),
                     [&](const auto& a, const auto& b) { return distance(a.second) < distance(b.second); });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < names.size() && i < most; ++i) out.push_back(names[i].first);
    return out;
}

// The colour names nearest in spelling, nearest first, within maxDistance edits.
std::vector<std::string> namesNearSpelling(const std::string& value, int maxDistance, std::size_t most) {
    std::vector<std::pair<int, std::string>> near;
    for (const std::string& name : colorNameList()) {
        const int d = editDistance(ansiLower(value), ansiLower(name));
        if (d <= maxDistance) near.emplace_back(d, name);
    }
    std::stable_sort(near.begin(), near.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> out;
    for (std::size_t i = 0; i < near.size() && i < most; ++i) out.push_back(near[i].second);
    return out;
}

// The header an author meant by a bracketed or bare name: by meaning, then by spelling.
std::optional<std::string> likelyHeader(const std::string& inner) {
    if (inner.empty()) return std::nullopt;
    const auto meant = wordsMeaning(WordKind::Header, inner);
    if (!meant.empty()) return headerText(sectionOfHeader(meant.front()));
    std::vector<std::string> names;
    for (const std::string& h : headerWords()) names.push_back(h.substr(1, h.size() - 2));
    if (auto near = closestWord(inner, names, 2)) return headerText(sectionOfHeader("[" + *near + "]"));
    return std::nullopt;
}

// Only letters and digits, lower case: how a title and a file name are compared.
std::string letters(const std::string& text) {
    std::string out;
    for (char c : ansiLower(text)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) out += c;
    }
    return out;
}

std::string stemOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

class LineAnalysis {
public:
    LineAnalysis(DiscFiles& disc, std::vector<Warning>& out, const std::vector<LineRecord>& lines)
        : disc_(disc), out_(out), lines_(lines) {}

    void run() {
        for (const LineRecord& r : lines_) {
            if (trimBlanks(r.text).empty()) continue;
            if (r.number == 1 && startsWithByteOrderMark(r.text) && !headerAfterMark(r.text)) {
                warn(r, WarningKind::ByteOrderMark,
                     "the file starts with a UTF-8 byte-order mark, which becomes part of this line", markFixes(),
                     markAdvice());
            }
            if (headerLine(r)) continue;
            // The lines a header glued to the mark left outside any section are that one mistake.
            if (markShutHeader_ && r.section == Section::None) continue;
            switch (r.section) {
                case Section::None: beforeFirstHeader(r); break;
                case Section::Movies: movies(r); break;
                case Section::Player: player(r); break;
                case Section::TextPos: textPos(r); break;
                case Section::Picture: picture(r); break;
                case Section::Colors: colors(r); break;
                case Section::Options: options(r); break;
            }
        }
    }

private:
    // A file saved as UTF-8 with a byte-order mark is saved again as ANSI text.
    std::string fileText() const { return disc_.readBytes("Configuration.ini").value_or(""); }
    std::vector<Fix> markFixes() const { return byteOrderMarkFixes(fileText(), disc_.codePage()); }
    std::string markAdvice() const { return byteOrderMarkAdvice(fileText(), disc_.codePage()); }

    void warn(const LineRecord& r, WarningKind kind, const std::string& problem, std::vector<Fix> fixes = {},
              const std::string& advice = "") {
        out_.push_back(makeWarning(r.number, kind, problem, std::move(fixes), advice));
    }

    // Warnings about a line's place mention a near-miss header above it that left the section as it was.
    std::string headerNote() const {
        if (!badHeader_) return "";
        return " (line " + std::to_string(badHeader_->first) + ", " + inQuotes(badHeader_->second) +
               ", did not open a section)";
    }

    static bool headerAfterMark(const std::string& text) {
        return contains(headerWords(), squeezeBlanks(ansiLower(withoutByteOrderMark(text))));
    }

    std::string staysText(const LineRecord& r) const {
        if (r.section == Section::None) return "so the lines below it are still before any section and are ignored";
        return "so the lines below it stay in " + headerText(r.section);
    }

    // Headers and near misses of headers; true when the line was one.
    bool headerLine(const LineRecord& r) {
        const std::string lower = ansiLower(r.text);
        if (contains(headerWords(), lower) || r.opensSection()) {
            badHeader_.reset();
            markShutHeader_ = false;
            return true;
        }
        const std::string squeezed = squeezeBlanks(ansiLower(withoutByteOrderMark(r.text)));
        std::string problem;
        std::vector<Fix> fixes;
        std::string advice;
        if (contains(headerWords(), squeezed)) {
            const std::string header = headerText(sectionOfHeader(squeezed));
            if (startsWithByteOrderMark(r.text)) {
                problem = inQuotes(r.text) + " is not the header " + header +
                          " because the file starts with a UTF-8 byte-order mark, " + staysText(r);
                fixes = markFixes();
                advice = markAdvice();
                markShutHeader_ = r.section == Section::None;
            } else {
                problem = inQuotes(r.text) + " is not a section header because of the blanks, " + staysText(r);
                fixes.push_back(replaceLine(r.number, header));
            }
        } else if (looksLikeHeader(r.text)) {
            const auto likely = likelyHeader(squeezed.substr(1, squeezed.size() - 2));
            problem = inQuotes(r.text) + " is not a section header, " + staysText(r);
            if (likely) fixes.push_back(replaceLine(r.number, *likely));
            advice = "the headers are " + allHeaders();
        } else if (auto likely = bareHeaderName(squeezed)) {
            problem = inQuotes(r.text) + " is not a section header, " + staysText(r);
            fixes.push_back(
                replaceLine(r.number, *likely, "write " + inQuotes(*likely) + " (headers stand in square brackets)"));
            advice = "headers stand in square brackets, like " + *likely;
        } else {
            return false;
        }
        if (r.find(EffectKind::Movie)) problem += "; it is also read as a movie, since it holds a '.'";
        warn(r, WarningKind::HeaderNearMiss, problem, std::move(fixes), advice);
        badHeader_ = std::make_pair(r.number, r.text);
        return true;
    }

    static std::optional<std::string> bareHeaderName(std::string squeezed) {
        if (!squeezed.empty() && squeezed.back() == ':') squeezed.pop_back();
        if (contains(headerWords(), "[" + squeezed + "]")) return headerText(sectionOfHeader("[" + squeezed + "]"));
        return std::nullopt;
    }

    // The line moved under the header of a section: after its first header, or at the end under a
    // new header when the file has none.
    Fix moveUnder(const LineRecord& r, Section section) const {
        Fix fix = removeLine(r.number, "put it under " + headerText(section));
        for (const LineRecord& other : lines_) {
            if (other.opensSection() && other.sectionAfter == section) {
                fix.edits.push_back(LineEdit{LineEdit::Op::Insert, other.number + 1, {trimBlanks(r.text)}});
                return fix;
            }
        }
        const int end = lines_.empty() ? 1 : lines_.back().number + 1;
        fix.edits.push_back(LineEdit{LineEdit::Op::Insert, end, {headerText(section), trimBlanks(r.text)}});
        fix.wording = "put it under " + headerText(section) + " (a section of its own at the end of the file)";
        return fix;
    }

    // A setting of another section: true when warned about.
    bool misplaced(const LineRecord& r) {
        const auto belongs = sectionItBelongsTo(r.text);
        if (!belongs || *belongs == r.section) return false;
        const std::string advice = "it belongs under " + headerText(*belongs);
        if (*belongs == Section::Player) {
            warn(r, WarningKind::Misplaced,
                 inQuotes(r.text) + " is only read under [Player], so here it does nothing" + headerNote(),
                 {moveUnder(r, *belongs)}, advice);
            return true;
        }
        warn(r, WarningKind::Misplaced,
             inQuotes(r.text) + " is in " + headerText(r.section) + ", where it does nothing" + headerNote(),
             {moveUnder(r, *belongs)}, advice);
        return true;
    }

    void beforeFirstHeader(const LineRecord& r) {
        const auto belongs = sectionItBelongsTo(r.text);
        if (!belongs) return;  // free text before the first header is allowed
        warn(r, WarningKind::BeforeFirstHeader,
             inQuotes(r.text) + " comes before any section header, so it is ignored" + headerNote(),
             {moveUnder(r, *belongs)}, "it belongs under " + headerText(*belongs));
    }

    // The movie files of the disc that no movie line names.
    std::vector<std::string> unnamedMovieFiles() {
        if (!unnamed_) {
            unnamed_.emplace();
            std::vector<std::string> named;
            for (const LineRecord& r : lines_) {
                for (const Effect& e : r.effects) {
                    if (e.kind == EffectKind::Movie) named.push_back(ansiLower(e.resolvedPath));
                }
            }
            for (const std::string& file : disc_.allFiles()) {
                if (sectionItBelongsTo(file) != Section::Movies) continue;
                const std::string onDrive = std::string(1, disc_.drive()) + ":\\" + file;
                if (!contains(named, ansiLower(onDrive))) unnamed_->push_back(file);
            }
        }
        return *unnamed_;
    }

    // Movie files on the disc, not yet named by a line, whose name is the title's (letters and
    // digits compared, a typo or two allowed).
    std::vector<std::string> filesForTitle(const std::string& title) {
        std::vector<std::string> found;
        const std::string want = letters(title);
        if (want.size() < 2) return found;
        for (const std::string& file : unnamedMovieFiles()) {
            const std::string have = letters(stemOf(fileNameOf(file)));
            if (have == want || (want.size() >= 6 && editDistance(have, want) <= 2)) found.push_back(file);
        }
        return found;
    }

    // Files on the disc that are the path as written plus an extension ("movies\two" -> "movies\two.avi").
    std::vector<std::string> filesWithExtensionAdded(const std::string& path) {
        std::vector<std::string> found;
        const std::string want = ansiLower(fileNameOf(path)) + ".";
        for (const std::string& file : disc_.findByStem(fileNameOf(path))) {
            if (ansiLower(fileNameOf(file)).rfind(want, 0) == 0 && sectionItBelongsTo(file) == Section::Movies) {
                found.push_back(file);
            }
        }
        return found;
    }

    std::vector<Fix> movieLineFixes(const LineRecord& r, const std::string& title,
                                    const std::vector<std::string>& files) {
        std::vector<Fix> fixes;
        for (const std::string& file : files) fixes.push_back(replaceLine(r.number, title + "=" + file));
        return fixes;
    }

    void movies(const LineRecord& r) {
        const Effect* movie = r.find(EffectKind::Movie);
        if (!movie) {
            notAMovie(r);
            return;
        }
        if (looksLikeComment(r.text)) {
            warn(r, WarningKind::CommentLine,
                 inQuotes(r.text) + " is read as a movie (Configuration.ini has no comments)", {removeLine(r.number)});
            return;
        }
        if (std::count(r.text.begin(), r.text.end(), '=') >= 2 && titleHoldsEquals(r, *movie)) return;
        if (r.text.find('=') == std::string::npos) {
            movieWithoutTitle(r, *movie);
            return;
        }
        if (blanksAroundEquals(r, *movie)) return;
        if (!movie->resolvedExists) missingMovie(r, *movie);
    }

    // A line without '.': no movie.
    void notAMovie(const LineRecord& r) {
        if (misplaced(r) || looksLikeComment(r.text)) return;
        const std::string problem =
            inQuotes(r.text) + " has no '.', so it is not a movie and is ignored" + headerNote();
        if (r.text.find('=') == std::string::npos) {
            warn(
                r, WarningKind::NotAMovie, problem, movieLineFixes(r, trimBlanks(r.text), filesForTitle(r.text)),
                "a movie line is " + inQuotes("Title=folder\\file.avi") + ", with the movie file's name and extension");
            return;
        }
        const std::string title = trimBlanks(std::string(textBeforeEquals(r.text)));
        const std::string path = trimBlanks(std::string(moviePathOf(r.text)));
        const std::vector<std::string> files = path.empty() ? filesForTitle(title) : filesWithExtensionAdded(path);
        warn(r, WarningKind::NotAMovie, problem, movieLineFixes(r, title, files),
             path.empty() ? "write the movie file's path after '=', with its extension"
                          : "write the movie file's name with its extension after '='");
    }

    // "Part 1 = The Beginning=movies\three.mkv": the title was meant to hold '='. True when warned.
    bool titleHoldsEquals(const LineRecord& r, const Effect& movie) {
        const std::size_t last = r.text.rfind('=');
        const std::string path = trimBlanks(r.text.substr(last + 1));
        if (path.empty() || !disc_.fileExists(path)) return false;
        std::string title;
        for (char c : r.text.substr(0, last)) title += c == '=' ? '-' : c;
        title = trimBlanks(title);
        warn(r, WarningKind::MovieTitleHoldsEquals,
             "the first '=' ends the title, so this is the title " + inQuotes(movie.title) + " with the path " +
                 inQuotes(movie.path) + "; a title cannot hold '='",
             {replaceLine(r.number, title + "=" + path)}, "write the title without '=', then '=' and the path");
        return true;
    }

    // A line with '.' but no '=': the whole line is the path, the title is empty.
    void movieWithoutTitle(const LineRecord& r, const Effect& movie) {
        if (sectionItBelongsTo(r.text) == Section::Picture) {
            warn(r, WarningKind::PictureUnderMovies,
                 inQuotes(r.text) + " is read as a movie with an empty title, not as the picture" + headerNote(),
                 {moveUnder(r, Section::Picture)}, "it belongs under [Picture]");
            return;
        }
        const std::string line = trimBlanks(r.text);
        if (movie.resolvedExists) {
            const std::string title = stemOf(fileNameOf(line));
            warn(r, WarningKind::MovieWithoutTitle,
                 inQuotes(r.text) + " has no '=', so the title is empty and the whole line is the path",
                 {replaceLine(r.number, title + "=" + line)}, "write the title, then '=' and the path");
            return;
        }
        // Not a file: most likely a title ("Dr. Strangelove") whose path was left out.
        warn(r, WarningKind::MovieTitleOnly,
             inQuotes(r.text) + " has no '=', so it is read as a movie with an empty title and the path " +
                 inQuotes(r.text) + ", which is not on the disc",
             movieLineFixes(r, line, filesForTitle(line)),
             "if it is a title, write '=' and the movie file's path after it");
    }

    // Blanks next to "=" stay in the title and the path; true when the trimmed path is the one meant.
    bool blanksAroundEquals(const LineRecord& r, const Effect& movie) {
        const bool titleBlank = !movie.title.empty() && (movie.title.back() == ' ' || movie.title.back() == '\t');
        const bool pathBlank = !movie.path.empty() && (movie.path.front() == ' ' || movie.path.front() == '\t');
        if (!titleBlank && !pathBlank) return false;
        const std::string fixed = trimBlanks(movie.title) + "=" + trimBlanks(movie.path);
        warn(r, WarningKind::BlanksAroundEquals,
             "the blanks around '=' stay in the title and the path (" + inQuotes(movie.title) + " and " +
                 inQuotes(movie.path) + ")",
             {replaceLine(r.number, fixed)}, "leave no blanks next to '='");
        return pathBlank && disc_.fileExists(trimBlanks(movie.path));
    }

    void missingMovie(const LineRecord& r, const Effect& movie) {
        const std::string problem = "the movie file " + inQuotes(movie.path) +
                                    " is not on the disc, neither as written nor on the disc's drive";
        std::vector<std::string> places = disc_.findByFileName(fileNameOf(trimBlanks(movie.path)));
        std::vector<Fix> fixes;
        for (const std::string& place : places) {
            fixes.push_back(replaceLine(
                r.number, trimBlanks(movie.title) + "=" + place,
                "it is at " + inQuotes(place) + ": write " + inQuotes(trimBlanks(movie.title) + "=" + place)));
        }
        warn(r, WarningKind::MovieMissing, problem, std::move(fixes),
             "copy it onto the disc or correct the path (a path from the disc's root, like 'movies\\film.avi', "
             "works whatever the drive letter)");
    }

    void player(const LineRecord& r) {
        if (r.find(EffectKind::UseMicroDvd) || misplaced(r)) return;
        const std::string playerLine(wordsOfKind(WordKind::PlayerLine).front()->word);
        if (squeezeBlanks(ansiLower(r.text)) == squeezeBlanks(playerLine)) {
            warn(r, WarningKind::PlayerLine, inQuotes(r.text) + " is not read because of its blanks",
                 {replaceLine(r.number, playerLine)},
                 "the line is " + inQuotes(playerLine) +
                     " with one blank, which plays the movies with the MicroDVD player");
            return;
        }
        warn(r, WarningKind::PlayerLine, inQuotes(r.text) + " means nothing under [Player]" + headerNote(), {},
             "the only line there is " + inQuotes(playerLine));
    }

    void textPos(const LineRecord& r) {
        const Effect* set = r.find(EffectKind::TextTop);
        if (!set) set = r.find(EffectKind::TextLeft);
        const std::string key(textBeforeEquals(r.text));
        const std::string value(valueOf(r.text));
        if (set) {
            if (set->value != -1 || parseInteger(value)) return;
            const std::string trimmed = trimBlanks(value);
            if (parseInteger(trimmed)) {
                warn(r, WarningKind::TextPosValue,
                     inQuotes(r.text) + ": " + inQuotes(value) +
                         " is not a number because of its blanks, so the text commands keep their computed place",
                     {replaceLine(r.number, key + "=" + trimmed)}, "leave no blanks around the number");
            } else {
                std::string digits;
                for (char c : trimmed) {
                    if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
                }
                std::vector<Fix> fixes;
                if (!digits.empty() && digits.size() <= 5 && trimmed.find_first_of("0123456789") == 0) {
                    fixes.push_back(replaceLine(r.number, key + "=" + digits));
                }
                warn(r, WarningKind::TextPosValue,
                     inQuotes(r.text) + ": " + inQuotes(value) +
                         " is not a whole number, so the text commands keep their computed place",
                     std::move(fixes), "write a whole number of pixels after '='");
            }
            return;
        }
        if (misplaced(r)) return;
        const std::string lower = ansiLower(r.text);
        const std::string squeezedKey = squeezeBlanks(std::string(textBeforeEquals(lower)));
        if (lower.find('=') == std::string::npos && contains(textPosKeys(), squeezeBlanks(lower))) {
            warn(r, WarningKind::TextPosKey, inQuotes(r.text) + " needs '=' and a number of pixels", {},
                 "write '=' and a whole number of pixels after " + inQuotes(trimBlanks(r.text)));
        } else if (lower.find('=') != std::string::npos && contains(textPosKeys(), squeezedKey)) {
            warn(r, WarningKind::TextPosKey,
                 inQuotes(r.text) + " is not read because of the blanks in " + inQuotes(key),
                 {replaceLine(r.number, trimBlanks(key) + "=" + trimBlanks(value))}, "leave no blanks around the key");
        } else {
            std::vector<Fix> fixes;
            if (!squeezedKey.empty() && lower.find('=') != std::string::npos) {
                for (const std::string& near : keysFor(WordKind::TextPosKey, squeezedKey, 1)) {
                    fixes.push_back(replaceLine(r.number, near + "=" + trimBlanks(value)));
                }
            }
            warn(r, WarningKind::TextPosKey, inQuotes(r.text) + " means nothing under [TextPos]" + headerNote(),
                 std::move(fixes), "the settings there are 'top=' and 'left=' with a number of pixels");
        }
    }

    // Words of a kind an unknown word may stand for: by meaning first, then by spelling.
    static std::vector<std::string> keysFor(WordKind kind, const std::string& word, int maxDistance) {
        std::vector<std::string> keys = wordsMeaning(kind, word);
        std::vector<std::string> all;
        for (const LanguageWord* w : wordsOfKind(kind)) all.emplace_back(w->word);
        if (auto near = closestWord(word, all, maxDistance); near && !contains(keys, *near)) keys.push_back(*near);
        return keys;
    }

    void picture(const LineRecord& r) {
        if (r.find(EffectKind::PictureLoaded)) return;
        if (const Effect* error = r.find(EffectKind::PictureError)) {
            pictureError(r, *error);
            return;
        }
        if (misplaced(r) || looksLikeComment(r.text)) return;
        if (r.find(EffectKind::PictureMissing)) missingPicture(r);
    }

    void missingPicture(const LineRecord& r) {
        const std::string trimmed = trimBlanks(r.text);
        std::vector<Fix> fixes;
        if (trimmed != r.text && disc_.fileExists(trimmed)) {
            fixes.push_back(replaceLine(r.number, trimmed, "remove the blanks: write " + inQuotes(trimmed)));
        }
        for (const std::string& place : findPictures(fileNameOf(trimmed))) {
            fixes.push_back(replaceLine(r.number, place, "did you mean " + inQuotes(place) + "?"));
        }
        warn(r, WarningKind::PictureMissing,
             "the picture file " + inQuotes(r.text) + " is not on the disc, so this line shows nothing" + headerNote(),
             std::move(fixes),
             "copy the picture onto the disc or correct its name (a name from the disc's root, like 'cover.jpg')");
    }

    // The same file elsewhere on the disc, or a picture of the same name with another extension.
    std::vector<std::string> findPictures(const std::string& fileName) const {
        std::vector<std::string> found = disc_.findByFileName(fileName);
        const std::string stem = stemOf(fileName);
        for (const char* ext : {".jpg", ".jpeg", ".bmp", ".ico", ".wmf", ".emf"}) {
            for (const std::string& place : disc_.findByFileName(stem + ext)) {
                if (!contains(found, place)) found.push_back(place);
            }
        }
        return found;
    }

    void pictureError(const LineRecord& r, const Effect& error) {
        const std::string problem = inQuotes(r.text) + ": the program shows the error box " +
                                    inQuotes(errorBoxText(error.error)) +
                                    " and stops reading Configuration.ini at this line, so nothing below it is "
                                    "applied and the window is not laid out";
        if (error.error.rfind("Unknown picture file extension", 0) == 0) {
            std::string meant = r.text;
            while (!meant.empty() && (meant.back() == ' ' || meant.back() == '\t' || meant.back() == '.'))
                meant.pop_back();
            std::vector<Fix> fixes;
            if (meant != r.text && hasPictureExtension(meant)) {
                fixes.push_back(
                    replaceLine(r.number, meant, "remove what follows the extension: write " + inQuotes(meant)));
            }
            warn(r, WarningKind::PictureError, problem, std::move(fixes),
                 "use a .bmp, .ico, .wmf, .emf, .jpg or .jpeg picture");
            return;
        }
        warn(r, WarningKind::PictureError, problem, {},
             "the file is damaged or not in the format its extension says; save it again as a baseline JPEG (.jpg) or "
             "a bitmap (.bmp)");
    }

    void colors(const LineRecord& r) {
        for (EffectKind k :
             {EffectKind::WindowColor, EffectKind::FontColor, EffectKind::ListColor, EffectKind::SelectedColor}) {
            if (r.find(k)) {
                colorDigits(r);
                return;
            }
        }
        if (misplaced(r) || looksLikeComment(r.text)) return;
        const std::string lower = ansiLower(r.text);
        if (lower.find('=') == std::string::npos) {
            warn(r, WarningKind::ColorLine, inQuotes(r.text) + " is not a colour setting" + headerNote(), {},
                 "write key=colour, e.g. background=clBlack");
            return;
        }
        const std::string key(textBeforeEquals(r.text));
        const std::string lowerKey = ansiLower(key);
        const std::string value(valueOf(r.text));
        if (contains(colorKeys(), lowerKey)) {
            badColorValue(r, key, value);
        } else if (contains(colorKeys(), squeezeBlanks(lowerKey))) {
            warn(r, WarningKind::ColorKey, inQuotes(r.text) + " is not read because of the blanks in " + inQuotes(key),
                 {replaceLine(r.number, trimBlanks(key) + "=" + goodColorText(value))},
                 "leave no blanks around the key");
        } else {
            std::vector<Fix> fixes;
            for (const std::string& near : keysFor(WordKind::ColorKey, squeezeBlanks(lowerKey), 3)) {
                fixes.push_back(replaceLine(r.number, near + "=" + goodColorText(value)));
            }
            warn(r, WarningKind::ColorKey, inQuotes(key) + " is not a colour key, so the line does nothing",
                 std::move(fixes), "the keys are " + listed(colorKeys()));
        }
    }

    // A hexadecimal colour read, but with a number of digits that is almost certainly a slip:
    // 7 (one short of $00BBGGRR or one more than $BBGGRR), 5, 3 (a web colour's short form) or
    // more than 8.
    void colorDigits(const LineRecord& r) {
        const std::string value = trimBlanks(std::string(valueOf(ansiLower(r.text))));
        std::size_t prefix = 0;
        if (!value.empty() && (value[0] == '$' || value[0] == 'x')) prefix = 1;
        if (value.rfind("0x", 0) == 0) prefix = 2;
        if (prefix == 0) return;
        const std::size_t digits = value.size() - prefix;
        if (digits != 3 && digits != 5 && digits != 7 && digits <= 8) return;
        const std::optional<Color> read = parseColor(valueOf(ansiLower(r.text)));
        if (!read) return;
        const std::string key = std::string(textBeforeEquals(r.text));
        std::vector<Fix> fixes;
        // All digits alike ("$00FFFFF", "$FFFFF"): the colour meant is the one with six of them.
        const std::string body = value.substr(prefix);
        const std::string significant = body.substr(std::min(body.find_first_not_of('0'), body.size()));
        if (!significant.empty() && significant.find_first_not_of(significant[0]) == std::string::npos) {
            std::string meant =
                "$00" + std::string(6, static_cast<char>(std::toupper(static_cast<unsigned char>(significant[0]))));
            fixes.push_back(replaceLine(r.number, key + "=" + meant));
        }
        warn(r, WarningKind::ColorDigits,
             inQuotes(r.text) + ": the colour has " + std::to_string(digits) +
                 " hexadecimal digits, so it is read as " + colorToText(*read) +
                 (digits == 3 ? " (a short web colour is not read as one)" : ""),
             std::move(fixes), "write $00BBGGRR with all 8 digits: blue, green, red");
    }

    // The value as it should be written, when a small change makes it a colour.
    static std::string goodColorText(const std::string& value) {
        const std::string trimmed = trimBlanks(value);
        if (parseColor(trimmed)) return trimmed;
        if (auto web = fromWebColor(trimmed)) return *web;
        if (auto meant = colorOfWord(trimmed)) return hexColorText(*meant);
        if (auto near = closestWord(trimmed, colorNameList(), 3)) return *near;
        return trimmed;
    }

    void badColorValue(const LineRecord& r, const std::string& key, const std::string& value) {
        const std::string trimmed = trimBlanks(value);
        const std::string kinds =
            "a colour name such as clBlack, a number such as 255, or $00BBGGRR (blue, green, "
            "red in hexadecimal)";
        if (parseColor(trimmed)) {
            warn(r, WarningKind::ColorValue,
                 inQuotes(r.text) + ": the blanks around " + inQuotes(trimmed) +
                     " make it no colour, so the line does nothing",
                 {replaceLine(r.number, key + "=" + trimmed)}, "leave no blanks around the colour");
        } else if (auto web = fromWebColor(trimmed)) {
            warn(r, WarningKind::ColorValue, inQuotes(r.text) + ": web colours are not read, so the line does nothing",
                 {replaceLine(
                     r.number, key + "=" + *web,
                     "write " + inQuotes(key + "=" + *web) + " (the program reads $00BBGGRR: blue, green, red)")},
                 "write " + kinds);
        } else {
            unknownColorName(r, key, value, kinds);
        }
    }

    // A value that is no colour: for a common colour word the program has no name for ("clOrange"),
    // its $00BBGGRR value and the names of the colours nearest to it; for a misspelt name, the
    // names nearest in spelling. Each is a fix, the colour meant first.
    void unknownColorName(const LineRecord& r, const std::string& key, const std::string& value,
                          const std::string& kinds) {
        const std::string trimmed = trimBlanks(value);
        const std::optional<std::uint32_t> meant = colorOfWord(trimmed);
        std::vector<std::string> names = namesNearSpelling(trimmed, 3, 3);
        if (meant) names = namesNearColor(*meant, 3);
        std::vector<Fix> fixes;
        std::string problem = inQuotes(r.text) + ": " + inQuotes(value) + " is not a colour";
        if (meant) {
            const std::string hex = hexColorText(*meant);
            problem += " name the program knows";
            fixes.push_back(replaceLine(r.number, key + "=" + hex,
                                        "write " + inQuotes(key + "=" + hex) + " (the colour " + inQuotes(trimmed) +
                                            " means, as $00BBGGRR: blue, green, red)" +
                                            (names.empty() ? "" : ", or a name near it: " + listed(names, " or "))));
        }
        problem += ", so the line does nothing";
        for (std::size_t i = 0; i < names.size(); ++i) {
            std::vector<std::string> others;
            for (std::size_t j = 0; j < names.size(); ++j) {
                if (j != i) others.push_back(names[j]);
            }
            fixes.push_back(replaceLine(r.number, key + "=" + names[i],
                                        "write " + inQuotes(key + "=" + names[i]) +
                                            (others.empty() ? "" : " (or " + listed(others, " or ") + ")") +
                                            ", or a number such as 255 or $00BBGGRR"));
        }
        std::string advice = "write " + kinds;
        if (!names.empty()) advice += "; the nearest names are " + listed(names);
        warn(r, WarningKind::ColorValue, problem, std::move(fixes), advice);
    }

    void options(const LineRecord& r) {
        if (r.find(EffectKind::Option)) return;
        const std::string lower = ansiLower(r.text);
        const std::string squeezed = squeezeBlanks(lower);
        const std::string optionsAre = "the options are " + listed(optionWords());
        if (looksLikeComment(r.text)) {
            warn(r, WarningKind::CommentLine,
                 inQuotes(r.text) + " is not an option (Configuration.ini has no comments)", {removeLine(r.number)});
        } else if (contains(optionWords(), squeezed)) {
            warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option because of its blanks",
                 {replaceLine(r.number, squeezed)}, "leave no blanks in or around an option");
        } else if (misplaced(r)) {
            return;
        } else if (lower.find('=') != std::string::npos &&
                   contains(optionWords(), squeezeBlanks(std::string(textBeforeEquals(lower))))) {
            const std::string word = squeezeBlanks(std::string(textBeforeEquals(lower)));
            warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option: options stand alone on their line",
                 {replaceLine(r.number, word)}, "write the option alone, without '='");
        } else if (auto several = optionsWithin(squeezed); several.size() >= 2) {
            Fix fix = replaceLine(r.number, several.front());
            fix.edits.push_back(LineEdit{LineEdit::Op::Insert, r.number + 1, {several.begin() + 1, several.end()}});
            std::vector<std::string> quoted;
            for (const std::string& w : several) quoted.push_back(inQuotes(w));
            fix.wording = "put each option on a line of its own: " + listed(quoted);
            warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option", {fix},
                 "put each option on a line of its own");
        } else {
            std::vector<Fix> fixes;
            for (const std::string& word : keysFor(WordKind::Option, squeezed, 3)) {
                const std::string control(textOf(*findWord(WordKind::Option, word)).control);
                fixes.push_back(replaceLine(r.number, word,
                                            "write " + inQuotes(word) + (control.empty() ? "" : " (" + control + ")")));
            }
            warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option" + headerNote(), std::move(fixes),
                 optionsAre);
        }
    }

    static std::vector<std::string> optionsWithin(const std::string& squeezed) {
        std::vector<std::string> found;
        for (const std::string& word : optionWords()) {
            if (squeezed.find(word) != std::string::npos) found.push_back(word);
        }
        return found;
    }

    DiscFiles& disc_;
    std::vector<Warning>& out_;
    const std::vector<LineRecord>& lines_;
    std::optional<std::pair<int, std::string>> badHeader_;
    bool markShutHeader_ = false;  // the first header, glued to a byte-order mark, opened no section
    std::optional<std::vector<std::string>> unnamed_;
};

}  // namespace

std::vector<Warning> lineWarnings(const std::vector<LineRecord>& lines, DiscFiles& disc) {
    std::vector<Warning> warnings;
    LineAnalysis(disc, warnings, lines).run();
    return warnings;
}

}  // namespace reelstart::checker
