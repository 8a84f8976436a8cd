#include "checker/linting/OutcomeWarnings.h"

#include <optional>

#include "checker/linting/CommandReach.h"
#include "checker/linting/LineEdits.h"

namespace reelstart::checker {

namespace {

const LineRecord* firstWithOption(const std::vector<LineRecord>& lines, Option option) {
    for (const LineRecord& r : lines) {
        if (r.afterStop) continue;
        for (const Effect& e : r.effects) {
            if (e.kind == EffectKind::Option && e.option == option) return &r;
        }
    }
    return nullptr;
}

// The line of the movie at a list index, if the program read that many.
const LineRecord* movieLine(const std::vector<LineRecord>& lines, int index) {
    int seen = 0;
    for (const LineRecord& r : lines) {
        if (r.afterStop) break;
        for (const Effect& e : r.effects) {
            if (e.kind == EffectKind::Movie && seen++ == index) return &r;
        }
    }
    return nullptr;
}

// The first line of a section, to put a new line under its header; nothing when there is none.
const LineRecord* headerLine(const std::vector<LineRecord>& lines, Section section) {
    for (const LineRecord& r : lines) {
        if (r.opensSection() && r.sectionAfter == section) return &r;
    }
    return nullptr;
}

// The option that shows a text command.
Option optionShowing(MainWindow& window, const TextLabel* label) {
    for (const LanguageWord* w : wordsOfKind(WordKind::Option)) {
        if (window.part(w->shows) == label) return w->option;
    }
    return Option::ShowClose2;
}

std::string range(int from, int to) { return std::to_string(from) + " to " + std::to_string(to); }

std::string blockerText(Blocker b, const Rect& column) {
    switch (b) {
        case Blocker::OutsideWindow: return "outside the window";
        case Blocker::OutsideOutline: return "outside the window's rounded corner";
        case Blocker::UnderList: return "under the title list";
        case Blocker::UnderStrip: return "under the status strip";
        case Blocker::DragArea:
            return "outside the column that the window keeps clickable (x " + range(column.left + 1, column.right - 1) +
                   ", y " + range(column.top + 1, column.bottom - 1) +
                   ", taken from \"Minimize\"), where a press drags "
                   "the window";
    }
    return "";
}

// 'showlist' with fewer than two movies shows no list; with one movie the window stays up and
// "Play" starts it, which is a sound design, so only a disc where nothing can start the movie is
// warned about.
std::optional<Warning> showListWarning(const MainWindow& window, const std::vector<LineRecord>& lines,
                                       const LineRecord& r) {
    const int count = window.titleList().count();
    if (count == 0) {
        return makeWarning(r.number, WarningKind::ShowListFewMovies, "'showlist' but no movie: no list is shown", {},
                           "add movies under [Movies]");
    }
    if (count != 1 || window.playCommand().visible()) return std::nullopt;
    return makeWarning(r.number, WarningKind::ShowListFewMovies,
                       "one movie and 'showlist': the list is shown only for two movies or more, so the window "
                       "shows no title, and without the \"Play\" command nothing starts the movie",
                       {addUnder(lines, Section::Options, "showplay2",
                                 "add 'showplay2' under [Options], so that \"Play\" starts the movie")},
                       "add 'showplay2' under [Options]");
}

// One movie and no 'showlist': the program starts the movie as it opens and goes to the taskbar,
// so the window is never seen: a mistake when the window has something to show.
std::optional<Warning> singleMovieWarning(const MainWindow& window, const std::vector<LineRecord>& lines,
                                          const Happenings& startup) {
    if (window.titleList().count() != 1 || window.showList() || startup.launches.empty()) return std::nullopt;
    const LineRecord* movie = movieLine(lines, 0);
    if (!movie) return std::nullopt;
    // A disc that shows nothing but the strip may be made to play at once: nothing to say.
    const bool commands = !visibleCommands(window).empty() || window.trayButton().visible() ||
                          window.closeButton().visible() || window.minimizeButton().visible();
    if (!commands && !window.coverPicture().hasPicture()) return std::nullopt;
    Fix fix = addUnder(lines, Section::Options, "showlist", "");
    std::string added = "'showlist'";
    if (!window.playCommand().visible()) {
        fix.edits.back().lines.insert(fix.edits.back().lines.end(), "showplay2");
        added += " and 'showplay2'";
    }
    fix.wording = "add " + added + " under [Options]: the window then stays up and \"Play\" starts the movie";
    return makeWarning(
        movie->number, WarningKind::SingleMovieStarts,
        std::string("one movie and no 'showlist': the program starts the movie as soon as it opens and goes to the "
                    "taskbar") +
            (window.autoTerminate() ? " (and ends, with 'autoterminate')" : "") + ", so the window" +
            (commands ? " and its commands are" : " is") + " never seen",
        {fix}, "add " + added + " under [Options]");
}

// 'use microdvd' is a choice, not a mistake: the note says what a viewer without the player sees.
Warning microDvdNote(const LineRecord& r, const Happenings& startup) {
    std::string problem;
    if (startup.messages.empty()) {
        problem =
            "'use microdvd': the movies play with the MicroDVD player; the program found it on this disc "
            "(MDVDP.exe beside it), so a viewer without the player installed is not asked for it";
    } else {
        problem =
            "'use microdvd': the movies play with the MicroDVD player; on a PC without it, every time the disc "
            "starts the program shows the message box '" +
            startup.messages.front() +
            "' and then a dialog to find the player; a viewer who cancels it gets the movies played with the "
            "program Windows uses for their file type. Keep the line if the disc is made for that player, or "
            "put MDVDP.exe beside the program so that it is always found";
    }
    Warning w = makeWarning(r.number, WarningKind::MicroDvd, problem);
    w.note = true;
    return w;
}

// The [TextPos] line a command's place comes from: the one whose setting, put back to the
// computed place, lets the command be clicked; else the first of them.
const LineRecord* placeLine(MainWindow& window, OffscreenFrame& frame, const TextLabel& label, const LineRecord* top,
                            const LineRecord* left) {
    if (!top || !left) return top ? top : left;
    // A command beside or beyond the window: the setting of that direction put it there.
    const Rect b = label.bounds();
    if ((b.right <= 0 || b.left >= window.clientWidth()) && window.configuredTextLeft() != -1) return left;
    if ((b.bottom <= 0 || b.top >= window.clientHeight()) && window.configuredTextTop() != -1) return top;
    const int savedTop = window.configuredTextTop(), savedLeft = window.configuredTextLeft();
    const LineRecord* found = nullptr;
    for (const LineRecord* candidate : {left, top}) {
        window.setTextPosition(candidate == top ? -1 : savedTop, candidate == left ? -1 : savedLeft);
        for (const CommandReach& r : commandReach(window, frame)) {
            if (r.label == &label && r.blocked == 0 && !found) found = candidate;
        }
    }
    window.setTextPosition(savedTop, savedLeft);
    if (found) return found;
    return top->number < left->number ? top : left;
}

// The [TextPos] lines that put the commands at a place: the existing ones changed, or a section added.
Fix placeFix(const std::vector<LineRecord>& lines, const TextPlace& place, const LineRecord* top,
             const LineRecord* left, const std::string& purpose = "where they can be clicked") {
    Fix fix;
    std::vector<std::string> wanted{"top=" + std::to_string(place.top)};
    if (place.left != -1) wanted.push_back("left=" + std::to_string(place.left));
    if (top) fix.edits.push_back(LineEdit{LineEdit::Op::Replace, top->number, {wanted[0]}});
    if (left && place.left != -1) fix.edits.push_back(LineEdit{LineEdit::Op::Replace, left->number, {wanted[1]}});
    if (left && place.left == -1) fix.edits.push_back(LineEdit{LineEdit::Op::Remove, left->number, {}});
    std::vector<std::string> missing;
    if (!top) missing.push_back(wanted[0]);
    if (!left && place.left != -1) missing.push_back(wanted[1]);
    if (!missing.empty()) {
        const LineRecord* header = headerLine(lines, Section::TextPos);
        if (header) {
            fix.edits.push_back(LineEdit{LineEdit::Op::Insert, header->number + 1, missing});
        } else {
            missing.insert(missing.begin(), "[TextPos]");
            fix.edits.push_back(LineEdit{LineEdit::Op::Insert, lines.empty() ? 1 : lines.back().number + 1, missing});
        }
    }
    fix.wording = std::string(top || left ? "change the [TextPos] settings to" : "add a [TextPos] section with") +
                  " 'top=" + std::to_string(place.top) + "'";
    if (place.left != -1) fix.wording += " and 'left=" + std::to_string(place.left) + "'";
    if (place.left == -1 && left) fix.wording += " and no 'left=' line";
    fix.wording += " to put the commands " + purpose;
    return fix;
}

const char kMoveCommands[] = "move the commands with [TextPos] 'top=' and 'left=' to a free place over the picture";

// When no place clear of the small buttons, the list and the strip lets every command be
// clicked, moving them is no advice.
std::string noPlaceAdvice(const MainWindow& window) {
    const std::string room = window.coverPicture().hasPicture()
                                 ? "the picture leaves the commands no room clear of the title list and the status "
                                   "strip; use a larger picture"
                                 : "without a picture, the title list and the status strip fill the window below the "
                                   "small buttons; add a picture under [Picture], over which the commands can stand";
    return "the window has no free place where the text commands can be clicked: " + room +
           ", or leave the command out";
}

void commandWarnings(MainWindow& window, OffscreenFrame& frame, const std::vector<LineRecord>& lines,
                     const std::function<bool()>& readable, std::vector<Warning>& warnings) {
    const std::vector<CommandReach> reach = commandReach(window, frame);
    const Rect column = window.commandColumn();
    const LineRecord* top = lastWithEffect(lines, EffectKind::TextTop);
    const LineRecord* left = lastWithEffect(lines, EffectKind::TextLeft);
    // The first place may put the commands over a part of the picture they cannot be read on:
    // a few are offered, and the first that holds when the disc is read again is printed.
    std::optional<std::vector<TextPlace>> places;
    for (const CommandReach& r : reach) {
        if (r.blocked == 0) continue;
        if (!places) {
            // Where they can be read as well, if there is such a place; else where they can be clicked.
            places = clickableTextPlaces(window, frame, 6, readable);
            if (places->empty()) places = clickableTextPlaces(window, frame, 6);
        }
        const LineRecord* line = placeLine(window, frame, *r.label, top, left);
        if (!line) line = firstWithOption(lines, optionShowing(window, r.label));
        std::vector<std::string> why;
        for (Blocker b : r.blockers) why.push_back(blockerText(b, column));
        const Rect& b = r.label->bounds();
        std::vector<Fix> fixes;
        for (const TextPlace& place : *places) fixes.push_back(placeFix(lines, place, top, left));
        warnings.push_back(
            makeWarning(line ? line->number : 0, WarningKind::CommandUnclickable,
                        "the text command \"" + r.label->caption() + "\" (x " + range(b.left, b.right - 1) + ", y " +
                            range(b.top, b.bottom - 1) + ") " +
                            (r.blocked == r.pixels ? "cannot be clicked" : "can be clicked only in part") +
                            ": it lies " + listed(why),
                        std::move(fixes), !places->empty() ? kMoveCommands : noPlaceAdvice(window)));
    }
}

}  // namespace

std::vector<Warning> outcomeWarnings(MainWindow& window, OffscreenFrame& frame, const std::vector<LineRecord>& lines,
                                     bool loadEndedEarly, const std::optional<std::string>& playError,
                                     const Happenings& startup, const std::function<bool()>& readable) {
    std::vector<Warning> warnings;
    if (loadEndedEarly) return warnings;
    if (const LineRecord* r = firstWithOption(lines, Option::ShowList); r && window.titleList().count() < 2) {
        if (auto w = showListWarning(window, lines, *r)) warnings.push_back(std::move(*w));
    }
    if (auto w = singleMovieWarning(window, lines, startup)) warnings.push_back(std::move(*w));
    if (const LineRecord* r = firstWithOption(lines, Option::ShowPlay2); r && playError) {
        warnings.push_back(
            makeWarning(r->number, WarningKind::PlayWithoutMovie,
                        "'showplay2' shows \"Play\", but a click on it shows the error box '" + *playError + "'", {},
                        "add a movie under [Movies] or remove 'showplay2'"));
    }
    if (const LineRecord* r = movieLine(lines, 1); r && !window.showList()) {
        warnings.push_back(
            makeWarning(r->number, WarningKind::MoviesWithoutList,
                        "two movies or more but no 'showlist': no list is shown, so only the first movie can be "
                        "started (with \"Play\")",
                        {addUnder(lines, Section::Options, "showlist", "add 'showlist' under [Options]")},
                        "add 'showlist' under [Options]"));
    }
    if (const LineRecord* r = movieLine(lines, FlatListBox::kMaxSelectable + 1); r && window.titleList().visible()) {
        warnings.push_back(makeWarning(r->number, WarningKind::TooManyTitles,
                                       "the list can select only its first " +
                                           std::to_string(FlatListBox::kMaxSelectable + 1) +
                                           " titles: this movie and those after it cannot be started",
                                       {}, "split the movies over several discs or folders"));
    }
    if (const LineRecord* r = firstWithOption(lines, Option::DebugMode)) {
        warnings.push_back(makeWarning(
            r->number, WarningKind::DebugMode,
            "'debugmode' is on: for every user of the disc, a click on the status strip opens a menu with \"Color "
            "Selector...\", the author's colour picker",
            {removeLine(r->number, "remove the line before burning the disc")},
            "remove 'debugmode' before burning the disc"));
    }
    if (const LineRecord* r = lastWithEffect(lines, EffectKind::UseMicroDvd)) {
        warnings.push_back(microDvdNote(*r, startup));
    }
    commandWarnings(window, frame, lines, readable, warnings);
    return warnings;
}

Fix textPlaceFix(const std::vector<LineRecord>& lines, const TextPlace& place, const std::string& purpose) {
    return placeFix(lines, place, lastWithEffect(lines, EffectKind::TextTop),
                    lastWithEffect(lines, EffectKind::TextLeft), purpose);
}

}  // namespace reelstart::checker
