#include "checker/linting/ReportText.h"

#include <algorithm>
#include <cstdio>

#include "Version.h"
#include "checker/common/CodePages.h"
#include "checker/linting/CommandReach.h"
#include "config/ColorText.h"
#include "config/ConfigurationLanguage.h"
#include "platform/AppError.h"
#include "window/AccessibleParts.h"

namespace reelstart::checker {

namespace {

std::string dq(const std::string& s) { return "\"" + s + "\""; }

// Text of the file as the author sees it: read in the code page it was saved in, as UTF-8. Text
// that is valid UTF-8 already (a file saved as UTF-8) is left as it is.
std::string readable(const std::string& text, const CodePage* page) {
    if (!page || !beyondAscii(text) || fromUtf8(text)) return text;
    return toUtf8(text, *page);
}

std::string size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

// A line as shown in the table: outer blanks made visible by quotes, tabs and control bytes escaped.
std::string shownText(const std::string& text) {
    std::string shown;
    for (char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '\t') {
            shown += "\\t";
        } else if (u < 32 || u == 127) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\x%02X", u);
            shown += hex;
        } else {
            shown += c;
        }
    }
    if (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.back() == ' ' || text.back() == '\t')) {
        return "'" + shown + "'";
    }
    return shown;
}

std::string optionEffect(Option o) { return std::string(textOf(entryOf(o)).does); }

std::string moviePathEffect(const Effect& e) {
    std::string text = "title " + dq(e.title) + ", path " + dq(e.resolvedPath);
    if (!e.resolvedExists) return text + " (not on the disc)";
    if (e.resolvedPath == e.path) return text;
    if (e.resolvedPath.size() == e.path.size()) return text + " (drive repaired)";
    return text + " (found at the root of the disc's drive)";
}

std::string positionEffect(const char* what, int value) {
    if (value == -1) return std::string(what) + " -1: not a number, the computed place stays";
    return std::string("text commands' ") + what + " = " + std::to_string(value);
}

std::string effectText(const Effect& e) {
    switch (e.kind) {
        case EffectKind::Movie: return moviePathEffect(e);
        case EffectKind::UseMicroDvd: return "movies play with the MicroDVD player";
        case EffectKind::TextTop: return positionEffect("top", e.value);
        case EffectKind::TextLeft: return positionEffect("left", e.value);
        case EffectKind::PictureMissing: return "no such file on the disc: ignored";
        case EffectKind::PictureLoaded: return "picture " + dq(e.path) + " loaded, " + size(e.width, e.height);
        case EffectKind::PictureError:
            return "error box " + dq(errorBoxText(e.error)) + ": the program stops reading here";
        case EffectKind::Color: return std::string(textOf(keyOf(e.setting)).does) + " " + colorToText(e.color);
        case EffectKind::Option: return optionEffect(e.option);
    }
    return "";
}

std::string commandList(const MainWindow& window, bool buttons) {
    std::vector<std::string> names;
    if (buttons) {
        if (window.minimizeButton().visible()) names.push_back("\"_\" (minimize)");
        if (window.trayButton().visible()) names.push_back("\"" + window.trayButton().caption() + "\" (tray)");
        if (window.closeButton().visible()) names.push_back("\"X\" (close)");
    } else {
        for (const TextLabel* label : visibleCommands(window)) names.push_back(dq(label->caption()));
    }
    if (names.empty()) return "none";
    std::string text;
    for (std::size_t i = 0; i < names.size(); ++i) text += (i ? ", " : "") + names[i];
    return text;
}

void printPlace(std::ostream& out, const std::string& name, const Rect& r, const std::string& note = "") {
    char line[160];
    std::snprintf(line, sizeof line, "    %-14s at %4d, %-4d %s", name.c_str(), r.left, r.top,
                  size(r.width(), r.height()).c_str());
    out << line << (note.empty() ? "" : "  " + note) << "\n";
}

// What a screen reader says for each part the window shows, in the order it reads them, with
// the list's titles below the list.
void printSpokenParts(std::ostream& out, MainWindow& window, const CodePage* page) {
    out << "What a screen reader says, part by part:\n";
    const int titles = window.titleList().count();
    for (const AccessiblePart& part : accessibleParts(window)) {
        out << "    " << readable(spokenPart(part, titles), page) << "\n";
        if (part.role != PartRole::List) continue;
        for (const AccessiblePart& title : accessibleTitles(window))
            out << "        " << readable(spokenPart(title, titles), page) << "\n";
    }
}

std::string startupText(CheckRun& run) {
    MainWindow& window = run.window();
    const Happenings& h = run.startup();
    if (!h.launches.empty()) {
        const Launch& l = h.launches.front();
        std::string text = "movie 1, " + dq(window.titleList().items().empty() ? "" : window.titleList().items()[0]) +
                           ", plays at once ";
        text += l.throughPlayer ? "with the MicroDVD player (" + l.commandLine + ")"
                                : "with the program Windows uses for its file type (" + l.file + ")";
        text += "; the window is minimized";
        if (h.terminated) text += ", and the program then ends (autoterminate)";
        return text;
    }
    const int count = window.titleList().count();
    if (window.titleList().visible())
        return "the list of " + std::to_string(count) + " titles is shown; a movie starts when its title is clicked";
    if (count == 0) return "nothing plays: there is no movie";
    if (count == 1 && window.showList())
        return "nothing plays by itself ('showlist' with one movie) and no list is shown";
    if (count == 1) return "nothing plays: the single movie's file is not on the disc";
    return "nothing plays by itself and no list is shown (two movies or more need 'showlist')";
}

std::string playerText(CheckRun& run) {
    MainWindow& window = run.window();
    if (!window.useMicroDvd()) return "the program Windows uses for their file type";
    if (!window.playerPath().empty() && run.disc().fileExists(window.playerPath()))
        return "the MicroDVD player " + dq(window.playerPath()) + " (found on the disc)";
    std::string text = "the MicroDVD player, found through its registry entry on the user's machine";
    if (run.startup().openFileDialogs > 0) {
        text += "; where it is missing, the program asks for it once at start-up";
        if (!run.startup().messages.empty()) text += " (" + dq(run.startup().messages.front()) + ")";
        text += ", and plays with the program Windows uses for the file type if the user cancels";
    }
    return text;
}

}  // namespace

std::string describeLine(const LineRecord& line, int stoppedAt) {
    std::vector<std::string> parts;
    for (const Effect& e : line.effects) {
        // A header line in [Picture] is tested as a file name too; that is no news.
        if (e.kind == EffectKind::PictureMissing && line.opensSection()) continue;
        parts.push_back(effectText(e));
    }
    if (line.opensSection()) parts.push_back("section " + std::string(sectionHeader(line.sectionAfter)) + " begins");
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) text += (i ? "; " : "") + parts[i];
    if (text.empty()) {
        if (line.text.empty()) return "";
        text = line.section == Section::None ? "before any section: ignored" : "no effect";
    }
    if (line.afterStop)
        return "not read (the program stopped at line " + std::to_string(stoppedAt) + "); it would give: " + text;
    return text;
}

void printLines(std::ostream& out, const std::vector<LineRecord>& lines, const CodePage* page) {
    std::size_t width = 4;
    int stoppedAt = 0;
    std::vector<std::string> texts;
    for (const LineRecord& r : lines) {
        texts.push_back(readable(shownText(r.text), page));
        width = std::max(width, std::min<std::size_t>(displayWidth(texts.back()), 44));
        if (!stoppedAt && r.find(EffectKind::PictureError)) stoppedAt = r.number;
    }
    char head[64];
    std::snprintf(head, sizeof head, "%5s  ", "Line");
    out << head << std::string("Text") << std::string(width - 4, ' ') << " | Section | Effect\n";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineRecord& r = lines[i];
        std::string text = texts[i];
        const std::size_t shownWidth = static_cast<std::size_t>(displayWidth(text));
        if (shownWidth < width) text += std::string(width - shownWidth, ' ');
        char number[16];
        std::snprintf(number, sizeof number, "%5d  ", r.number);
        // A header line shows the section it begins.
        char section[16];
        std::snprintf(section, sizeof section, "%-7s",
                      checker::sectionName(r.opensSection() ? r.sectionAfter : r.section).c_str());
        out << number << text << " | " << section << " | " << readable(describeLine(r, stoppedAt), page) << "\n";
    }
}

void printWarnings(std::ostream& out, const std::vector<Warning>& warnings, const CodePage* page) {
    for (const Warning& w : warnings) {
        out << (w.file.empty() ? REELSTART_CONFIGURATION_FILE : w.file);
        if (w.line > 0) out << ":" << w.line;
        out << (w.note ? ": note: " : ": warning: ") << readable(w.message, page) << "\n";
    }
}

void printOutcome(std::ostream& out, CheckRun& run) {
    MainWindow& window = run.window();
    const CodePage* page = findCodePage(run.settings().codePage);
    out << "Movies, in list order:";
    if (window.movies().empty()) out << " none";
    out << "\n";
    int number = 0;
    for (const Movie& movie : window.movies()) {
        const bool present = run.disc().fileExists(movie.path);
        out << "    " << ++number << ". " << dq(readable(movie.title, page)) << "  " << readable(movie.path, page)
            << (present ? "" : "  (not on the disc)") << "\n";
    }
    if (run.loadError()) {
        out << "At start-up: the error box " << dq(*run.loadError())
            << "; the window then shows what was read before the error, at its design size, not laid out\n";
    } else {
        out << "At start-up: " << startupText(run) << "\n";
    }
    out << "Movies play with: " << playerText(run) << "\n";
    out << "After a movie starts: "
        << (window.autoTerminate() ? "the program ends (autoterminate)" : "the program stays open") << "\n";
    out << "Small buttons: " << commandList(window, true) << "\n";
    out << "Text commands: " << commandList(window, false) << "\n";
    out << "Colour picker on the status strip (debugmode): " << (window.debugMode() ? "on" : "off") << "\n";
    out << "Colours: window " << colorToText(window.windowColor()) << ", texts "
        << colorToText(window.windowFont().color) << ", list " << colorToText(window.titleList().itemsColor)
        << ", selected title " << colorToText(window.titleList().selectedItemColor) << "\n";
    out << "Window: " << size(window.clientWidth(), window.clientHeight())
        << " pixels, rounded corners, centred on the screen\n";
    out << "Places in the window (left, top, width x height):\n";
    printPlace(out, "picture", window.coverPicture().bounds(),
               window.coverPicture().hasPicture() ? "" : "(no picture)");
    if (window.titleList().visible()) {
        printPlace(out, "title list", window.titleList().bounds(),
                   std::to_string(window.titleList().visibleRows()) + " rows visible");
    }
    for (const FlatButton* b : window.smallButtons()) {
        if (b->visible()) printPlace(out, dq(b->caption()) + " button", b->bounds());
    }
    for (const TextLabel* label : visibleCommands(window)) printPlace(out, dq(label->caption()), label->bounds());
    printPlace(out, "status strip", window.statusStrip().bounds(), dq(window.statusStrip().caption()));
    if (!visibleCommands(window).empty()) {
        const Rect c = window.commandColumn();
        out << "    text commands are clickable in x " << c.left + 1 << " to " << c.right - 1 << ", y " << c.top + 1
            << " to " << c.bottom - 1 << "\n";
    }
    printSpokenParts(out, window, page);
    const Happenings& h = run.startup();
    for (const std::string& m : h.messages) out << "Message box at start-up: " << dq(m) << "\n";
    for (const std::string& e : h.errors) out << "Error box at start-up: " << dq(e) << "\n";
}

}  // namespace reelstart::checker
