#include "checker/linting/DiscWarnings.h"

#include <algorithm>
#include <cmath>

#include "Version.h"
#include "checker/linting/AutorunCheck.h"
#include "checker/linting/ContrastWarnings.h"
#include "checker/linting/EncodingWarnings.h"
#include "checker/linting/LineText.h"
#include "checker/linting/ListWarnings.h"
#include "checker/linting/Vocabulary.h"
#include "platform/AnsiText.h"
#include "platform/AppError.h"
#include "window/WindowDesign.h"

namespace reelstart::checker {

namespace {

std::string size(int w, int h) { return std::to_string(w) + " x " + std::to_string(h); }

std::optional<Warning> fileShape(const CheckPass& pass) {
    bool anyText = false, anySection = false, nearHeader = false;
    for (const LineRecord& r : pass.lines()) {
        const std::string text = trimBlanks(withoutByteOrderMark(r.text));
        anyText = anyText || !text.empty();
        anySection = anySection || r.opensSection();
        // A header spoilt by blanks, a mark or missing brackets has a warning of its own.
        nearHeader = nearHeader || looksLikeHeader(r.text) ||
                     sectionOfHeader("[" + squeezeBlanks(ansiLower(text)) + "]") != Section::None;
    }
    if (!anyText) {
        return makeWarning(0, WarningKind::EmptyFile,
                           "Configuration.ini is empty: the window is only the status strip, " +
                               std::to_string(design::kMinimumWidth) + " x " +
                               std::to_string(design::kStatusStripHeight) +
                               " pixels, with no picture, no movie and no command",
                           {},
                           "write the sections [Movies], [Picture] and [Options] (see the example in the guide, "
                           "\"Writing Configuration.ini\")");
    }
    if (!anySection && !nearHeader) {
        return makeWarning(0, WarningKind::NoSection,
                           "Configuration.ini has no section header, so the program ignores every line of it: the "
                           "window is only the status strip",
                           {},
                           "begin each part with its header on a line of its own: [Movies], [Picture], [Colors], "
                           "[Options], [TextPos] or [Player]");
    }
    return std::nullopt;
}

// The [Picture] line whose picture the window shows.
const LineRecord* pictureLine(const CheckPass& pass) {
    const LineRecord* found = nullptr;
    for (const LineRecord& r : pass.lines()) {
        if (r.afterStop) continue;
        for (const Effect& e : r.effects) {
            if (e.kind == EffectKind::PictureLoaded && pass.shownPicture() && e.path == *pass.shownPicture())
                found = &r;
        }
    }
    return found;
}

// A part as the warnings name it; the parts' other names (the configuration language's, a screen
// reader's): docs/developers.md, "The window's parts and their names".
std::string controlName(const MainWindow& window, const Control* c) {
    if (c == &window.coverPicture()) return "the picture";
    if (c == &window.titleList()) return "the title list";
    if (c == &window.statusStrip()) return "the status strip";
    if (const auto* b = dynamic_cast<const FlatButton*>(c)) return "the \"" + b->caption() + "\" button";
    if (const auto* l = dynamic_cast<const TextLabel*>(c)) return "\"" + l->caption() + "\"";
    return "a part";
}

std::optional<Warning> windowSize(CheckPass& pass) {
    MainWindow& window = pass.window();
    const int w = window.clientWidth(), h = window.clientHeight();
    if (pass.loadError() || (w <= SmallestScreen::width && h <= SmallestScreen::windowHeight)) return std::nullopt;
    // What of the window the smallest screen shows, the window centred on it, above the taskbar.
    const Rect seen = SmallestScreen::seen(w, h);
    std::vector<std::string> hidden;
    // Named top to bottom: the picture, the small buttons, the list, the text commands, the strip.
    std::vector<const Control*> parts{&window.coverPicture()};
    for (const FlatButton* b : window.smallButtons()) parts.push_back(b);
    parts.push_back(&window.titleList());
    for (const TextLabel* l : window.textCommands()) parts.push_back(l);
    parts.push_back(&window.statusStrip());
    for (const Control* c : parts) {
        const Rect b = c->bounds();
        if (!c->visible() || b.empty()) continue;
        if (b.right > seen.right || b.bottom > seen.bottom) hidden.push_back(controlName(window, c));
    }
    std::string problem = "the window is " + size(w, h) + " pixels: on a " +
                          size(SmallestScreen::width, SmallestScreen::height) +
                          " screen, the smallest a disc should expect, with the taskbar along its bottom, only " +
                          size(std::min(w, seen.right), std::min(h, seen.bottom)) + " of it can be seen";
    if (!hidden.empty())
        problem +=
            ", and " + listed(hidden) + (hidden.size() == 1 ? " is" : " are") + " partly or wholly off the screen";
    std::vector<Fix> fixes;
    const LineRecord* line = pictureLine(pass);
    const int pw = window.coverPicture().width(), ph = window.coverPicture().height();
    const int maxHeight = SmallestScreen::windowHeight - (h - ph);
    if (line && pass.shownPicture() && pw > 0 && ph > 0 && maxHeight > 0) {
        const double scale = std::min({1.0, double(SmallestScreen::width) / pw, double(maxHeight) / ph});
        const int nw = static_cast<int>(std::floor(pw * scale)), nh = static_cast<int>(std::floor(ph * scale));
        if (nw > 0 && nh > 0 && (nw < pw || nh < ph)) {
            Fix fix;
            fix.picture = PictureResize{*pass.shownPicture(), nw, nh};
            fix.wording = "scale '" + *pass.shownPicture() + "' down to at most " + size(nw, nh) +
                          " pixels (the largest of its proportions that fits; in Paint: Resize, by Pixels, with "
                          "'Maintain aspect ratio' ticked, Horizontal " +
                          std::to_string(nw) + ", then save)";
            fixes.push_back(fix);
        }
    }
    return makeWarning(line ? line->number : 0, WarningKind::WindowTooLarge, problem, std::move(fixes),
                       "use a smaller picture");
}

}  // namespace

std::vector<Warning> discWarnings(CheckPass& pass) {
    std::vector<Warning> warnings;
    // A file saved as UTF-16 is read as next to nothing: that is its shape's one cause.
    if (auto w = utf16Warning(pass)) {
        warnings.push_back(std::move(*w));
    } else if (auto w = fileShape(pass)) {
        warnings.push_back(std::move(*w));
    }
    if (auto w = windowSize(pass)) warnings.push_back(std::move(*w));
    for (Warning& w : contrastWarnings(pass)) warnings.push_back(std::move(w));
    for (Warning& w : listWarnings(pass)) warnings.push_back(std::move(w));
    for (Warning& w : encodingWarnings(pass)) warnings.push_back(std::move(w));
    for (Warning& w : autorunWarnings(pass.disc())) warnings.push_back(std::move(w));
    return warnings;
}

std::optional<std::string> misnamedConfiguration(const std::vector<std::string>& rootNames) {
    for (const std::string& name : rootNames) {
        const std::string lower = ansiLower(name);
        if (lower.rfind("configuration.ini.", 0) == 0 || lower == "configuration.txt" || lower == "configuration") {
            return name;
        }
    }
    return std::nullopt;
}

Warning misnamedWarning(const std::string& name, const std::string& text) {
    Fix fix;
    fix.files[REELSTART_CONFIGURATION_FILE] = text;
    fix.wording = "rename '" + name +
                  "' to Configuration.ini (in Explorer, tick View > File name extensions to see "
                  "whole names); this report reads it as if it were renamed";
    return makeWarning(0, WarningKind::MisnamedFile,
                       "there is no Configuration.ini, so the program shows the error box '" +
                           errorBoxText(cannotOpenFile(REELSTART_CONFIGURATION_FILE).what()) +
                           "' and an empty window; but '" + name +
                           "' is here: Windows hides known extensions, so it looks like Configuration.ini in Explorer",
                       {fix});
}

}  // namespace reelstart::checker
