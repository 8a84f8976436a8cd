// Start-up and the one-copy guard, seen from outside: the main window comes up; a second copy of
// the same program file name still loads its disc (and so plays its single movie) and then ends,
// while a copy under another name stays, and once the first copy has ended a new one starts.
#include <optional>
#include <string>

#include "ReelstartRun.h"

using namespace reelstart_e2e;

namespace {

// A disc with one movie and no list: every copy plays the movie as it starts.
std::string oneMovieDisc(const e2e::DiscFolder& disc) {
  std::string movie = disc.write("movies\\film" + std::string(kMovieType), "");
  disc.write("Configuration.ini", "[Movies]\r\nFilm=" + movie + "\r\n");
  return movie;
}

// Whether the program runs its message loop (it answers a sent message only there) and is
// still running a moment later; a copy told to end leaves at its loop's first turn.
bool staysUp(const e2e::Program& app, const e2e::TopWindow& window) {
  window.waitUntilIdle(e2e::kReactTimeoutMs);
  return !e2e::becomesTrueWithin([&] { return !app.running(); }, 300);
}

}  // namespace

// Starts from the known state: nothing left on the display by an earlier case.
using StartupOnScreen = e2e::KnownStateCase;

TEST_F(StartupOnScreen, OneCopyPerProgramFileName) {
  MovieFileType movies;
  e2e::RecorderLog log;
  e2e::DiscFolder firstDisc;
  e2e::DiscFolder secondDisc;
  e2e::DiscFolder renamedDisc;
  const std::string firstMovie = oneMovieDisc(firstDisc);
  const std::string secondMovie = oneMovieDisc(secondDisc);
  renamedDisc.write("Configuration.ini", "");
  const std::string exe = e2e::reelstartExe();

  std::optional<e2e::Program> first;
  first.emplace(e2e::Program::startOnDisc(firstDisc, exe));
  e2e::TopWindow firstWindow = first->waitForWindow(kMainClass);
  ASSERT_EQ(log.waitForLaunches(1, e2e::kStartTimeoutMs)[0].commandLine,
            shellCommandLine(firstMovie));
  {
    SCOPED_TRACE("same file name from another folder: loads, plays, ends");
    e2e::Program copy = e2e::Program::startOnDisc(secondDisc, exe);
    EXPECT_EQ(copy.waitForExit(e2e::kStartTimeoutMs), 0u);
    auto launches = log.waitForLaunches(2, e2e::kReactTimeoutMs);
    EXPECT_EQ(launches[1].commandLine, shellCommandLine(secondMovie));
    EXPECT_TRUE(first->running());
  }
  {
    SCOPED_TRACE("another file name: stays");
    e2e::Program other = e2e::Program::startOnDisc(renamedDisc, exe, "Reelstart Copy.exe");
    e2e::TopWindow window = waitUntilShown(other);
    EXPECT_EQ(window.title(), kTitle);
    EXPECT_TRUE(staysUp(other, window));
    EXPECT_TRUE(first->running());
  }
  firstWindow.close();
  EXPECT_EQ(first->waitForExit(), 0u);
  first.reset();
  {
    SCOPED_TRACE("same file name once the first has ended: starts normally");
    e2e::Program again = e2e::Program::startOnDisc(firstDisc, exe);
    EXPECT_TRUE(staysUp(again, again.waitForWindow(kMainClass)));
    EXPECT_EQ(log.waitForLaunches(3, e2e::kReactTimeoutMs).size(), 3u);
  }
}
