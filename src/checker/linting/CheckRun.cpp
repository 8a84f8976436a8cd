#include "checker/linting/CheckRun.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "Version.h"
#include "checker/linting/DiscWarnings.h"
#include "checker/linting/LineEdits.h"
#include "config/LineSplitter.h"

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
    DiscFiles copy(disc_, settings.codePage);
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
    const auto after = recheck(fix);
    std::vector<Key> left;
    if (after && holds(warnings_[warning], warnings_, *after, fix, left)) {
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
        // Warnings gone: taken by the fix of their line (Configuration.ini's other name goes with
        // every fix, as the copy is read under the right name).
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
    for (std::size_t t = 0; t < trials.size(); ++t) {
        if (failed[t]) continue;
        std::vector<Key> left = before;
        for (const Key& k : removed[t]) left.erase(std::find(left.begin(), left.end(), k));
        left.erase(std::remove(left.begin(), left.end(), Key{WarningKind::MisnamedFile, 0}), left.end());
        std::sort(left.begin(), left.end());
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
    deferToCoveringFixes();
    for (Warning& w : warnings_) w.message = composeMessage(w);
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
    std::map<Key, std::vector<std::size_t>> byKey;
    for (std::size_t i = 0; i < warnings_.size(); ++i) {
        if (held(i)) byKey[Key{warnings_[i].kind, warnings_[i].line}].push_back(i);
    }
    // For each warning, the others whose fix removes it while its own fix leaves them.
    std::vector<std::vector<std::size_t>> coveringFixes(warnings_.size());
    for (std::size_t a = 0; a < warnings_.size(); ++a) {
        if (!held(a)) continue;
        const std::vector<Key>& left = *leftAfterFix_[a];
        auto next = left.begin();
        for (const auto& [key, indices] : byKey) {
            next = std::lower_bound(next, left.end(), key);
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

}  // namespace reelstart::checker
