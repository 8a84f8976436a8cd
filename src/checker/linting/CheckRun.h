#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "checker/common/CheckerPlatform.h"
#include "checker/common/DiscFiles.h"
#include "checker/common/PictureLog.h"
#include "checker/linting/CheckPass.h"
#include "checker/linting/LineRecord.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// The pixels of the pictures the log has read, drawn by the platform.
PicturePixels picturePixels(PictureLog& log, CheckerPlatform& platform);

// One check of a disc folder: the disc read as it is (the lines explained by the program's
// reader, the program's main window loaded from the folder on inert services, the warnings),
// then each warning's fixes tried on a copy of the disc read again, so that only a fix that
// removes its warning and brings no other is printed.
class CheckRun {
public:
    CheckRun(const std::filesystem::path& folder, char drive, CheckerPlatform& platform);
    // `doing`, when given, is told of each step of the work as it begins ("Reading again the fixes
    // of 12 warnings"), between steps, and now and then while the disc is first read ("Checking
    // the disc").
    CheckRun(const std::filesystem::path& folder, const CheckSettings& settings, CheckerPlatform& platform,
             std::function<void(const std::string&)> doing = {});
    CheckRun(const CheckRun&) = delete;
    CheckRun& operator=(const CheckRun&) = delete;

    // The configuration could not be read: the error box text ("Cannot open file ...").
    const std::optional<std::string>& readError() const { return readError_; }
    // A file that is Configuration.ini under another name ("Configuration.ini.txt"), read in its
    // place when Configuration.ini is missing.
    const std::optional<std::string>& misnamed() const { return misnamed_; }
    const std::vector<LineRecord>& lines() const { return pass_->lines(); }
    const std::vector<Warning>& warnings() const { return warnings_; }
    // Warnings that are mistakes (notes left out).
    int mistakeCount() const;

    MainWindow& window() { return pass_->window(); }
    OffscreenFrame& frame() { return pass_->frame(); }
    DiscFiles& disc() { return disc_; }
    const CheckSettings& settings() const { return settings_; }
    // What the program did while loading: messages, launches, minimizing, ending.
    const Happenings& startup() const { return pass_->startup(); }
    // The error box that ended the loading early, if any (the window then keeps its design size).
    const std::optional<std::string>& loadError() const { return pass_->loadError(); }
    // The error box a click on "Play", if any.
    const std::optional<std::string>& playError() const { return pass_->playError(); }
    const CheckPass& pass() const { return *pass_; }

private:
    void findMisnamed();
    struct Trial {
        std::size_t warning;
        const Fix* fix;
    };
    void tryFixes();
    void trySingly(std::size_t warning, const Fix& fix);
    void tryTogether(const std::vector<Trial>& trials);
    // The warnings of the disc read again with the fix made; nothing when it cannot be read.
    std::optional<std::vector<Warning>> recheck(const Fix& fix);
    void agreeOnLineFixes();
    void deferToCoveringFixes();
    void leaveOutWhatTheEncodingCauses();
    void checkFixesTogether(const std::vector<std::string>& ownAdvice);
    void takeBack(std::size_t warning, const std::vector<std::string>& ownAdvice);

    DiscFiles disc_;
    CheckSettings settings_;
    CheckerPlatform& platform_;
    std::unique_ptr<PictureLoader> loader_;
    PictureLog log_;
    ScaledAreas scaled_;  // the pictures as fixes scale them, drawn once for every pass
    std::optional<std::string> misnamed_;
    std::optional<std::string> readError_;
    std::unique_ptr<CheckPass> pass_;
    std::vector<Warning> warnings_;
    std::function<void(const std::string&)> doing_;
    std::string fixesStep_;
    // For each warning (by index) whose fix held: the warnings left after it, by kind and line.
    std::vector<std::optional<std::vector<std::pair<WarningKind, int>>>> leftAfterFix_;
    // For each warning that points to another's fix instead of its own: that other warning.
    std::vector<std::optional<std::size_t>> coveredBy_;
};

}  // namespace reelstart::checker
