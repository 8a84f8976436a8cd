#include "checker/CheckPass.h"

#include <exception>
#include <utility>

#include "checker/DiscWarnings.h"
#include "checker/ExplainingTarget.h"
#include "checker/LineWarnings.h"
#include "checker/OutcomeWarnings.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {
const char kConfiguration[] = "Configuration.ini";
}

CheckPass::CheckPass(DiscFiles& disc, PictureLoader& pictures, TextMeasure& measure, const CheckSettings& settings,
                     PicturePixels pixels, const std::optional<PictureResize>& resize)
    : disc_(disc),
      pictures_(pictures),
      settings_(settings),
      pixels_(std::move(pixels)),
      shown_(pictures),
      system_(disc_, shown_, measure, settings.drive),
      form_(std::make_unique<TMainForm>(system_.services)) {
    if (resize) shown_.resize(resize->name, resize->width, resize->height);
    try {
        text_ = disc_.readTextFile(kConfiguration);
        lines_ = explainLines(text_, disc_, pictures_,
                              [this](const std::string& path) { return form_->ResolveMoviePath(path); });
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
        form_->FormCreate();
    } catch (const std::exception& error) {
        loadError_ = errorBoxText(error.what());
    }
    form_->FormShow();
    startup_ = system_.happenings;
}

// A click on "Play", when it is shown, to learn whether it ends in an error box.
void CheckPass::tryPlay() {
    if (!form_->Label3.visible()) return;
    try {
        form_->Label3Click();
    } catch (const std::exception& error) {
        playError_ = errorBoxText(error.what());
    }
}

std::optional<RgbaImage> CheckPass::shownPixels(const Rect& area) const {
    if (!shown_.shown() || shown_.shownResized() || !pixels_ || area.empty()) return std::nullopt;
    return pixels_(*shown_.shown(), area);
}

void CheckPass::warn() {
    warnings_ = lineWarnings(lines_, disc_);
    for (Warning& w : outcomeWarnings(*form_, system_.frame, lines_, loadError_.has_value(), playError_, startup_)) {
        warnings_.push_back(std::move(w));
    }
    for (Warning& w : discWarnings(*this)) warnings_.push_back(std::move(w));
    sortByLine(warnings_);
}

}  // namespace reelstart::checker
