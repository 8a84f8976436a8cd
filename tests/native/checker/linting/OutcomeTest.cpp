#include <gtest/gtest.h>

#include <sstream>

#include "checker/CheckerCommand.h"
#include "checker/linting/ReportText.h"
#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

// The bundled sample disc, as the program lays it out.
TEST(Outcome, SampleDisc) {
    CheckRun run(SAMPLE_DISC, 'E', testPlatform());
    MainWindow& window = run.window();
    EXPECT_FALSE(run.readError());
    EXPECT_FALSE(run.loadError());
    EXPECT_EQ(window.titleList().items(), (std::vector<std::string>{"Film one", "Film two"}));
    EXPECT_EQ(std::vector<Movie>(window.movies().begin(), window.movies().end()),
              (std::vector<Movie>{{"Film one", "E:\\movies\\Film one.wmv"}, {"Film two", "E:\\movies\\Film two.wmv"}}));
    EXPECT_TRUE(window.titleList().visible());
    EXPECT_TRUE(run.startup().launches.empty()) << "a list: nothing plays at start-up";
    EXPECT_EQ(window.clientWidth(), 400);
    EXPECT_EQ(window.clientHeight(), 434);
    EXPECT_EQ(window.coverPicture().bounds(), Rect::fromSize(0, 25, 400, 260));
    EXPECT_EQ(window.titleList().bounds(), Rect::fromSize(8, 295, 384, 119));
    EXPECT_EQ(window.statusStrip().bounds(), Rect::fromSize(0, 416, 400, 18));
    EXPECT_EQ(run.frame().regionWidth, 400);
    EXPECT_EQ(run.frame().regionHeight, 434);
    ASSERT_GE(run.lines().size(), 3u);
    EXPECT_EQ(describeLine(run.lines()[1], 0),
              "title \"Film one\", path \"E:\\movies\\Film one.wmv\" (found at the root of the disc's drive)");
    EXPECT_EQ(describeLine(run.lines()[2], 0),
              "title \"Film two\", path \"E:\\movies\\Film two.wmv\" (found at the root of the disc's drive)");
    EXPECT_EQ(describeLine(run.lines()[0], 0), "section [Movies] begins");

    std::ostringstream out;
    printOutcome(out, run);
    EXPECT_NE(out.str().find("At start-up: the list of 2 titles is shown"), std::string::npos) << out.str();
    EXPECT_NE(out.str().find("Window: 400 x 434 pixels"), std::string::npos) << out.str();
}

// The report says what a screen reader will say for each part, the titles below their list, in
// the code page the file was written in.
TEST(Outcome, SaysWhatAScreenReaderSays) {
    TempDisc disc;
    disc.configuration(
        "[Movies]\nFilm one=E:\\one.avi\nCaf\xE9=E:\\two.avi\n[Options]\nshowlist\nshowebutton1\nshowclose2\n");
    CheckRun run(disc.path(), 'E', testPlatform());
    std::ostringstream out;
    printOutcome(out, run);
    const std::string report = out.str();
    const std::string expected =
        "What a screen reader says, part by part:\n"
        "    Eject, button\n"
        "    Exit, button\n"
        "    Titles, list, 2 items\n"
        "        Film one, list item; action: Play\n"
        "        Caf\xC3\xA9, list item; action: Play\n"
        "    Reelstart 1.3 by Tamsel, text\n";
    EXPECT_NE(report.find(expected), std::string::npos) << report;
}

// The sample disc's autorun.inf is right: as bundled (without the program, which is built and
// copied in when the disc is made) the one warning is that the program it starts is still to
// come; with the program beside it, nothing at all.
TEST(Outcome, SampleDiscIsReadyToBurnOnceTheProgramIsThere) {
    {
        CheckRun run(SAMPLE_DISC, 'E', testPlatform());
        ASSERT_EQ(run.warnings().size(), 1u);
        EXPECT_FALSE(run.warnings()[0].note);
        EXPECT_EQ(run.warnings()[0].file, "autorun.inf");
        EXPECT_EQ(run.warnings()[0].message,
                  "autorun.inf does not work yet: open=Reelstart.exe starts 'Reelstart.exe', which is not on the "
                  "disc, and icon=Reelstart.exe,0 takes the disc's icon from it; copy Reelstart.exe next to "
                  "Configuration.ini before burning");
    }
    TempDisc disc;
    std::filesystem::copy(SAMPLE_DISC, disc.path(),
                          std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    CheckRun run(disc.path(), 'E', testPlatform());
    for (const Warning& w : run.warnings()) ADD_FAILURE() << w.file << ":" << w.line << ": " << w.message;
}

TEST(Outcome, SingleMovieStartsAtOnceAndTheProgramEnds) {
    TempDisc disc;
    disc.configuration("[Movies]\nFilm=D:\\movies\\one.avi\n[Options]\nautoterminate\n");
    disc.file("movies/one.avi");
    CheckRun run(disc.path(), 'E', testPlatform());
    ASSERT_EQ(run.startup().launches.size(), 1u);
    EXPECT_FALSE(run.startup().launches[0].throughPlayer);
    EXPECT_EQ(run.startup().launches[0].file, "E:\\movies\\one.avi");
    EXPECT_TRUE(run.startup().minimized);
    EXPECT_TRUE(run.startup().terminated);
    std::ostringstream out;
    printOutcome(out, run);
    EXPECT_NE(out.str().find("plays at once with the program Windows uses for its file type (E:\\movies\\one.avi); "
                             "the window is minimized, and the program then ends"),
              std::string::npos)
        << out.str();
}

// A picture that cannot be loaded ends the program's reading: the lines below are marked, the
// window keeps its design size, and nothing is said about its layout.
TEST(Outcome, PictureErrorStopsTheReading) {
    TempDisc disc;
    disc.configuration("[Picture]\ncover.gif\n[Options]\nshowlist\n");
    disc.file("cover.gif", "GIF89a");
    CheckRun run(disc.path(), 'E', testPlatform());
    ASSERT_TRUE(run.loadError());
    EXPECT_EQ(*run.loadError(), "Unknown picture file extension (.gif)");
    EXPECT_EQ(run.window().clientWidth(), 524);
    EXPECT_EQ(run.window().clientHeight(), 380);
    ASSERT_EQ(run.lines().size(), 4u);
    EXPECT_FALSE(run.lines()[1].afterStop);
    EXPECT_TRUE(run.lines()[3].afterStop);
    EXPECT_EQ(describeLine(run.lines()[3], 2).rfind("not read (the program stopped at line 2)", 0), 0u);
    EXPECT_FALSE(run.window().showList()) << "the program never read 'showlist'";
}

// Each colour line is explained by what its key sets; the colour in force is that of the last line
// the program read, not of a line below the one where it stopped.
TEST(Outcome, ColourLines) {
    TempDisc disc;
    disc.configuration(
        "[Colors]\nbackground=clBlack\nforeground=$00FFFFFF\nlistbox=clRed\nselcolor=clLime\n"
        "[Picture]\ncover.gif\n[Colors]\nforeground=clBlack\n");
    disc.file("cover.gif", "GIF89a");
    CheckRun run(disc.path(), 'E', testPlatform());
    const std::vector<LineRecord>& lines = run.lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(describeLine(lines[1], 0), "window and status strip colour clBlack");
    EXPECT_EQ(describeLine(lines[2], 0), "text colour (commands, strip, small buttons) clWhite");
    EXPECT_EQ(describeLine(lines[3], 0), "list colour clRed");
    EXPECT_EQ(describeLine(lines[4], 0), "selected title colour clLime");
    EXPECT_EQ(lastWithColor(lines, Setting::FontColor), &lines[2]) << "line 9 is never read";
    EXPECT_EQ(lastWithColor(lines, Setting::ListColor), &lines[3]);
    // The outcome: each colour as the window took it, the last line never read.
    std::ostringstream out;
    printOutcome(out, run);
    EXPECT_NE(out.str().find("Colours: window clBlack, texts clWhite, list clRed, selected title clLime\n"),
              std::string::npos)
        << out.str();
}

TEST(Command, ExitStatusAndQuiet) {
    TempDisc clean;
    clean.fixture("clean");
    clean.bitmap("cover.bmp", 400, 200, 0x204060);
    TempDisc mistakes;
    mistakes.fixture("mistakes");
    mistakes.bitmap("cover.bmp", 200, 100, 0x204060);
    TempDisc unreadable;
    const std::string c = clean.path().string(), m = mistakes.path().string(), u = unreadable.path().string();
    std::string out, err;

    EXPECT_EQ(runIn({c}, out, err), kExitClean);
    EXPECT_NE(out.find("No warnings."), std::string::npos);
    EXPECT_NE(out.find("Line by line:"), std::string::npos);
    EXPECT_NE(out.find("Outcome:"), std::string::npos);
    EXPECT_EQ(runIn({"--quiet", c}, out, err), kExitClean);
    EXPECT_EQ(out, "");

    EXPECT_EQ(runIn({m}, out, err), kExitWarnings);
    EXPECT_EQ(runIn({m, "-q"}, out, err), kExitWarnings);
    std::istringstream lines(out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        EXPECT_EQ(line.rfind("Configuration.ini:", 0), 0u) << line;
    }
    EXPECT_EQ(count, 18);  // the MicroDVD line is a note, and --quiet prints no notes

    EXPECT_EQ(runIn({u}, out, err), kExitUnreadable);
    EXPECT_NE(err.find("'Cannot open file Configuration.ini.'"), std::string::npos) << err;
    EXPECT_EQ(runIn({u + "/no such folder"}, out, err), kExitUnreadable);
    EXPECT_EQ(runIn({"--frobnicate", c}, out, err), kExitUsage);
    EXPECT_EQ(runIn({"--drive", "EE", c}, out, err), kExitUsage);
    EXPECT_EQ(runIn({c, "--preview", u + "/missing folder/p.png"}, out, err), kExitUsage);
}

// The drive the disc is assumed in decides which written paths are repaired.
TEST(Command, DriveLetter) {
    TempDisc disc;
    disc.configuration("[Movies]\nFilm=D:\\movies\\one.avi\n");
    disc.file("movies/one.avi");
    CheckRun onE(disc.path(), 'E', testPlatform());
    CheckRun onD(disc.path(), 'D', testPlatform());
    ASSERT_EQ(onE.lines().size(), 2u);
    EXPECT_EQ(describeLine(onE.lines()[1], 0), "title \"Film\", path \"E:\\movies\\one.avi\" (drive repaired)");
    EXPECT_EQ(describeLine(onD.lines()[1], 0), "title \"Film\", path \"D:\\movies\\one.avi\"");
    std::string out, err;
    EXPECT_EQ(runIn({"--drive", "d:", disc.path().string()}, out, err), kExitClean);
    EXPECT_NE(out.find("the disc in drive D:"), std::string::npos);
}

}  // namespace
}  // namespace reelstart::checker::test
