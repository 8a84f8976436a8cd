#include "checker/OutcomeWarnings.h"

#include "checker/CommandReach.h"

namespace reelstart::checker {

namespace {

const LineRecord* firstWith(const std::vector<LineRecord>& lines, EffectKind kind) {
    for (const LineRecord& r : lines) {
        if (!r.afterStop && r.find(kind)) return &r;
    }
    return nullptr;
}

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

Option optionShowing(const TMainForm& form, const TextLabel* label) {
    if (label == &form.Label1) return Option::ShowMinimize2;
    if (label == &form.Label2) return Option::ShowEButton2;
    if (label == &form.Label3) return Option::ShowPlay2;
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
                   ", y " + range(column.top + 1, column.bottom - 1) + ", taken from \"Minimize\"), where a press drags "
                   "the window";
    }
    return "";
}

std::string joined(const std::vector<std::string>& parts) {
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0) text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

std::string showListWarning(int count) {
    if (count == 0) return "'showlist' but no movie: no list is shown; add movies under [Movies]";
    return "'showlist' with only one movie: the list stays hidden and the movie does not start by itself; add "
           "another movie, or remove 'showlist' so that the single movie plays at start-up";
}

std::string placeFix(const std::optional<TextPlace>& place, bool hasTextPos, int textLeft) {
    if (!place) return "move the commands with [TextPos] 'top=' and 'left=' to a free place over the picture";
    std::string fix = std::string(hasTextPos ? "change the [TextPos] settings to" : "add a [TextPos] section with") +
                      " 'top=" + std::to_string(place->top) + "'";
    if (place->left != -1) fix += " and 'left=" + std::to_string(place->left) + "'";
    if (place->left == -1 && textLeft != -1) fix += " and no 'left=' line";
    return fix + " to put the commands where they can be clicked";
}

}  // namespace

std::vector<Warning> outcomeWarnings(TMainForm& form, OffscreenFrame& frame, const std::vector<LineRecord>& lines,
                                     bool loadEndedEarly, const std::optional<std::string>& playError) {
    std::vector<Warning> warnings;
    if (loadEndedEarly) return warnings;
    if (const LineRecord* r = firstWithOption(lines, Option::ShowList); r && form.FlatListBox1.count() < 2) {
        warnings.push_back(Warning{r->number, showListWarning(form.FlatListBox1.count())});
    }
    if (const LineRecord* r = firstWithOption(lines, Option::ShowPlay2); r && playError) {
        warnings.push_back(Warning{r->number, "'showplay2' shows \"Play\", but a click on it shows the error box '" +
                                                  *playError + "'; add a movie under [Movies] or remove 'showplay2'"});
    }

    if (const LineRecord* r = movieLine(lines, 1); r && !form.ShowList) {
        warnings.push_back(Warning{r->number, "two movies or more but no 'showlist': no list is shown, so only the "
                                              "first movie can be started (with \"Play\"); add 'showlist' under [Options]"});
    }
    if (const LineRecord* r = movieLine(lines, TFlatListBox::MaxSelectable + 1); r && form.FlatListBox1.visible()) {
        warnings.push_back(Warning{r->number, "the list can select only its first " +
                                                  std::to_string(TFlatListBox::MaxSelectable + 1) +
                                                  " titles: this movie and those after it cannot be started; split "
                                                  "the movies over several discs or folders"});
    }

    const std::vector<CommandReach> reach = commandReach(form, frame);
    const Rect column = clickableColumn(form);
    const LineRecord* textPos = firstWith(lines, EffectKind::TextTop);
    if (!textPos) textPos = firstWith(lines, EffectKind::TextLeft);
    std::optional<std::optional<TextPlace>> place;
    for (const CommandReach& r : reach) {
        if (r.blocked == 0) continue;
        if (!place) place = clickableTextPlace(form, frame);
        const LineRecord* line = textPos ? textPos : firstWithOption(lines, optionShowing(form, r.label));
        std::vector<std::string> why;
        for (Blocker b : r.blockers) why.push_back(blockerText(b, column));
        const Rect& b = r.label->bounds();
        warnings.push_back(Warning{
            line ? line->number : 0,
            "the text command \"" + r.label->caption() + "\" (x " + range(b.left, b.right - 1) + ", y " +
                range(b.top, b.bottom - 1) + ") " + (r.blocked == r.pixels ? "cannot be clicked" : "can be clicked only in part") +
                ": it lies " + joined(why) + "; " + placeFix(*place, textPos != nullptr, form.TextLeft)});
    }
    return warnings;
}

}  // namespace reelstart::checker
