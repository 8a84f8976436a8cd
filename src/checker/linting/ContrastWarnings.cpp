#include "checker/linting/ContrastWarnings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "checker/linting/CommandReach.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/Vocabulary.h"
#include "config/ColorText.h"

namespace reelstart::checker {

namespace {

double channel(std::uint32_t value) {
    const double c = value / 255.0;
    return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(std::uint32_t rgb) {
    return 0.2126 * channel(rgb >> 16 & 0xFF) + 0.7152 * channel(rgb >> 8 & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

std::uint32_t rgbOf(Color c) { return pixelOf(c) & 0xFFFFFF; }

std::string ratioText(double ratio) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f:1", ratio);
    return text;
}

// The share of a text command's box whose background falls short of the ratio against its colour,
// and the lowest ratio met; the background is the picture where the box lies over it, else the
// window's colour. Nothing when too little of it can be told.
struct Coverage {
    double shortShare = 0;
    double worst = 21;
    bool overPicture = false;
};

std::optional<Coverage> commandCoverage(CheckPass& pass, const TextLabel& label) {
    TMainForm& f = pass.form();
    const Rect window{0, 0, f.clientWidth(), f.clientHeight()};
    const Rect b = label.bounds();
    const Rect box{std::max(b.left, window.left), std::max(b.top, window.top), std::min(b.right, window.right),
                   std::min(b.bottom, window.bottom)};
    if (box.empty()) return std::nullopt;
    const Rect image = f.Image.bounds();
    const Rect overImage{std::max(box.left, image.left), std::max(box.top, image.top), std::min(box.right, image.right),
                         std::min(box.bottom, image.bottom)};
    std::optional<RgbaImage> picture;
    if (!overImage.empty()) {
        picture = pass.shownPixels(Rect{overImage.left - image.left, overImage.top - image.top,
                                        overImage.right - image.left, overImage.bottom - image.top});
    }
    const std::uint32_t text = rgbOf(f.font.color);
    const double windowRatio = contrastRatio(text, rgbOf(f.color));
    Coverage c;
    int counted = 0, falling = 0;
    for (int y = box.top; y < box.bottom; ++y) {
        for (int x = box.left; x < box.right; ++x) {
            double ratio = windowRatio;
            if (overImage.contains(Point{x, y})) {
                if (!picture) continue;
                ratio = contrastRatio(text, picture->at(x - overImage.left, y - overImage.top) & 0xFFFFFF);
                c.overPicture = true;
            }
            ++counted;
            falling += ratio < kMinimumContrast ? 1 : 0;
            c.worst = std::min(c.worst, ratio);
        }
    }
    if (counted == 0) return std::nullopt;
    c.shortShare = double(falling) / counted;
    return c;
}

// The text colour changed to black or white, whichever stands out more from the window's colour.
std::vector<Fix> textColorFixes(CheckPass& pass) {
    const LineRecord* fore = lastWithEffect(pass.lines(), EffectKind::FontColor);
    const std::uint32_t back = rgbOf(pass.form().color);
    std::vector<std::string> names{"clBlack", "clWhite"};
    if (contrastRatio(0xFFFFFF, back) > contrastRatio(0x000000, back)) std::swap(names[0], names[1]);
    std::vector<Fix> fixes;
    for (const std::string& name : names) {
        const std::string line = "foreground=" + name;
        fixes.push_back(fore ? replaceLine(fore->number, line)
                             : addUnder(pass.lines(), Section::Colors, line, "add '" + line + "' under [Colors]"));
    }
    return fixes;
}

std::optional<Warning> textColorWarning(CheckPass& pass) {
    TMainForm& f = pass.form();
    const std::uint32_t back = rgbOf(f.color);
    std::vector<std::string> unreadable;
    double worst = 21;
    auto against = [&](const std::string& what, Color textColor) {
        const double ratio = contrastRatio(rgbOf(textColor), back);
        if (ratio >= kMinimumContrast) return;
        unreadable.push_back(what);
        worst = std::min(worst, ratio);
    };
    against("the status strip's \"" + f.Panel1.caption() + "\"", f.Panel1.font.color);
    for (const TFlatSpeedButton* b : {&f.FlatSpeedButton3, &f.FlatSpeedButton1, &f.FlatSpeedButton2}) {
        if (b->visible()) against("the \"" + b->caption() + "\" button", b->font.color);
    }
    std::vector<std::string> overPicture;
    for (const TextLabel* label : visibleCommands(f)) {
        const auto c = commandCoverage(pass, *label);
        if (!c || c->shortShare <= 0.5) continue;
        (c->overPicture ? overPicture : unreadable).push_back("\"" + label->caption() + "\"");
        worst = std::min(worst, c->worst);
    }
    if (unreadable.empty() && overPicture.empty()) return std::nullopt;
    const LineRecord* fore = lastWithEffect(pass.lines(), EffectKind::FontColor);
    const LineRecord* backLine = lastWithEffect(pass.lines(), EffectKind::WindowColor);
    const LineRecord* line = fore ? fore : backLine;
    std::string problem = "the text colour " + colorToText(f.font.color) + " stands out too little";
    std::vector<std::string> parts;
    if (!unreadable.empty()) {
        parts.push_back(listed(unreadable) + " on the window's colour " + colorToText(f.color));
    }
    if (!overPicture.empty()) parts.push_back(listed(overPicture) + " over the picture, for more than half of it");
    problem += ": " + listed(parts) + " fall below WCAG 2's contrast ratio of 4.5:1 for text (down to " +
               ratioText(worst) + "), so they are hard or impossible to read";
    return makeWarning(line ? line->number : 0, WarningKind::LowContrast, problem, textColorFixes(pass),
                       "choose a text colour ('foreground=') that stands out from the window's colour and the picture");
}

// The titles are drawn in the list's own black; a list or selected-title colour too dark hides them.
std::optional<Warning> listColorWarning(CheckPass& pass, EffectKind kind, Color listColor, const char* what,
                                        const char* defaultText) {
    TMainForm& f = pass.form();
    const LineRecord* line = lastWithEffect(pass.lines(), kind);
    if (!line || !f.FlatListBox1.visible()) return std::nullopt;
    const double ratio = contrastRatio(rgbOf(f.FlatListBox1.font.color), rgbOf(listColor));
    if (ratio >= kMinimumContrast) return std::nullopt;
    return makeWarning(
        line->number, WarningKind::LowContrast,
        std::string(what) + " are drawn in black, which stands out too little from " + colorToText(listColor) + " (" +
            ratioText(ratio) + ", below WCAG 2's 4.5:1 for text), and the list's text colour cannot be changed",
        {removeLine(line->number, std::string("remove the line to keep ") + defaultText)}, "choose a light colour");
}

}  // namespace

double contrastRatio(std::uint32_t rgbA, std::uint32_t rgbB) {
    const double a = luminance(rgbA), b = luminance(rgbB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<Warning> contrastWarnings(CheckPass& pass) {
    std::vector<Warning> warnings;
    if (pass.loadError()) return warnings;
    if (auto w = textColorWarning(pass)) warnings.push_back(std::move(*w));
    TMainForm& f = pass.form();
    if (auto w = listColorWarning(pass, EffectKind::ListColor, f.FlatListBox1.ColorItemsRect, "the titles",
                                  "the list's light grey")) {
        warnings.push_back(std::move(*w));
    }
    if (auto w = listColorWarning(pass, EffectKind::SelectedColor, f.FlatListBox1.ColorItemsSelect,
                                  "the selected title's letters", "the light orange of a selected title")) {
        warnings.push_back(std::move(*w));
    }
    return warnings;
}

}  // namespace reelstart::checker
