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

}  // namespace reelstart::checker
