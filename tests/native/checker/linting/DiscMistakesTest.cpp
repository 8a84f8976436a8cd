// Discs a first-time author writes, one mistake each (tests/native/checker/fixtures/discs): every
// warning is on the line that caused it, and its fix, when one is printed, is one the checker read
// again and found to remove the warning without bringing another.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <vector>

#include "checker/CheckerCommand.h"
#include "checker/linting/ContrastWarnings.h"
#include "checker/linting/LineEdits.h"
#include "config/LineSplitter.h"
#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

std::string all(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings) text += (w.file.empty() ? "" : w.file + " ") + std::to_string(w.line) + (w.note ? " note: " : ": ") + w.message + "\n";
    return text;
}

struct Said {
    int line;
    const char* fragment;
};

struct DiscCase {
    const char* disc;      // folder of fixtures/discs
    int codePage;
    std::vector<Said> warnings;  // every mistake, each with a piece of its text
    std::vector<Said> notes;
    bool withoutAutorun = false;
    bool photos = false;  // its JPEG pictures decoded (else placeholders of their size)
};

TEST(DiscMistakes, EachDiscGetsItsWarningsOnTheLinesThatCausedThem) {
    const DiscCase cases[] = {
        {"big-photo", 1252,
         {{5, "the window is 1600 x 1374 pixels: on a 1024 x 720 screen, the smallest a disc should expect, with the "
              "taskbar along its bottom, only 1024 x 680 of it can be seen, and the picture, the \"X\" button, the "
              "title list and the status strip are partly or wholly off the screen; scale 'cover.jpg' down to at most "
              "621 x 465 pixels"}}, {}},
        // The parts off the screen named top to bottom.
        {"big-photo-commands", 1252,
         {{5, "only 1024 x 680 of it can be seen, and the picture, the \"X\" button, the title list, \"Play\", "
              "\"Exit\" and the status strip are partly or wholly off the screen"},
          {9, "the text command \"Play\" (x 1502 to 1536, y 1303 to 1324) cannot be clicked: it lies under the "
              "title list"},
          {10, "the text command \"Exit\" (x 1502 to 1534, y 1323 to 1344) cannot be clicked"}}, {}},
        {"white-on-white", 1252,
         {{2, "'clGrey' is not a colour, so the line does nothing; write 'background=clGray'"},
          {3, "the text colour clWhite stands out too little: the status strip's \"Reelstart 1.3 by Tamsel\" and the "
              "\"X\" button on the window's colour clWhite fall below WCAG 2's contrast ratio of 4.5:1 for text (down "
              "to 1.0:1), so they are hard or impossible to read; write 'foreground=clBlack'"}}, {}},
        {"black-no-foreground", 1252,
         {{2, "the text colour clWindowText stands out too little: the status strip's \"Reelstart 1.3 by Tamsel\" and "
              "the \"X\" button on the window's colour clBlack fall below"},
          {2, "(down to 1.0:1), so they are hard or impossible to read; add 'foreground=clWhite' under [Colors]"}}, {}},
        {"digit-short", 1252,
         {{3, "'foreground=$00FFFFF': the colour has 7 hexadecimal digits, so it is read as $000FFFFF; write "
              "'foreground=$00FFFFFF'"}}, {}},
        {"web-short", 1252,
         {{3, "the colour has 3 hexadecimal digits, so it is read as $00000FFF (a short web colour is not read as one); "
              "write 'foreground=$00FFFFFF'"}}, {}},
        {"empty", 1252, {{0, "Configuration.ini is empty: the window is only the status strip, 345 x 18 pixels"}}, {}},
        {"no-section", 1252,
         {{0, "Configuration.ini has no section header, so the program ignores every line of it"},
          {1, "comes before any section header, so it is ignored; it belongs under [Colors]"},
          {2, "comes before any section header, so it is ignored; it belongs under [Options]"}}, {}},
        {"misnamed", 1252,
         {{0, "there is no Configuration.ini, so the program shows the error box 'Cannot open file Configuration.ini.' "
              "and an empty window; but 'Configuration.ini.txt' is here: Windows hides known extensions, so it looks "
              "like Configuration.ini in Explorer; rename 'Configuration.ini.txt' to Configuration.ini"}}, {}},
        // Read under its other name, the file's fixes are read again under that name too: autorun.inf
        // written anew keeps its fix, and the name keeps its own advice.
        {"misnamed", 1252,
         {{0, "rename 'Configuration.ini.txt' to Configuration.ini"},
          {0, "there is no autorun.inf at the disc's root, so Windows offers nothing to start when the disc goes in; "
              "write autorun.inf as follows"}}, {}, true},
        {"utf8-cyrillic", 1252,
         {{2, "the titles are saved as UTF-8, but the program shows text in the ANSI code page of the Windows it runs "
              "on: with 1252 (Western European) it shows 'Фильм один' as 'Ð¤Ð¸Ð»ÑŒÐ¼ Ð¾Ð´Ð¸Ð½'"},
          {2, "save Configuration.ini as ANSI text in code page 1251 (Cyrillic), the first that holds these titles"}}, {}},
        {"cp1251-cyrillic", 1251, {},
         {{2, "the titles hold letters beyond ASCII ('Фильм', read as code page 1251 (Cyrillic)): the program shows "
              "them as written only on Windows whose code page for non-Unicode programs is 1251;"}}},
        {"western-1252", 1252, {},
         {{2, "('Amélie', read as code page 1252 (Western European)): the program shows them as written only on Windows "
              "whose code page for non-Unicode programs is 1252 or 1250,"},
          {2, "elsewhere they show as other letters, e.g. 'Amйlie' with 1251 (Cyrillic)"}}},
        {"trailer-no-path", 1252,
         {{3, "'Trailer=' has no '.', so it is not a movie and is ignored; write 'Trailer=movies\\trailer.avi'"},
          {5, "one movie and 'showlist': the list is shown only for two movies or more, so the window shows no title, "
              "and without the \"Play\" command nothing starts the movie; add 'showplay2' under [Options]"}}, {}},
        {"title-only", 1252,
         {{2, "'Dr. Strangelove' has no '=', so it is read as a movie with an empty title and the path 'Dr. "
              "Strangelove', which is not on the disc; write 'Dr. Strangelove=movies\\Dr_Strangelove.avi'"}}, {}},
        {"title-with-equals", 1252,
         {{2, "the first '=' ends the title, so this is the title 'Part 1 ' with the path ' The "
              "Beginning=movies\\three.mkv'; a title cannot hold '='; write 'Part 1 - The Beginning=movies\\three.mkv'"}}, {}},
        {"no-extension", 1252, {{2, "write 'Film=movies\\film.avi'"}}, {}},
        {"textpos-blame", 1252,
         {{4, "'abc' is not a whole number"}, {5, "the text command \"Exit\" (x 5000 to "}}, {}},
        // The player is the author's choice: a note of what a viewer without it sees.
        {"microdvd", 1252, {},
         {{4, "'use microdvd': the movies play with the MicroDVD player; on a PC without it, every time the disc "
              "starts the program shows the message box 'Error! MicroDVD not found, please show me where it is so I "
              "can find it next time myself.' and then a dialog to find the player; a viewer who cancels it gets the "
              "movies played with the program Windows uses for their file type. Keep the line"}}},
        {"debugmode", 1252,
         {{3, "'debugmode' is on: for every user of the disc, a click on the status strip opens a menu with \"Color "
              "Selector...\", the author's colour picker; remove the line before burning the disc"}}, {}},
        {"option-by-meaning", 1252,
         {{4, "'showexit2' is not an option; write 'showclose2' (text command \"Exit\")"},
          {5, "'showquit1' is not an option; write 'showclose1' (small button \"X\")"}}, {}},
        {"list-dark", 1252,
         {{5, "the titles are drawn in black, which stands out too little from clNavy (1.3:1"},
          {6, "the selected title's letters are drawn in black, which stands out too little from clBlack"}}, {}},
        {"autorun-missing", 1252,
         {{0, "there is no autorun.inf at the disc's root, so Windows offers nothing to start when the disc goes in; "
              "write autorun.inf as follows, saved as ANSI text (ReelstartCheck --write-autorun does it):\n"
              "        [autorun]\n        open=Reelstart.exe\n        icon=Reelstart.exe,0\n        label="}}, {}, true},
        {"autorun-wrong", 1252,
         {{0, "autorun.inf is not right: open=setup.exe starts 'setup.exe', which is not a program on the disc; "
              "icon=disc.ico names a file that is not on the disc; no label= line"}}, {}, true},
        {"autorun-odd-but-right", 1252, {}, {}, true},
        // No picture: the list fills the window, and no [TextPos] place is free for "Play".
        {"clean-dark", 1252,
         {{10, ") cannot be clicked: it lies under the title list; the window has no free place where the text "
               "commands can be clicked: without a picture, the title list and the status strip fill the window below "
               "the small buttons; add a picture under [Picture]"}}, {}},
        // Discs with photos from Debian's mate-backgrounds (see fixtures/discs/README.md).
        // Four commands over a yellow flower, white on a black window: no text colour serves both the strip and
        // the commands, so they are moved over the flower's dark part.
        {"flower-commands", 1252,
         {{7, "the text colour clWhite stands out too little: \"Minimize\", \"Eject\", \"Play\" and \"Exit\" over the "
              "picture, for more than half of it fall below WCAG 2's contrast ratio of 4.5:1 for text (down to 1.4:1), "
              "so they are hard or impossible to read; add a [TextPos] section with 'top=10' and 'left=10' to put the "
              "commands over a part of the picture where they can be read"}},
         {{2, "the titles hold letters beyond ASCII"}}, false, true},
        // One film, a designed window, no 'showlist': the window is never seen.
        {"one-film-menu", 1252,
         {{2, "one movie and no 'showlist': the program starts the movie as soon as it opens and goes to the taskbar, "
              "so the window and its commands are never seen; add 'showlist' under [Options]: the window then stays "
              "up and \"Play\" starts the movie"}}, {}, false, true},
        // The same disc with 'showlist': the window stays up and "Play" starts the film; nothing is wrong.
        {"one-film-showlist", 1252, {}, {}, false, true},
        // Forty episodes on a black window: arrows unseen, a title cut, commands under the list. The grey
        // window with black text, made together with the commands moved over the picture, would leave black
        // commands on the dark cover: that fix is not printed, the advice is.
        {"series-40", 1252,
         {{8, "the title is 339 pixels wide, but the list's rows show 332, so it is cut: 'Life on Earth 07, The "
              "Conquest of the Waters (Attenborough, E. 197|'; write 'Life on Earth 07, The Conquest of the Waters "
              "(Attenborough, E...=episodes\\ep07.avi'"},
          {45, "the list shows 5 of its 40 titles, and its scroll arrows are drawn in black on the window's colour "
               "clBlack (1.0:1, below WCAG 2's 3:1 for graphics), so nothing shows that there are more titles; choose "
               "a lighter window colour ('background='), such as clGray or clSilver"},
          {50, "the text command \"Minimize\" (x 262 to 339, y 323 to 344) cannot be clicked: it lies under the title "
               "list; add a [TextPos] section with 'top="},
          {51, "the text command \"Exit\" (x 262 to 294, y 343 to 364) cannot be clicked: it lies under the title "
               "list; add a [TextPos] section with 'top="}}, {}, false, true},
        // Colour words the program has no name for, a key with blanks on a black window, a long label.
        {"colour-words", 1252,
         {{5, "the text colour clWindowText stands out too little"},
          {5, "the change to line 6 (write 'foreground=clwhite') mends this too"},
          {6, "'foreground = clwhite' is not read because of the blanks in 'foreground '; write 'foreground=clwhite'"},
          {7, "'listbox=clCream': 'clCream' is not a colour name the program knows, so the line does nothing; write "
              "'listbox=$00D0FDFF' (the colour 'clCream' means, as $00BBGGRR: blue, green, red), or a name near it: "
              "clWhite, clSilver or clGray"},
          {8, "'selcolor=clOrange': 'clOrange' is not a colour name the program knows, so the line does nothing; "
              "write 'selcolor=$0000A5FF' (the colour 'clOrange' means, as $00BBGGRR: blue, green, red), or a name "
              "near it: clYellow, clOlive or clRed"},
          {0, "autorun.inf is not right: label=Our Family Holidays 2019 to 2026 (2) is 36 characters long, but "
              "Explorer shows at most 32; write autorun.inf as follows (ReelstartCheck --write-autorun does it):\n"
              "        [autorun]\n        open=Reelstart.exe\n        icon=Reelstart.exe,0\n        label=Our Family "
              "Holidays 2019 to 2026"}}, {}},
    };
    for (const DiscCase& c : cases) {
        SCOPED_TRACE(c.disc);
        TempDisc disc;
        if (c.withoutAutorun) disc.remove("autorun.inf");
        disc.fixture(std::string("discs/") + c.disc);
        if (std::string(c.disc) == "option-by-meaning") disc.bitmap("cover.bmp", 400, 300, 0xE0E0C0);  // light: black commands can be read on it
        CheckRun run(disc.path(), CheckSettings{'E', c.codePage}, c.photos ? photoPlatform() : testPlatform());
        const std::vector<Warning>& said = run.warnings();
        std::vector<bool> expected(said.size(), false);
        auto find = [&](const Said& s, bool note) {
            bool found = false;
            for (std::size_t i = 0; i < said.size(); ++i) {
                if (said[i].line == s.line && said[i].note == note && said[i].message.find(s.fragment) != std::string::npos) {
                    expected[i] = found = true;
                }
            }
            EXPECT_TRUE(found) << s.line << ": " << s.fragment << "\n" << all(said);
        };
        for (const Said& s : c.warnings) find(s, false);
        for (const Said& s : c.notes) find(s, true);
        std::vector<Warning> unexpected;
        for (std::size_t i = 0; i < said.size(); ++i) {
            if (!expected[i]) unexpected.push_back(said[i]);
        }
        EXPECT_TRUE(unexpected.empty()) << "unexpected:\n" << all(unexpected);
    }
}

// Advice that sends the author to the guide (the kit's Reelstart-Guide.html, made from
// docs/authors-guide.md) names a section the guide has, by its title.
TEST(DiscMistakes, AdviceNamesASectionOfTheGuide) {
    std::ifstream file(SAMPLE_DISC "/../docs/authors-guide.md");
    std::stringstream read;
    read << file.rdbuf();
    const std::string document = read.str();
    // The markers on lines of their own, as make-guide.py reads them (the preface names them too).
    const std::size_t begin = document.find("\n<!-- guide begin -->\n");
    const std::size_t end = document.find("\n<!-- guide end -->\n");
    ASSERT_TRUE(begin != std::string::npos && end != std::string::npos && begin < end);
    const std::string guide = document.substr(begin, end - begin);
    TempDisc disc;
    disc.fixture("discs/empty");
    CheckRun run(disc.path(), 'E', testPlatform());
    const std::string pointer = "in the guide, \"";
    int named = 0;
    for (const Warning& w : run.warnings()) {
        for (std::size_t at = w.message.find(pointer); at != std::string::npos; at = w.message.find(pointer, at + 1)) {
            const std::size_t from = at + pointer.size();
            const std::string section = w.message.substr(from, w.message.find('"', from) - from);
            EXPECT_TRUE(guide.find("\n## " + section + "\n") != std::string::npos ||
                        guide.find("\n### " + section + "\n") != std::string::npos)
                << "no section \"" << section << "\" in the guide";
            ++named;
        }
    }
    EXPECT_EQ(named, 1) << all(run.warnings());
}

// Every fix printed for the discs with photos, made on a fresh copy of the disc as the author
// would make it and checked from scratch, removes its warning and brings none.
TEST(DiscMistakes, EveryPrintedFixOfThePhotoDiscsHoldsWhenMade) {
    for (const char* name : {"flower-commands", "one-film-menu", "series-40", "colour-words"}) {
        SCOPED_TRACE(name);
        std::vector<Warning> warnings;
        std::string text;
        {
            TempDisc disc;
            disc.fixture(std::string("discs/") + name);
            CheckRun run(disc.path(), 'E', photoPlatform());
            warnings = run.warnings();
            text = run.pass().text();
        }
        int fixed = 0;
        for (const Warning& w : warnings) {
            if (!w.fix) continue;
            SCOPED_TRACE(w.message);
            ++fixed;
            TempDisc disc;
            disc.fixture(std::string("discs/") + name);
            for (const auto& [file, bytes] : w.fix->files) disc.file(file, bytes);
            if (!w.fix->edits.empty()) disc.configuration(joinLines(applyEdits(splitLines(text), w.fix->edits)));
            CheckRun again(disc.path(), 'E', photoPlatform());
            for (const Warning& after : again.warnings()) {
                if (after.note) continue;
                const int line = oldLineOf(after.line, w.fix->edits);
                EXPECT_FALSE(after.kind == w.kind && line == w.line) << "still there: " << after.message;
                EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                        [&](const Warning& before) {
                                            return before.kind == after.kind && before.line == line;
                                        }))
                    << "new: " << after.message;
            }
        }
        EXPECT_GT(fixed, 0) << all(warnings);
    }
}

// The fixes a run prints, made together on a copy as the author makes them, leave no warning but
// those printed without a fix.
TEST(DiscMistakes, ThePrintedFixesMadeTogetherLeaveNoOtherWarning) {
    struct Row {
        const char* name;
        const char* fixture;        // a folder of fixtures, or none
        std::string configuration;  // else this file, with a light cover.bmp
        bool photos;
    };
    const Row rows[] = {
        {"series-40", "discs/series-40", "", true},
        {"colour-words", "discs/colour-words", "", true},
        {"typical mistakes", "mistakes", "", false},
        // Colours every way but the program's, and the commands off the window.
        {"colours and commands", nullptr,
         "[Movies]\nOne=one.avi\nTwo=two.avi\n[Picture]\ncover.bmp\n[Colors]\nbackground=#FF0000\n"
         "foreground=0xFFFFFF\nlistbox=red\nselcolor=$FF0000\n[Options]\nshowlist\nshowplay2\nshowclose2\n"
         "[TextPos]\ntop=-40\nleft=5000\n",
         false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        auto make = [&](TempDisc& disc) {
            if (r.fixture) {
                disc.fixture(r.fixture);
            } else {
                disc.configuration(r.configuration);
                disc.file("one.avi");
                disc.file("two.avi");
            }
            if (!r.photos) disc.bitmap("cover.bmp", 400, 300, 0xB0C8F0);
        };
        SoftPlatform& platform = r.photos ? photoPlatform() : testPlatform();
        std::vector<Warning> warnings;
        std::string text;
        {
            TempDisc disc;
            make(disc);
            CheckRun run(disc.path(), 'E', platform);
            warnings = run.warnings();
            text = run.pass().text();
        }
        TempDisc disc;
        make(disc);
        std::vector<LineEdit> edits;
        std::vector<std::string> made;
        int fixes = 0;
        for (const Warning& w : warnings) {
            if (!w.fix) continue;
            // One fix shared by the warnings of a line is made once.
            std::string which = w.fix->wording;
            for (const LineEdit& e : w.fix->edits) which += " @" + std::to_string(e.line);
            if (std::find(made.begin(), made.end(), which) != made.end()) continue;
            made.push_back(which);
            ++fixes;
            for (const auto& [file, bytes] : w.fix->files) disc.file(file, bytes);
            edits.insert(edits.end(), w.fix->edits.begin(), w.fix->edits.end());
        }
        ASSERT_GT(fixes, 1) << all(warnings);
        disc.configuration(joinLines(applyEdits(splitLines(text), edits)));
        CheckRun again(disc.path(), 'E', platform);
        for (const Warning& after : again.warnings()) {
            if (after.note) continue;
            const int line = oldLineOf(after.line, edits);
            EXPECT_TRUE(std::any_of(
                warnings.begin(), warnings.end(),
                [&](const Warning& before) { return !before.fix && before.kind == after.kind && before.line == line; }))
                << "left: " << after.message << "\nfirst run:\n"
                << all(warnings);
        }
    }
}

// A line gets one rewrite, however many warnings it carries.
TEST(DiscMistakes, ALineWithTwoWarningsGetsOneRewrite) {
    struct Row {
        const char* name;
        std::string configuration;
        int line;
        std::size_t warnings;
    };
    const Row rows[] = {
        // A blank after the number, and "Exit" under the list: 'top=300' mends the one, 'top=10' both.
        {"two warnings",
         "[Movies]\nA=a.avi\nB=b.avi\n[Picture]\ncover.bmp\n[Options]\nshowlist\nshowclose2\n"
         "[TextPos]\ntop=300 \n",
         10, 2},
        {"three warnings",
         "[Movies]\nA=a.avi\nB=b.avi\n[Picture]\ncover.bmp\n[Options]\nshowlist\nshowclose2\n"
         "showminimize2\n[TextPos]\ntop=300 \n",
         11, 3},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempDisc disc;
        disc.configuration(r.configuration);
        disc.file("a.avi");
        disc.file("b.avi");
        disc.bitmap("cover.bmp", 400, 300, 0xB0C8F0);
        CheckRun run(disc.path(), 'E', testPlatform());
        std::vector<std::string> rewrites;
        std::size_t onLine = 0;
        for (const Warning& w : run.warnings()) {
            if (w.line != r.line) continue;
            ++onLine;
            if (w.fix && std::find(rewrites.begin(), rewrites.end(), w.fix->wording) == rewrites.end()) {
                rewrites.push_back(w.fix->wording);
            }
        }
        EXPECT_EQ(onLine, r.warnings) << all(run.warnings());
        EXPECT_EQ(rewrites.size(), 1u) << all(run.warnings());
    }
}

// A fix that would bring another warning is not printed: the advice is.
TEST(DiscMistakes, AFixThatBringsAnotherWarningIsNotPrinted) {
    struct Row {
        const char* name;
        std::string configuration;
        int line;
        const char* advice;
        const char* rejected;
        bool darkCover = false;  // cover.bmp, 400 x 300 and black
    };
    const Row rows[] = {
        // "clWhite" is nearest, but white text on the white window cannot be read.
        {"colour typo into white on white", "[Colors]\nforeground=clWite\n", 2, "write a colour name such as clBlack",
         "write 'foreground=clWhite'"},
        // "Exit" would lie outside the 345 x 18 window of a disc without a picture.
        {"option that cannot be shown", "[Options]\nshowexit2\n", 2, "the options are", "write 'showclose2'"},
        // Black "Exit" is already hard to read on the black cover; moved under [Colors], the black
        // background only moves that warning onto the line the fix writes.
        {"setting before the first header", "background=clBlack\n[Picture]\ncover.bmp\n[Options]\nshowclose2\n", 1,
         "it belongs under [Colors]", "put it under [Colors]", true},
    };
    // The same beside sixty mistyped options ('showlisst'), whose fixes are read again together in groups.
    std::string typos = "[Options]\n";
    for (int i = 0; i < 60; ++i) typos += "showlisst\n";
    for (const Row& r : rows) {
        for (const bool many : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (many ? ", beside sixty typos" : ""));
            TempDisc disc;
            disc.configuration(r.configuration + (many ? typos : ""));
            if (r.darkCover) disc.bitmap("cover.bmp", 400, 300, 0x000000);
            CheckRun run(disc.path(), 'E', testPlatform());
            bool found = false;
            int typosFixed = 0;
            for (const Warning& w : run.warnings()) {
                if (w.message.find("'showlisst' is not an option; write 'showlist'") != std::string::npos) ++typosFixed;
                if (w.line != r.line) continue;
                found = found || w.message.find(r.advice) != std::string::npos;
                EXPECT_EQ(w.message.find(r.rejected), std::string::npos) << w.message;
            }
            EXPECT_TRUE(found) << all(run.warnings());
            // Without movies, 'showlist' brings a warning of its own: read together, the one fix that shows
            // it must not carry the others.
            EXPECT_EQ(typosFixed, 0) << all(run.warnings());
        }
    }
}

// The fix that scales a picture too large for the screen is read again with the picture as scaled,
// pixels and all: white "Exit" stands on a dark patch of a white photo, and once the photo is
// scaled down, the patch shrinks away from under it. So the scaling is not offered there; over a
// photo dark all over it is.
TEST(DiscMistakes, AScaledPictureIsReadAgainWithItsPixels) {
    const std::string configuration =
        "[Picture]\ncover.bmp\n[Colors]\nbackground=clBlack\nforeground=clWhite\n[Options]\nshowclose2\n"
        "[TextPos]\ntop=30\nleft=20\n";
    Rect exit;
    {
        TempDisc disc;
        disc.configuration(configuration);
        disc.bitmap("cover.bmp", 2000, 1200, 0x000000);
        CheckRun run(disc.path(), 'E', testPlatform());
        exit = run.window().exitCommand().bounds();
        ASSERT_TRUE(run.window().exitCommand().visible());
    }
    struct Row {
        const char* name;
        bool patchOnly;
        bool scalingOffered;
    } rows[] = {{"dark patch under \"Exit\" only", true, false}, {"dark all over", false, true}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        TempDisc disc;
        disc.configuration(configuration);
        const Rect patch{exit.left - 2, exit.top - 2, exit.right + 2, exit.bottom + 2};  // the picture is at (0, 0)
        disc.bitmap("cover.bmp", 2000, 1200, [&](int x, int y) {
            return !r.patchOnly || patch.contains(Point{x, y}) ? 0x000000u : 0xFFFFFFu;
        });
        CheckRun run(disc.path(), 'E', testPlatform());
        ASSERT_EQ(run.window().coverPicture().bounds(), Rect::fromSize(0, 0, 2000, 1200));
        const Warning* tooLarge = nullptr;
        for (const Warning& w : run.warnings()) {
            EXPECT_NE(w.kind, WarningKind::LowContrast) << "as it is, the text can be read: " << w.message;
            if (w.kind == WarningKind::WindowTooLarge) tooLarge = &w;
        }
        ASSERT_NE(tooLarge, nullptr) << all(run.warnings());
        EXPECT_EQ(tooLarge->fix.has_value(), r.scalingOffered) << tooLarge->message;
        EXPECT_NE(tooLarge->message.find(r.scalingOffered ? "scale 'cover.bmp' down to at most 1024 x 614 pixels"
                                                          : "use a smaller picture"),
                  std::string::npos)
            << tooLarge->message;
    }
}

// Commands moved to where they can be clicked must also be readable there: over a picture dark
// above and light below, black commands are not put on the dark half (the first place where they
// can be clicked) but lower, and the disc with the fix made has neither warning.
TEST(DiscMistakes, CommandsAreMovedWhereTheyCanBeClickedAndRead) {
    TempDisc disc;
    disc.configuration(
        "[Movies]\r\nOne=one.avi\r\nTwo=two.avi\r\n[Picture]\r\ncover.bmp\r\n[Options]\r\nshowlist\r\n"
        "showminimize2\r\nshowplay2\r\n[TextPos]\r\ntop=1000\r\n");
    disc.file("one.avi");
    disc.file("two.avi");
    disc.bitmap("cover.bmp", 400, 300, [](int, int y) { return y < 150 ? 0x202020u : 0xF0F0F0u; });
    std::string fixed;
    {
        CheckRun run(disc.path(), 'E', testPlatform());
        ASSERT_FALSE(run.warnings().empty());
        for (const Warning& w : run.warnings()) {
            SCOPED_TRACE(w.message);
            EXPECT_EQ(w.kind, WarningKind::CommandUnclickable);
            EXPECT_EQ(w.line, 11);
            ASSERT_TRUE(w.fix);
            ASSERT_EQ(w.fix->edits.size(), 1u);
            ASSERT_EQ(w.fix->edits[0].lines.size(), 1u);
            const std::string line = w.fix->edits[0].lines[0];
            ASSERT_EQ(line.rfind("top=", 0), 0u) << line;
            EXPECT_GT(std::stoi(line.substr(4)) + 11, 150) << "the commands lie mostly on the light half";
            fixed = joinLines(applyEdits(splitLines(run.pass().text()), w.fix->edits));
        }
    }
    disc.configuration(fixed);
    CheckRun again(disc.path(), 'E', testPlatform());
    EXPECT_TRUE(again.warnings().empty()) << all(again.warnings());
}

TEST(DiscMistakes, ContrastRatioIsWcag2s) {
    EXPECT_DOUBLE_EQ(contrastRatio(0xFFFFFF, 0x000000), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(0x777777, 0x777777), 1.0);
    EXPECT_NEAR(contrastRatio(0xFFFFFF, 0x808080), 3.95, 0.01);  // clGray under white text
    EXPECT_NEAR(contrastRatio(0x000000, 0xFF0000), 5.25, 0.01);
    EXPECT_NEAR(contrastRatio(0x767676, 0xFFFFFF), 4.54, 0.01);  // the greyest grey that passes on white
}

TEST(DiscMistakes, LineEditsKeepTrackOfLineNumbers) {
    const std::vector<std::string> lines{"a", "b", "c", "d"};
    const std::vector<LineEdit> edits{{LineEdit::Op::Remove, 2, {}}, {LineEdit::Op::Insert, 4, {"x", "y"}},
                                      {LineEdit::Op::Replace, 1, {"A"}}};
    EXPECT_EQ(applyEdits(lines, edits), (std::vector<std::string>{"A", "c", "x", "y", "d"}));
    EXPECT_EQ(newLineOf(1, edits), 1);
    EXPECT_EQ(newLineOf(2, edits), 0);
    EXPECT_EQ(newLineOf(3, edits), 2);
    EXPECT_EQ(newLineOf(4, edits), 5);
    EXPECT_EQ(oldLineOf(5, edits), 4);
    EXPECT_EQ(oldLineOf(3, edits), 0) << "an inserted line";
    EXPECT_EQ(oldLineOf(0, edits), 0);
}

TEST(DiscMistakes, CommandLine) {
    TempDisc disc;
    disc.remove("autorun.inf");
    disc.fixture("discs/western-1252");
    const std::string d = disc.path().string();
    std::string out, err;
    // The preview is a PNG file: other names are refused before anything is checked.
    EXPECT_EQ(runIn({"--preview", "out.jpg", d}, out, err), kExitUsage);
    EXPECT_NE(err.find("give a name ending in .png, not 'out.jpg'"), std::string::npos) << err;
    EXPECT_EQ(runIn({"--codepage", "65001", d}, out, err), kExitUsage);
    // Titles read in the code page named; the columns stay aligned whatever the title.
    EXPECT_EQ(runIn({d}, out, err), kExitWarnings) << out;  // autorun.inf is missing
    EXPECT_NE(out.find("Amélie=one.avi"), std::string::npos) << out;
    std::istringstream lines(out);
    std::vector<std::size_t> bars;
    for (std::string line; std::getline(lines, line);) {
        const std::size_t bar = line.find(" | ");
        if (bar != std::string::npos && line.find("Effect") == std::string::npos) {
            std::size_t columns = 0;
            for (std::size_t i = 0; i < bar; ++i) columns += (static_cast<unsigned char>(line[i]) & 0xC0) != 0x80;
            bars.push_back(columns);
        }
    }
    ASSERT_FALSE(bars.empty());
    EXPECT_TRUE(std::all_of(bars.begin(), bars.end(), [&](std::size_t b) { return b == bars.front(); })) << out;
    // --write-autorun writes the file it asked for; then the disc is clean (notes aside).
    EXPECT_EQ(runIn({"--write-autorun", "-q", d}, out, err), kExitWarnings);
    EXPECT_EQ(runIn({"-q", d}, out, err), kExitClean) << out;
    EXPECT_EQ(out, "");  // --quiet prints only warnings: the note about the titles is left out
    EXPECT_EQ(runIn({d}, out, err), kExitClean) << out;
    EXPECT_NE(out.find("note:"), std::string::npos) << out;
}

// A window larger than the smallest screen: a [TextPos] place is offered only where that screen
// shows the window (the search stays there; a place beyond it would also fail its re-check, as
// the commands would then be off the screen). Here the one light part of a dark picture, where
// black commands could be read, lies beyond it, so no place is offered; with it on the screen,
// one is.
TEST(DiscMistakes, TextPlacesOnlyWhereTheSmallestScreenShowsTheWindow) {
    const struct {
        const char* name;
        int lightLeft, lightTop;
        bool placeOffered;
    } rows[] = {{"light part below the screen", 400, 800, false},
                 {"light part right of it", 1100, 300, false},
                 {"light part on it", 400, 300, true}};
    for (const auto& r : rows) {
        SCOPED_TRACE(r.name);
        TempDisc disc;
        disc.configuration("[Movies]\nA=a.avi\nB=b.avi\n[Picture]\ncover.bmp\n[Options]\nshowlist\nshowclose2\n"
                           "[TextPos]\ntop=100\nleft=100\n");
        disc.file("a.avi");
        disc.file("b.avi");
        disc.bitmap("cover.bmp", 1400, 1000, [&r](int x, int y) {
            return x >= r.lightLeft && y >= r.lightTop && x < r.lightLeft + 200 && y < r.lightTop + 150 ? 0xFFFFFFu
                                                                                                        : 0x000000u;
        });
        CheckRun run(disc.path(), 'E', testPlatform());
        const std::string warnings = all(run.warnings());
        EXPECT_NE(warnings.find("stands out too little"), std::string::npos) << warnings;
        EXPECT_EQ(warnings.find("where they can be read") != std::string::npos, r.placeOffered) << warnings;
    }
}

}  // namespace
}  // namespace reelstart::checker::test
