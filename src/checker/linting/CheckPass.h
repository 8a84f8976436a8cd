#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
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

// The pixels of an area of a picture the disc names, as the window shows them over its colour
// (0xRRGGBB); nothing when unknown.
using PicturePixels =
    std::function<std::optional<RgbaImage>(const std::string& name, const Rect& area, std::uint32_t background)>;

// One reading of a disc, as it is or with a fix made: the lines explained by the program's
// reader, the program's main window loaded on inert services, and the warnings (their fixes not
// yet tried).
class CheckPass {
public:
    // `busy`, when given, is told now and then while the pass works, so that long work can be said.
    CheckPass(DiscFiles& disc, PictureLoader& pictures, TextMeasure& measure, const CheckSettings& settings,
              PicturePixels pixels, const std::optional<PictureResize>& resize = std::nullopt,
              std::function<void()> busy = {});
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
    void warn();

    DiscFiles& disc_;
    PictureLoader& pictures_;
    CheckSettings settings_;
    PicturePixels pixels_;
    std::function<void()> busy_;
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
};

}  // namespace reelstart::checker
