#include "checker/linting/LineAnalysis.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "checker/linting/EditDistance.h"
#include "checker/linting/FileExtensions.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"

namespace reelstart::checker::linewarnings {

namespace {

// Only letters and digits, lower case: how a title and a file name are compared.
std::string letters(const std::string& text) {
    std::string out;
    for (char c : ansiLower(text)) {
        if (std::isalnum(static_cast<unsigned char>(c)) || static_cast<unsigned char>(c) >= 0x80) out += c;
    }
    return out;
}

// A title as the report shows it, its tabs written "\t".
std::string shownTabs(const std::string& text) {
    std::string shown;
    for (char c : text) shown += c == '\t' ? std::string("\\t") : std::string(1, c);
    return shown;
}

}  // namespace

// The movie files of the disc that no movie line names.
std::vector<std::string> LineAnalysis::unnamedMovieFiles() {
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
std::vector<std::string> LineAnalysis::filesForTitle(const std::string& title) {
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
std::vector<std::string> LineAnalysis::filesWithExtensionAdded(const std::string& path) {
    std::vector<std::string> found;
    const std::string want = ansiLower(fileNameOf(path)) + ".";
    for (const std::string& file : disc_.findByStem(fileNameOf(path))) {
        if (ansiLower(fileNameOf(file)).rfind(want, 0) == 0 && sectionItBelongsTo(file) == Section::Movies) {
            found.push_back(file);
        }
    }
    return found;
}

std::vector<Fix> LineAnalysis::movieLineFixes(const LineRecord& r, const std::string& title,
                                              const std::vector<std::string>& files) {
    std::vector<Fix> fixes;
    for (const std::string& file : files) fixes.push_back(replaceLine(r.number, title + "=" + file));
    return fixes;
}

void LineAnalysis::movies(const LineRecord& r) {
    const Effect* movie = r.find(EffectKind::Movie);
    if (!movie) {
        notAMovie(r);
        return;
    }
    if (looksLikeComment(r.text)) {
        warn(r, WarningKind::CommentLine, inQuotes(r.text) + " is read as a movie (Configuration.ini has no comments)",
             {removeLine(r.number)});
        return;
    }
    if (std::count(r.text.begin(), r.text.end(), '=') >= 2 && titleHoldsEquals(r, *movie)) return;
    if (r.text.find('=') == std::string::npos) {
        movieWithoutTitle(r, *movie);
        return;
    }
    if (blanksAroundEquals(r, *movie)) return;
    titleTab(r, *movie);
    if (!movie->resolvedExists) missingMovie(r, *movie);
}

// A tab inside a title: the program draws it, as every character of the title, and the font has
// no sign for it, so it shows as a box (a tab at the title's end is a blank next to '=').
void LineAnalysis::titleTab(const LineRecord& r, const Effect& movie) {
    const std::size_t equals = r.text.find('=');
    if (trimBlanks(movie.title).find('\t') == std::string::npos || equals == std::string::npos) return;
    std::string line = r.text;
    for (std::size_t i = 0; i < equals; ++i) line[i] = line[i] == '\t' ? ' ' : line[i];
    warn(r, WarningKind::TitleTab,
         "the title " + inQuotes(shownTabs(movie.title)) + " holds a tab, which the program shows as a box",
         {replaceLine(r.number, line, "write a blank in its place: " + inQuotes(line))},
         "write a blank in place of the tab");
}

// A line without '.': no movie.
void LineAnalysis::notAMovie(const LineRecord& r) {
    if (misplaced(r) || looksLikeComment(r.text)) return;
    const std::string problem = inQuotes(r.text) + " has no '.', so it is not a movie and is ignored" + headerNote();
    if (r.text.find('=') == std::string::npos) {
        warn(r, WarningKind::NotAMovie, problem, movieLineFixes(r, trimBlanks(r.text), filesForTitle(r.text)),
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
bool LineAnalysis::titleHoldsEquals(const LineRecord& r, const Effect& movie) {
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
void LineAnalysis::movieWithoutTitle(const LineRecord& r, const Effect& movie) {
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
bool LineAnalysis::blanksAroundEquals(const LineRecord& r, const Effect& movie) {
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

void LineAnalysis::missingMovie(const LineRecord& r, const Effect& movie) {
    const std::string problem =
        "the movie file " + inQuotes(movie.path) + " is not on the disc, neither as written nor on the disc's drive";
    std::vector<Fix> fixes;
    // "movies\film.avi" in quotes, as Explorer's "Copy as path" gives it: the quotes are part of
    // the name.
    const std::string path = trimBlanks(movie.path);
    if (path.size() > 2 && path.front() == '"' && path.back() == '"' &&
        disc_.fileExists(path.substr(1, path.size() - 2))) {
        const std::string line = trimBlanks(movie.title) + "=" + path.substr(1, path.size() - 2);
        fixes.push_back(
            replaceLine(r.number, line, "the quotes are read as part of the name; write " + inQuotes(line)));
    }
    std::vector<std::string> places = disc_.findByFileName(fileNameOf(path));
    for (const std::string& place : places) {
        fixes.push_back(
            replaceLine(r.number, trimBlanks(movie.title) + "=" + place,
                        "it is at " + inQuotes(place) + ": write " + inQuotes(trimBlanks(movie.title) + "=" + place)));
    }
    warn(r, WarningKind::MovieMissing, problem, std::move(fixes),
         otherCodePageAdvice(path).value_or(
             "copy it onto the disc or correct the path (a path from the disc's root, like 'movies\\film.avi', "
             "works whatever the drive letter)"));
}

}  // namespace reelstart::checker::linewarnings
