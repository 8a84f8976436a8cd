#include "config/ConfigurationReader.h"

#include <limits>
#include <string_view>

#include "config/ColorText.h"
#include "config/IntegerSyntax.h"
#include "config/LineParts.h"
#include "config/LineSplitter.h"
#include "platform/AnsiText.h"

namespace reelstart {

namespace {

// Applies lines one by one. Each line runs through every check in a fixed order; only the last
// check (headers) changes the section, so a header line is first offered to the section before it.
class LineApplier {
public:
    explicit LineApplier(ConfigurationTarget& target) : target_(target) {}

    void apply(int lineNumber, const std::string& line) {
        target_.beginLine(lineNumber, line, section_);
        const std::string lower = ansiLower(line);
        if (section_ == Section::Movies) applyMovie(line);
        if (section_ == Section::Player && findWord(WordKind::PlayerLine, lower)) target_.setUseMicroDvd();
        if (section_ == Section::TextPos) applyTextPos(line, lower);
        if (section_ == Section::Picture) applyPicture(line);
        if (section_ == Section::Colors) applyColor(lower);
        if (section_ == Section::Options) applyOptions(lower);
        applyHeader(lower);
    }

private:
    void applyMovie(const std::string& line) {
        if (line.find('.') == std::string::npos) return;
        target_.addMovie(std::string(textBeforeEquals(line)), std::string(moviePathOf(line)));
    }

    // The key comes from the lower-cased line, the number from the line as read.
    void applyTextPos(const std::string& line, const std::string& lower) {
        const LanguageWord* key = findWord(WordKind::TextPosKey, textBeforeEquals(lower));
        if (key && key->setting == Setting::TextTop) target_.setTextTop(integerOrMinusOne(line));
        if (key && key->setting == Setting::TextLeft) target_.setTextLeft(integerOrMinusOne(line));
    }

    static int integerOrMinusOne(const std::string& line) { return parseInteger(valueOf(line)).value_or(-1); }

    // Errors from loading (an unknown extension, damaged content) end the reading here.
    void applyPicture(const std::string& line) {
        if (target_.fileExists(line)) target_.loadPicture(line);
    }

    // Key and value both come from the lower-cased line. Whatever goes wrong here (a value that
    // is not a colour, a failure while applying it) leaves the line without effect, unreported.
    void applyColor(const std::string& lower) {
        const LanguageWord* key = findWord(WordKind::ColorKey, textBeforeEquals(lower));
        if (!key) return;
        std::optional<Color> color = parseColor(valueOf(lower));
        if (!color) return;
        try {
            target_.setColor(key->setting, *color);
        } catch (...) {}
    }

    void applyOptions(const std::string& lower) {
        // Every word in table order; a word must equal the whole lower-cased line.
        for (const LanguageWord& w : languageWords()) {
            if (w.kind == WordKind::Option && lower == w.word) target_.setOption(w.option);
        }
    }

    void applyHeader(const std::string& lower) {
        if (const LanguageWord* header = findWord(WordKind::Header, lower)) section_ = header->section;
    }

    ConfigurationTarget& target_;
    Section section_ = Section::None;
};

}  // namespace

void readConfiguration(const std::string& text, ConfigurationTarget& target) {
    LineApplier applier(target);
    LineSplitter splitter(text);
    int lineNumber = 0;
    while (auto line = splitter.next()) {
        // Past the int range (a text of over 2^31 lines) the number stays at its maximum.
        if (lineNumber < std::numeric_limits<int>::max()) ++lineNumber;
        applier.apply(lineNumber, std::string(*line));
    }
}

}  // namespace reelstart
