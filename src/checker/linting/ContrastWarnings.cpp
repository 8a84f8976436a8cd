#include "checker/linting/ContrastWarnings.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <memory>

#include "checker/linting/CommandReach.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/OutcomeWarnings.h"
#include "config/ColorText.h"

namespace reelstart::checker {

namespace {

// A channel's linear light, worked out once for each of its 256 values: the search for a
// readable place asks it of millions of pixels.
double channel(std::uint32_t value) {
    static const auto linear = [] {
        std::array<double, 256> table{};
        for (std::size_t v = 0; v < table.size(); ++v) {
            const double c = static_cast<double>(v) / 255.0;
            table[v] = c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return table;
    }();
    return linear[value & 0xFF];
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

// A text command's box cut to the window, the picture's place, and the part of the box over the
// picture (empty when none is).
struct CommandArea {
    Rect box, image, overImage;
};

std::optional<CommandArea> commandArea(const MainWindow& window, const TextLabel& label) {
    const Rect client{0, 0, window.clientWidth(), window.clientHeight()};
    const Rect b = label.bounds();
    const Rect box{std::max(b.left, client.left), std::max(b.top, client.top), std::min(b.right, client.right),
                   std::min(b.bottom, client.bottom)};
    if (box.empty()) return std::nullopt;
    const Rect image = window.coverPicture().bounds();
    const Rect overImage{std::max(box.left, image.left), std::max(box.top, image.top), std::min(box.right, image.right),
                         std::min(box.bottom, image.bottom)};
    return CommandArea{box, image, overImage};
}

std::optional<Coverage> commandCoverage(CheckPass& pass, const TextLabel& label) {
    MainWindow& window = pass.window();
    const std::optional<CommandArea> area = commandArea(window, label);
    if (!area) return std::nullopt;
    const auto& [box, image, overImage] = *area;
    std::optional<RgbaImage> picture;
    if (!overImage.empty()) {
        picture = pass.shownPixels(Rect{overImage.left - image.left, overImage.top - image.top,
                                        overImage.right - image.left, overImage.bottom - image.top});
    }
    const std::uint32_t text = rgbOf(window.windowFont().color);
    const double windowRatio = contrastRatio(text, rgbOf(window.windowColor()));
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

// The pixels of the seen part of the picture that fall short of the ratio against one text
// colour, counted once as sums over every rectangle from the top left corner, so that the share of
// any box is four look-ups: the search for a readable place asks it of thousands of places.
class ShortPixels {
public:
    ShortPixels(const RgbaImage& seen, std::uint32_t text)
        : width_(seen.width), height_(seen.height), sums_(static_cast<std::size_t>(width_ + 1) * (height_ + 1)) {
        for (int y = 0; y < height_; ++y) {
            std::uint32_t row = 0;
            for (int x = 0; x < width_; ++x) {
                row += contrastRatio(text, seen.at(x, y) & 0xFFFFFF) < kMinimumContrast ? 1 : 0;
                sum(x + 1, y + 1) = sum(x + 1, y) + row;
            }
        }
    }
    // How many pixels of an area fall short; nothing when the area reaches beyond the seen part.
    std::optional<int> in(const Rect& area) const {
        if (area.left < 0 || area.top < 0 || area.right > width_ || area.bottom > height_) return std::nullopt;
        return static_cast<int>(sum(area.right, area.bottom) - sum(area.left, area.bottom) - sum(area.right, area.top) +
                                sum(area.left, area.top));
    }

private:
    std::uint32_t& sum(int x, int y) { return sums_[static_cast<std::size_t>(y) * (width_ + 1) + x]; }
    std::uint32_t sum(int x, int y) const { return sums_[static_cast<std::size_t>(y) * (width_ + 1) + x]; }

    int width_, height_;
    std::vector<std::uint32_t> sums_;
};

// commandCoverage's share of short pixels without its lowest ratio, from the counts above where
// the part over the picture lies in the seen part; worked out pixel by pixel elsewhere.
std::optional<double> shortShare(CheckPass& pass, const TextLabel& label,
                                 const std::function<const ShortPixels*()>& counts) {
    MainWindow& window = pass.window();
    const std::optional<CommandArea> area = commandArea(window, label);
    if (!area) return std::nullopt;
    const auto& [box, image, overImage] = *area;
    long long counted = static_cast<long long>(box.width()) * box.height(), falling = 0;
    if (!overImage.empty()) {
        const ShortPixels* seen = counts();
        const std::optional<int> shortCount =
            seen ? seen->in(Rect{overImage.left - image.left, overImage.top - image.top, overImage.right - image.left,
                                 overImage.bottom - image.top})
                 : std::nullopt;
        if (!shortCount) {
            const auto c = commandCoverage(pass, label);
            if (!c) return std::nullopt;
            return c->shortShare;
        }
        counted -= static_cast<long long>(overImage.width()) * overImage.height();
        falling = *shortCount;
    }
    if (contrastRatio(rgbOf(window.windowFont().color), rgbOf(window.windowColor())) < kMinimumContrast)
        falling += counted;
    if (!overImage.empty()) counted += static_cast<long long>(overImage.width()) * overImage.height();
    if (counted == 0) return std::nullopt;
    return double(falling) / counted;
}

std::string nameOrValue(std::uint32_t rgb) {
    const Color c = makeColor(rgb >> 16 & 0xFF, rgb >> 8 & 0xFF, rgb & 0xFF);
    return colorToText(c);
}

// Text colours tried when the commands stand over the picture: black, white and the plain colours
// in between, the ones that the picture under the commands and the window's colour both suit.
const std::uint32_t kTextColors[] = {0x000000, 0xFFFFFF, 0x000080, 0x800000, 0x008000, 0xFFFF00,
                                     0x00FFFF, 0xC0C0C0, 0x808080, 0xFF0000, 0x0000FF, 0x800080};

// The share of the commands' pixels over the picture that a text colour can be read on.
double readableShare(CheckPass& pass, std::uint32_t text) {
    MainWindow& window = pass.window();
    const Rect image = window.coverPicture().bounds();
    int counted = 0, readable = 0;
    for (const TextLabel* label : visibleCommands(window)) {
        const Rect b = label->bounds();
        const Rect box{std::max(b.left, image.left), std::max(b.top, image.top), std::min(b.right, image.right),
                       std::min(b.bottom, image.bottom)};
        if (box.empty()) continue;
        const auto pixels = pass.shownPixels(
            Rect{box.left - image.left, box.top - image.top, box.right - image.left, box.bottom - image.top});
        if (!pixels) continue;
        for (int y = 0; y < pixels->height; ++y) {
            for (int x = 0; x < pixels->width; ++x) {
                ++counted;
                readable += contrastRatio(text, pixels->at(x, y) & 0xFFFFFF) >= kMinimumContrast ? 1 : 0;
            }
        }
    }
    return counted == 0 ? 0 : double(readable) / counted;
}

// Commands over a picture that the text colour cannot be read on, while the status strip needs
// that colour on the window's: the places where the commands can be read in the colour as it is,
// then a text colour that suits the picture with a window colour (black or white) that suits it.
std::vector<Fix> overPictureFixes(CheckPass& pass) {
    std::vector<Fix> fixes;
    for (const TextPlace& place : clickableTextPlaces(pass.window(), pass.frame(), 4, commandsReadableTest(pass))) {
        fixes.push_back(textPlaceFix(pass.lines(), place, "over a part of the picture where they can be read"));
    }
    const LineRecord* fore = lastWithColor(pass.lines(), Setting::FontColor);
    const LineRecord* back = lastWithColor(pass.lines(), Setting::WindowColor);
    std::vector<std::pair<double, std::uint32_t>> colours;
    for (std::uint32_t text : kTextColors) colours.emplace_back(readableShare(pass, text), text);
    std::stable_sort(colours.begin(), colours.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    for (const auto& [share, text] : colours) {
        if (share < 0.6 || fixes.size() >= 8) break;
        const std::string windowColour =
            contrastRatio(text, 0xFFFFFF) >= contrastRatio(text, 0x000000) ? "clWhite" : "clBlack";
        const std::string foreground = "foreground=" + nameOrValue(text), background = "background=" + windowColour;
        Fix fix;
        for (const auto& [line, written] : {std::pair{fore, foreground}, std::pair{back, background}}) {
            if (line) fix.edits.push_back(LineEdit{LineEdit::Op::Replace, line->number, {written}});
        }
        std::vector<std::string> missing;
        if (!fore) missing.push_back(foreground);
        if (!back) missing.push_back(background);
        if (!missing.empty()) {
            Fix added = addUnder(pass.lines(), Section::Colors, missing.front(), "");
            added.edits.back().lines.insert(added.edits.back().lines.end(), missing.begin() + 1, missing.end());
            fix.edits.push_back(added.edits.back());
        }
        fix.wording = "write '" + foreground + "', which can be read over the picture under the commands, and '" +
                      background + "', on which the status strip can be read in it";
        fixes.push_back(fix);
    }
    return fixes;
}

// What would make room when nothing can be changed in Configuration.ini alone.
std::string noReadablePlaceAdvice(const MainWindow& window) {
    const std::vector<const TextLabel*> commands = visibleCommands(window);
    int width = 0, height = 0;
    for (const TextLabel* l : commands) width = std::max(width, l->width());
    if (!commands.empty()) height = commands.back()->bounds().bottom - commands.front()->top();
    return "no place over the picture and no text colour let the commands be read with a status strip that can be "
           "read too: the picture is too busy under every place they can stand; use a picture with a calm, evenly "
           "dark or light area of at least " +
           std::to_string(width + 10) + " x " + std::to_string(height + 10) +
           " pixels for them, or show fewer commands";
}

// The text colour changed to black or white, whichever stands out more from the window's colour.
std::vector<Fix> textColorFixes(CheckPass& pass) {
    const LineRecord* fore = lastWithColor(pass.lines(), Setting::FontColor);
    const std::uint32_t back = rgbOf(pass.window().windowColor());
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
    MainWindow& window = pass.window();
    const std::uint32_t back = rgbOf(window.windowColor());
    std::vector<std::string> unreadable;
    double worst = 21;
    auto against = [&](const std::string& what, Color textColor) {
        const double ratio = contrastRatio(rgbOf(textColor), back);
        if (ratio >= kMinimumContrast) return;
        unreadable.push_back(what);
        worst = std::min(worst, ratio);
    };
    against("the status strip's \"" + window.statusStrip().caption() + "\"", window.statusStrip().font.color);
    for (const FlatButton* b : {&window.minimizeButton(), &window.trayButton(), &window.closeButton()}) {
        if (b->visible()) against("the \"" + b->caption() + "\" button", b->font.color);
    }
    std::vector<std::string> overPicture;
    for (const TextLabel* label : visibleCommands(window)) {
        const auto c = commandCoverage(pass, *label);
        if (!c || c->shortShare <= 0.5) continue;
        (c->overPicture ? overPicture : unreadable).push_back("\"" + label->caption() + "\"");
        worst = std::min(worst, c->worst);
    }
    if (unreadable.empty() && overPicture.empty()) return std::nullopt;
    const LineRecord* fore = lastWithColor(pass.lines(), Setting::FontColor);
    const LineRecord* backLine = lastWithColor(pass.lines(), Setting::WindowColor);
    const LineRecord* line = fore ? fore : backLine;
    std::string problem = "the text colour " + colorToText(window.windowFont().color) + " stands out too little";
    std::vector<std::string> parts;
    if (!unreadable.empty()) {
        parts.push_back(listed(unreadable) + " on the window's colour " + colorToText(window.windowColor()));
    }
    if (!overPicture.empty()) parts.push_back(listed(overPicture) + " over the picture, for more than half of it");
    problem += ": " + listed(parts) + " fall below WCAG 2's contrast ratio of 4.5:1 for text (down to " +
               ratioText(worst) + "), so they are hard or impossible to read";
    std::vector<Fix> fixes = textColorFixes(pass);
    std::string advice =
        "choose a text colour ('foreground=') that stands out from the window's colour and the picture";
    if (!overPicture.empty()) {
        for (Fix& fix : overPictureFixes(pass)) fixes.push_back(std::move(fix));
        if (fixes.size() == 2) advice = noReadablePlaceAdvice(window);
    }
    return makeWarning(line ? line->number : 0, WarningKind::LowContrast, problem, std::move(fixes), advice);
}

// The titles are drawn in the list's own black; a list or selected-title colour too dark hides them.
std::optional<Warning> listColorWarning(CheckPass& pass, Setting setting, Color listColor, const char* what,
                                        const char* defaultText) {
    MainWindow& window = pass.window();
    const LineRecord* line = lastWithColor(pass.lines(), setting);
    if (!line || !window.titleList().visible()) return std::nullopt;
    const double ratio = contrastRatio(rgbOf(window.titleList().font.color), rgbOf(listColor));
    if (ratio >= kMinimumContrast) return std::nullopt;
    return makeWarning(
        line->number, WarningKind::LowContrast,
        std::string(what) + " are drawn in black, which stands out too little from " + colorToText(listColor) + " (" +
            ratioText(ratio) + ", below WCAG 2's 4.5:1 for text), and the list's text colour cannot be changed",
        {removeLine(line->number, std::string("remove the line to keep ") + defaultText)}, "choose a light colour");
}

}  // namespace

bool commandsReadable(CheckPass& pass) {
    for (const TextLabel* label : visibleCommands(pass.window())) {
        const auto c = commandCoverage(pass, *label);
        if (c && c->shortShare > 0.5) return false;
    }
    return true;
}

std::function<bool()> commandsReadableTest(CheckPass& pass) {
    struct Counts {
        bool made = false;
        std::uint32_t text = 0;
        std::optional<ShortPixels> pixels;
    };
    return [&pass, counts = std::make_shared<Counts>()] {
        const auto seen = [&pass, &counts]() -> const ShortPixels* {
            const std::uint32_t text = rgbOf(pass.window().windowFont().color);
            if (!counts->made || counts->text != text) {
                counts->made = true;
                counts->text = text;
                counts->pixels.reset();
                if (const RgbaImage* pixels = pass.seenPixels()) counts->pixels.emplace(*pixels, text);
            }
            return counts->pixels ? &*counts->pixels : nullptr;
        };
        pass.busy();
        for (const TextLabel* label : visibleCommands(pass.window())) {
            const auto share = shortShare(pass, *label, seen);
            if (share && *share > 0.5) return false;
        }
        return true;
    };
}

double contrastRatio(std::uint32_t rgbA, std::uint32_t rgbB) {
    const double a = luminance(rgbA), b = luminance(rgbB);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::vector<Warning> contrastWarnings(CheckPass& pass) {
    std::vector<Warning> warnings;
    if (pass.loadError()) return warnings;
    if (auto w = textColorWarning(pass)) warnings.push_back(std::move(*w));
    MainWindow& window = pass.window();
    if (auto w = listColorWarning(pass, Setting::ListColor, window.titleList().itemsColor, "the titles",
                                  "the list's light grey")) {
        warnings.push_back(std::move(*w));
    }
    if (auto w = listColorWarning(pass, Setting::SelectedColor, window.titleList().selectedItemColor,
                                  "the selected title's letters", "the light orange of a selected title")) {
        warnings.push_back(std::move(*w));
    }
    return warnings;
}

}  // namespace reelstart::checker
