#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

// The configuration language as one table (ConfigurationLanguage.def): every word the reader
// matches, what kind of word it is, the section it opens or belongs to, what it does and which part
// of the window it shows or changes. The reader matches against it, and the checker explains, lists
// and suggests from it, so a new word is added there and nowhere else. The words and their texts
// are built into two files from the same rows, so the program links the words alone.
namespace reelstart {

// The sections a header opens; None before the first header.
enum class Section { None, Movies, Player, Options, Picture, Colors, TextPos };

// The [Options] words, in the reader's order.
enum class Option {
    ShowList,
    DebugMode,
    AutoTerminate,
    ShowEButton1,
    ShowMinimize1,
    ShowClose1,
    ShowEButton2,
    ShowMinimize2,
    ShowClose2,
    ShowPlay2,
};

// The parts of the window an option can show.
enum class WindowPart {
    None,
    TrayButton,
    MinimizeButton,
    CloseButton,
    TrayCommand,
    MinimizeCommand,
    ExitCommand,
    PlayCommand,
};

enum class WordKind {
    Header,      // a section header, matched as the whole lower-cased line
    Option,      // an [Options] word, matched as the whole lower-cased line
    ColorKey,    // a [Colors] key before "=", matched on the lower-cased line
    TextPosKey,  // a [TextPos] key before "=", matched on the lower-cased line
    PlayerLine,  // the one [Player] line, matched as the whole lower-cased line
};

// What a colour key or a [TextPos] key sets.
enum class Setting { None, WindowColor, FontColor, ListColor, SelectedColor, TextTop, TextLeft };

// A word as the reader matches it.
struct LanguageWord {
    std::string_view word;  // as matched: lower case ("[movies]", "showlist", "background")
    WordKind kind;
    Section section;   // the section a header opens; the section any other word is read in
    Option option;     // Option words only
    Setting setting;   // ColorKey and TextPosKey words only
    WindowPart shows;  // Option words only: the part of the window the option makes visible
};

// What the checker says of a word. The reader never asks, so the program carries none of it.
struct WordText {
    std::string_view written;  // as the authors' guide writes it ("[Movies]", "showlist", "background")
    std::string_view does;     // what the line does, in the author's terms
    std::string_view control;  // the part of the window it shows or changes (empty: none)
    // Words an author may use for the same thing, by meaning ("exit", "quit" for "showclose2");
    // lower case, separated by blanks.
    std::string_view alsoCalled;
};

// The words of the table, for a range-for.
struct LanguageWords {
    const LanguageWord* first;
    const LanguageWord* last;  // one past the end
    const LanguageWord* begin() const { return first; }
    const LanguageWord* end() const { return last; }
    const LanguageWord& front() const { return *first; }
};

// The whole table: headers in the reader's order, then the options in the reader's order, then
// the colour keys, the [TextPos] keys and the [Player] line.
LanguageWords languageWords();

// The words of one kind, in table order.
std::vector<const LanguageWord*> wordsOfKind(WordKind kind);

// The word of that kind equal to text (already lower-cased), if any.
const LanguageWord* findWord(WordKind kind, std::string_view lowerText);

// The header word that opens a section and the entry of an option.
const LanguageWord& headerOf(Section section);
const LanguageWord& entryOf(Option option);
// The key that sets a setting (headerOf's empty word for Setting::None).
const LanguageWord& keyOf(Setting setting);

// The texts of a word of the table (ConfigurationLanguageText.cpp), and a section's name as its
// header writes it without brackets ("Movies"; "none" before the first header).
const WordText& textOf(const LanguageWord& word);
std::string_view sectionName(Section section);

}  // namespace reelstart
