#include "checker/CheckRun.h"

#include <exception>

#include "checker/ExplainingTarget.h"
#include "checker/LineWarnings.h"
#include "checker/OutcomeWarnings.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {
const char kConfiguration[] = "Configuration.ini";
}

CheckRun::CheckRun(const std::filesystem::path& folder, char drive, CheckerPlatform& platform)
    : disc_(folder, drive),
      pictures_(platform.pictureLoader(disc_)),
      system_(disc_, loadedOnce_.window(), platform.measure(), drive),
      form_(std::make_unique<TMainForm>(system_.services)) {
    try {
        explain(disc_.readTextFile(kConfiguration));
    } catch (const AppError& error) {
        readError_ = errorBoxText(error.what());
    }
    load();
    if (readError_) return;
    tryPlay();
    warnings_ = lineWarnings(lines_, disc_);
    for (Warning& w : outcomeWarnings(*form_, system_.frame, lines_, loadError_.has_value(), playError_)) {
        warnings_.push_back(std::move(w));
    }
    sortByLine(warnings_);
}

void CheckRun::explain(const std::string& text) {
    lines_ = explainLines(text, disc_, loadedOnce_.explaining(), [this](const std::string& path) { return form_->ResolveMoviePath(path); });
}

// The program's own start: create handler (which loads the configuration), then the outline.
void CheckRun::load() {
    try {
        form_->FormCreate();
    } catch (const std::exception& error) {
        loadError_ = errorBoxText(error.what());
    }
    form_->FormShow();
    startup_ = system_.happenings;
}

// A click on "Play", when it is shown, to learn whether it ends in an error box.
void CheckRun::tryPlay() {
    if (!form_->Label3.visible()) return;
    try {
        form_->Label3Click();
    } catch (const std::exception& error) {
        playError_ = errorBoxText(error.what());
    }
}

}  // namespace reelstart::checker
