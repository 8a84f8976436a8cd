#include "checker/linting/EncodingWarnings.h"

#include "Version.h"
#include "checker/common/CodePages.h"
#include "checker/common/TextEncoding.h"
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
    std::string advice;
    const std::vector<std::string> eastAsian = eastAsianCodePages(all);
    if (!holding.empty()) {
        advice = "save Configuration.ini as ANSI text in a code page that holds the titles: " + listed(holding, " or ");
    } else if (!eastAsian.empty()) {
        advice = "save Configuration.ini as ANSI text in code page " + listed(eastAsian, " or ") +
                 "; the titles then show right only on Windows set to that code page for non-Unicode programs";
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
    if (titles.empty() || !named) return warnings;
    bool utf8 = true;
    for (const Title& t : titles) utf8 = utf8 && fromUtf8(t.text).has_value();
    if (utf8) {
        warnings.push_back(utf8Warning(pass, titles, *named));
    } else {
        warnings.push_back(codePageNote(titles, *named));
    }
    return warnings;
}

}  // namespace reelstart::checker
