#include "checker/linting/LineAnalysis.h"

#include <utility>

#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"

namespace reelstart::checker::linewarnings {

void LineAnalysis::player(const LineRecord& r) {
    if (r.find(EffectKind::UseMicroDvd) || misplaced(r)) return;
    const std::string playerLine(wordsOfKind(WordKind::PlayerLine).front()->word);
    if (squeezeBlanks(ansiLower(r.text)) == squeezeBlanks(playerLine)) {
        warn(
            r, WarningKind::PlayerLine, inQuotes(r.text) + " is not read because of its blanks",
            {replaceLine(r.number, playerLine)},
            "the line is " + inQuotes(playerLine) + " with one blank, which plays the movies with the MicroDVD player");
        return;
    }
    warn(r, WarningKind::PlayerLine, inQuotes(r.text) + " means nothing under [Player]" + headerNote(), {},
         "the only line there is " + inQuotes(playerLine));
}

void LineAnalysis::options(const LineRecord& r) {
    if (r.find(EffectKind::Option)) return;
    const std::string lower = ansiLower(r.text);
    const std::string squeezed = squeezeBlanks(lower);
    const std::string optionsAre = "the options are " + listed(optionWords());
    if (looksLikeComment(r.text)) {
        warn(r, WarningKind::CommentLine, inQuotes(r.text) + " is not an option (Configuration.ini has no comments)",
             {removeLine(r.number)});
    } else if (contains(optionWords(), squeezed)) {
        warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option because of its blanks",
             {replaceLine(r.number, squeezed)}, "leave no blanks in or around an option");
    } else if (misplaced(r)) {
        return;
    } else if (lower.find('=') != std::string::npos &&
               contains(optionWords(), squeezeBlanks(std::string(textBeforeEquals(lower))))) {
        const std::string word = squeezeBlanks(std::string(textBeforeEquals(lower)));
        warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option: options stand alone on their line",
             {replaceLine(r.number, word)}, "write the option alone, without '='");
    } else if (auto several = optionsWithin(squeezed); several.size() >= 2) {
        Fix fix = replaceLine(r.number, several.front());
        fix.edits.push_back(LineEdit{LineEdit::Op::Insert, r.number + 1, {several.begin() + 1, several.end()}});
        std::vector<std::string> quoted;
        for (const std::string& w : several) quoted.push_back(inQuotes(w));
        fix.wording = "put each option on a line of its own: " + listed(quoted);
        warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option", {fix},
             "put each option on a line of its own");
    } else {
        std::vector<Fix> fixes;
        for (const std::string& word : keysFor(WordKind::Option, squeezed, 3)) {
            const std::string control(textOf(*findWord(WordKind::Option, word)).control);
            fixes.push_back(
                replaceLine(r.number, word, "write " + inQuotes(word) + (control.empty() ? "" : " (" + control + ")")));
        }
        warn(r, WarningKind::Option, inQuotes(r.text) + " is not an option" + headerNote(), std::move(fixes),
             optionsAre);
    }
}

std::vector<std::string> LineAnalysis::optionsWithin(const std::string& squeezed) {
    std::vector<std::string> found;
    for (const std::string& word : optionWords()) {
        if (squeezed.find(word) != std::string::npos) found.push_back(word);
    }
    return found;
}

}  // namespace reelstart::checker::linewarnings
