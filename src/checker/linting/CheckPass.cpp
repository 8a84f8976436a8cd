#include "checker/linting/CheckPass.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <utility>

#include "Version.h"
#include "checker/linting/ContrastWarnings.h"
#include "checker/linting/DiscWarnings.h"
#include "checker/linting/ExplainingTarget.h"
#include "checker/linting/LineWarnings.h"
#include "checker/linting/OutcomeWarnings.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {
const char kConfiguration[] = REELSTART_CONFIGURATION_FILE;
}

CheckPass::CheckPass(DiscFiles& disc, PictureLoader& pictures, TextMeasure& measure, const CheckSettings& settings,
                     PicturePixels pixels, const std::optional<PictureResize>& resize, std::function<void()> busy,
                     ScaledAreas* scaled)
    : disc_(disc),
      pictures_(pictures),
      settings_(settings),
      pixels_(std::move(pixels)),
      busy_(std::move(busy)),
      scaled_(scaled),
      shown_(pictures),
      system_(disc_, shown_, measure, settings.drive),
      window_(std::make_unique<MainWindow>(system_.services)) {
    if (resize) shown_.resize(resize->name, resize->width, resize->height);
    try {
        text_ = disc_.readTextFile(kConfiguration);
        lines_ = explainLines(text_, disc_, pictures_,
                              [this](const std::string& path) { return window_->resolvedMoviePath(path); });
    } catch (const AppError& error) {
        readError_ = errorBoxText(error.what());
    }
    load();
    if (readError_) return;
    tryPlay();
    warn();
}

// The program's own start: create handler (which loads the configuration), then the outline.
void CheckPass::load() {
    try {
        window_->create();
    } catch (const std::exception& error) {
        loadError_ = errorBoxText(error.what());
    }
    window_->setOutline();
    startup_ = system_.happenings;
}

// A click on "Play", when it is shown, to learn whether it ends in an error box.
void CheckPass::tryPlay() {
    if (!window_->playCommand().visible()) return;
    try {
        window_->playCommandClick();
    } catch (const std::exception& error) {
        playError_ = errorBoxText(error.what());
    }
}

// The search for a readable place asks thousands of small areas: the part of the picture the
// smallest screen shows is drawn once, in bands of a few rows (a picture scaled down a lot is
// read a band of its own rows at a time), and areas inside it are cut from it.
const RgbaImage* CheckPass::seenPixels() const {
    if (!shown_.shown() || !pixels_) return nullptr;
    if (!seenDrawn_) {
        seenDrawn_ = true;
        const Rect image = window_->coverPicture().bounds();
        // With a margin beyond what the screen shows: the commands the search puts at its last
        // places stand partly outside it.
        constexpr int kMargin = 128;
        const Rect seen = SmallestScreen::seen(window_->clientWidth(), window_->clientHeight());
        seenArea_ = Rect{0, 0, std::min(image.right, seen.right + kMargin) - image.left,
                         std::min(image.bottom, seen.bottom + kMargin) - image.top};
        if (!seenArea_.empty()) {
            constexpr int kBand = 16;
            RgbaImage all(seenArea_.width(), seenArea_.height());
            bool whole = true;
            for (int top = 0; whole && top < seenArea_.bottom; top += kBand) {
                busy();
                const std::optional<RgbaImage> band =
                    drawnPixels(Rect{0, top, seenArea_.right, std::min(top + kBand, seenArea_.bottom)});
                whole = band && band->width == all.width;
                for (int y = 0; whole && y < band->height; ++y) {
                    for (int x = 0; x < band->width; ++x) all.set(x, top + y, band->at(x, y));
                }
            }
            if (whole) seenPixels_ = std::move(all);
        }
    }
    return seenPixels_ ? &*seenPixels_ : nullptr;
}

std::optional<RgbaImage> CheckPass::shownPixels(const Rect& area) const {
    if (!shown_.shown() || !pixels_ || area.empty()) return std::nullopt;
    const RgbaImage* seen = seenPixels();
    if (!seen || area.left < 0 || area.top < 0 || area.right > seen->width || area.bottom > seen->height) {
        return drawnPixels(area);
    }
    RgbaImage crop(area.width(), area.height());
    for (int y = 0; y < crop.height; ++y) {
        for (int x = 0; x < crop.width; ++x) crop.set(x, y, seen->at(area.left + x, area.top + y));
    }
    return crop;
}

std::optional<RgbaImage> CheckPass::drawnPixels(const Rect& area) const {
    const std::uint32_t background = pixelOf(window_->windowColor()) & 0xFFFFFF;
    if (!shown_.shownResized()) {
        RgbaImage drawn;
        if (!pixels_(*shown_.shown(), area, background, drawn)) return std::nullopt;
        return drawn;
    }
    if (!scaled_) return scaledPixels(area, background);
    const ShownPicture::Size shown = shown_.shownSize();
    const ScaledArea key{*shown_.shown(), shown.width, shown.height, background, area};
    if (const std::optional<RgbaImage>* kept = scaled_->find(key)) return *kept;
    std::optional<RgbaImage> drawn = scaledPixels(area, background);
    scaled_->keep(key, drawn);
    return drawn;
}

// The picture as if the author had scaled it: each pixel the average of the part of the picture
// it stands for, as an image editor scales a picture down. The picture's rows are read once each,
// in order, their pixels summed into the columns they stand for.
std::optional<RgbaImage> CheckPass::scaledPixels(const Rect& area, std::uint32_t background) const {
    const ShownPicture::Size own = shown_.ownSize(), shown = shown_.shownSize();
    if (own.width <= 0 || own.height <= 0 || shown.width <= 0 || shown.height <= 0) return std::nullopt;
    auto ownX = [&](long long x) { return static_cast<int>(x * own.width / shown.width); };
    auto ownY = [&](long long y) { return static_cast<int>(y * own.height / shown.height); };
    const Rect source{ownX(area.left), ownY(area.top), std::max(ownX(area.right), ownX(area.left) + 1),
                      std::max(ownY(area.bottom), ownY(area.top) + 1)};
    if (!pixels_(*shown_.shown(), source, background, source_)) return std::nullopt;
    const RgbaImage* from = &source_;
    RgbaImage scaled(area.width(), area.height());
    // Each column's part of the picture's columns, as a range of `from`'s (empty where it lies
    // outside it).
    std::vector<int> firstColumn(scaled.width), endColumn(scaled.width);
    for (int x = 0; x < scaled.width; ++x) {
        const int left = ownX(area.left + x) - source.left;
        const int right = std::max(ownX(area.left + x + 1) - source.left, left + 1);
        firstColumn[x] = std::clamp(left, 0, from->width);
        endColumn[x] = std::clamp(right, firstColumn[x], from->width);
    }
    std::vector<std::uint64_t> sums(static_cast<std::size_t>(scaled.width) * 3);
    for (int y = 0; y < scaled.height; ++y) {
        const int top = std::clamp(ownY(area.top + y) - source.top, 0, from->height);
        const int bottom = std::clamp(
            std::max(ownY(area.top + y + 1) - source.top, ownY(area.top + y) - source.top + 1), top, from->height);
        std::fill(sums.begin(), sums.end(), 0);
        for (int sy = top; sy < bottom; ++sy) {
            const std::uint32_t* row = &from->pixels[static_cast<std::size_t>(sy) * from->width];
            for (int x = 0; x < scaled.width; ++x) {
                std::uint64_t blue = 0, green = 0, red = 0;
                for (int sx = firstColumn[x]; sx < endColumn[x]; ++sx) {
                    const std::uint32_t p = row[sx];
                    blue += p & 0xFF;
                    green += p >> 8 & 0xFF;
                    red += p >> 16 & 0xFF;
                }
                std::uint64_t* sum = &sums[static_cast<std::size_t>(x) * 3];
                sum[0] += blue;
                sum[1] += green;
                sum[2] += red;
            }
        }
        for (int x = 0; x < scaled.width; ++x) {
            const std::uint64_t count = static_cast<std::uint64_t>(bottom - top) * (endColumn[x] - firstColumn[x]);
            if (count == 0) continue;
            const std::uint64_t* sum = &sums[static_cast<std::size_t>(x) * 3];
            std::uint32_t p = kOpaque;
            for (int c = 0; c < 3; ++c) p |= static_cast<std::uint32_t>((sum[c] + count / 2) / count) << (8 * c);
            scaled.set(x, y, p);
        }
    }
    return scaled;
}

void CheckPass::warn() {
    warnings_ = lineWarnings(lines_, disc_);
    for (Warning& w : outcomeWarnings(*window_, system_.frame, lines_, loadError_.has_value(), playError_, startup_,
                                      commandsReadableTest(*this))) {
        warnings_.push_back(std::move(w));
    }
    for (Warning& w : discWarnings(*this)) warnings_.push_back(std::move(w));
    sortByLine(warnings_);
}

}  // namespace reelstart::checker
