#include "checker/linting/AutorunCheck.h"

#include <algorithm>
#include <map>

#include "checker/common/FileNames.h"
#include "checker/common/TextEncoding.h"
#include "platform/AnsiText.h"

namespace reelstart::checker {

namespace {

const char kAutorun[] = "autorun.inf";
constexpr std::size_t kLongestLabel = 32;
// The keys whose values Windows shows or uses, compared between the author's reading and Windows'.
const char* const kKeysThatMatter[] = {"open", "shellexecute", "icon", "label", "action"};

using Text = std::u32string;

bool isBlank(char32_t c) { return c == ' ' || c == '\t' || c == '\r'; }  // Windows takes CR for a blank

Text trimmed(const Text& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && isBlank(text[begin])) ++begin;
    while (end > begin && isBlank(text[end - 1])) --end;
    return text.substr(begin, end - begin);
}

std::string asciiLower(const Text& text) {
    std::string out;
    for (char32_t c : text) out += static_cast<char>(c < 0x80 ? std::tolower(static_cast<int>(c)) : '?');
    return out;
}

bool allAscii(const Text& text) {
    return std::all_of(text.begin(), text.end(), [](char32_t c) { return c < 0x80; });
}

Text unquoted(const Text& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

// One line of the file: its text and its line end ("\r\n", "\n", "\r" or none for the last).
struct Line {
    Text text;
    Text end;
};

// Lines ending at CR LF, LF or a lone CR, as an editor shows them.
std::vector<Line> editorLines(const Text& text) {
    std::vector<Line> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r' && text[i] != '\n') continue;
        const bool crlf = text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n';
        lines.push_back(Line{text.substr(start, i - start), crlf ? U"\r\n" : Text(1, text[i])});
        if (crlf) ++i;
        start = i + 1;
    }
    if (start < text.size()) lines.push_back(Line{text.substr(start), U""});
    return lines;
}

// Lines as Windows' INI reader takes them: only LF ends a line (a CR is a blank).
std::vector<Text> windowsLines(const Text& text) {
    std::vector<Text> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == '\n') {
            if (i > start || i < text.size()) lines.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return lines;
}

struct Entry {
    Text value;
    int line = 0;  // from 1
};

struct Reading {
    int sectionLine = 0;                // the [autorun] header, 0 when there is none
    std::map<std::string, Entry> keys;  // lower-cased key: the first of it in [autorun]
};

template <typename LineText>
Reading parse(const std::vector<LineText>& lines, const Text& (*textOf)(const LineText&)) {
    Reading r;
    bool inAutorun = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Text line = trimmed(textOf(lines[i]));
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[') {
            const std::size_t close = line.find(']');
            inAutorun = close != Text::npos && asciiLower(trimmed(line.substr(1, close - 1))) == "autorun";
            if (inAutorun && r.sectionLine == 0) r.sectionLine = static_cast<int>(i) + 1;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inAutorun || equals == Text::npos) continue;
        const std::string key = asciiLower(trimmed(line.substr(0, equals)));
        if (!r.keys.count(key))
            r.keys[key] = Entry{unquoted(trimmed(line.substr(equals + 1))), static_cast<int>(i) + 1};
    }
    return r;
}

const Text& editorText(const Line& line) { return line.text; }
const Text& plainText(const Text& line) { return line; }

// The file as saved, as its author wrote it, and as Windows reads it.
struct AutorunFile {
    std::string bytes;
    TextEncoding encoding = TextEncoding::Ansi;
    std::vector<Line> lines;  // the author's
    Reading author;
    Reading windows;
};

AutorunFile readAutorun(const std::string& bytes, const CodePage& page) {
    AutorunFile f;
    f.bytes = bytes;
    f.encoding = detectEncoding(bytes);
    f.lines = editorLines(authorsText(bytes, f.encoding, page));
    f.author = parse(f.lines, editorText);
    // Windows knows only the UTF-16 LE mark; any other file is ANSI to it, mark and all.
    const Text seen =
        f.encoding == TextEncoding::Utf16LeWithMark ? authorsText(bytes, f.encoding, page) : characters(bytes, page);
    f.windows = parse(windowsLines(seen), plainText);
    return f;
}

std::string utf8(const Text& text) { return utf8Of(text); }

std::string valueOf(const Reading& r, const char* key) {
    const auto found = r.keys.find(key);
    return found == r.keys.end() ? "" : utf8(found->second.value);
}

// What Windows makes of a file whose encoding or line ends it reads otherwise than its author wrote
// them; empty when it reads what the author wrote.
std::string encodingProblem(const AutorunFile& f, const CodePage& page) {
    std::vector<std::string> misread;
    for (const char* key : kKeysThatMatter) {
        const std::string meant = valueOf(f.author, key), seen = valueOf(f.windows, key);
        if (meant != seen) misread.push_back(std::string(key) + "=" + meant + " as '" + seen + "'");
    }
    const bool sectionLost = f.author.sectionLine != 0 && f.windows.sectionLine == 0;
    if (!sectionLost && misread.empty()) return "";
    const std::string consequence = " (the disc starts nothing, and its icon and label do not show)";
    if (sectionLost && f.encoding == TextEncoding::Utf8WithMark) {
        return "autorun.inf is saved as UTF-8 with a byte-order mark, which Windows does not know: the mark becomes "
               "part of the first line, so Windows finds no [autorun] section in it" +
               consequence;
    }
    if (f.encoding == TextEncoding::Utf16BeWithMark) {
        return "autorun.inf is saved as " + encodingName(f.encoding) +
               ", which Windows does not read: Windows finds no [autorun] section in it" + consequence;
    }
    const bool loneCarriageReturns =
        std::any_of(f.lines.begin(), f.lines.end(), [](const Line& l) { return l.end == U"\r"; });
    if (loneCarriageReturns) {
        return "the lines of autorun.inf end in a carriage return alone (a Mac's line end), which Windows does not "
               "take for a line end: it reads them as one line and finds none of its settings" +
               consequence;
    }
    return "autorun.inf is saved as " + encodingName(f.encoding) + ", but Windows reads it as ANSI text (code page " +
           codePageName(page) + " here), so it shows " + listed(misread);
}

// The program an open= line starts: its first word, or the quoted name.
Text programOf(const Text& command) {
    if (!command.empty() && command[0] == '"') {
        const std::size_t end = command.find('"', 1);
        return command.substr(1, end == Text::npos ? Text::npos : end - 1);
    }
    return command.substr(0, command.find(' '));
}

// The file of an icon= line, without its ",index" and quotes.
Text iconFileOf(const Text& value) {
    const std::size_t comma = value.rfind(',');
    if (comma == Text::npos) return unquoted(value);
    const Text index = trimmed(value.substr(comma + 1));
    bool number = !index.empty();
    for (std::size_t i = 0; i < index.size(); ++i) {
        number = number && ((index[i] >= '0' && index[i] <= '9') || (i == 0 && index[i] == '-'));
    }
    return unquoted(number ? trimmed(value.substr(0, comma)) : value);
}

bool endsWithExe(const std::string& name) {
    const std::string lower = ansiLower(name);
    return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".exe") == 0;
}

bool onDisc(DiscFiles& disc, const Text& name, const CodePage& page) {
    const auto bytes = encode(name, page);
    return bytes && disc.fileExists(*bytes);
}

struct Findings {
    std::vector<std::string> problems;
    std::map<std::string, Text> wanted;  // key: the value it should have
    bool programMissing = false;         // open= names the program, which is not on the disc yet
    Text program;                        // the program open= names
};

Findings examine(DiscFiles& disc, const Reading& file, const std::optional<std::string>& program, const Text& label,
                 const CodePage& page) {
    Findings f;
    const Text wantedProgram = characters(program.value_or("Reelstart.exe"), page);
    if (file.sectionLine == 0) f.problems.push_back("it has no [autorun] section");
    const auto open = file.keys.find("open");
    const auto shellExecute = file.keys.find("shellexecute");
    const auto starts = open != file.keys.end() ? open : shellExecute;
    if (starts == file.keys.end()) {
        f.problems.push_back("no open= line names the program to start");
        f.wanted["open"] = wantedProgram;
    } else {
        const Text named = programOf(starts->second.value);
        f.program = named;
        const std::string shown = starts->first + "=" + utf8(starts->second.value);
        if (!onDisc(disc, named, page) || !endsWithExe(utf8(named))) {
            if (!program && endsWithExe(utf8(named))) {
                f.programMissing = true;
                f.problems.push_back(shown + " starts '" + utf8(named) + "', which is not on the disc");
            } else {
                f.problems.push_back(shown + " starts '" + utf8(named) + "', which is not a program on the disc");
                f.wanted[starts->first] = wantedProgram;
            }
        }
    }
    const auto icon = file.keys.find("icon");
    if (icon == file.keys.end()) {
        f.problems.push_back("no icon= line, so Explorer shows the drive's own icon");
        f.wanted["icon"] = wantedProgram + U",0";
    } else if (!onDisc(disc, iconFileOf(icon->second.value), page)) {
        // The program's own icon is no other mistake while the program is still to come.
        if (f.programMissing && sameFileName(iconFileOf(icon->second.value), f.program)) {
            f.problems.back() += ", and icon=" + utf8(icon->second.value) + " takes the disc's icon from it";
        } else {
            f.problems.push_back("icon=" + utf8(icon->second.value) + " names a file that is not on the disc");
            f.wanted["icon"] = wantedProgram + U",0";
        }
    }
    const auto labelEntry = file.keys.find("label");
    if (labelEntry == file.keys.end() || labelEntry->second.value.empty()) {
        f.problems.push_back("no label= line, so Explorer shows the disc's volume name");
        f.wanted["label"] = label;
    } else if (labelEntry->second.value.size() > kLongestLabel) {
        // Explorer shows the drive's name from label= only up to 32 characters.
        const Text& value = labelEntry->second.value;
        f.problems.push_back("label=" + utf8(value) + " is " + std::to_string(value.size()) +
                             " characters long, but Explorer shows at most " + std::to_string(kLongestLabel));
        f.wanted["label"] = trimmed(value.substr(0, kLongestLabel));
    }
    return f;
}

Text defaultLabel(DiscFiles& disc) {
    auto name = disc.folder().filename().u8string();
    if (name.empty() || name == ".")
        name = std::filesystem::absolute(disc.folder()).parent_path().filename().u8string();
    Text text = fromUtf8(name).value_or(U"");
    if (text.empty()) text = U"Movies";
    return trimmed(text.substr(0, kLongestLabel));
}

// The saved bytes of each line with its line end, in the file's own encoding; empty when they do
// not split into the lines its author sees.
std::vector<std::string> savedLines(const AutorunFile& file) {
    if (file.encoding != TextEncoding::Ansi && file.encoding != TextEncoding::Utf16LeWithMark) return {};
    const std::string body = file.bytes.substr(byteOrderMark(file.encoding).size());
    const std::size_t unit = file.encoding == TextEncoding::Utf16LeWithMark ? 2 : 1;
    auto is = [&](std::size_t at, char c) {
        return at + unit <= body.size() && body[at] == c && (unit == 1 || body[at + 1] == '\0');
    };
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t i = 0; i + unit <= body.size(); i += unit) {
        if (!is(i, '\r') && !is(i, '\n')) continue;
        if (is(i, '\r') && is(i + unit, '\n')) i += unit;
        lines.push_back(body.substr(start, i + unit - start));
        start = i + unit;
    }
    if (start < body.size()) lines.push_back(body.substr(start));
    if (lines.size() != file.lines.size()) return {};
    return lines;
}

// The encoding the corrected file is written in: the file's own when Windows reads it and it holds
// the new lines, else ANSI for ASCII text and UTF-16 LE for any other.
TextEncoding encodingToWrite(TextEncoding own, const std::vector<Line>& lines, const std::vector<bool>& changed,
                             const CodePage& page) {
    if (own == TextEncoding::Utf16LeWithMark) return own;
    bool ascii = true, fits = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        ascii = ascii && allAscii(lines[i].text);
        fits = fits && (!changed[i] || encode(lines[i].text, page).has_value());
    }
    if (own == TextEncoding::Ansi && fits) return own;
    return ascii ? TextEncoding::Ansi : TextEncoding::Utf16LeWithMark;
}

struct Corrected {
    std::string bytes;
    TextEncoding encoding;
    std::vector<std::string> lines;  // as text, for the report
};

Corrected correct(const AutorunFile& file, const Findings& f, const CodePage& page) {
    std::vector<Line> lines = file.lines;
    std::vector<bool> changed(lines.size(), false);
    // A line end Windows reads as one: the file's own, or CR LF.
    Text newLineEnd = U"\r\n";
    for (const Line& l : lines) {
        if (l.end == U"\n" || l.end == U"\r\n") {
            newLineEnd = l.end;
            break;
        }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].end == U"\r") {
            lines[i].end = newLineEnd;
            changed[i] = true;
        }
    }
    std::vector<Line> added;
    for (const char* key : {"open", "shellexecute", "icon", "label"}) {
        const auto want = f.wanted.find(key);
        if (want == f.wanted.end()) continue;
        const auto found = file.author.keys.find(key);
        if (found != file.author.keys.end()) {
            // The key as the author wrote it, the new value after its "=" and the blanks after it.
            Line& l = lines[found->second.line - 1];
            std::size_t keep = l.text.find('=') + 1;
            while (keep < l.text.size() && isBlank(l.text[keep])) ++keep;
            l.text = l.text.substr(0, keep) + want->second;
            changed[found->second.line - 1] = true;
        } else {
            added.push_back(Line{characters(key, page) + U"=" + want->second, newLineEnd});
        }
    }
    const std::size_t at = static_cast<std::size_t>(file.author.sectionLine);
    if (file.author.sectionLine == 0) added.insert(added.begin(), Line{U"[autorun]", newLineEnd});
    if (!added.empty() && at > 0 && lines[at - 1].end.empty()) {
        lines[at - 1].end = newLineEnd;  // the header was the last line
        changed[at - 1] = true;
    }
    // Kept lines keep their saved bytes, when the encoding stays.
    std::vector<std::string> saved = savedLines(file);
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), added.begin(), added.end());
    changed.insert(changed.begin() + static_cast<std::ptrdiff_t>(at), added.size(), true);
    if (!saved.empty()) saved.insert(saved.begin() + static_cast<std::ptrdiff_t>(at), added.size(), "");

    Corrected c;
    c.encoding = encodingToWrite(file.encoding, lines, changed, page);
    if (c.encoding != file.encoding) saved.clear();
    c.bytes = byteOrderMark(c.encoding);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        c.lines.push_back(utf8(lines[i].text));
        if (!changed[i] && !saved.empty()) {
            c.bytes += saved[i];
        } else {
            c.bytes += encodeText(lines[i].text + lines[i].end, c.encoding, page).value_or("");
        }
    }
    return c;
}

std::string howToSave(TextEncoding encoding) {
    if (encoding == TextEncoding::Utf16LeWithMark)
        return ", saved as UTF-16 LE (in Notepad's \"Save as\" box, Encoding \"UTF-16 LE\", or \"Unicode\" in older "
               "Notepads), which every Windows reads in any script";
    return ", saved as ANSI text";
}

const CodePage& pageOf(const DiscFiles& disc) {
    const CodePage* page = findCodePage(disc.codePage());
    return page ? *page : *findCodePage(1252);
}

}  // namespace

std::optional<std::string> discProgram(DiscFiles& disc) {
    std::vector<std::string> programs;
    for (const std::string& name : disc.rootNames()) {
        if (!endsWithExe(name) || !disc.fileExists(name)) continue;
        if (ansiLower(name) == "reelstart.exe") return name;
        programs.push_back(name);
    }
    if (programs.size() == 1) return programs.front();
    return std::nullopt;
}

std::optional<std::u32string> autorunLabel(DiscFiles& disc) {
    const auto bytes = disc.readBytes(kAutorun);
    if (!bytes) return std::nullopt;
    const AutorunFile file = readAutorun(*bytes, pageOf(disc));
    const auto label = file.windows.keys.find("label");
    if (label == file.windows.keys.end() || label->second.value.empty()) return std::nullopt;
    return label->second.value;
}

std::vector<Warning> autorunWarnings(DiscFiles& disc) {
    std::vector<Warning> warnings;
    const CodePage& page = pageOf(disc);
    const std::optional<std::string> program = discProgram(disc);
    const Text label = defaultLabel(disc);
    const auto bytes = disc.readBytes(kAutorun);
    if (!bytes && disc.hostPath(kAutorun)) {
        Warning w = makeWarning(0, WarningKind::Autorun,
                                "autorun.inf at the disc's root is no file Windows can read (a folder, say, or a "
                                "link to nothing), so Windows offers nothing to start when the disc goes in",
                                {}, "move it away or rename it, then run ReelstartCheck --write-autorun");
        w.file = kAutorun;
        warnings.push_back(w);
        return warnings;
    }
    const AutorunFile file = readAutorun(bytes.value_or(""), page);
    const Findings f = examine(disc, file.author, program, label, page);
    std::vector<std::string> problems;
    const std::string cause = bytes ? encodingProblem(file, page) : "";
    if (!bytes) {
        problems.push_back(
            "there is no autorun.inf at the disc's root, so Windows offers nothing to start when the disc goes in");
    } else {
        if (!cause.empty()) problems.push_back(cause);
        problems.insert(problems.end(), f.problems.begin(), f.problems.end());
    }
    if (problems.empty()) return warnings;
    const Corrected c = correct(file, f, page);
    const bool rewrite = !bytes || c.bytes != *bytes;
    // The encoding, when Windows misreads it, is the cause the warning starts with.
    std::string problem = !bytes || !cause.empty() ? ""
                          : rewrite                ? "autorun.inf is not right: "
                                                   : "autorun.inf does not work yet: ";
    for (std::size_t i = 0; i < problems.size(); ++i) problem += (i ? "; " : "") + problems[i];
    std::vector<Fix> fixes;
    std::string write;
    if (rewrite) {
        Fix fix;
        fix.files[kAutorun] = c.bytes;
        fix.wording = "write autorun.inf as follows" +
                      (c.encoding == file.encoding && bytes ? "" : howToSave(c.encoding)) +
                      " (ReelstartCheck --write-autorun does it):";
        for (const std::string& line : c.lines) fix.wording += "\n        " + line;
        write = fix.wording;
        fixes.push_back(fix);
    }
    // A fix cannot bring the program: while it is missing, the advice says to copy it in.
    std::string advice;
    if (!program) {
        advice = "copy Reelstart.exe next to Configuration.ini before burning";
        if (f.programMissing && asciiLower(f.program) != "reelstart.exe")
            advice += ", named '" + utf8(f.program) + "' as autorun.inf starts it";
        if (!write.empty()) advice += ", and " + write;
    }
    Warning w = makeWarning(0, WarningKind::Autorun, problem, std::move(fixes), advice);
    w.file = kAutorun;
    warnings.push_back(w);
    return warnings;
}

}  // namespace reelstart::checker
