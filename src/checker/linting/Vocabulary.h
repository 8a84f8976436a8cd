#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigurationLanguage.h"
#include "config/ConfigurationReader.h"

// The words of the configuration language, and the helpers that find what an author probably
// meant by a line that the program does not understand.
namespace reelstart::checker {

const std::vector<std::string>& headerWords();  // "[movies]", ... lower case, in the reader's order
const std::vector<std::string>& optionWords();  // "showlist", ...
const std::vector<std::string>& colorKeys();    // "background", "foreground", "listbox", "selcolor"
const std::vector<std::string>& textPosKeys();  // "top", "left"

// The section a header word opens.
Section sectionOfHeader(const std::string& lowerHeader);

std::string trimBlanks(const std::string& text);     // blanks and tabs at both ends
std::string squeezeBlanks(const std::string& text);  // every blank and tab removed
bool hasOuterBlanks(const std::string& text);
bool startsWithByteOrderMark(const std::string& text);
std::string withoutByteOrderMark(const std::string& text);

// "a, b and c" (or with another last joint, " or ").
std::string listed(const std::vector<std::string>& words, const char* last = " and ");

// The number of single-character edits between two words.
int editDistance(const std::string& a, const std::string& b);
// The candidate nearest to word (compared in lower case) within maxDistance edits, if any.
std::optional<std::string> closestWord(const std::string& word, const std::vector<std::string>& candidates,
                                       int maxDistance);

// Words of a kind that mean what word means, found through the table's other names for them:
// "showexit2" gives showclose2, "showquit" both "showclose1" and "showclose2", "textcolor" gives
// "foreground". A word of an option kind may start with "show" and end with a digit, 1 for a small
// button and 2 for a text command, which picks among the matches when it can.
std::vector<std::string> wordsMeaning(WordKind kind, const std::string& word);

// The section whose setting the line looks like, whatever section it stands in: an option word,
// "use microdvd", a colour or [TextPos] key with "=", a movie "Title=file.ext", a picture file
// name. Blanks and case are ignored here.
std::optional<Section> sectionItBelongsTo(const std::string& line);

// A line an author meant as a comment: ";", "#" or "//" first.
bool looksLikeComment(const std::string& line);
// A line in square brackets, blanks around it aside.
bool looksLikeHeader(const std::string& line);

// The part after the last "\" or "/".
std::string fileNameOf(const std::string& path);
bool hasPictureExtension(const std::string& name);
// Bytes that form UTF-8 sequences of two or more bytes (text saved as UTF-8, not ANSI).
bool hasUtf8Sequences(const std::string& text);

}  // namespace reelstart::checker
