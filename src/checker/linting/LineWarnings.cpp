#include "checker/linting/LineWarnings.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "Version.h"
#include "checker/common/SavedCodePage.h"
#include "checker/linting/EditDistance.h"
#include "checker/linting/EncodingWarnings.h"
#include "checker/linting/LineAnalysis.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "platform/AnsiText.h"

namespace reelstart::checker::linewarnings {

std::string inQuotes(const std::string& s) { return "'" + s + "'"; }

bool contains(const std::vector<std::string>& words, const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

std::string headerText(Section s) { return sectionHeader(s); }

std::string stemOf(const std::string& fileName) {
    const std::size_t dot = fileName.rfind('.');
    return dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
}

namespace {

std::string allHeaders() {
    std::vector<std::string> headers;
    for (const LanguageWord* w : wordsOfKind(WordKind::Header)) headers.emplace_back(textOf(*w).written);
    return listed(headers);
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

}  // namespace

void LineAnalysis::run() {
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

// A file saved as UTF-8 with a byte-order mark is saved again as ANSI text.
std::string LineAnalysis::fileText() const { return disc_.readBytes(REELSTART_CONFIGURATION_FILE).value_or(""); }

std::vector<Fix> LineAnalysis::markFixes() const { return byteOrderMarkFixes(fileText(), disc_.codePage()); }

std::string LineAnalysis::markAdvice() const { return byteOrderMarkAdvice(fileText(), disc_.codePage()); }

void LineAnalysis::warn(const LineRecord& r, WarningKind kind, const std::string& problem, std::vector<Fix> fixes,
                        const std::string& advice) {
    out_.push_back(makeWarning(r.number, kind, problem, std::move(fixes), advice));
}

// Warnings about a line's place mention a near-miss header above it that left the section as it was.
// A name beyond ASCII that is not on the disc as the code page used reads it, but is in another:
// the file was saved in that one.
std::optional<std::string> LineAnalysis::otherCodePageAdvice(const std::string& name) const {
    if (!beyondAscii(name)) return std::nullopt;
    const CodePage* page = codePageNaming(disc_, {name});
    if (!page) return std::nullopt;
    return "read in " + codePageName(*page) + ", the name matches a file of the disc: check with --codepage " +
           std::to_string(page->number);
}

std::string LineAnalysis::headerNote() const {
    if (!badHeader_) return "";
    return " (line " + std::to_string(badHeader_->first) + ", " + inQuotes(badHeader_->second) +
           ", did not open a section)";
}

bool LineAnalysis::headerAfterMark(const std::string& text) {
    return contains(headerWords(), squeezeBlanks(ansiLower(withoutByteOrderMark(text))));
}

std::string LineAnalysis::staysText(const LineRecord& r) const {
    if (r.section == Section::None) return "so the lines below it are still before any section and are ignored";
    return "so the lines below it stay in " + headerText(r.section);
}

// Headers and near misses of headers; true when the line was one.
bool LineAnalysis::headerLine(const LineRecord& r) {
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

std::optional<std::string> LineAnalysis::bareHeaderName(std::string squeezed) {
    if (!squeezed.empty() && squeezed.back() == ':') squeezed.pop_back();
    if (contains(headerWords(), "[" + squeezed + "]")) return headerText(sectionOfHeader("[" + squeezed + "]"));
    return std::nullopt;
}

// The line moved under the header of a section: after its first header, or at the end under a
// new header when the file has none.
Fix LineAnalysis::moveUnder(const LineRecord& r, Section section) const {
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
bool LineAnalysis::misplaced(const LineRecord& r) {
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

void LineAnalysis::beforeFirstHeader(const LineRecord& r) {
    const auto belongs = sectionItBelongsTo(r.text);
    if (!belongs) return;  // free text before the first header is allowed
    warn(r, WarningKind::BeforeFirstHeader,
         inQuotes(r.text) + " comes before any section header, so it is ignored" + headerNote(),
         {moveUnder(r, *belongs)}, "it belongs under " + headerText(*belongs));
}

// Words of a kind an unknown word may stand for: by meaning first, then by spelling.
std::vector<std::string> LineAnalysis::keysFor(WordKind kind, const std::string& word, int maxDistance) {
    std::vector<std::string> keys = wordsMeaning(kind, word);
    std::vector<std::string> all;
    for (const LanguageWord* w : wordsOfKind(kind)) all.emplace_back(w->word);
    if (auto near = closestWord(word, all, maxDistance); near && !contains(keys, *near)) keys.push_back(*near);
    return keys;
}

}  // namespace reelstart::checker::linewarnings

namespace reelstart::checker {

std::vector<Warning> lineWarnings(const std::vector<LineRecord>& lines, DiscFiles& disc) {
    std::vector<Warning> warnings;
    linewarnings::LineAnalysis(disc, warnings, lines).run();
    return warnings;
}

}  // namespace reelstart::checker
