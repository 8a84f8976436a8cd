#include "checker/linting/LineAnalysis.h"

#include <cctype>
#include <utility>

#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "config/IntegerSyntax.h"
#include "config/LineParts.h"
#include "platform/AnsiText.h"

namespace reelstart::checker::linewarnings {

void LineAnalysis::textPos(const LineRecord& r) {
    const Effect* set = r.find(EffectKind::TextTop);
    if (!set) set = r.find(EffectKind::TextLeft);
    const std::string key(textBeforeEquals(r.text));
    const std::string value(valueOf(r.text));
    if (set) {
        if (set->value != -1 || parseInteger(value)) return;
        const std::string trimmed = trimBlanks(value);
        if (parseInteger(trimmed)) {
            warn(r, WarningKind::TextPosValue,
                 inQuotes(r.text) + ": " + inQuotes(value) +
                     " is not a number because of its blanks, so the text commands keep their computed place",
                 {replaceLine(r.number, key + "=" + trimmed)}, "leave no blanks around the number");
        } else {
            std::string digits;
            for (char c : trimmed) {
                if (std::isdigit(static_cast<unsigned char>(c))) digits += c;
            }
            std::vector<Fix> fixes;
            if (!digits.empty() && digits.size() <= 5 && trimmed.find_first_of("0123456789") == 0) {
                fixes.push_back(replaceLine(r.number, key + "=" + digits));
            }
            warn(r, WarningKind::TextPosValue,
                 inQuotes(r.text) + ": " + inQuotes(value) +
                     " is not a whole number, so the text commands keep their computed place",
                 std::move(fixes), "write a whole number of pixels after '='");
        }
        return;
    }
    if (misplaced(r)) return;
    const std::string lower = ansiLower(r.text);
    const std::string squeezedKey = squeezeBlanks(std::string(textBeforeEquals(lower)));
    if (lower.find('=') == std::string::npos && contains(textPosKeys(), squeezeBlanks(lower))) {
        warn(r, WarningKind::TextPosKey, inQuotes(r.text) + " needs '=' and a number of pixels", {},
             "write '=' and a whole number of pixels after " + inQuotes(trimBlanks(r.text)));
    } else if (lower.find('=') != std::string::npos && contains(textPosKeys(), squeezedKey)) {
        warn(r, WarningKind::TextPosKey, inQuotes(r.text) + " is not read because of the blanks in " + inQuotes(key),
             {replaceLine(r.number, trimBlanks(key) + "=" + trimBlanks(value))}, "leave no blanks around the key");
    } else {
        std::vector<Fix> fixes;
        if (!squeezedKey.empty() && lower.find('=') != std::string::npos) {
            for (const std::string& near : keysFor(WordKind::TextPosKey, squeezedKey, 1)) {
                fixes.push_back(replaceLine(r.number, near + "=" + trimBlanks(value)));
            }
        }
        warn(r, WarningKind::TextPosKey, inQuotes(r.text) + " means nothing under [TextPos]" + headerNote(),
             std::move(fixes), "the settings there are 'top=' and 'left=' with a number of pixels");
    }
}

}  // namespace reelstart::checker::linewarnings
