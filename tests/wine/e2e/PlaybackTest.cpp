// Movies launched by the real program, read back from the stand-in player that the shell starts
// for ".rsmovie" files: the path repair with the program on its own drive (R:), the start-up play
// of a single movie, the list and the "Play" command, and what "Play" says when there is
// nothing to play.
#include <string>

#include "ReelstartRun.h"

using namespace reelstart_e2e;

namespace {

// A picture that gives the window room for the "Play" command. With [TextPos] top=10 and
// left=20, "Play", the only text command shown, stands one 20-pixel step below that top.
constexpr int kPictureWidth = 345;
constexpr int kPictureHeight = 120;
const std::string kPictureLines =
    "[Picture]\r\ncover.bmp\r\n[TextPos]\r\ntop=10\r\nleft=20\r\n";
constexpr POINT kPlay{20 + 10, 10 + 20 + 9};

// A folder of the same name as the disc's, on another drive, removed afterwards.
class FolderOnDrive {
 public:
  FolderOnDrive(const std::string& drive, const e2e::DiscFolder& disc)
      : path_(drive + disc.path().substr(2)) {}
  ~FolderOnDrive() { e2e::removeTree(path_); }
  FolderOnDrive(const FolderOnDrive&) = delete;
  FolderOnDrive& operator=(const FolderOnDrive&) = delete;
  std::string write(const std::string& relative) const {
    std::string full = e2e::joinPath(path_, relative);
    e2e::writeFile(full, "");
    return full;
  }

 private:
  std::string path_;
};

class Playback : public e2e::KnownStateCase {
 protected:
  std::string movieOnDisc(const std::string& relative) { return disc.write(relative, ""); }
  void writeCover() { disc.write("cover.bmp", solidBitmap(kPictureWidth, kPictureHeight, 0)); }

  MovieFileType movies;
  e2e::DiscFolder disc;
};

// "D:\x" for a path "R:\x": the same path written for another drive.
std::string onDriveD(const std::string& path) { return "D:" + path.substr(2); }

}  // namespace

TEST_F(Playback, SingleMoviePlaysAtStartupWithItsPathRepaired) {
  // The disc's folder name: a path relative to the drive root, as a disc author writes one.
  const std::string folder = disc.path().substr(3);
  const std::string movie = movieOnDisc("movies\\a.rsmovie");
  const std::string longMovie = movieOnDisc(
      "movies\\A folder name long enough to pass eighty characters\\and a long file name.rsmovie");
  FolderOnDrive onC("C:", disc);
  const std::string movieOnC = onC.write("movies\\a.rsmovie");
  struct Row {
    const char* what;
    std::string written;
    std::string launched;
    bool autoterminate;
  };
  const Row rows[] = {
      {"written for D:, only on the program's drive", onDriveD(movie), movie, false},
      // C: stands in for the drive written: the file exists there and on R:.
      {"existing path is kept", movieOnC, movieOnC, false},
      {"relative, found at the program drive's root", folder + "\\movies\\a.rsmovie", movie, false},
      {"longer than 79 characters", longMovie, longMovie, false},
      {"autoterminate", movie, movie, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::RecorderLog log;
    disc.write("Configuration.ini", "[Movies]\r\nFilm=" + row.written + "\r\n" +
                                        (row.autoterminate ? "[Options]\r\nautoterminate\r\n" : ""));
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
    ASSERT_EQ(launches.size(), 1u);
    EXPECT_EQ(launches[0].module, e2e::recorderExe());
    EXPECT_EQ(launches[0].commandLine, shellCommandLine(row.launched));
    if (row.autoterminate) {
      EXPECT_EQ(app.waitForExit(), 0u);
    } else {
      e2e::TopWindow window = app.waitForWindow(kMainClass);
      EXPECT_NO_THROW(window.waitUntilMinimized(e2e::kReactTimeoutMs));
      EXPECT_TRUE(app.running());
    }
  }
}

TEST_F(Playback, ListAndPlayLaunchTheirMovies) {
  writeCover();
  const std::string first = movieOnDisc("movies\\first.rsmovie");
  const std::string second = movieOnDisc("movies\\second.rsmovie");
  disc.write("Configuration.ini", "[Movies]\r\nFirst=" + first + "\r\nSecond=" + second +
                                      "\r\n[Colors]\r\nlistbox=cllime\r\nselcolor=clyellow\r\n" +
                                      kPictureLines + "[Options]\r\nshowlist\r\nshowplay2\r\n");
  e2e::RecorderLog log;
  e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
  e2e::TopWindow window = waitUntilShown(app);
  // The list starts 10 below the picture; its second row lies 13 + 19 below that.
  const int listTop = kPictureHeight + 10;
  ASSERT_EQ(window.height(), listTop + 119 + 20) << "the list is not shown";
  EXPECT_TRUE(log.launches().empty()) << "played at start-up despite the list";

  const POINT secondTitle = window.toScreen(200, listTop + 13 + 19 + 8);
  e2e::click(window.spot(200, listTop + 13 + 19 + 8));
  auto launches = log.waitForLaunches(1, e2e::kReactTimeoutMs);
  EXPECT_EQ(launches.back().commandLine, shellCommandLine(second));
  EXPECT_NO_THROW(window.waitUntilMinimized(e2e::kReactTimeoutMs));
  restore(window);
  EXPECT_TRUE(showsColor(secondTitle, RGB(0, 255, 0))) << "the title stayed selected";

  e2e::click(window.spot(kPlay.x, kPlay.y));
  launches = log.waitForLaunches(2, e2e::kReactTimeoutMs);
  EXPECT_EQ(launches.back().commandLine, shellCommandLine(first));
  EXPECT_NO_THROW(window.waitUntilMinimized(e2e::kReactTimeoutMs));
  EXPECT_TRUE(app.running());
}

TEST_F(Playback, PlayWithNothingToPlaySaysSo) {
  writeCover();
  const std::string missing = onDriveD(disc.at("movies\\gone.rsmovie"));
  struct Row {
    const char* what;
    std::string movies;
    std::string text;
    bool errorBox;
  };
  const Row rows[] = {
      // Silent at start-up; the path stays as written, neither drive having the file.
      {"missing movie", "[Movies]\r\nFilm=" + missing + "\r\n",
       "Error, \"" + missing + "\" does not exist!", false},
      {"no movies at all", "", "List index out of bounds (0)", true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::RecorderLog log;
    disc.write("Configuration.ini", row.movies + kPictureLines + "[Options]\r\nshowplay2\r\n");
    e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
    e2e::TopWindow window = waitUntilShown(app);
    EXPECT_FALSE(window.minimized());
    e2e::click(window.spot(kPlay.x, kPlay.y));
    e2e::Dialog box = app.waitForDialog();
    if (row.errorBox)
      expectErrorBox(box, row.text);
    else
      expectMessage(box, row.text);
    box.press(IDOK);
    box.waitUntilGone(e2e::kReactTimeoutMs);
    EXPECT_TRUE(app.running());
    EXPECT_FALSE(window.minimized());
    EXPECT_TRUE(log.launches().empty());
  }
}

// A disc with one movie and no list plays it at start-up, and the window first appears minimized
// on the taskbar. Restored, it has its rounded outline like a window shown normally: its corners
// show what lies behind it, not its picture.
TEST_F(Playback, WindowFirstShownMinimizedIsRoundedWhenRestored) {
  constexpr COLORREF kGreen = RGB(0, 160, 0);
  constexpr int kWidth = 400, kHeight = 300 + kStripHeight;  // the picture and the status strip
  disc.write("cover.bmp", solidBitmap(400, 300, kGreen));
  const std::string movie = movieOnDisc("movies\\film.rsmovie");
  disc.write("Configuration.ini", "[Movies]\r\nFilm=" + movie + "\r\n[Picture]\r\ncover.bmp\r\n");
  e2e::RecorderLog log;
  e2e::moveAway();
  e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
  ASSERT_EQ(log.waitForLaunches(1, e2e::kStartTimeoutMs).size(), 1u);
  e2e::TopWindow window = app.waitForWindow(kMainClass);
  ASSERT_NO_THROW(window.waitUntilMinimized(e2e::kReactTimeoutMs));
  restore(window);
  window.waitUntilAt(e2e::centredOnScreen(kWidth, kHeight), e2e::kReactTimeoutMs);
  ASSERT_EQ(window.width(), kWidth);
  ASSERT_EQ(window.height(), kHeight);

  ASSERT_TRUE(window.hasRegion()) << "no outline at all";
  const RECT box = window.regionBox();
  EXPECT_EQ(rectText(box), rectText(RECT{0, 0, kWidth - 1, kHeight - 1}));
  struct Corner {
    const char* what;
    int x, y;
  };
  const Corner corners[] = {
      {"top left", 1, 1},
      {"top right", kWidth - 3, 1},
      {"bottom left", 1, kHeight - 3},
      {"bottom right", kWidth - 3, kHeight - 3},
  };
  // The picture is seen inside the outline first, so the screen has caught up with the window.
  ASSERT_TRUE(showsColor(window.toScreen(kWidth / 2, 2), kGreen));
  for (const Corner& corner : corners) {
    SCOPED_TRACE(corner.what);
    EXPECT_FALSE(window.regionContains(corner.x, corner.y));
    // The picture at the top, the status strip in the window's colour at the bottom.
    const COLORREF inside = corner.y < 300 ? kGreen : kDesignColor;
    EXPECT_NE(e2e::screenPixel(window.toScreen(corner.x, corner.y)), inside)
        << "the window shows in the corner";
  }
  EXPECT_TRUE(window.regionContains(kWidth / 2, kHeight / 2));
  EXPECT_TRUE(app.running());
}

// The bundled sample disc, its own Configuration.ini and cover, unpacked into a folder that is not
// the root of its drive (as from a download): every title and "Play" start their clip there.
TEST_F(Playback, SampleDiscPlaysFromAFolderThatIsNoDriveRoot) {
  const std::string sample = e2e::requiredPathFromEnvironment("REELSTART_SAMPLE_DISC");
  e2e::copyFile(e2e::joinPath(sample, "Configuration.ini"), disc.at("Configuration.ini"));
  e2e::copyFile(e2e::joinPath(sample, "cover.jpg"), disc.at("cover.jpg"));
  // The clips' bytes do not matter to the stand-in player, only that they are there.
  const std::string first = movieOnDisc("movies\\Film one.wmv");
  const std::string second = movieOnDisc("movies\\Film two.wmv");
  // A Wine prefix has no program for ".wmv" files: the stand-in player is theirs for the case.
  struct ClipFileType {
    ClipFileType() { e2e::registerFileType(".wmv", e2e::recorderExe()); }
    ~ClipFileType() { e2e::unregisterFileType(".wmv"); }
  } clips;
  e2e::RecorderLog log;
  e2e::Program app = e2e::Program::startOnDisc(disc, e2e::reelstartExe());
  e2e::TopWindow window = waitUntilShown(app);
  // The sample's 400 x 260 cover below the row of small buttons, the list 10 below it; its
  // "Play" is the third command stacked from [TextPos] top=150, left=24.
  const int listTop = kButtonRowHeight + 260 + 10;
  ASSERT_EQ(window.width(), 400) << "the sample's cover is not shown";
  struct Row {
    const char* what;
    POINT spot;
    std::string clip;
  };
  const Row rows[] = {
      {"the first title", {200, listTop + 13 + 8}, first},
      {"the second title", {200, listTop + 13 + 19 + 8}, second},
      {"Play", {24 + 10, 150 + 40 + 9}, first},
  };
  std::size_t launched = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    e2e::click(window.spot(row.spot.x, row.spot.y));
    auto launches = log.waitForLaunches(++launched, e2e::kReactTimeoutMs);
    ASSERT_EQ(launches.size(), launched) << "nothing started (an error box instead?)";
    // The shell hands the player the clip, by its full path or relative to the disc's folder.
    const std::string line = launches.back().commandLine;
    const std::string full = shellCommandLine(row.clip);
    const std::string relative = shellCommandLine(row.clip.substr(disc.path().size() + 1));
    EXPECT_TRUE(line == full || line == relative) << line;
    EXPECT_NO_THROW(window.waitUntilMinimized(e2e::kReactTimeoutMs));
    restore(window);
  }
}
