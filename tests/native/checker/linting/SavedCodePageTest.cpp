// The code page Configuration.ini was saved in, told when the report reads it in another: names
// that match the disc's files only in that one, titles that read as words only in it. A Western
// disc read in its own code page is never told otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "native/checker/TempDisc.h"
#include "checker/common/SavedCodePage.h"

namespace reelstart::checker::test {
namespace {

// The warnings as the report prints them, read in the code page used.
std::string said(const std::vector<Warning>& warnings, int codePage) {
    std::string text;
    for (const Warning& w : warnings) {
        const std::string message = fromUtf8(w.message) ? w.message : toUtf8(w.message, *findCodePage(codePage));
        text += std::to_string(w.line) + (w.note ? " note: " : ": ") + message + "\n";
    }
    return text;
}

std::string encoded(const std::string& utf8, int codePage) {
    const auto text = fromUtf8(utf8);
    const auto bytes = text ? encode(*text, *findCodePage(codePage)) : std::nullopt;
    return bytes ? *bytes : "(not held)";
}

// Titles saved in one code page (written here in UTF-8) and read in 1252: the code page named
// first, or none.
TEST(SavedCodePage, TitlesThatReadAsWordsOnlyInAnotherCodePage) {
    struct Row {
        const char* name;
        std::vector<const char*> titles;
        int savedIn;
        int named;  // 0: nothing said
    } rows[] = {
        {"Greek", {"Η Οδύσσεια", "Ο Ταχυδρόμος"}, 1253, 1253},
        {"Greek capitals", {"ΖΟΡΜΠΑΣ"}, 1253, 1253},
        {"Russian", {"Сталкер", "Солярис"}, 1251, 1251},
        {"Russian capitals", {"БРАТ 2"}, 1251, 1251},
        {"Polish", {"Pożegnanie z Afryką", "Rejs"}, 1250, 1250},
        {"Hebrew", {"גבעת חלפון אינה עונה"}, 1255, 1255},
        // Western titles in their own code page: words already.
        {"French", {"Amélie", "L’été meurtrier", "À bout de souffle", "Œdipe roi"}, 1252, 0},
        {"German", {"Das Boot", "Lola rennt", "Die fabelhafte Welt der Amélie", "Schtonk! Größenwahn"}, 1252, 0},
        {"Spanish", {"¿Qué he hecho yo para merecer esto?", "Año bisiesto"}, 1252, 0},
        {"Nordic", {"Smörgåsbord", "Ærø – Øen", "Fanny och Alexander"}, 1252, 0},
        {"Portuguese", {"Central do Brasil", "São Paulo, Sociedade Anônima"}, 1252, 0},
        {"ASCII only", {"Heat", "Alien"}, 1252, 0},
    };
    const CodePage& western = *findCodePage(1252);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<std::string> titles;
        for (const char* t : r.titles) titles.push_back(encoded(t, r.savedIn));
        const std::vector<Reading> readings = otherReadings(titles, western);
        if (r.named == 0) {
            EXPECT_TRUE(readings.empty()) << readings.front().shown;
            continue;
        }
        ASSERT_FALSE(readings.empty());
        EXPECT_EQ(readings.front().pages.front()->number, r.named) << readings.front().shown;
        EXPECT_EQ(readings.front().shown, r.titles.front());
    }
}

TEST(SavedCodePage, WordsOfOneScript) {
    struct Row {
        const char* text;
        bool words;
    } rows[] = {
        {"Amélie", true},
        {"Ñòàëêåð", false},             // Cyrillic read in 1252: accented letters only
        {"Ïäýóóåéá", false},            // Greek read in 1252
        {"Po¿egnanie", false},          // Polish read in 1252: a sign among letters
        {"Ρςΰλκεπ", false},             // Cyrillic read in 1253: final sigma inside a word
        {"Amйlie", false},              // Western read in 1251: two scripts in a word
        {"ÏäýóÓ", false},               // capitals after small letters
        {"été", true},                  // short words may be all accents
        {"L’été", true},
        {"¿Qué?", true},
        {"Фильм\xEF\xBF\xBD", false},   // an undefined byte
        {"DVD 2", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(readsAsWords(*fromUtf8(r.text)), r.words);
    }
}

// Whole discs read in 1252: what is said, and nothing once checked with the code page named.
TEST(SavedCodePage, DiscsSavedInAnotherCodePage) {
    struct Row {
        const char* disc;
        int savedIn;
        std::vector<const char*> said;  // pieces of the report read in 1252
        int mistakes;                   // read in 1252
    } rows[] = {
        // Greek names: the movies are not found in 1252, but are in 1253.
        {"greek-1253", 1253,
         {"2: the movie file 'movies\\Ç Ïäýóóåéá.avi' is not on the disc, neither as written nor on the disc's drive; "
          "read in 1253 (Greek), the name matches a file of the disc: check with --codepage 1253",
          "2 note: read in 1252 (Western European), the names 'movies\\Ç Ïäýóóåéá.avi' and 'movies\\Ï "
          "Ôá÷õäñüìïò.avi' are not on the disc; read in 1253 (Greek), these names match: check with --codepage 1253"},
         2},
        {"polish-1250", 1250,
         {"2 note: read in 1252 (Western European), the name 'filmy\\Po¿egnanie.avi' is not on the disc; read in 1250 "
          "(Central European), this name matches: check with --codepage 1250"},
         1},
        // Russian titles, plain file names: the program works on a Russian Windows; a note.
        {"cyrillic-titles-1251", 1251,
         {"2 note: read in 1252 (Western European), the titles look like no language ('Ñòàëêåð'); in 1251 "
          "(Cyrillic) they read 'Сталкер': if the file was saved in 1251, check with --codepage 1251"},
         0},
        {"western-1252", 1252, {"2 note: the titles hold letters beyond ASCII ('Amélie'"}, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.disc);
        TempDisc disc;
        disc.fixture(std::string("discs/") + r.disc);
        {
            CheckRun run(disc.path(), CheckSettings{'E', 1252}, testPlatform());
            const std::string text = said(run.warnings(), 1252);
            for (const char* piece : r.said) EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
            EXPECT_EQ(run.mistakeCount(), r.mistakes) << text;
            for (const Warning& w : run.warnings()) {
                if (r.savedIn == 1252) {
                    EXPECT_NE(w.kind, WarningKind::SavedCodePage) << "a Western disc:\n" << text;
                }
                // Not the note that takes the wrong reading for the titles and gives another
                // code page (1250 for a Greek disc) as its example.
                if (r.savedIn != 1252) {
                    EXPECT_NE(w.kind, WarningKind::TextEncoding) << text;
                }
            }
        }
        CheckRun named(disc.path(), CheckSettings{'E', r.savedIn}, testPlatform());
        const std::string text = said(named.warnings(), r.savedIn);
        EXPECT_EQ(named.mistakeCount(), 0) << text;
        for (const Warning& w : named.warnings()) EXPECT_NE(w.kind, WarningKind::SavedCodePage) << text;
    }
}

}  // namespace
}  // namespace reelstart::checker::test
