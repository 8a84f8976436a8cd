#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/AppError.h"
#include "platform/Services.h"

// Fakes of the system services for tests of the window's logic. Each records what was asked of it
// in a shared event log, so a test can check the order of effects across services.
namespace reelstart::testing {

using EventLog = std::vector<std::string>;

class FakeFiles : public FileSystem {
public:
    std::set<std::string> existing;
    std::map<std::string, std::string> contents;  // readable files; others throw
    bool fileExists(const std::string& name) override { return existing.count(name) > 0; }
    std::string readTextFile(const std::string& name) override;
};

class FakePicture : public Picture {
public:
    FakePicture(std::string file, int w, int h) : file(std::move(file)), w_(w), h_(h) {}
    int width() const override { return w_; }
    int height() const override { return h_; }
    std::string file;

private:
    int w_, h_;
};

class FakePictures : public PictureLoader {
public:
    struct Entry {
        int width = 0, height = 0;
        std::string error;  // thrown when not empty
    };
    std::map<std::string, Entry> files;
    std::unique_ptr<Picture> load(const std::string& fileName) override;
};

class FakeRegistry : public Registry {
public:
    struct Value {
        std::string data;
        bool isString = true;
    };
    std::map<std::pair<RegistryRoot, std::string>, Value> values;  // key "path\value"
    std::set<RegistryRoot> readOnly;                                 // roots that refuse writes
    std::vector<std::string> writes;
    std::optional<std::string> readString(RegistryRoot root, const std::string& key, const std::string& value) override;
    bool writeString(RegistryRoot root, const std::string& key, const std::string& value, const std::string& data) override;
};

class FakeShell : public Shell {
public:
    explicit FakeShell(EventLog& log) : log_(log) {}
    std::intptr_t execute(const std::string& file, const std::string& parameters, const std::string& directory,
                          int showCommand) override;
    bool startProgram(const std::string& program, const std::string& commandLine, int showCommand) override;

private:
    EventLog& log_;
};

class FakeDialogs : public Dialogs {
public:
    explicit FakeDialogs(EventLog& log) : log_(log) {}
    std::optional<std::string> openFileAnswer;  // empty = cancel
    Color colorAnswer = 0;
    bool colorConfirmed = false;
    int menuAnswer = -1;
    void showMessage(const std::string& text) override { log_.push_back("message: " + text); }
    void showError(const std::string& text) override { log_.push_back("error: " + text); }
    std::optional<std::string> openFile() override;
    Color chooseColor(Color initial) override;
    int popupMenu(const std::vector<std::string>& items, Point screen) override;

private:
    EventLog& log_;
};

class FakeApplication : public Application {
public:
    explicit FakeApplication(EventLog& log) : log_(log) {}
    std::string path = "E:\\Reelstart.exe";
    bool terminateRequested = false;
    void minimize() override { log_.push_back("minimize"); }
    void terminate() override {
        terminateRequested = true;
        log_.push_back("terminate");
    }
    bool terminated() const override { return terminateRequested; }
    std::string programPath() override { return path; }

private:
    EventLog& log_;
};

class FakeMutexes : public MutexService {
public:
    explicit FakeMutexes(EventLog& log) : log_(log) {}
    std::set<std::string> held;  // names that exist system-wide
    bool failCreate = false;
    Result create(const std::string& name) override;
    void close(std::uintptr_t handle) override;

private:
    EventLog& log_;
    std::map<std::uintptr_t, std::string> handles_;
    std::uintptr_t next_ = 100;
};

class FakeMedia : public MediaControl {
public:
    explicit FakeMedia(EventLog& log) : log_(log) {}
    unsigned mode = 0;
    bool throwOnSend = false;
    unsigned setErrorMode(unsigned m) override;
    void sendCommand(const std::string& command) override;

private:
    EventLog& log_;
};

class FakeFrame : public WindowFrame {
public:
    explicit FakeFrame(EventLog& log) : log_(log) {}
    Rect window{100, 50, 100 + 524, 50 + 380};
    Point cursor;
    bool visible = false;
    int wheelLines = 3;
    std::map<int, int> timers;  // id -> interval
    Rect screenRect() override { return window; }
    Point cursorPos() override { return cursor; }
    void setClientSize(int width, int height) override {
        window.right = window.left + width;
        window.bottom = window.top + height;
    }
    void setVisible(bool v) override;
    void setRoundRegion(int width, int height, int ellipse) override;
    void invalidate(const Rect&) override {}
    void setTimer(int id, int ms) override { timers[id] = ms; }
    void killTimer(int id) override { timers.erase(id); }
    int wheelScrollLines() override { return wheelLines; }

private:
    EventLog& log_;
};

// Text is 6 pixels a character and 13 high, whatever the font.
class FakeMeasure : public TextMeasure {
public:
    int textWidth(const Font&, const std::string& text) override { return 6 * static_cast<int>(text.size()); }
    int textHeight(const Font&) override { return 13; }
};

// All fakes together, wired into the Services the main window takes.
struct FakeSystem {
    EventLog log;
    FakeFiles files;
    FakePictures pictures;
    FakeRegistry registry;
    FakeShell shell{log};
    FakeDialogs dialogs{log};
    FakeApplication app{log};
    FakeMutexes mutexes{log};
    FakeMedia media{log};
    FakeFrame frame{log};
    FakeMeasure measure;
    Services services{files, pictures, registry, shell, dialogs, app, mutexes, media, frame, measure};

    // Makes "Configuration.ini" with the given text.
    void configuration(const std::string& text) { files.contents["Configuration.ini"] = text; }
    // Makes a file exist (and readable, empty).
    void file(const std::string& name) { files.existing.insert(name); }
};

}  // namespace reelstart::testing
