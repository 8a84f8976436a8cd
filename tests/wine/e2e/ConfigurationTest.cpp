// The configuration file as the real program applies it, seen on the screen: the error box when
// the file cannot be read or a picture is bad (with the window at its design size, since no
// layout ran), colours read back as pixels, window sizes that show which options took effect,
// line ends, the zero byte, and files large or odd enough to trip a careless reader.
#include <functional>
#include <optional>
#include <string>

#include "ReelstartRun.h"

using namespace reelstart_e2e;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kLime = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);

constexpr char kCannotOpen[] = "Cannot open file Configuration.ini.";

// The window after a load that ended early: design size, centred, shown by the message loop.
void expectDesignWindow(const e2e::TopWindow& window) {
  EXPECT_EQ(rectText(window.rect()), rectText(centredOnScreen(kDesignWidth, kDesignHeight)));
}

// Keeps a file open with no sharing at all, so nobody else can read it meanwhile.
class LockedFile {
 public:
  explicit LockedFile(const std::string& path)
      : handle_(CreateFileA(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                            FILE_ATTRIBUTE_NORMAL, nullptr)) {
    if (handle_ == INVALID_HANDLE_VALUE) throw e2e::E2eError("cannot lock " + path);
  }
  ~LockedFile() { CloseHandle(handle_); }
  LockedFile(const LockedFile&) = delete;
  LockedFile& operator=(const LockedFile&) = delete;

 private:
  HANDLE handle_;
};

}  // namespace

// Starts from the known state: nothing left on the display by an earlier case.
using ConfigurationFile = e2e::KnownStateCase;

TEST_F(ConfigurationFile, UnreadableGivesTheErrorBoxAndAppliesNothing) {
  // What the locked file would do if it were read: a red window with the close button.
  const std::string applied = "[Colors]\r\nbackground=clred\r\n[Options]\r\nshowclose1\r\n";
  struct Row {
    const char* what;
    std::function<std::optional<LockedFile>(const e2e::DiscFolder&)> prepare;
  };
  const Row rows[] = {
      {"missing", [](const e2e::DiscFolder&) { return std::optional<LockedFile>(); }},
      {"a folder of that name",
       [](const e2e::DiscFolder& disc) {
         e2e::createFolders(disc.at("Configuration.ini"));
         return std::optional<LockedFile>();
       }},
      {"locked against reading",
       [&](const e2e::DiscFolder& disc) {
         return std::optional<LockedFile>(
             std::in_place, disc.write("Configuration.ini", applied));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::DiscFolder disc;
    std::optional<LockedFile> lock = row.prepare(disc);
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::Dialog box = app.waitForDialog(e2e::kStartTimeoutMs);
    lock.reset();
    expectErrorBox(box, kCannotOpen);
    EXPECT_FALSE(app.findWindow(kMainClass).has_value()) << "the window showed before OK";
    box.press(IDOK);
    e2e::TopWindow window = waitUntilShown(app);
    expectDesignWindow(window);
    EXPECT_TRUE(showsColor(stripPoint(window), kDesignColor));
  }
}

TEST_F(ConfigurationFile, BadPictureEndsTheLoadKeepingWhatCameBefore) {
  struct Row {
    const char* file;
    std::string bytes;
    const char* error;
  };
  std::string damagedBitmap = solidBitmap(8, 8, kRed);
  damagedBitmap[14] = 7;  // no information header is 7 bytes long
  // The box adds a period after a last character that sorts after it: not after ")".
  const Row rows[] = {
      {"cover.gif", "GIF89a", "Unknown picture file extension (.gif)"},
      {"cover.bmp", damagedBitmap, "Bitmap image is not valid."},
      // A bitmap renamed: not a JPEG file at all, which the decoder numbers 53.
      {"cover.jpg", solidBitmap(8, 8, kRed), "JPEG error #53."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.file);
    e2e::DiscFolder disc;
    disc.write("good.bmp", solidBitmap(120, 60, kGreen));
    disc.write(row.file, row.bytes);
    disc.write("Configuration.ini",
               "[Picture]\r\ngood.bmp\r\n[Colors]\r\nbackground=clred\r\n"
               "[Picture]\r\n" + std::string(row.file) +
                   "\r\n[Colors]\r\nbackground=clblue\r\n[Options]\r\nshowclose1\r\n");
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::Dialog box = app.waitForDialog(e2e::kStartTimeoutMs);
    expectErrorBox(box, row.error);
    box.press(IDOK);
    e2e::TopWindow window = waitUntilShown(app);
    expectDesignWindow(window);
    // The colour before the bad line applies, the one after it does not; the first picture
    // stays at its design place.
    EXPECT_TRUE(showsColor(stripPoint(window), kRed));
    EXPECT_TRUE(showsColor(window.toScreen(74 + 60, 8 + 30), kGreen));
  }
}

TEST_F(ConfigurationFile, EmptyShowsJustTheStripAndEscapeCloses) {
  e2e::DiscFolder disc;
  disc.write("Configuration.ini", "");
  e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
  e2e::TopWindow window = waitUntilShown(app);
  EXPECT_EQ(window.title(), kTitle);
  EXPECT_EQ(window.width(), kMinimumWidth);
  EXPECT_EQ(window.height(), kStripHeight);
  EXPECT_FALSE(app.findDialog().has_value());
  window.activate();
  e2e::keyPress(VK_ESCAPE);
  EXPECT_EQ(app.waitForExit(), 0u);
}

TEST_F(ConfigurationFile, BackgroundColourRowsPaintTheStrip) {
  struct Row {
    const char* line;
    COLORREF shown;  // lime: the line had no effect
  };
  const Row rows[] = {
      {"background=clred", kRed},
      {"Background=CLRED", kRed},
      {"background=$0000ff", kRed},
      {"background= 255", kRed},         // blanks may lead a number
      {"background= clred", kLime},      // but not a name
      {"background = clred", kLime},     // the key is "background "
      {"background=-$10", kLime},        // no sign before a hexadecimal prefix
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    e2e::DiscFolder disc;
    disc.write("Configuration.ini",
               "[Colors]\r\nbackground=cllime\r\n" + std::string(row.line) + "\r\n");
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::TopWindow window = waitUntilShown(app);
    EXPECT_TRUE(showsColor(stripPoint(window), row.shown));
  }
}

// One run shows all four colour keys: the strip, its caption, the list's item area and the row
// a press selects; the release then plays that (missing) movie, which only says so.
TEST_F(ConfigurationFile, ColourKeysPaintTheirParts) {
  e2e::DiscFolder disc;
  disc.write("Configuration.ini",
             "[Movies]\r\nOne=D:\\nowhere\\one.rsmovie\r\nTwo=D:\\nowhere\\two.rsmovie\r\n"
             "[Colors]\r\nbackground=clred\r\nforeground=clblue\r\nlistbox=cllime\r\n"
             "selcolor=clyellow\r\n[Options]\r\nshowlist\r\n");
  e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
  e2e::TopWindow window = waitUntilShown(app);
  // No picture and no buttons: the list (8, 10, 329 x 119) above the strip.
  ASSERT_EQ(window.height(), 10 + 119 + 20);
  const int rowTop[] = {10 + 13, 10 + 13 + 19};
  const POINT stripCaption = window.toScreen(0, window.height() - kStripHeight);
  const RECT strip{stripCaption.x, stripCaption.y, stripCaption.x + window.width(),
                   stripCaption.y + kStripHeight};

  EXPECT_TRUE(showsColor(stripPoint(window), kRed));
  EXPECT_TRUE(screenShows(strip, kBlue)) << "no caption in the foreground colour";
  EXPECT_TRUE(showsColor(window.toScreen(200, rowTop[1] + 19 * 3), kLime));

  const POINT second = window.toScreen(200, rowTop[1] + 8);
  e2e::mouseMove(window.spot(200, rowTop[1] + 8));
  e2e::mouseDown();
  EXPECT_TRUE(showsColor(second, kYellow));
  e2e::mouseUp();
  e2e::Dialog box = app.waitForDialog();
  expectMessage(box, "Error, \"D:\\nowhere\\two.rsmovie\" does not exist!");
  box.press(IDOK);
  box.waitUntilGone(e2e::kReactTimeoutMs);
  EXPECT_TRUE(showsColor(second, kLime)) << "the row stayed selected";
}

TEST_F(ConfigurationFile, LineEndsAndTheZeroByte) {
  struct Row {
    const char* what;
    std::string bytes;
    int height;  // with the close button's row when the last line was read
  };
  const std::string lines[] = {"[Colors]", "background=clred", "[Options]", "showclose1"};
  auto joined = [&](const std::string& end) {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
  };
  const Row rows[] = {
      {"CR LF", joined("\r\n"), kStripHeight + kButtonRowHeight},
      {"LF", joined("\n"), kStripHeight + kButtonRowHeight},
      {"CR", joined("\r"), kStripHeight + kButtonRowHeight},
      {"LF CR, empty lines between", joined("\n\r"), kStripHeight + kButtonRowHeight},
      {"no end after the last line", joined("\r\n").substr(0, joined("\r\n").size() - 2),
       kStripHeight + kButtonRowHeight},
      {"zero byte before [Options]",
       "[Colors]\r\nbackground=clred\r\n" + std::string(1, '\0') + "[Options]\r\nshowclose1\r\n",
       kStripHeight},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::DiscFolder disc;
    disc.write("Configuration.ini", row.bytes);
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::TopWindow window = waitUntilShown(app);
    EXPECT_TRUE(showsColor(stripPoint(window), kRed));
    EXPECT_EQ(window.width(), kMinimumWidth);
    EXPECT_EQ(window.height(), row.height);
  }
}

TEST_F(ConfigurationFile, OptionWordsMatchWholeLinesOnly) {
  const char* const words[] = {"showlist",      "showebutton1", "showminimize1", "showclose1",
                                "showebutton2",  "showminimize2", "showclose2",   "showplay2",
                                "autoterminate", "debugmode"};
  struct Row {
    const char* what;
    bool capitals;
    const char* suffix;
    int height;
  };
  // Two movies with the list: the button row, the list (top 35, 119 high) and a 20-pixel gap.
  const Row rows[] = {
      {"as written", false, "", kButtonRowHeight + 10 + 119 + 20},
      {"in capitals", true, "", kButtonRowHeight + 10 + 119 + 20},
      {"with a trailing blank", false, " ", kStripHeight},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::string text = "[Movies]\r\nOne=one.rsmovie\r\nTwo=two.rsmovie\r\n[Options]\r\n";
    for (std::string word : words) {
      if (row.capitals) CharUpperA(word.data());
      text += word + row.suffix + "\r\n";
    }
    e2e::DiscFolder disc;
    disc.write("Configuration.ini", text);
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::TopWindow window = waitUntilShown(app);
    EXPECT_EQ(window.width(), kMinimumWidth);
    EXPECT_EQ(window.height(), row.height);
  }
}

TEST_F(ConfigurationFile, LargeAndOddFilesStillShowTheWindow) {
  // 10 MB: a colour value, a picture name and a position each megabytes long, then the options.
  std::string large = "[Colors]\r\nbackground=" + std::string(4 << 20, 'f') +
                      "\r\nbackground=clred\r\n[Picture]\r\n" + std::string(1 << 20, 'p') +
                      ".bmp\r\n[TextPos]\r\ntop=" + std::string(2 << 20, '9') + "\r\n[Options]\r\n";
  while (large.size() < (10u << 20)) large += "showclose1\r\n";
  struct Row {
    const char* what;
    std::string bytes;
    COLORREF strip;
    int height;
  };
  const Row rows[] = {
      {"10 MB", large, kRed, kStripHeight + kButtonRowHeight},
      {"only zero bytes", std::string(1 << 20, '\0'), kDesignColor, kStripHeight},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::DiscFolder disc;
    disc.write("Configuration.ini", row.bytes);
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::TopWindow window = waitUntilShown(app);
    EXPECT_TRUE(showsColor(stripPoint(window), row.strip));
    EXPECT_EQ(window.width(), kMinimumWidth);
    EXPECT_EQ(window.height(), row.height);
  }
}
