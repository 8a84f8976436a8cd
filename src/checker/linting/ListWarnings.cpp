#include "checker/linting/ListWarnings.h"

#include <algorithm>
#include <cstdio>

#include "checker/common/RgbaImage.h"
#include "checker/linting/ContrastWarnings.h"
#include "checker/linting/LineEdits.h"
#include "config/ColorNames.h"
#include "config/ColorText.h"

namespace reelstart::checker {

namespace {

std::uint32_t rgbOf(Color c) { return pixelOf(c) & 0xFFFFFF; }

std::string ratioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f:1", ratio);
    return text;
}

long colorDistance(std::uint32_t a, std::uint32_t b) {
    long sum = 0;
    for (int shift : {0, 8, 16}) {
        const long d = long(a >> shift & 0xFF) - long(b >> shift & 0xFF);
        sum += d * d;
    }
    return sum;
}

// Window colours on which the arrows show, nearest to the one chosen first: each alone, then each
// with the text colour (black or white) that reads on it, since the status strip takes the
// window's colour too. Reading the disc again keeps the first that brings no other warning.
std::vector<Fix> arrowFixes(CheckPass& pass, const LineRecord& backLine, std::uint32_t arrow) {
    const std::uint32_t back = rgbOf(pass.window().windowColor());
    std::vector<std::pair<std::string, std::uint32_t>> names;
    for (const ColorName* n = colorNamesBegin(); n != colorNamesEnd(); ++n) {
        if (isSystemColor(n->value) || n->value > 0xFFFFFF) continue;
        const std::uint32_t rgb = rgbOf(n->value);
        if (contrastRatio(arrow, rgb) >= kMinimumGraphicContrast) names.emplace_back(std::string(n->name), rgb);
    }
    // A grey window keeps a grey: the neutral colours come first for it.
    auto neutral = [](std::uint32_t rgb) {
        const int r = rgb >> 16 & 0xFF, g = rgb >> 8 & 0xFF, b = rgb & 0xFF;
        return std::max({r, g, b}) - std::min({r, g, b}) < 32;
    };
    std::stable_sort(names.begin(), names.end(), [&](const auto& a, const auto& b) {
        if (neutral(back) && neutral(a.second) != neutral(b.second)) return neutral(a.second);
        return colorDistance(a.second, back) < colorDistance(b.second, back);
    });
    if (names.size() > 4) names.resize(4);
    const LineRecord* fore = lastWithColor(pass.lines(), Setting::FontColor);
    std::vector<Fix> fixes;
    for (const auto& [name, rgb] : names) {
        const std::string shows = "write 'background=" + name + "', on which the black arrows show (" +
                                  ratioText(contrastRatio(arrow, rgb)) + ")";
        fixes.push_back(replaceLine(backLine.number, "background=" + name, shows));
        const std::string text = contrastRatio(0xFFFFFF, rgb) > contrastRatio(0x000000, rgb) ? "clWhite" : "clBlack";
        Fix fix = replaceLine(backLine.number, "background=" + name);
        const std::string foreground = "foreground=" + text;
        if (fore) {
            fix.edits.push_back(LineEdit{LineEdit::Op::Replace, fore->number, {foreground}});
        } else {
            fix.edits.push_back(LineEdit{LineEdit::Op::Insert, backLine.number + 1, {foreground}});
        }
        fix.wording = shows + ", and '" + foreground + "' so that the status strip can be read on it";
        fixes.push_back(fix);
    }
    return fixes;
}

std::optional<Warning> arrowWarning(CheckPass& pass) {
    const MainWindow& window = pass.window();
    const FlatListBox& list = window.titleList();
    if (!list.visible() || list.count() <= list.visibleRows()) return std::nullopt;
    const std::uint32_t arrow = rgbOf(list.arrowColor);
    const double ratio = contrastRatio(arrow, rgbOf(window.windowColor()));
    if (ratio >= kMinimumGraphicContrast) return std::nullopt;
    const LineRecord* backLine = lastWithColor(pass.lines(), Setting::WindowColor);
    std::vector<Fix> fixes;
    if (backLine) fixes = arrowFixes(pass, *backLine, arrow);
    return makeWarning(backLine ? backLine->number : 0, WarningKind::ArrowsUnseen,
                       "the list shows " + std::to_string(list.visibleRows()) + " of its " +
                           std::to_string(list.count()) +
                           " titles, and its scroll arrows are drawn in black on the window's colour " +
                           colorToText(window.windowColor()) + " (" + ratioText(ratio) +
                           ", below WCAG 2's 3:1 for graphics), so nothing shows that there are more titles",
                       std::move(fixes), "choose a lighter window colour ('background='), such as clGray or clSilver");
}

// The longest start of a title that the row shows whole, in pixels at most `room`.
std::string shownPart(TextMeasure& measure, const Font& font, const std::string& title, int room) {
    std::size_t n = title.size();
    while (n > 0 && measure.textWidth(font, title.substr(0, n)) > room) --n;
    return title.substr(0, n);
}

// The title cut at a word so that it and "..." fit; nothing when no word fits.
std::optional<std::string> shortenedTitle(TextMeasure& measure, const Font& font, const std::string& title, int room) {
    std::string shown = shownPart(measure, font, title, room);
    for (std::size_t end = shown.size(); end > 0; --end) {
        if (end < title.size() && title[end] != ' ' && title[end] != ',' && title[end] != ':') continue;
        std::string candidate = title.substr(0, end);
        while (!candidate.empty() && (candidate.back() == ' ' || candidate.back() == ',' || candidate.back() == ':' ||
                                      candidate.back() == '-' || candidate.back() == '.')) {
            candidate.pop_back();
        }
        if (candidate.empty()) continue;
        candidate += "...";
        if (measure.textWidth(font, candidate) <= room) return candidate;
    }
    return std::nullopt;
}

std::vector<Warning> cutTitleWarnings(CheckPass& pass) {
    std::vector<Warning> warnings;
    MainWindow& window = pass.window();
    const FlatListBox& list = window.titleList();
    if (!list.visible()) return warnings;
    TextMeasure& measure = window.measure();
    // A row's text starts 3 pixels in from its sides and is clipped 3 pixels before its end.
    const int room = list.rowRect(0).width() - 6;
    int index = 0;
    for (const LineRecord& r : pass.lines()) {
        if (r.afterStop) break;
        for (const Effect& e : r.effects) {
            if (e.kind != EffectKind::Movie) continue;
            const int at = index++;
            if (at >= list.count() || list.items()[static_cast<std::size_t>(at)] != e.title) continue;
            const int width = measure.textWidth(list.font, e.title);
            if (width <= room) continue;
            const std::string shown = shownPart(measure, list.font, e.title, room);
            std::vector<Fix> fixes;
            const std::size_t equals = r.text.find('=');
            const auto shorter = shortenedTitle(measure, list.font, e.title, room);
            if (shorter && equals != std::string::npos && r.text.compare(0, equals, e.title) == 0) {
                fixes.push_back(replaceLine(r.number, *shorter + r.text.substr(equals)));
            }
            // The list is as wide as the window less its margins, and the window as its picture.
            const int windowWidth = window.clientWidth() + (width - room);
            std::string advice = "shorten the title";
            if (windowWidth <= 1024) {
                advice += ", or use a picture at least " + std::to_string(windowWidth) + " pixels wide";
            }
            warnings.push_back(makeWarning(r.number, WarningKind::TitleCut,
                                           "the title is " + std::to_string(width) +
                                               " pixels wide, but the list's "
                                               "rows show " +
                                               std::to_string(room) + ", so it is cut: '" + shown + "|'",
                                           std::move(fixes), advice));
        }
    }
    return warnings;
}

}  // namespace

std::vector<Warning> listWarnings(CheckPass& pass) {
    std::vector<Warning> warnings;
    if (pass.loadError()) return warnings;
    if (auto w = arrowWarning(pass)) warnings.push_back(std::move(*w));
    for (Warning& w : cutTitleWarnings(pass)) warnings.push_back(std::move(w));
    return warnings;
}

}  // namespace reelstart::checker
