#pragma once

#include <string>
#include <vector>

#include "checker/common/CodePages.h"
#include "checker/common/DiscFiles.h"

namespace reelstart::checker {

// Which code page a file was saved in, told from what it says: names that match the disc's
// files, titles that read as words. A heuristic of our own over the code-page tables: a title set
// is a few words, too little for a statistical detector, and the names are a sure sign.

// Whether text reads as words of one script: in each word the letters are of one script, their
// case runs as words' do (lower, Capitalised or UPPER), a Greek final sigma ends its word, no
// sign or undefined byte stands among the letters, and a word of Latin letters is mostly plain
// ASCII letters (as in every language written with them), not a run of accented ones, as text of
// another script read in a Latin code page gives ('Ñòàëêåð').
bool readsAsWords(const std::u32string& text);

// A reading of titles in another code page.
struct Reading {
    std::vector<const CodePage*> pages;  // the code pages that read them so (alike), in table order
    std::string shown;                   // the first title so read, in UTF-8
};

// When the titles (bytes beyond ASCII) do not read as words in the code page used but do in
// others: those readings, likeliest first (one whose letters are its code page's own, as Polish
// 'ż' is 1250's, before one of rare letters or words without vowels; else in table order). Text in
// capitals only may read as words in more than one ('ΖΟΡΜΠΑΣ' also as Arabic): every reading is
// given, for the author to know their own. Empty when the code page used reads them as words, or
// no other does.
std::vector<Reading> otherReadings(const std::vector<std::string>& titles, const CodePage& used);

// The first code page, in table order, other than the disc's, in which every name (as the program
// writes it) names a file or folder of the disc; nothing when there is none or no name.
const CodePage* codePageNaming(const DiscFiles& disc, const std::vector<std::string>& names);

}  // namespace reelstart::checker
