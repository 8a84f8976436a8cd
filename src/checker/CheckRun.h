#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checker/CheckerPlatform.h"
#include "checker/DiscFiles.h"
#include "checker/InertServices.h"
#include "checker/LineRecord.h"
#include "checker/PictureMemo.h"
#include "checker/Warning.h"
#include "window/MainForm.h"

namespace reelstart::checker {

// One check of a disc folder: the lines explained by the program's reader, the program's main
// window loaded from the folder on inert services (its outcome), and the warnings.
class CheckRun {
public:
    CheckRun(const std::filesystem::path& folder, char drive, CheckerPlatform& platform);
    CheckRun(const CheckRun&) = delete;
    CheckRun& operator=(const CheckRun&) = delete;

    // The configuration could not be read: the error box text ("Cannot open file ...").
    const std::optional<std::string>& readError() const { return readError_; }
    const std::vector<LineRecord>& lines() const { return lines_; }
    const std::vector<Warning>& warnings() const { return warnings_; }

    TMainForm& form() { return *form_; }
    OffscreenFrame& frame() { return system_.frame; }
    DiscFiles& disc() { return disc_; }
    // What the program did while loading: messages, launches, minimizing, ending.
    const Happenings& startup() const { return startup_; }
    // The error box that ended the loading early, if any (the window then keeps its design size).
    const std::optional<std::string>& loadError() const { return loadError_; }
    // The error box a click on "Play" gives, if any.
    const std::optional<std::string>& playError() const { return playError_; }

private:
    void explain(const std::string& text);
    void load();
    void tryPlay();

    DiscFiles disc_;
    std::unique_ptr<PictureLoader> pictures_;
    PictureMemo loadedOnce_{*pictures_};
    InertSystem system_;
    std::unique_ptr<TMainForm> form_;
    std::optional<std::string> readError_;
    std::vector<LineRecord> lines_;
    std::vector<Warning> warnings_;
    Happenings startup_;
    std::optional<std::string> loadError_;
    std::optional<std::string> playError_;
};

}  // namespace reelstart::checker
