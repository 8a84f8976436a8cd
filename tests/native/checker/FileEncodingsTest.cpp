// Configuration.ini and autorun.inf in every encoding a Windows editor saves: what the program
// (and Windows, for autorun.inf) makes of each, the one warning at its cause, and what the fix
// and --write-autorun write, byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "native/checker/TempDisc.h"

namespace reelstart::checker::test {
namespace {

namespace fs = std::filesystem;

// Text in UTF-16, as the compiler encodes the literal, with the byte-order mark an editor writes.
std::string utf16(const std::u16string& text, bool littleEndian) {
    std::string bytes = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    for (char16_t u : text) {
        const char low = static_cast<char>(u & 0xFF), high = static_cast<char>(u >> 8);
        bytes += littleEndian ? std::string{low, high} : std::string{high, low};
    }
    return bytes;
}
std::string le(const std::u16string& text) { return utf16(text, true); }
std::string be(const std::u16string& text) { return utf16(text, false); }

std::string bytesOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string said(const std::vector<Warning>& warnings) {
    std::string text;
    for (const Warning& w : warnings)
        text += w.file + ":" + std::to_string(w.line) + (w.note ? " note: " : ": ") + w.message + "\n";
    return text;
}

std::vector<const Warning*> mistakes(const CheckRun& run) {
    std::vector<const Warning*> found;
    for (const Warning& w : run.warnings()) {
        if (!w.note) found.push_back(&w);
    }
    return found;
}

// The program reads Configuration.ini as ANSI bytes and knows no byte-order mark: a UTF-8 title
// shows as other letters, a UTF-8 mark spoils the header glued to it, and of a UTF-16 file it reads
// the bytes before the first zero. Each is one warning, whose fix saves the file as ANSI text; the
// disc then checks clean.
TEST(FileEncodings, ConfigurationIniInEveryEncoding) {
    const std::u16string text =
        u"[Movies]\r\nAm\u00e9lie=movies\\one.avi\r\nTwo=movies\\two.avi\r\n[Picture]\r\ncover.bmp\r\n"
        u"[Options]\r\nshowlist\r\nshowplay2\r\n[TextPos]\r\ntop=20\r\nleft=10\r\n";
    const std::string ansi =
        "[Movies]\r\nAm\xe9lie=movies\\one.avi\r\nTwo=movies\\two.avi\r\n[Picture]\r\ncover.bmp\r\n"
        "[Options]\r\nshowlist\r\nshowplay2\r\n[TextPos]\r\ntop=20\r\nleft=10\r\n";
    const std::string utf8 =
        "[Movies]\r\nAm\xc3\xa9lie=movies\\one.avi\r\nTwo=movies\\two.avi\r\n[Picture]\r\ncover.bmp\r\n"
        "[Options]\r\nshowlist\r\nshowplay2\r\n[TextPos]\r\ntop=20\r\nleft=10\r\n";
    const struct {
        const char* encoding;
        std::string bytes;
        std::vector<std::string> titles;  // what the program's list shows
        WarningKind cause;                // the one mistake, when there is one
        int line;
        const char* said;
    } cases[] = {
        {"ANSI", ansi, {"Am\xe9lie", "Two"}, WarningKind::Option, -1, ""},
        {"UTF-8", utf8, {"Am\xc3\xa9lie", "Two"}, WarningKind::Utf8Text, 2, "the titles are saved as UTF-8"},
        {"UTF-8 with BOM",
         "\xEF\xBB\xBF" + utf8,
         {},
         WarningKind::HeaderNearMiss,
         1,
         "because the file starts with a UTF-8 byte-order mark"},
        {"UTF-16 LE",
         le(text),
         {},
         WarningKind::Utf16Text,
         0,
         "Configuration.ini is saved as UTF-16 LE (\"Unicode\" in older Notepads), but the program reads it as ANSI "
         "text and stops at its first zero byte (UTF-16 gives every ASCII character one): it reads only "
         "'\xc3\xbf\xc3\xbe[' and ignores the rest"},
        {"UTF-16 BE", be(text), {}, WarningKind::Utf16Text, 0, "it reads only '\xc3\xbe\xc3\xbf' and ignores the rest"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.encoding);
        TempDisc disc;
        disc.file("movies/one.avi");
        disc.file("movies/two.avi");
        disc.bitmap("cover.bmp", 400, 300, 0xE0E0E0);
        disc.configuration(c.bytes);
        CheckRun run(disc.path(), CheckSettings{'E', 1252}, testPlatform());
        EXPECT_EQ(run.window().titleList().items(), c.titles);
        const auto found = mistakes(run);
        if (c.line < 0) {
            EXPECT_TRUE(found.empty()) << said(run.warnings());
            continue;
        }
        // One mistake, at its cause: no "'showlist' but no movie", no "Play" without a movie.
        ASSERT_EQ(found.size(), 1u) << said(run.warnings());
        const Warning& w = *found.front();
        EXPECT_EQ(w.kind, c.cause);
        EXPECT_EQ(w.line, c.line);
        EXPECT_NE(w.message.find(c.said), std::string::npos) << w.message;
        EXPECT_NE(w.message.find("save Configuration.ini as ANSI text in code page 1252 (Western European)"),
                  std::string::npos)
            << w.message;
        EXPECT_NE(w.message.find("Notepad's \"Save as\" box calls that encoding \"ANSI\""), std::string::npos)
            << w.message;
        ASSERT_TRUE(w.fix.has_value()) << w.message;
        EXPECT_EQ(w.fix->files.at("Configuration.ini"), ansi);
        disc.configuration(w.fix->files.at("Configuration.ini"));
        CheckRun again(disc.path(), CheckSettings{'E', 1252}, testPlatform());
        EXPECT_TRUE(mistakes(again).empty()) << said(again.warnings());
        EXPECT_EQ(again.window().titleList().items(), (std::vector<std::string>{"Am\xe9lie", "Two"}));
    }
}

// Windows reads autorun.inf as ANSI text, or as UTF-16 LE after its mark. --write-autorun keeps a
// file Windows reads as it is, rewrites one it misreads as UTF-16 LE (the label's letters then
// show on every Windows) or, all ASCII, as ANSI, and changes only the lines it must, keeping the
// others' bytes and line ends.
TEST(FileEncodings, AutorunInfInEveryEncoding) {
    const std::u16string text =
        u"[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Vid\u00e9os de l'\u00e9t\u00e9\r\n"
        u"action=Voir les films\r\n; grav\u00e9 en mai\r\n";
    const std::string ansi =
        "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Vid\xe9os de l'\xe9t\xe9\r\n"
        "action=Voir les films\r\n; grav\xe9 en mai\r\n";
    const std::string utf8 =
        "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Vid\xc3\xa9os de l'\xc3\xa9t\xc3\xa9\r\n"
        "action=Voir les films\r\n; grav\xc3\xa9 en mai\r\n";
    const std::string ascii = "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Films\r\n";
    const struct {
        const char* what;
        std::string bytes;
        const char* said;     // the one warning; empty when Windows reads the file as meant
        std::string written;  // what --write-autorun leaves
    } cases[] = {
        {"ANSI", ansi, "", ansi},
        {"UTF-16 LE", le(text), "", le(text)},
        {"UTF-8", utf8,
         "autorun.inf is saved as UTF-8, but Windows reads it as ANSI text (code page 1252 (Western European) here), "
         "so it shows label=Vid\xc3\xa9os de l'\xc3\xa9t\xc3\xa9 as 'Vid\xc3\x83\xc2\xa9os de l'\xc3\x83\xc2\xa9t"
         "\xc3\x83\xc2\xa9'",
         le(text)},
        {"UTF-8 with BOM", "\xEF\xBB\xBF" + utf8,
         "autorun.inf is saved as UTF-8 with a byte-order mark, which Windows does not know: the mark becomes part of "
         "the first line, so Windows finds no [autorun] section in it",
         le(text)},
        {"UTF-16 BE", be(text), "which Windows does not read: Windows finds no [autorun] section in it", le(text)},
        {"UTF-8 with BOM, all ASCII", "\xEF\xBB\xBF" + ascii, "which Windows does not know", ascii},
        {"ANSI, lines ending in CR alone", "[autorun]\ropen=Reelstart.exe\ricon=Reelstart.exe,0\rlabel=Films\r",
         "which Windows does not take for a line end: it reads them as one line and finds none of its settings", ascii},
        // Wrong lines mended in the file's own encoding; every other line kept, with its line end.
        {"ANSI with LF line ends, a wrong icon and no open=",
         "; grav\xe9 en mai\n[AutoRun]\nIcon = disc.ico\nlabel=Vid\xe9os\n[Other]\nx=y",
         "autorun.inf is not right: no open= line names the program to start; icon=disc.ico names a file that is "
         "not on the disc",
         "; grav\xe9 en mai\n[AutoRun]\nopen=Reelstart.exe\nIcon = Reelstart.exe,0\nlabel=Vid\xe9os\n[Other]\nx=y"},
        // A byte 1252 leaves undefined stays as it was: kept lines are copied, not read and written.
        {"ANSI with a byte no code page character stands for",
         "[autorun]\r\nopen=Reelstart.exe\r\n; \x81\x8d\r\nlabel=A", "no icon= line",
         "[autorun]\r\nicon=Reelstart.exe,0\r\nopen=Reelstart.exe\r\n; \x81\x8d\r\nlabel=A"},
        {"UTF-16 LE with a wrong icon",
         le(u"[autorun]\r\nopen=Reelstart.exe\r\nicon=\u0394\u03af\u03c3\u03ba\u03bf\u03c2.ico\r\nlabel=\u0394\u03af"
            u"\u03c3\u03ba\u03bf\u03c2\r\n; \u0391\u03c1\u03c7\u03ae"),
         "names a file that is not on the disc",
         le(u"[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=\u0394\u03af\u03c3\u03ba\u03bf\u03c2"
            u"\r\n; \u0391\u03c1\u03c7\u03ae")},
        {"UTF-8 label longer than Explorer shows",
         "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=\xc3\x89t\xc3\xa9 \xc3\xa0 la "
         "montagne et \xc3\xa0 la mer 2026\r\n",
         "is 34 characters long, but Explorer shows at most 32",
         le(u"[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=\u00c9t\u00e9 \u00e0 la montagne et "
            u"\u00e0 la mer 20\r\n")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempDisc disc;
        disc.file("movies/one.avi");
        disc.configuration("[Movies]\r\nOne=movies\\one.avi\r\n");
        disc.file("autorun.inf", c.bytes);
        CheckRun run(disc.path(), CheckSettings{'E', 1252}, testPlatform());
        const auto found = mistakes(run);
        if (*c.said == '\0') {
            EXPECT_TRUE(found.empty()) << said(run.warnings());
        } else {
            ASSERT_EQ(found.size(), 1u) << said(run.warnings());
            EXPECT_EQ(found.front()->file, "autorun.inf");
            EXPECT_NE(found.front()->message.find(c.said), std::string::npos) << found.front()->message;
            ASSERT_TRUE(found.front()->fix.has_value()) << found.front()->message;
        }
        std::string out, err;
        const std::string folder = disc.path().string();
        EXPECT_EQ(runIn({"--write-autorun", folder}, out, err), found.empty() ? kExitClean : kExitWarnings) << err;
        EXPECT_NE(out.find(found.empty() ? "autorun.inf is right as it is: nothing written" : "autorun.inf written: "),
                  std::string::npos)
            << out;
        EXPECT_EQ(bytesOf(disc.path() / "autorun.inf"), c.written);
        EXPECT_EQ(runIn({"-q", folder}, out, err), kExitClean) << out;
    }
}

}  // namespace
}  // namespace reelstart::checker::test
