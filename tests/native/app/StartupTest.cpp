#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "app/ErrorBox.h"
#include "app/Startup.h"
#include "platform/AppError.h"
#include "platform/standin/StandInServices.h"
#include "window/MainWindow.h"

namespace reelstart::testing {

using namespace standin;

namespace {

// Records the start-up steps the host sees, in the shared log.
class FakeHost : public ProgramHost {
public:
    FakeHost(StandInSystem& sys) : sys_(sys) {}
    void attach(MainWindow&) override { sys_.log.push_back("attach"); }
    void detach() override { sys_.log.push_back("detach"); }
    void guarded(const std::function<void()>& f) override { reportErrors(sys_.dialogs, f); }
    void run() override { sys_.log.push_back(sys_.app.terminated() ? "run (ends at once)" : "run"); }

private:
    StandInSystem& sys_;
};

TEST(Startup, GuardThenCreateHandlerThenLoop) {
    StandInSystem sys;
    sys.configuration("[Options]\nshowclose1\n");
    FakeHost host(sys);
    runProgram(sys.services, host);
    // The design size's outline comes with the design, the laid-out size's with the layout.
    EXPECT_EQ(sys.log, (EventLog{"region 524x380 20", "mutex: Reelstart.exe", "attach", "hide", "region 345x43 20",
                                 "show", "run", "detach", "close mutex"}));
}

TEST(Startup, SecondCopyStillLoadsCompletelyThenEnds) {
    StandInSystem sys;
    sys.mutexes.held.insert("Reelstart.exe");  // a first copy is running
    sys.configuration("[Movies]\nFilm=E:\\film.avi\n");
    sys.file("E:\\film.avi");
    FakeHost host(sys);
    runProgram(sys.services, host);
    // The start-up play happens during loading; the loop then ends at once. The guard owns no
    // mutex, so it closes none.
    EXPECT_EQ(sys.log, (EventLog{"region 524x380 20", "mutex: Reelstart.exe", "terminate", "attach", "hide",
                                 "minimize", "shell: E:\\film.avi [] [] 5", "region 345x18 20", "show",
                                 "run (ends at once)", "detach"}));
}

TEST(Startup, ErrorInCreateHandlerIsShownAndTheRestIsSkipped) {
    StandInSystem sys;  // no Configuration.ini at all
    FakeHost host(sys);
    runProgram(sys.services, host);
    EXPECT_EQ(sys.log, (EventLog{"region 524x380 20", "mutex: Reelstart.exe", "attach", "hide",
                                 "error: Cannot open file Configuration.ini.", "run", "detach", "close mutex"}));
}

// A file system whose configuration file, or a picture loader whose pictures, throw what the
// test gives: as a file too large for memory throws std::bad_alloc on the way in.
class ThrowingFiles : public StandInFiles {
public:
    std::function<void()> raise;
    std::string readTextFile(const std::string& name) override {
        if (raise) raise();
        return StandInFiles::readTextFile(name);
    }
};

class ThrowingPictures : public StandInPictures {
public:
    std::function<void()> raise;
    std::unique_ptr<Picture> load(const std::string& fileName) override {
        if (raise) raise();
        return StandInPictures::load(fileName);
    }
};

TEST(Startup, WhatEscapesTheCreateHandlerIsShownInTheProgramsWords) {
    struct Row {
        const char* what;
        bool inPicture;  // thrown by the picture's loading, else by the configuration file's
        std::function<void()> raise;
        const char* shown;
    };
    const Row rows[] = {
        {"configuration too large for memory", false, [] { throw std::bad_alloc(); }, "Out of memory."},
        {"picture too large for memory", true, [] { throw std::bad_alloc(); }, "Out of memory."},
        {"array too large for memory", true, [] { throw std::bad_array_new_length(); }, "Out of memory."},
        {"the program's own error", true, [] { throw AppError("Unknown picture file extension (.gif)"); },
         "Unknown picture file extension (.gif)"},
        {"the library's error", false, [] { throw std::length_error("basic_string::_M_create"); },
         "basic_string::_M_create."},
        {"not an exception at all", false, [] { throw 42; }, "Unexpected error."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        ThrowingFiles files;
        ThrowingPictures pictures;
        StandInMeasure measure;
        StandInSystem sys(files, pictures, measure);
        files.contents["Configuration.ini"] = "[Picture]\ncover.bmp\n";
        files.existing.insert("cover.bmp");
        pictures.files["cover.bmp"] = {200, 100, ""};
        (row.inPicture ? pictures.raise : files.raise) = row.raise;
        FakeHost host(sys);
        runProgram(sys.services, host);
        EXPECT_EQ(sys.happenings.errors, std::vector<std::string>{row.shown});
        // The program carries on: its loop runs and shows the window.
        EXPECT_EQ(sys.log, (EventLog{"region 524x380 20", "mutex: Reelstart.exe", "attach", "hide",
                                     std::string("error: ") + row.shown, "run", "detach", "close mutex"}));
    }
}

}  // namespace
}  // namespace reelstart::testing
