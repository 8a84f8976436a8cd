#include "checker/linting/CheckRun.h"

#include <algorithm>
#include <map>
#include <utility>

#include "Version.h"
#include "checker/linting/DiscWarnings.h"
#include "checker/linting/LineEdits.h"
#include "config/LineSplitter.h"

namespace reelstart::checker {

namespace {

const char kConfiguration[] = REELSTART_CONFIGURATION_FILE;

using Key = std::pair<WarningKind, int>;

std::map<Key, int> countByKey(const std::vector<Warning>& warnings, const std::vector<LineEdit>& edits, bool& newLine) {
    std::map<Key, int> counts;
    newLine = false;
    for (const Warning& w : warnings) {
        if (w.note) continue;
        const int old = oldLineOf(w.line, edits);
        if (w.line > 0 && old == 0) newLine = true;  // a warning on a line the fix wrote
        ++counts[Key{w.kind, old}];
    }
    return counts;
}

// The fix removes its warning (every warning of its kind on its line) and leaves no warning that
// was not there before.
bool holds(const Warning& target, const std::vector<Warning>& before, const std::vector<Warning>& after, const Fix& fix,
           std::vector<Key>& left) {
    bool unused = false;
    const std::map<Key, int> old = countByKey(before, {}, unused);
    bool newLine = false;
    const std::map<Key, int> now = countByKey(after, fix.edits, newLine);
    if (newLine) return false;
    const Key key{target.kind, target.line};
    if (now.count(key)) return false;
    left.clear();
    for (const auto& [k, n] : now) {
        const auto was = old.find(k);
        if (was == old.end() || was->second < n) return false;
        for (int i = 0; i < n; ++i) left.push_back(k);
    }
    return true;
}

bool editsLine(const Fix& fix, int line) {
    for (const LineEdit& e : fix.edits) {
        if (e.line == line && e.op != LineEdit::Op::Insert) return true;
    }
    return false;
}

}  // namespace

CheckRun::CheckRun(const std::filesystem::path& folder, char drive, CheckerPlatform& platform)
    : CheckRun(folder, CheckSettings{drive, 1252}, platform) {}

CheckRun::CheckRun(const std::filesystem::path& folder, const CheckSettings& settings, CheckerPlatform& platform)
    : disc_(folder, settings.drive, settings.codePage),
      settings_(settings),
      platform_(platform),
      loader_(platform.pictureLoader(disc_)),
      log_(*loader_, [&platform](std::shared_ptr<const Picture> p) { return platform.share(std::move(p)); }) {
    findMisnamed();
    pass_ = std::make_unique<CheckPass>(disc_, log_, platform_.measure(settings_.codePage), settings_, picturePixels());
    if (!readError_) readError_ = pass_->readError();
    if (pass_->readError()) return;
    warnings_ = pass_->warnings();
    if (misnamed_) warnings_.push_back(misnamedWarning(*misnamed_, pass_->text()));
    sortByLine(warnings_);
    tryFixes();
    leaveOutWhatTheEncodingCauses();
}

int CheckRun::mistakeCount() const {
    return static_cast<int>(
        std::count_if(warnings_.begin(), warnings_.end(), [](const Warning& w) { return !w.note; }));
}

PicturePixels CheckRun::picturePixels() {
    return [this](const std::string& name, const Rect& area) -> std::optional<RgbaImage> {
        const std::shared_ptr<const Picture> picture = log_.picture(name);
        if (!picture) return std::nullopt;
        return platform_.pixels(*picture, area);
    };
}

// Configuration.ini missing, but a file beside it that is the same under another name: it is
// read in its place, and its name becomes a warning.
void CheckRun::findMisnamed() {
    if (disc_.fileExists(kConfiguration)) return;
    const auto name = misnamedConfiguration(disc_.rootNames());
    if (!name) return;
    const auto bytes = disc_.readBytes(*name);
    if (!bytes) return;
    readError_ = "Cannot open file Configuration.ini.";
    misnamed_ = *name;
    disc_.substitute(kConfiguration, *bytes);
}

std::optional<std::vector<Warning>> CheckRun::recheck(const Fix& fix) {
    // A fix that saves the file in another code page has the program read its names in that one.
    CheckSettings settings = settings_;
    if (fix.codePage) settings.codePage = *fix.codePage;
    DiscFiles copy(disc_.folder(), settings.drive, settings.codePage);
    if (misnamed_) copy.substitute(kConfiguration, pass_->text());
    for (const auto& [name, bytes] : fix.files) copy.substitute(name, bytes);
    if (!fix.edits.empty()) {
        const std::string base = fix.files.count(kConfiguration) ? fix.files.at(kConfiguration) : pass_->text();
        copy.substitute(kConfiguration, joinLines(applyEdits(splitLines(base), fix.edits)));
    }
    CheckPass again(copy, log_, platform_.measure(settings.codePage), settings, picturePixels(), fix.picture);
    if (again.readError()) return std::nullopt;
    return again.warnings();
}

void CheckRun::tryFixes() {
    leftAfterFix_.assign(warnings_.size(), std::nullopt);
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        Warning& w = warnings_[i];
        for (const Fix& fix : w.fixes) {
            const auto after = recheck(fix);
            std::vector<Key> left;
            if (after && holds(w, warnings_, *after, fix, left)) {
                w.fix = fix;
                leftAfterFix_[i] = left;
                break;
            }
        }
    }
    agreeOnLineFixes();
    deferToCoveringFixes();
    for (Warning& w : warnings_) w.message = composeMessage(w);
}

// One mistake, one change: a warning whose fix is not needed because another warning's fix
// removes it too (while its own fix would leave that other warning) points to that fix instead
// of printing a second change for the same mistake ("foreground = clwhite" mended, not also
// "add 'foreground=clWhite'").
void CheckRun::deferToCoveringFixes() {
    auto leaves = [&](std::size_t fixOf, const Warning& w) {
        const std::vector<Key>& left = *leftAfterFix_[fixOf];
        return std::find(left.begin(), left.end(), Key{w.kind, w.line}) != left.end();
    };
    auto held = [&](std::size_t i) { return warnings_[i].fix && !warnings_[i].note && leftAfterFix_[i]; };
    // For each warning, the others whose fix removes it while its own fix leaves them.
    std::vector<std::vector<std::size_t>> coveringFixes(warnings_.size());
    for (std::size_t b = 0; b < warnings_.size(); ++b) {
        if (!held(b)) continue;
        for (std::size_t a = 0; a < warnings_.size(); ++a) {
            if (a != b && held(a) && !leaves(a, warnings_[b]) && leaves(b, warnings_[a])) coveringFixes[b].push_back(a);
        }
    }
    const std::vector<Warning> before = warnings_;
    for (std::size_t b = 0; b < warnings_.size(); ++b) {
        for (std::size_t a : coveringFixes[b]) {
            if (!coveringFixes[a].empty()) continue;  // that fix is not printed either
            const Warning& cover = before[a];
            warnings_[b].fix.reset();
            warnings_[b].advice =
                (cover.line > 0 ? "the change to line " + std::to_string(cover.line)
                                : "the change to " + (cover.file.empty() ? std::string("the file") : cover.file)) +
                " (" + cover.fix->wording + ") mends this too";
            break;
        }
    }
}

// A line gets one rewrite: where warnings on a line hold different fixes of it, the fix that
// leaves the fewest warnings is kept; the other warnings share it when it removes them too, and
// else give their advice.
void CheckRun::agreeOnLineFixes() {
    std::map<int, std::vector<std::size_t>> byLine;
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        const Warning& w = warnings_[i];
        if (w.line > 0 && w.fix && editsLine(*w.fix, w.line)) byLine[w.line].push_back(i);
    }
    for (const auto& [line, indices] : byLine) {
        if (indices.size() < 2) continue;
        std::size_t best = indices.front();
        for (std::size_t i : indices) {
            if (leftAfterFix_[i]->size() < leftAfterFix_[best]->size()) best = i;
        }
        const std::vector<Key>& left = *leftAfterFix_[best];
        for (std::size_t i : indices) {
            if (i == best) continue;
            const Key key{warnings_[i].kind, line};
            if (std::find(left.begin(), left.end(), key) == left.end()) {
                warnings_[i].fix = warnings_[best].fix;
                leftAfterFix_[i] = left;
            } else {
                warnings_[i].fix.reset();
            }
        }
    }
}

// A file saved in an encoding the program misreads (UTF-8 or UTF-16, with or without a mark) is one
// mistake, said once: what saving it as ANSI text clears too (the movies a header glued to the
// mark leaves out, and so 'showlist' without a movie) follows from it and is left out.
void CheckRun::leaveOutWhatTheEncodingCauses() {
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        const Warning& cause = warnings_[i];
        const Fix* fix = cause.fix ? &*cause.fix : (cause.fixes.empty() ? nullptr : &cause.fixes.front());
        if (cause.note || !fix || !fix->codePage || !fix->edits.empty() || !fix->files.count(kConfiguration)) continue;
        const auto after = recheck(*fix);
        if (!after) return;
        bool unused = false;
        std::map<Key, int> left = countByKey(*after, {}, unused);
        std::vector<Warning> kept;
        for (std::size_t j = 0; j < warnings_.size(); ++j) {
            const Key key{warnings_[j].kind, warnings_[j].line};
            if (j == i || left[key]-- > 0) kept.push_back(warnings_[j]);
        }
        warnings_ = std::move(kept);
        leftAfterFix_.clear();
        return;
    }
}

}  // namespace reelstart::checker
