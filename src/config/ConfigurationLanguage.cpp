#include "config/ConfigurationLanguage.h"

#include <iterator>

namespace reelstart {

namespace {

constexpr LanguageWord header(std::string_view word, std::string_view written, Section section, std::string_view does,
                    std::string_view alsoCalled) {
    return LanguageWord{word, written, WordKind::Header, section, Option::ShowList, Setting::None, does, "", alsoCalled};
}

constexpr LanguageWord option(std::string_view word, Option o, std::string_view does, std::string_view control,
                    std::string_view alsoCalled) {
    return LanguageWord{word, word, WordKind::Option, Section::Options, o, Setting::None, does, control, alsoCalled};
}

constexpr LanguageWord key(std::string_view word, WordKind kind, Section section, Setting setting, std::string_view does,
                 std::string_view control, std::string_view alsoCalled) {
    return LanguageWord{word, word, kind, section, Option::ShowList, setting, does, control, alsoCalled};
}

// A constant table, laid out by the compiler: no code builds it when the program starts.
constexpr LanguageWord kWords[] = {
        // Headers, in the order the reader compares them.
        header("[movies]", "[Movies]", Section::Movies, "the movies: 'Title=path' lines", "movie films film titles"),
        header("[player]", "[Player]", Section::Player, "the player: 'use microdvd'", "microdvd players"),
        header("[options]", "[Options]", Section::Options, "which commands are shown and how the program behaves",
               "option settings commands buttons"),
        header("[picture]", "[Picture]", Section::Picture, "the picture file", "pictures image images cover"),
        header("[colors]", "[Colors]", Section::Colors, "the colours", "colours colour color"),
        header("[textpos]", "[TextPos]", Section::TextPos, "where the text commands start",
               "textposition textpositions position positions pos"),
        // Options, in the order the reader compares them.
        option("showlist", Option::ShowList,
               "the titles are listed (with two movies or more), nothing plays by itself", "the title list",
               "list titles movies menu showmovies showtitles"),
        option("debugmode", Option::DebugMode, "a click on the status strip opens the colour picker",
               "the status strip", "debug colorpicker colourpicker picker"),
        option("autoterminate", Option::AutoTerminate, "the program ends once it has started a movie", "",
               "autoclose autoexit autoquit terminate exitafterplay closeafterplay quitafterplay"),
        option("showebutton1", Option::ShowEButton1, "small button \"e\" (tray) shown", "small button \"e\"",
               "eject tray open e ebutton ejectbutton"),
        option("showminimize1", Option::ShowMinimize1, "small button \"_\" (minimize) shown", "small button \"_\"",
               "minimize minimise min hide iconify"),
        option("showclose1", Option::ShowClose1, "small button \"X\" (close) shown", "small button \"X\"",
               "close exit quit x end"),
        option("showebutton2", Option::ShowEButton2, "text command \"Eject\" shown", "text command \"Eject\"",
               "eject tray open e ebutton ejectbutton"),
        option("showminimize2", Option::ShowMinimize2, "text command \"Minimize\" shown", "text command \"Minimize\"",
               "minimize minimise min hide iconify"),
        option("showclose2", Option::ShowClose2, "text command \"Exit\" shown", "text command \"Exit\"",
               "close exit quit x end"),
        option("showplay2", Option::ShowPlay2, "text command \"Play\" shown", "text command \"Play\"",
               "play start run go"),
        // Colour keys.
        key("background", WordKind::ColorKey, Section::Colors, Setting::WindowColor, "window and status strip colour",
            "the window, the status strip and the list's arrow strips", "back backcolor bgcolor bg window"),
        key("foreground", WordKind::ColorKey, Section::Colors, Setting::FontColor,
            "text colour (commands, strip, small buttons)", "the text commands, the status strip and the small buttons",
            "fore forecolor fgcolor fg text textcolor font fontcolor"),
        key("listbox", WordKind::ColorKey, Section::Colors, Setting::ListColor, "list colour", "the title list",
            "list listcolor listcolour"),
        key("selcolor", WordKind::ColorKey, Section::Colors, Setting::SelectedColor, "selected title colour",
            "the selected title", "selected selection selectcolor selcolour highlight"),
        // [TextPos] keys.
        key("top", WordKind::TextPosKey, Section::TextPos, Setting::TextTop, "text commands' top",
            "the text commands", "y up"),
        key("left", WordKind::TextPosKey, Section::TextPos, Setting::TextLeft, "text commands' left",
            "the text commands", "x"),
        // The [Player] line.
        LanguageWord{"use microdvd", "use microdvd", WordKind::PlayerLine, Section::Player, Option::ShowList,
                     Setting::None, "movies play with the MicroDVD player", "", "microdvd"},
};

}  // namespace

LanguageWords languageWords() { return LanguageWords{std::begin(kWords), std::end(kWords)}; }

std::vector<const LanguageWord*> wordsOfKind(WordKind kind) {
    std::vector<const LanguageWord*> words;
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == kind) words.push_back(&w);
    }
    return words;
}

const LanguageWord* findWord(WordKind kind, std::string_view lowerText) {
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == kind && w.word == lowerText) return &w;
    }
    return nullptr;
}

const LanguageWord& headerOf(Section section) {
    static constexpr LanguageWord none = header("", "", Section::None, "", "");
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == WordKind::Header && w.section == section) return w;
    }
    return none;
}

const LanguageWord& entryOf(Option o) {
    for (const LanguageWord& w : languageWords()) {
        if (w.kind == WordKind::Option && w.option == o) return w;
    }
    return languageWords().front();  // every option has an entry; the table's test holds that
}

std::string_view sectionName(Section section) {
    if (section == Section::None) return "none";
    const std::string_view written = headerOf(section).written;
    return written.substr(1, written.size() - 2);
}

}  // namespace reelstart
