#include "checker/linting/EncodingWarnings.h"

#include <cstdio>
#include <optional>
#include <utility>

#include "Version.h"
#include "checker/common/CodePages.h"
#include "checker/common/SavedCodePage.h"
#include "checker/common/TextEncoding.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "config/LineSplitter.h"

namespace reelstart::checker {

namespace {

struct Title {
    int line;
    std::string text;
};

std::vector<Title> titlesBeyondAscii(const CheckPass& pass) {
    std::vector<Title> titles;
    for (const LineRecord& r : pass.lines()) {
        if (r.afterStop) continue;
        for (const Effect& e : r.effects) {
            if (e.kind == EffectKind::Movie && beyondAscii(e.title)) titles.push_back(Title{r.number, e.title});
        }
    }
    return titles;
}

// The whole file in a code page, from UTF-8, without a byte-order mark; nothing when a character
// of it does not fit.
std::optional<std::string> reencoded(const std::string& text, const CodePage& page) {
    const auto characters = fromUtf8(withoutByteOrderMark(text));
    if (!characters) return std::nullopt;
    return encode(*characters, page);
}

// The characters of the text that the code page cannot hold, each once.
std::u32string notHeld(const std::u32string& text, const CodePage& page) {
    std::u32string missing;
    for (char32_t c : text) {
        if (missing.find(c) == std::u32string::npos && !encode(std::u32string(1, c), page)) missing += c;
    }
    return missing;
}

// The file's text with a character taken out of the titles of its movie lines, and the blank it
// leaves doubled, or next to '=', with it.
std::string withoutCharacter(const CheckPass& pass, char32_t gone) {
    std::vector<std::string> lines = splitLines(withoutByteOrderMark(pass.text()));
    const std::string character = utf8Of(std::u32string(1, gone));
    for (const LineRecord& r : pass.lines()) {
        if (r.number < 1 || r.number > static_cast<int>(lines.size()) || !r.find(EffectKind::Movie)) continue;
        std::string& line = lines[r.number - 1];
        const std::size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string title = line.substr(0, equals);
        for (std::size_t at; (at = title.find(character)) != std::string::npos;) title.erase(at, character.size());
        for (std::size_t at; (at = title.find("  ")) != std::string::npos;) title.erase(at, 1);
        line = trimBlanks(title) + line.substr(equals);
    }
    return joinLines(lines);
}

// "U+1F600", as character tables name it.
std::string codePoint(char32_t c) {
    char text[16];
    std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
    return text;
}

Warning utf8Warning(const CheckPass& pass, const std::vector<Title>& titles, const CodePage& named) {
    std::u32string all;
    std::vector<std::string> shown;
    for (const Title& t : titles) {
        if (const auto c = fromUtf8(t.text)) all += *c;
        if (shown.size() < 2) shown.push_back("'" + t.text + "' as '" + toUtf8(t.text, named) + "'");
    }
    std::vector<Fix> fixes;
    std::vector<std::string> holding;
    for (const CodePage& page : windowsCodePages()) {
        if (!encode(all, page)) continue;
        holding.push_back(codePageName(page));
        const auto bytes = reencoded(pass.text(), page);
        if (!bytes) continue;
        Fix fix;
        fix.files[REELSTART_CONFIGURATION_FILE] = *bytes;
        fix.codePage = page.number;
        fix.wording =
            "save Configuration.ini as ANSI text in code page " + codePageName(page) +
            (holding.size() == 1 ? ", the first that holds these titles" : "") + " (then check it with --codepage " +
            std::to_string(page.number) +
            "); the titles then show right on Windows set to that code page for non-Unicode programs; Notepad's "
            "\"Save as\" box calls that encoding \"ANSI\"";
        fixes.push_back(fix);
    }
    // Held by no code page for want of one character (an emoji among Latin titles): the titles
    // without it.
    std::optional<char32_t> onlyOne;
    for (const CodePage& page : windowsCodePages()) {
        if (!holding.empty()) break;
        const std::u32string missing = notHeld(all, page);
        if (missing.size() != 1 || (onlyOne && *onlyOne != missing[0])) continue;
        onlyOne = missing[0];
        const auto bytes = reencoded(withoutCharacter(pass, missing[0]), page);
        if (!bytes) continue;
        Fix fix;
        fix.files[REELSTART_CONFIGURATION_FILE] = *bytes;
        fix.codePage = page.number;
        fix.wording = "'" + utf8Of(missing) + "' (" + codePoint(missing[0]) +
                      ") is in no Windows code page and keeps the titles from every one: take it out of the titles "
                      "and save Configuration.ini as ANSI text in code page " +
                      codePageName(page) + " (then check it with --codepage " + std::to_string(page.number) + ")";
        fixes.push_back(fix);
    }
    std::string advice;
    const std::vector<std::string> eastAsian = eastAsianCodePages(all);
    if (!holding.empty()) {
        advice = "save Configuration.ini as ANSI text in a code page that holds the titles: " + listed(holding, " or ");
    } else if (!eastAsian.empty()) {
        advice = "save Configuration.ini as ANSI text in code page " + listed(eastAsian, " or ") +
                 "; the titles then show right only on Windows set to that code page for non-Unicode programs";
    } else if (onlyOne) {
        advice = "'" + utf8Of(std::u32string(1, *onlyOne)) + "' (" + codePoint(*onlyOne) +
                 ") is the one character no Windows code page holds with the rest: take it out of the titles";
    } else {
        advice = "no Windows code page holds all these titles: write them with the letters of one script";
    }
    return makeWarning(titles.front().line, WarningKind::Utf8Text,
                       "the titles are saved as UTF-8, but the program shows text in the ANSI code page of the "
                       "Windows it runs on: with " +
                           codePageName(named) + " it shows " + listed(shown),
                       std::move(fixes), advice);
}

Warning codePageNote(const std::vector<Title>& titles, const CodePage& named) {
    std::vector<std::string> alike, other;
    std::string example;
    for (const CodePage& page : windowsCodePages()) {
        if (page.number == named.number) continue;
        // The example is a title this code page shows otherwise, not merely one of the titles.
        const Title* changed = nullptr;
        for (const Title& t : titles) {
            if (!changed && toUtf8(t.text, page) != toUtf8(t.text, named)) changed = &t;
        }
        if (!changed) {
            alike.push_back(std::to_string(page.number));
        } else if (example.empty()) {
            example = "'" + toUtf8(changed->text, page) + "' with " + codePageName(page);
        }
    }
    std::string problem = "the titles hold letters beyond ASCII ('" + toUtf8(titles.front().text, named) +
                          "', read as code page " + codePageName(named) +
                          "): the program shows them as written only on "
                          "Windows whose code page for non-Unicode programs is " +
                          std::to_string(named.number);
    if (!alike.empty()) problem += " or " + listed(alike, " or ") + ", which place them alike";
    if (!example.empty()) problem += "; elsewhere they show as other letters, e.g. " + example;
    problem += " (if they look wrong here, name the code page the file was saved in with --codepage)";
    Warning w = makeWarning(titles.front().line, WarningKind::TextEncoding, problem);
    w.note = true;
    return w;
}

// Names beyond ASCII of movie and picture files that are not on the disc, as written.
std::vector<std::pair<int, std::string>> missingNames(const CheckPass& pass) {
    std::vector<std::pair<int, std::string>> names;
    for (const LineRecord& r : pass.lines()) {
        if (r.afterStop) continue;
        for (const Effect& e : r.effects) {
            std::string name;
            if (e.kind == EffectKind::Movie && !e.resolvedExists) name = trimBlanks(e.path);
            if (e.kind == EffectKind::PictureMissing && !r.opensSection()) name = trimBlanks(r.text);
            if (beyondAscii(name)) names.emplace_back(r.number, name);
        }
    }
    return names;
}

std::string quotedList(const std::vector<std::string>& texts) {
    std::vector<std::string> quoted;
    for (const std::string& t : texts) quoted.push_back("'" + t + "'");
    return listed(quoted);
}

// The file saved in another code page than the one it is read in: names of the disc's files that
// match only in that one, or titles that read as words only in others.
std::optional<Warning> savedCodePageNote(CheckPass& pass, const std::vector<Title>& titles, const CodePage& used) {
    const auto missing = missingNames(pass);
    std::vector<std::string> names;
    for (const auto& m : missing) names.push_back(m.second);
    if (const CodePage* naming = codePageNaming(pass.disc(), names)) {
        std::vector<std::string> shown;
        for (const std::string& n : names) shown.push_back(toUtf8(n, used));
        Warning w = makeWarning(
            missing.front().first, WarningKind::SavedCodePage,
            "read in " + codePageName(used) + (shown.size() == 1 ? ", the name " : ", the names ") + quotedList(shown) +
                (shown.size() == 1 ? " is" : " are") + " not on the disc; read in " + codePageName(*naming) +
                (shown.size() == 1 ? ", this name matches" : ", these names match") + ": check with --codepage " +
                std::to_string(naming->number) + ", the code page Configuration.ini was most likely saved in");
        w.note = true;
        return w;
    }
    std::vector<std::string> texts;
    for (const Title& t : titles) texts.push_back(t.text);
    const std::vector<Reading> readings = otherReadings(texts, used);
    if (readings.empty()) return std::nullopt;
    std::vector<std::string> others;
    for (const Reading& r : readings) {
        std::vector<std::string> numbers;
        for (const CodePage* page : r.pages) numbers.push_back(std::to_string(page->number));
        std::string text = "in " + codePageName(*r.pages.front());
        if (numbers.size() > 1) text += " (or " + listed({numbers.begin() + 1, numbers.end()}, " or ") + ")";
        others.push_back(text + " they read '" + r.shown + "'");
    }
    const int likeliest = readings.front().pages.front()->number;
    Warning w = makeWarning(titles.front().line, WarningKind::SavedCodePage,
                            "read in " + codePageName(used) + ", the titles look like no language ('" +
                                toUtf8(titles.front().text, used) + "'); " + listed(others, "; ") +
                                ": if the file was saved in " + std::to_string(likeliest) + ", check with --codepage " +
                                std::to_string(likeliest) +
                                ", and the titles and names are read as the program reads them on Windows set "
                                "to that code page");
    w.note = true;
    return w;
}

// "save ... as ANSI text in code page N": Notepad's "Save as" box names that encoding "ANSI" (its
// code page is the Windows' own, the one to check with).
std::string ansiWording(const CodePage& page, const std::string& without) {
    return "save Configuration.ini as ANSI text in code page " + codePageName(page) + without +
           " (then check it with --codepage " + std::to_string(page.number) +
           "); Notepad's \"Save as\" box calls that encoding \"ANSI\"";
}

// The whole file saved again as ANSI text: in the code page named when it holds the text, else in
// each code page that does.
std::vector<Fix> ansiFixes(const std::optional<std::u32string>& text, int codePage, const std::string& without) {
    const CodePage* named = findCodePage(codePage);
    if (named == nullptr) named = findCodePage(1252);
    std::vector<const CodePage*> pages{named};
    for (const CodePage& page : windowsCodePages()) {
        if (page.number != named->number) pages.push_back(&page);
    }
    std::vector<Fix> fixes;
    for (const CodePage* page : pages) {
        const auto bytes = text ? encode(*text, *page) : std::nullopt;
        if (!bytes) continue;
        Fix fix;
        fix.files[REELSTART_CONFIGURATION_FILE] = *bytes;
        fix.codePage = page->number;
        fix.wording = ansiWording(*page, without);
        fixes.push_back(fix);
        if (!beyondAscii(*bytes)) break;  // plain ASCII: any code page reads it alike
    }
    return fixes;
}

}  // namespace

std::vector<Fix> byteOrderMarkFixes(const std::string& text, int codePage) {
    std::vector<Fix> fixes =
        ansiFixes(fromUtf8(withoutByteOrderMark(text)), codePage, ", without the UTF-8 byte-order mark");
    if (fixes.empty()) {
        Fix fix;
        fix.files[REELSTART_CONFIGURATION_FILE] = withoutByteOrderMark(text);
        fix.wording = "save Configuration.ini as ANSI text without a byte-order mark";
        fixes.push_back(fix);
    }
    return fixes;
}

std::string byteOrderMarkAdvice(const std::string& text, int codePage) {
    const std::vector<Fix> fixes = byteOrderMarkFixes(text, codePage);
    return fixes.front().wording;
}

std::optional<Warning> utf16Warning(const CheckPass& pass) {
    const std::string& bytes = pass.text();
    const TextEncoding encoding = detectEncoding(bytes);
    if (encoding != TextEncoding::Utf16LeWithMark && encoding != TextEncoding::Utf16BeWithMark) return std::nullopt;
    const CodePage* page = findCodePage(pass.settings().codePage);
    if (page == nullptr) return std::nullopt;
    std::string read;
    for (const LineRecord& r : pass.lines()) read += (read.empty() ? "" : "\n") + r.text;
    const std::u32string text = authorsText(bytes, encoding, *page);
    std::vector<Fix> fixes = ansiFixes(text, page->number, "");
    std::string advice;
    if (fixes.empty()) {
        const std::vector<std::string> eastAsian = eastAsianCodePages(text);
        advice = eastAsian.empty() ? "save Configuration.ini as ANSI text, with characters of one script only"
                                   : "save Configuration.ini as ANSI text in code page " + listed(eastAsian, " or ");
    }
    return makeWarning(0, WarningKind::Utf16Text,
                       "Configuration.ini is saved as " + encodingName(encoding) +
                           ", but the program reads it as ANSI text and stops at its first zero byte (UTF-16 gives "
                           "every ASCII character one): it reads only '" +
                           toUtf8(read, *page) +
                           "' and ignores the rest, so the window is only the status strip, with no picture, no movie "
                           "and no command",
                       std::move(fixes), advice);
}

std::vector<Warning> encodingWarnings(CheckPass& pass) {
    std::vector<Warning> warnings;
    const std::vector<Title> titles = titlesBeyondAscii(pass);
    const CodePage* named = findCodePage(pass.settings().codePage);
    if (!named) return warnings;
    bool utf8 = true;
    for (const Title& t : titles) utf8 = utf8 && fromUtf8(t.text).has_value();
    if (!titles.empty() && utf8) {
        warnings.push_back(utf8Warning(pass, titles, *named));
    } else if (auto saved = savedCodePageNote(pass, titles, *named)) {
        warnings.push_back(std::move(*saved));
    } else if (!titles.empty()) {
        warnings.push_back(codePageNote(titles, *named));
    }
    return warnings;
}

}  // namespace reelstart::checker
