#include "checker/linting/CheckRun.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <set>
#include <utility>

#include "Version.h"
#include "checker/linting/DiscWarnings.h"
#include "checker/linting/LineEdits.h"
#include "config/LineSplitter.h"
#include "platform/AppError.h"

namespace reelstart::checker {

namespace {

const char kConfiguration[] = REELSTART_CONFIGURATION_FILE;

using Key = std::pair<WarningKind, int>;

// Up to this many fixes are each made alone on a copy and read again; more are read together in
// groups (each group split where the copy cannot tell which fix did what), so that a file of a
// thousand mistakes is read a few times rather than a thousand.
constexpr std::size_t kFixesReadAlone = 48;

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

CheckRun::CheckRun(const std::filesystem::path& folder, const CheckSettings& settings, CheckerPlatform& platform,
                   std::function<void(const std::string&)> doing)
    : disc_(folder, settings.drive, settings.codePage),
      settings_(settings),
      platform_(platform),
      loader_(platform.pictureLoader(disc_)),
      log_(*loader_, [&platform](std::shared_ptr<const Picture> p) { return platform.share(std::move(p)); }),
      doing_(std::move(doing)) {
    findMisnamed();
    // The disc as it is, read in one step: a long one (a readable place sought over a large
    // picture) is told from within.
    pass_ = std::make_unique<CheckPass>(
        disc_, log_, platform_.measure(settings_.codePage), settings_, picturePixels(log_, platform_), std::nullopt,
        [this] {
            if (doing_) doing_("Checking the disc");
        },
        &scaled_);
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

PicturePixels picturePixels(PictureLog& log, CheckerPlatform& platform) {
    return [&log, &platform](const std::string& name, const Rect& area, std::uint32_t background, RgbaImage& into) {
        const std::shared_ptr<const Picture> picture = log.picture(name);
        return picture && platform.pixels(*picture, area, background, into);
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
    readError_ = errorBoxText(cannotOpenFile(kConfiguration).what());
    misnamed_ = *name;
    disc_.substitute(kConfiguration, *bytes);
}

std::optional<std::vector<Warning>> CheckRun::recheck(const Fix& fix) {
    // A fix that saves the file in another code page has the program read its names in that one.
    CheckSettings settings = settings_;
    if (fix.codePage) settings.codePage = *fix.codePage;
    DiscFiles copy(disc_, settings.codePage);
    if (misnamed_) copy.substitute(kConfiguration, pass_->text());
    for (const auto& [name, bytes] : fix.files) copy.substitute(name, bytes);
    if (!fix.edits.empty()) {
        const std::string base = fix.files.count(kConfiguration) ? fix.files.at(kConfiguration) : pass_->text();
        copy.substitute(kConfiguration, joinLines(applyEdits(splitLines(base), fix.edits)));
    }
    CheckPass again(copy, log_, platform_.measure(settings.codePage), settings, picturePixels(log_, platform_),
                    fix.picture, {}, &scaled_);
    if (again.readError()) return std::nullopt;
    return again.warnings();
}

namespace {

// A fix that only changes lines of Configuration.ini: such fixes on different lines can be made
// together on one copy.
bool onlyLines(const Fix& fix) { return !fix.edits.empty() && fix.files.empty() && !fix.picture && !fix.codePage; }

// The lines a fix rewrites or removes, and those it puts lines in before.
std::set<int> touchedLines(const Fix& fix) {
    std::set<int> lines;
    for (const LineEdit& e : fix.edits) lines.insert(e.line);
    return lines;
}

}  // namespace

void CheckRun::trySingly(std::size_t warning, const Fix& fix) {
    if (doing_) doing_(fixesStep_);
    const auto after = recheck(fix);
    std::vector<Key> left;
    if (after && holds(warnings_[warning], warnings_, *after, fix, left)) {
        // The copy is read under the right name, but no fix renames the file.
        if (misnamed_) {
            left.push_back(Key{WarningKind::MisnamedFile, 0});
            std::sort(left.begin(), left.end());
        }
        warnings_[warning].fix = fix;
        leftAfterFix_[warning] = left;
    }
}

// Fixes of lines, each on lines of its own, made together on one copy: where the copy shows
// every change on the lines of the fix that made it (its warnings gone, or a warning come on
// its lines), each fix is judged by its own lines. Where a change cannot be told to one fix (a
// warning elsewhere gone or come), the fixes are split in halves and each half read again, down
// to one fix read alone.
void CheckRun::tryTogether(const std::vector<Trial>& trials) {
    if (trials.empty()) return;
    if (doing_) doing_(fixesStep_);
    if (trials.size() == 1) {
        trySingly(trials.front().warning, *trials.front().fix);
        return;
    }
    Fix together;
    std::map<int, std::size_t> ownerOfLine;  // rewritten or removed line: the trial that does it
    for (std::size_t t = 0; t < trials.size(); ++t) {
        for (const LineEdit& e : trials[t].fix->edits) {
            together.edits.push_back(e);
            if (e.op != LineEdit::Op::Insert) ownerOfLine[e.line] = t;
        }
    }
    const auto after = recheck(together);
    bool told = after.has_value();
    std::vector<bool> failed(trials.size(), false);
    std::vector<std::vector<Key>> removed(trials.size());
    if (told) {
        bool unused = false;
        const std::map<Key, int> old = countByKey(warnings_, {}, unused);
        bool newLine = false;
        const std::map<Key, int> now = countByKey(*after, together.edits, newLine);
        told = !newLine;
        // Warnings come, or more of them: the fix of that line brought them.
        for (const auto& [key, n] : now) {
            const auto was = old.find(key);
            if (was != old.end() && was->second >= n) continue;
            const auto owner = ownerOfLine.find(key.second);
            if (owner == ownerOfLine.end())
                told = false;
            else
                failed[owner->second] = true;
        }
        // Warnings gone: taken by the fix of their line (Configuration.ini's other name is not
        // gone: the copy is only read under the right name).
        for (const auto& [key, n] : old) {
            const auto still = now.find(key);
            const int gone = n - (still == now.end() ? 0 : still->second);
            if (gone <= 0 || key.first == WarningKind::MisnamedFile) continue;
            const auto owner = ownerOfLine.find(key.second);
            if (owner == ownerOfLine.end()) {
                told = false;
                continue;
            }
            for (int i = 0; i < gone; ++i) removed[owner->second].push_back(key);
        }
        for (std::size_t t = 0; t < trials.size(); ++t) {
            const Warning& w = warnings_[trials[t].warning];
            if (now.count(Key{w.kind, w.line})) failed[t] = true;
        }
    }
    if (!told) {
        const auto half = trials.begin() + static_cast<std::ptrdiff_t>(trials.size() / 2);
        tryTogether(std::vector<Trial>(trials.begin(), half));
        tryTogether(std::vector<Trial>(half, trials.end()));
        return;
    }
    std::vector<Key> before;
    for (const Warning& w : warnings_) {
        if (!w.note) before.push_back(Key{w.kind, w.line});
    }
    std::sort(before.begin(), before.end());
    for (std::size_t t = 0; t < trials.size(); ++t) {
        if (failed[t]) continue;
        std::sort(removed[t].begin(), removed[t].end());
        std::vector<Key> left;
        std::set_difference(before.begin(), before.end(), removed[t].begin(), removed[t].end(),
                            std::back_inserter(left));
        warnings_[trials[t].warning].fix = *trials[t].fix;
        leftAfterFix_[trials[t].warning] = left;
    }
}

void CheckRun::tryFixes() {
    leftAfterFix_.assign(warnings_.size(), std::nullopt);
    // Each warning's candidates in turn: the first of every warning, then the second of those
    // whose first did not hold, and so on.
    std::vector<std::size_t> candidate(warnings_.size(), 0);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        if (!warnings_[i].fixes.empty()) open.push_back(i);
    }
    std::string count = std::to_string(open.size());
    for (std::size_t at = count.size(); at > 3; at -= 3) count.insert(at - 3, ",");
    fixesStep_ = "Reading again the fixes of " + count + (open.size() == 1 ? " warning" : " warnings");
    while (!open.empty()) {
        std::vector<Trial> pending;
        for (std::size_t i : open) pending.push_back(Trial{i, &warnings_[i].fixes[candidate[i]]});
        if (pending.size() <= kFixesReadAlone) {
            for (const Trial& t : pending) trySingly(t.warning, *t.fix);
            pending.clear();
        }
        // Groups of fixes on lines no other fix of the group touches; any other fix alone.
        while (!pending.empty()) {
            std::vector<Trial> group, later;
            std::set<int> taken;
            for (const Trial& t : pending) {
                if (!onlyLines(*t.fix)) {
                    trySingly(t.warning, *t.fix);
                    continue;
                }
                const std::set<int> lines = touchedLines(*t.fix);
                if (std::any_of(lines.begin(), lines.end(), [&](int l) { return taken.count(l) > 0; })) {
                    later.push_back(t);
                    continue;
                }
                taken.insert(lines.begin(), lines.end());
                group.push_back(t);
            }
            tryTogether(group);
            pending = std::move(later);
        }
        std::vector<std::size_t> still;
        for (std::size_t i : open) {
            if (!warnings_[i].fix && ++candidate[i] < warnings_[i].fixes.size()) still.push_back(i);
        }
        open = std::move(still);
    }
    agreeOnLineFixes();
    coveredBy_.assign(warnings_.size(), std::nullopt);
    std::vector<std::string> ownAdvice;
    for (const Warning& w : warnings_) ownAdvice.push_back(w.advice);
    deferToCoveringFixes();
    checkFixesTogether(ownAdvice);
    for (Warning& w : warnings_) w.message = composeMessage(w);
}

namespace {

bool sameEdits(const std::vector<LineEdit>& a, const std::vector<LineEdit>& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](const LineEdit& x, const LineEdit& y) {
               return x.op == y.op && x.line == y.line && x.lines == y.lines;
           });
}

bool sameFix(const Fix& a, const Fix& b) {
    const bool samePicture =
        a.picture.has_value() == b.picture.has_value() &&
        (!a.picture || (a.picture->name == b.picture->name && a.picture->width == b.picture->width &&
                        a.picture->height == b.picture->height));
    return a.wording == b.wording && sameEdits(a.edits, b.edits) && a.files == b.files && samePicture &&
           a.codePage == b.codePage;
}

// Adds a fix to those made together; false when it cannot be made with them (another code
// page, another picture size, a file or a line changed otherwise).
bool addTo(Fix& together, std::set<int>& lines, const Fix& fix) {
    if (fix.codePage && together.codePage && fix.codePage != together.codePage) return false;
    if (fix.picture && together.picture) return false;
    for (const auto& [name, bytes] : fix.files) {
        const auto known = together.files.find(name);
        if (known != together.files.end() && known->second != bytes) return false;
    }
    for (const LineEdit& e : fix.edits) {
        if (lines.count(e.line)) return false;
    }
    for (const LineEdit& e : fix.edits) {
        lines.insert(e.line);
        together.edits.push_back(e);
    }
    together.files.insert(fix.files.begin(), fix.files.end());
    if (fix.codePage) together.codePage = fix.codePage;
    if (fix.picture) together.picture = fix.picture;
    return true;
}

}  // namespace

// The fixes printed are made together on one copy, as an author makes them, and read again: no
// warning may be left but those printed without a fix. Where one is, the fix of its line (else
// the last fix printed) is taken back and its advice given instead, and the rest read again.
void CheckRun::checkFixesTogether(const std::vector<std::string>& ownAdvice) {
    for (std::size_t round = 0; round <= warnings_.size(); ++round) {
        Fix together;
        std::set<int> lines;
        std::vector<std::size_t> printed;                     // the warnings whose fix is made, one per distinct fix
        std::map<std::string, std::vector<const Fix*>> made;  // by wording
        for (std::size_t i = 0; i < warnings_.size(); ++i) {
            if (!warnings_[i].fix) continue;
            const Fix& fix = *warnings_[i].fix;
            std::vector<const Fix*>& worded = made[fix.wording];
            if (std::any_of(worded.begin(), worded.end(), [&](const Fix* f) { return sameFix(*f, fix); })) continue;
            if (!addTo(together, lines, fix)) {
                takeBack(i, ownAdvice);
                continue;
            }
            worded.push_back(&fix);
            printed.push_back(i);
        }
        // Even one fix: it may have been tried in a group, beside fixes now taken back.
        if (printed.empty()) return;
        const auto after = recheck(together);
        std::size_t culprit = printed.back();
        if (after) {
            // What may be left: the warnings printed without a fix.
            std::map<Key, int> allowed;
            for (std::size_t i = 0; i < warnings_.size(); ++i) {
                const Warning& w = warnings_[i];
                if (!w.note && !w.fix && !coveredBy_[i]) ++allowed[Key{w.kind, w.line}];
            }
            bool newLine = false;
            const std::map<Key, int> now = countByKey(*after, together.edits, newLine);
            std::optional<Key> extra;
            for (const auto& [key, n] : now) {
                const auto may = allowed.find(key);
                if (may == allowed.end() || may->second < n) {
                    extra = key;
                    break;
                }
            }
            if (!extra && !newLine) return;
            if (extra) {
                for (std::size_t i : printed) {
                    if (editsLine(*warnings_[i].fix, extra->second)) culprit = i;
                }
            }
        }
        takeBack(culprit, ownAdvice);
    }
}

// A printed fix taken back: every warning that printed it, or was mended by it, gives its own
// advice.
void CheckRun::takeBack(std::size_t warning, const std::vector<std::string>& ownAdvice) {
    const Fix fix = *warnings_[warning].fix;
    std::vector<std::size_t> holders;
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        if (warnings_[i].fix && sameFix(*warnings_[i].fix, fix)) holders.push_back(i);
    }
    for (std::size_t i : holders) {
        warnings_[i].fix.reset();
        warnings_[i].advice = ownAdvice[i];
        for (std::size_t b = 0; b < warnings_.size(); ++b) {
            if (coveredBy_[b] == i) {
                coveredBy_[b].reset();
                warnings_[b].advice = ownAdvice[b];
            }
        }
    }
}

// One mistake, one change: a warning whose fix is not needed because another warning's fix
// removes it too (while its own fix would leave that other warning) points to that fix instead
// of printing a second change for the same mistake ("foreground = clwhite" mended, not also
// "add 'foreground=clWhite'").
void CheckRun::deferToCoveringFixes() {
    // The sets of warnings left are sorted: whether a fix leaves a warning is a search, and the
    // warnings a fix removes are found in one walk beside every warning's key.
    auto leaves = [&](std::size_t fixOf, const Warning& w) {
        const std::vector<Key>& left = *leftAfterFix_[fixOf];
        return std::binary_search(left.begin(), left.end(), Key{w.kind, w.line});
    };
    auto held = [&](std::size_t i) { return warnings_[i].fix && !warnings_[i].note && leftAfterFix_[i]; };
    std::map<Key, std::vector<std::size_t>> keyed;
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        if (held(i)) keyed[Key{warnings_[i].kind, warnings_[i].line}].push_back(i);
    }
    const std::vector<std::pair<Key, std::vector<std::size_t>>> byKey(keyed.begin(), keyed.end());
    // For each warning, the others whose fix removes it while its own fix leaves them.
    std::vector<std::vector<std::size_t>> coveringFixes(warnings_.size());
    for (std::size_t a = 0; a < warnings_.size(); ++a) {
        if (!held(a)) continue;
        const std::vector<Key>& left = *leftAfterFix_[a];
        auto next = left.begin();
        for (const auto& [key, indices] : byKey) {
            while (next != left.end() && *next < key) ++next;
            if (next != left.end() && *next == key) continue;  // a's fix leaves them
            for (std::size_t b : indices) {
                if (b != a && leaves(b, warnings_[a])) coveringFixes[b].push_back(a);
            }
        }
    }
    const std::vector<Warning> before = warnings_;
    for (std::size_t b = 0; b < warnings_.size(); ++b) {
        for (std::size_t a : coveringFixes[b]) {
            if (!coveringFixes[a].empty()) continue;  // that fix is not printed either
            const Warning& cover = before[a];
            warnings_[b].fix.reset();
            coveredBy_[b] = a;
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
