// The stand-in player records how it was started, whether the shell ran it as the default
// program of a movie file type or it was started as "MDVDP.exe" with a command line.
#include <gtest/gtest.h>

#include <functional>

#include "driver/Driver.h"

#include <shellapi.h>

namespace {

constexpr char kMovieType[] = ".rsmovie";

struct Started {
  std::string module;
  std::string commandLine;
};

class StandInPlayer : public e2e::KnownStateCase {
 protected:
  void SetUp() override {
    KnownStateCase::SetUp();
    e2e::registerFileType(kMovieType, e2e::recorderExe());
  }
  void TearDown() override { e2e::unregisterFileType(kMovieType); }

  e2e::DiscFolder disc;
  e2e::RecorderLog log;
};

// The shell's default action on a movie file, as the program's ShellExecuteA call makes it.
Started openWithShell(const e2e::DiscFolder& disc) {
  std::string movie = disc.write("movies\\Film One" + std::string(kMovieType), "");
  auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(nullptr, nullptr, movie.c_str(), nullptr, nullptr, SW_SHOW));
  EXPECT_GT(result, 32) << "ShellExecuteA failed";
  std::string recorder = e2e::recorderExe();
  return {recorder, "\"" + recorder + "\" \"" + movie + "\""};
}

// The player started with an unquoted "player movie" command line, as WinExec gets it.
Started runPlayerCopy(const e2e::DiscFolder& disc) {
  std::string player = e2e::installRecorderAs(disc.at("player"));
  std::string commandLine = player + " " + disc.at("movies\\a b.avi");
  auto app = e2e::Program::startCommandLine(commandLine, disc.path());
  EXPECT_EQ(app.waitForExit(), 0u);
  return {player, commandLine};
}

Started winExecPlayerCopy(const e2e::DiscFolder& disc) {
  std::string player = e2e::installRecorderAs(disc.at("player"));
  std::string commandLine = player + " " + disc.at("movie.avi");
  EXPECT_GT(WinExec(commandLine.c_str(), SW_SHOW), 31u);
  return {player, commandLine};
}

using StandInPlayerLog = e2e::KnownStateCase;

}  // namespace

TEST_F(StandInPlayer, RecordsItsPathAndCommandLine) {
  struct Row {
    const char* how;
    std::function<Started(const e2e::DiscFolder&)> launch;
  };
  const Row rows[] = {
      {"shell default action on a test movie file", openWithShell},
      {"copy named MDVDP.exe, CreateProcess", runPlayerCopy},
      {"copy named MDVDP.exe, WinExec", winExecPlayerCopy},
  };
  size_t recorded = 0;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    Started expected = row.launch(disc);
    auto launches = log.waitForLaunches(++recorded, e2e::kStartTimeoutMs);
    ASSERT_EQ(launches.size(), recorded);
    EXPECT_EQ(launches.back().module, expected.module);
    EXPECT_EQ(launches.back().commandLine, expected.commandLine);
  }
}

TEST_F(StandInPlayerLog, WithoutTheVariableGoesBesideTheExecutable) {
  e2e::DiscFolder disc;
  e2e::setEnvironmentVariable("REELSTART_RECORD_LOG", std::nullopt);
  std::string player = e2e::installRecorderAs(disc.path());
  auto app = e2e::Program::start(player, "R:\\movie.avi", disc.path());
  EXPECT_EQ(app.waitForExit(), 0u);
  EXPECT_EQ(e2e::readLines(disc.at("recorder.log")),
            std::vector<std::string>{player + "\t\"" + player + "\" R:\\movie.avi"});
}
