#include "checker/LineWarnings.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <utility>

#include "checker/Vocabulary.h"
#include "config/ColorNames.h"
#include "config/ColorText.h"
#include "config/IntegerSyntax.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"
#include "platform/AppError.h"

namespace reelstart::checker {

void sortByLine(std::vector<Warning>& warnings) {
    std::stable_sort(warnings.begin(), warnings.end(),
                     [](const Warning& a, const Warning& b) { return a.line < b.line; });
}

namespace {

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string listed(const std::vector<std::string>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        if (i > 0) text += i + 1 == words.size() ? " and " : ", ";
        text += words[i];
    }
    return text;
}

std::string headerOf(Section s) { return sectionHeader(s); }

const std::string kAllHeaders = "[Movies], [Picture], [Colors], [Options], [TextPos] and [Player]";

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

// Header names without brackets, with a few words authors use for them.
std::optional<std::string> likelyHeader(const std::string& inner) {
    static const std::pair<const char*, const char*> aliases[] = {
        {"colours", "[Colors]"}, {"colour", "[Colors]"},       {"color", "[Colors]"},
        {"movie", "[Movies]"},   {"films", "[Movies]"},        {"film", "[Movies]"},
        {"option", "[Options]"}, {"pictures", "[Picture]"},    {"image", "[Picture]"},
        {"textposition", "[TextPos]"}, {"position", "[TextPos]"}, {"microdvd", "[Player]"},
    };
    for (const auto& [word, header] : aliases) {
        if (inner == word) return std::string(header);
    }
    std::vector<std::string> names;
    for (const std::string& h : headerWords()) names.push_back(h.substr(1, h.size() - 2));
    if (auto near = closestWord(inner, names, 2)) return headerOf(sectionOfHeader("[" + *near + "]"));
    return std::nullopt;
}

class LineAnalysis {
public:
    LineAnalysis(DiscFiles& disc, std::vector<Warning>& out) : disc_(disc), out_(out) {}

    void run(const std::vector<LineRecord>& lines) {
        for (const LineRecord& r : lines) {
            if (trimBlanks(r.text).empty()) continue;
            if (r.number == 1 && startsWithByteOrderMark(r.text) && !headerAfterMark(r.text)) {
                warn(r, "the file starts with a UTF-8 byte-order mark, which becomes part of this line; save "
                        "Configuration.ini as ANSI (Windows-1252) text without a byte-order mark");
            }
            if (headerLine(r)) continue;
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
    void warn(const LineRecord& r, const std::string& message) { out_.push_back(Warning{r.number, message}); }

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
        return "so the lines below it stay in " + headerOf(r.section);
    }

    // Headers and near misses of headers; true when the line was one.
    bool headerLine(const LineRecord& r) {
        const std::string lower = ansiLower(r.text);
        if (contains(headerWords(), lower) || r.opensSection()) {
            badHeader_.reset();
            return true;
        }
        const std::string squeezed = squeezeBlanks(ansiLower(withoutByteOrderMark(r.text)));
        std::string message;
        if (contains(headerWords(), squeezed)) {
            const std::string header = headerOf(sectionOfHeader(squeezed));
            message = startsWithByteOrderMark(r.text)
                          ? inQuotes(r.text) + " is not the header " + header +
                                " because the file starts with a UTF-8 byte-order mark, " + staysText(r) +
                                "; save Configuration.ini as ANSI (Windows-1252) text without a byte-order mark"
                          : inQuotes(r.text) + " is not a section header because of the blanks, " + staysText(r) +
                                "; write " + inQuotes(header);
        } else if (looksLikeHeader(r.text)) {
            const auto likely = likelyHeader(squeezed.substr(1, squeezed.size() - 2));
            message = inQuotes(r.text) + " is not a section header, " + staysText(r) + "; " +
                      (likely ? "write " + inQuotes(*likely) : "the headers are " + kAllHeaders);
        } else if (auto likely = bareHeaderName(squeezed)) {
            message = inQuotes(r.text) + " is not a section header, " + staysText(r) + "; write " + inQuotes(*likely) +
                      " (headers stand in square brackets)";
        } else {
            return false;
        }
        if (r.find(EffectKind::Movie)) message += "; it is also read as a movie, since it holds a '.'";
        warn(r, message);
        badHeader_ = std::make_pair(r.number, r.text);
        return true;
    }

    static std::optional<std::string> bareHeaderName(std::string squeezed) {
        if (!squeezed.empty() && squeezed.back() == ':') squeezed.pop_back();
        if (contains(headerWords(), "[" + squeezed + "]")) return headerOf(sectionOfHeader("[" + squeezed + "]"));
        return std::nullopt;
    }

    // A setting of another section: true when warned about.
    bool misplaced(const LineRecord& r) {
        const auto belongs = sectionItBelongsTo(r.text);
        if (!belongs || *belongs == r.section) return false;
        if (*belongs == Section::Player) {
            warn(r, inQuotes(r.text) + " is only read under [Player], so here it does nothing; put it under [Player]" +
                        headerNote());
            return true;
        }
        warn(r, inQuotes(r.text) + " is in " + headerOf(r.section) + ", where it does nothing; put it under " +
                    headerOf(*belongs) + headerNote());
        return true;
    }

    void beforeFirstHeader(const LineRecord& r) {
        const auto belongs = sectionItBelongsTo(r.text);
        if (!belongs) return;  // free text before the first header is allowed
        warn(r, inQuotes(r.text) + " comes before any section header, so it is ignored; put it under " +
                    headerOf(*belongs) + headerNote());
    }

    void movies(const LineRecord& r) {
        const Effect* movie = r.find(EffectKind::Movie);
        if (!movie) {
            if (misplaced(r) || looksLikeComment(r.text)) return;
            if (r.text.find('=') == std::string::npos) {
                warn(r, inQuotes(r.text) + " has no '.', so it is not a movie and is ignored; write " +
                            inQuotes("Title=folder\\file.avi") + " with the movie's file name" + headerNote());
                return;
            }
            const std::string title(textBeforeEquals(r.text));
            const std::string path(moviePathOf(r.text));
            warn(r, inQuotes(r.text) + " has no '.', so it is not a movie and is ignored; write the file name with its "
                                     "extension, e.g. " + inQuotes(title + "=" + trimBlanks(path) + ".avi") + headerNote());
            return;
        }
        if (looksLikeComment(r.text)) {
            warn(r, inQuotes(r.text) + " is read as a movie (Configuration.ini has no comments); remove the line");
            return;
        }
        if (r.text.find('=') == std::string::npos) {
            if (sectionItBelongsTo(r.text) == Section::Picture) {
                warn(r, inQuotes(r.text) + " is read as a movie with an empty title, not as the picture; put it under "
                                         "[Picture]" + headerNote());
                return;
            }
            warn(r, inQuotes(r.text) + " has no '=', so the title is empty and the whole line is the path; write " +
                        inQuotes("Title=" + r.text));
        }
        if (blanksAroundEquals(r, *movie)) return;
        if (!movie->resolvedExists) missingMovie(r, *movie);
        if (hasUtf8Sequences(movie->title)) {
            warn(r, "the title " + inQuotes(movie->title) + " is UTF-8 text, which the list shows as other characters; "
                    "save Configuration.ini as ANSI (Windows-1252) text");
        }
    }

    // Blanks next to "=" stay in the title and the path; true when the trimmed path is the one meant.
    bool blanksAroundEquals(const LineRecord& r, const Effect& movie) {
        const bool titleBlank = !movie.title.empty() && (movie.title.back() == ' ' || movie.title.back() == '\t');
        const bool pathBlank = !movie.path.empty() && (movie.path.front() == ' ' || movie.path.front() == '\t');
        if (r.text.find('=') == std::string::npos || (!titleBlank && !pathBlank)) return false;
        warn(r, "the blanks around '=' stay in the title and the path (" + inQuotes(movie.title) + " and " +
                    inQuotes(movie.path) + "); write " + inQuotes(trimBlanks(movie.title) + "=" + trimBlanks(movie.path)));
        return pathBlank && disc_.fileExists(trimBlanks(movie.path));
    }

    void missingMovie(const LineRecord& r, const Effect& movie) {
        std::string message = "the movie file " + inQuotes(movie.path) +
                               " is not on the disc, neither as written nor on the disc's drive; ";
        const auto places = disc_.findByFileName(fileNameOf(trimBlanks(movie.path)));
        if (!places.empty()) {
            message += "it is at " + inQuotes(places.front()) + ": write " +
                       inQuotes(trimBlanks(movie.title) + "=" + places.front());
        } else {
            message += "copy it onto the disc or correct the path (a path from the disc's root, like "
                       "'movies\\film.avi', works whatever the drive letter)";
        }
        warn(r, message);
    }

    void player(const LineRecord& r) {
        if (r.find(EffectKind::UseMicroDvd) || misplaced(r)) return;
        if (squeezeBlanks(ansiLower(r.text)) == "usemicrodvd") {
            warn(r, inQuotes(r.text) + " is not read because of its blanks; write 'use microdvd'");
            return;
        }
        warn(r, inQuotes(r.text) + " means nothing under [Player]; the only line there is 'use microdvd'" + headerNote());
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
                warn(r, inQuotes(r.text) + ": " + inQuotes(value) +
                            " is not a number because of its blanks, so the text commands keep their computed place; "
                            "write " + inQuotes(key + "=" + trimmed));
            } else {
                warn(r, inQuotes(r.text) + ": " + inQuotes(value) +
                            " is not a whole number, so the text commands keep their computed place; write a number "
                            "of pixels, e.g. " + inQuotes(key + "=20"));
            }
            return;
        }
        if (misplaced(r)) return;
        const std::string lower = ansiLower(r.text);
        const std::string squeezedKey = squeezeBlanks(std::string(textBeforeEquals(lower)));
        if (lower.find('=') == std::string::npos && contains(textPosKeys(), squeezeBlanks(lower))) {
            warn(r, inQuotes(r.text) + " needs '=' and a number of pixels, e.g. " + inQuotes(trimBlanks(r.text) + "=20"));
        } else if (lower.find('=') != std::string::npos && contains(textPosKeys(), squeezedKey)) {
            warn(r, inQuotes(r.text) + " is not read because of the blanks in " + inQuotes(key) + "; write " +
                        inQuotes(trimBlanks(key) + "=" + trimBlanks(value)));
        } else {
            const auto near = closestWord(squeezedKey, textPosKeys(), 1);
            warn(r, inQuotes(r.text) + " means nothing under [TextPos]; " +
                        (near && !squeezedKey.empty() ? "write " + inQuotes(*near + "=" + trimBlanks(value))
                                                      : std::string("the settings there are 'top=' and 'left=' with a number of pixels")) +
                        headerNote());
        }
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
        std::string fix;
        if (trimmed != r.text && disc_.fileExists(trimmed)) {
            fix = "remove the blanks: write " + inQuotes(trimmed);
        } else if (auto place = findPicture(fileNameOf(trimmed))) {
            fix = "did you mean " + inQuotes(*place) + "?";
        } else {
            fix = "copy the picture onto the disc or correct its name (a name from the disc's root, like 'cover.jpg')";
        }
        warn(r, "the picture file " + inQuotes(r.text) + " is not on the disc, so this line shows nothing; " + fix +
                    headerNote());
    }

    // The same file elsewhere on the disc, or a picture of the same name with another extension.
    std::optional<std::string> findPicture(const std::string& fileName) const {
        auto places = disc_.findByFileName(fileName);
        if (!places.empty()) return places.front();
        const std::size_t dot = fileName.rfind('.');
        const std::string stem = fileName.substr(0, dot);
        for (const char* ext : {".jpg", ".jpeg", ".bmp", ".ico", ".wmf", ".emf"}) {
            places = disc_.findByFileName(stem + ext);
            if (!places.empty()) return places.front();
        }
        return std::nullopt;
    }

    void pictureError(const LineRecord& r, const Effect& error) {
        std::string message = inQuotes(r.text) + ": the program shows the error box " +
                              inQuotes(errorBoxText(error.error)) +
                              " and stops reading Configuration.ini at this line, so nothing below it is applied "
                              "and the window is not laid out; ";
        if (error.error.rfind("Unknown picture file extension", 0) == 0) {
            std::string meant = r.text;
            while (!meant.empty() && (meant.back() == ' ' || meant.back() == '\t' || meant.back() == '.')) meant.pop_back();
            message += meant != r.text && hasPictureExtension(meant)
                           ? "remove what follows the extension: write " + inQuotes(meant)
                           : "use a .bmp, .ico, .wmf, .emf, .jpg or .jpeg picture";
        } else {
            message += "the file is damaged or not in the format its extension says; save it again as a baseline "
                       "JPEG (.jpg) or a bitmap (.bmp)";
        }
        warn(r, message);
    }

    void colors(const LineRecord& r) {
        for (EffectKind k : {EffectKind::WindowColor, EffectKind::FontColor, EffectKind::ListColor, EffectKind::SelectedColor}) {
            if (r.find(k)) return;
        }
        if (misplaced(r) || looksLikeComment(r.text)) return;
        const std::string lower = ansiLower(r.text);
        if (lower.find('=') == std::string::npos) {
            warn(r, inQuotes(r.text) + " is not a colour setting; write key=colour, e.g. 'background=clBlack'" +
                        headerNote());
            return;
        }
        const std::string key(textBeforeEquals(r.text));
        const std::string lowerKey = ansiLower(key);
        const std::string value(valueOf(r.text));
        if (contains(colorKeys(), lowerKey)) {
            badColorValue(r, key, value);
        } else if (contains(colorKeys(), squeezeBlanks(lowerKey))) {
            warn(r, inQuotes(r.text) + " is not read because of the blanks in " + inQuotes(key) + "; write " +
                        inQuotes(trimBlanks(key) + "=" + goodColorText(value)));
        } else if (auto near = closestWord(squeezeBlanks(lowerKey), colorKeys(), 3)) {
            warn(r, inQuotes(key) + " is not a colour key, so the line does nothing; write " +
                        inQuotes(*near + "=" + goodColorText(value)));
        } else {
            warn(r, inQuotes(key) + " is not a colour key, so the line does nothing; the keys are " + listed(colorKeys()));
        }
    }

    // The value as it should be written, when a small change makes it a colour.
    static std::string goodColorText(const std::string& value) {
        const std::string trimmed = trimBlanks(value);
        if (parseColor(trimmed)) return trimmed;
        if (auto web = fromWebColor(trimmed)) return *web;
        if (auto near = closestWord(trimmed, colorNameList(), 3)) return *near;
        return trimmed;
    }

    void badColorValue(const LineRecord& r, const std::string& key, const std::string& value) {
        const std::string trimmed = trimBlanks(value);
        if (parseColor(trimmed)) {
            warn(r, inQuotes(r.text) + ": the blanks around " + inQuotes(trimmed) +
                        " make it no colour, so the line does nothing; write " + inQuotes(key + "=" + trimmed));
        } else if (auto web = fromWebColor(trimmed)) {
            warn(r, inQuotes(r.text) + ": web colours are not read, so the line does nothing; write " +
                        inQuotes(key + "=" + *web) + " (the program reads $00BBGGRR: blue, green, red)");
        } else if (auto near = closestWord(trimmed, colorNameList(), 3)) {
            warn(r, inQuotes(r.text) + ": " + inQuotes(value) + " is not a colour, so the line does nothing; write " +
                        inQuotes(key + "=" + *near) + ", or a number such as 255 or $00BBGGRR");
        } else {
            warn(r, inQuotes(r.text) + ": " + inQuotes(value) +
                        " is not a colour, so the line does nothing; write a colour name such as clBlack, a number "
                        "such as 255, or $00BBGGRR (blue, green, red in hexadecimal)");
        }
    }

    void options(const LineRecord& r) {
        if (r.find(EffectKind::Option)) return;
        const std::string lower = ansiLower(r.text);
        const std::string squeezed = squeezeBlanks(lower);
        if (looksLikeComment(r.text)) {
            warn(r, inQuotes(r.text) + " is not an option (Configuration.ini has no comments); remove the line");
        } else if (contains(optionWords(), squeezed)) {
            warn(r, inQuotes(r.text) + " is not an option because of its blanks; write " + inQuotes(squeezed));
        } else if (misplaced(r)) {
            return;
        } else if (lower.find('=') != std::string::npos &&
                   contains(optionWords(), squeezeBlanks(std::string(textBeforeEquals(lower))))) {
            warn(r, inQuotes(r.text) + " is not an option: options stand alone on their line; write " +
                        inQuotes(squeezeBlanks(std::string(textBeforeEquals(lower)))));
        } else if (auto several = optionsWithin(squeezed); several.size() >= 2) {
            warn(r, inQuotes(r.text) + " is not an option; put each option on a line of its own: " + listed(several));
        } else if (auto near = closestWord(squeezed, optionWords(), 3)) {
            warn(r, inQuotes(r.text) + " is not an option; write " + inQuotes(*near) + headerNote());
        } else {
            warn(r, inQuotes(r.text) + " is not an option; the options are " + listed(optionWords()) + headerNote());
        }
    }

    static std::vector<std::string> optionsWithin(const std::string& squeezed) {
        std::vector<std::string> found;
        for (const std::string& word : optionWords()) {
            if (squeezed.find(word) != std::string::npos) found.push_back(inQuotes(word));
        }
        return found;
    }

    DiscFiles& disc_;
    std::vector<Warning>& out_;
    std::optional<std::pair<int, std::string>> badHeader_;
};

}  // namespace

std::vector<Warning> lineWarnings(const std::vector<LineRecord>& lines, DiscFiles& disc) {
    std::vector<Warning> warnings;
    LineAnalysis(disc, warnings).run(lines);
    return warnings;
}

}  // namespace reelstart::checker
