#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "checker/common/DiscFiles.h"
#include "checker/common/InertServices.h"
#include "checker/common/RgbaImage.h"
#include "checker/common/ShownPicture.h"
#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"
#include "window/MainWindow.h"

namespace reelstart::checker {

// What a check is told besides the disc.
struct CheckSettings {
    char drive = 'E';
    int codePage = 1252;  // the code page Configuration.ini was saved in
};

// Draws an area of a picture the disc names into an image, as the window shows it over its colour
// (0xRRGGBB); false when unknown. The image's memory is reused: one asked for band after band of a
// large picture is not new memory each time.
using PicturePixels =
    std::function<bool(const std::string& name, const Rect& area, std::uint32_t background, RgbaImage& into)>;

// An area of a picture drawn at the size a fix scales it to, over a background (0xRRGGBB).
struct ScaledArea {
    std::string name;
    int width = 0;
    int height = 0;
    std::uint32_t background = 0;
    Rect area;
    bool operator<(const ScaledArea& o) const {
        return std::tie(name, width, height, background, area.left, area.top, area.right, area.bottom) <
               std::tie(o.name, o.width, o.height, o.background, o.area.left, o.area.top, o.area.right, o.area.bottom);
    }
};

// The scaled areas drawn by the passes of one run, kept for the next pass that asks: a fix that
// scales the picture is read alone and then with the other fixes, and each reading asks the same
// areas, each pixel the average of all the picture's pixels it stands for.
class ScaledAreas {
public:
    const std::optional<RgbaImage>* find(const ScaledArea& key) const {
        const auto found = kept_.find(key);
        return found == kept_.end() ? nullptr : &found->second;
    }
    // Kept while the areas hold fewer pixels than a large window's picture.
    void keep(const ScaledArea& key, const std::optional<RgbaImage>& pixels) {
        const std::size_t size = pixels ? pixels->pixels.size() : 0;
        if (pixelsKept_ + size > kMostPixels) return;
        pixelsKept_ += size;
        kept_.emplace(key, pixels);
    }

private:
    static constexpr std::size_t kMostPixels = std::size_t{4} << 20;
    std::map<ScaledArea, std::optional<RgbaImage>> kept_;
    std::size_t pixelsKept_ = 0;
};

// One reading of a disc, as it is or with a fix made: the lines explained by the program's
// reader, the program's main window loaded on inert services, and the warnings (their fixes not
// yet tried).
class CheckPass {
public:
    // `busy`, when given, is told now and then while the pass works, so that long work can be said.
    CheckPass(DiscFiles& disc, PictureLoader& pictures, TextMeasure& measure, const CheckSettings& settings,
              PicturePixels pixels, const std::optional<PictureResize>& resize = std::nullopt,
              std::function<void()> busy = {}, ScaledAreas* scaled = nullptr);
    CheckPass(const CheckPass&) = delete;
    CheckPass& operator=(const CheckPass&) = delete;

    const std::optional<std::string>& readError() const { return readError_; }
    const std::string& text() const { return text_; }
    const std::vector<LineRecord>& lines() const { return lines_; }
    std::vector<Warning>& warnings() { return warnings_; }
    MainWindow& window() { return *window_; }
    OffscreenFrame& frame() { return system_.frame; }
    DiscFiles& disc() { return disc_; }
    const CheckSettings& settings() const { return settings_; }
    const Happenings& startup() const { return startup_; }
    const std::optional<std::string>& loadError() const { return loadError_; }
    const std::optional<std::string>& playError() const { return playError_; }
    // The name of the picture the window shows, as the [Picture] line writes it.
    const std::optional<std::string>& shownPicture() const { return shown_.shown(); }
    // The pixels of an area of the shown picture, in the coordinates it is shown at (scaled as the
    // fix being tried scales it); nothing when there is no picture or this build cannot tell.
    std::optional<RgbaImage> shownPixels(const Rect& area) const;
    // The shown picture under the part of the window the smallest screen shows (and a margin), from its top left
    // corner, drawn once; nothing when there is no picture or it could not be drawn whole.
    const RgbaImage* seenPixels() const;
    // Work that may take long tells it, now and then.
    void busy() const {
        if (busy_) busy_();
    }

private:
    void load();
    void tryPlay();
    // An area of the shown picture drawn (and scaled) anew.
    std::optional<RgbaImage> drawnPixels(const Rect& area) const;
    std::optional<RgbaImage> scaledPixels(const Rect& area, std::uint32_t background) const;
    void warn();

    DiscFiles& disc_;
    PictureLoader& pictures_;
    CheckSettings settings_;
    PicturePixels pixels_;
    std::function<void()> busy_;
    ScaledAreas* scaled_;
    ShownPicture shown_;
    InertSystem system_;
    std::unique_ptr<MainWindow> window_;
    std::string text_;
    std::optional<std::string> readError_;
    std::vector<LineRecord> lines_;
    std::vector<Warning> warnings_;
    Happenings startup_;
    std::optional<std::string> loadError_;
    std::optional<std::string> playError_;
    // The shown picture's pixels under the part of the window the smallest screen shows, drawn
    // on the first ask.
    mutable bool seenDrawn_ = false;
    mutable Rect seenArea_;  // in the picture's coordinates, from (0, 0)
    mutable std::optional<RgbaImage> seenPixels_;
    // The picture's own rows that the last scaled area stood for: its memory serves the next.
    mutable RgbaImage source_;
};

}  // namespace reelstart::checker
