#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Version.h"
#include "platform/Services.h"

// Stand-ins for every system service: they answer from tables the caller fills (files that exist,
// registry values, the answers of dialogs) and record what the program asked of them. Left as
// they are, they are a machine where nothing is installed or remembered and every dialog is
// cancelled: nothing is launched, nothing is written, nothing blocks. The tests, the benchmarks,
// the fuzz targets and the disc author's checker all run the program on them.
namespace reelstart::standin {

// Everything asked of the services, in order, one line each ("minimize", "shell: <file> ...").
using EventLog = std::vector<std::string>;

struct Launch {
    bool throughPlayer = false;  // the MicroDVD player, else the shell's default action
    std::string file;            // the movie (shell) or the player (player)
    std::string commandLine;     // the player's command line
};

// What the program did, in order in the log and by kind in the other fields.
struct Happenings {
    EventLog log;
    std::vector<std::string> messages;  // message boxes
    std::vector<std::string> errors;    // error boxes
    std::vector<Launch> launches;
    std::vector<std::string> registryWrites;  // "HKLM\<key>\<value>=<data>"
    int openFileDialogs = 0;
    bool minimized = false;
    bool terminated = false;
};

class StandInFiles : public FileSystem {
public:
    std::set<std::string> existing;
    std::map<std::string, std::string> contents;  // readable files; others cannot be opened
    bool fileExists(const std::string& name) override { return existing.count(name) > 0; }
    std::string readTextFile(const std::string& name) override;
};

class StandInPicture : public Picture {
public:
    StandInPicture(std::string file, int width, int height) : file(std::move(file)), width_(width), height_(height) {}
    int width() const override { return width_; }
    int height() const override { return height_; }
    std::string file;

private:
    int width_, height_;
};

// Pictures of the sizes in the table; a file not in it cannot be read.
class StandInPictures : public PictureLoader {
public:
    struct Entry {
        int width = 0, height = 0;
        std::string error;  // thrown when not empty
    };
    std::map<std::string, Entry> files;
    std::unique_ptr<Picture> load(const std::string& fileName) override;
};

class StandInRegistry : public Registry {
public:
    explicit StandInRegistry(Happenings& happenings) : happenings_(happenings) {}
    struct Value {
        std::string data;
        bool isString = true;
    };
    std::map<std::pair<RegistryRoot, std::string>, Value> values;  // key "path\value"
    std::set<RegistryRoot> readOnly;                               // roots that refuse writes
    std::optional<std::string> readString(RegistryRoot root, const std::string& key, const std::string& value) override;
    bool writeString(RegistryRoot root, const std::string& key, const std::string& value,
                     const std::string& data) override;

private:
    Happenings& happenings_;
};

class StandInShell : public Shell {
public:
    explicit StandInShell(Happenings& happenings) : happenings_(happenings) {}
    std::intptr_t execute(const std::string& file, const std::string& parameters, const std::string& directory,
                          int showCommand) override;  // 42: any result above 32 is success
    bool startProgram(const std::string& program, const std::string& commandLine, int showCommand) override;

private:
    Happenings& happenings_;
};

// Message boxes are answered at once; the open-file dialog, the colour dialog and the popup menu
// answer as told (by default: cancelled, the colour kept, nothing chosen).
class StandInDialogs : public Dialogs {
public:
    explicit StandInDialogs(Happenings& happenings) : happenings_(happenings) {}
    std::optional<std::string> openFileAnswer;  // empty = cancel
    Color colorAnswer = 0;
    bool colorConfirmed = false;
    int menuAnswer = -1;
    void showMessage(const std::string& text) override;
    void showError(const std::string& text) override;
    std::optional<std::string> openFile() override;
    Color chooseColor(Color initial) override;
    int popupMenu(const std::vector<std::string>& items, Point screen) override;

private:
    Happenings& happenings_;
};

class StandInApplication : public Application {
public:
    explicit StandInApplication(Happenings& happenings) : happenings_(happenings) {}
    std::string path = "E:\\Reelstart.exe";
    void minimize() override;
    void terminate() override;
    bool terminated() const override { return happenings_.terminated; }
    std::string programPath() override { return path; }

private:
    Happenings& happenings_;
};

// Names held system-wide, as by other copies of the program.
class StandInMutexes : public MutexService {
public:
    explicit StandInMutexes(Happenings& happenings) : happenings_(happenings) {}
    std::set<std::string> held;
    bool failCreate = false;
    Result create(const std::string& name) override;
    void close(std::uintptr_t handle) override;

private:
    Happenings& happenings_;
    std::map<std::uintptr_t, std::string> handles_;
    std::uintptr_t next_ = 100;
};

// No drive: the tray commands go nowhere (or fail, when told to).
class StandInMedia : public MediaControl {
public:
    explicit StandInMedia(Happenings& happenings) : happenings_(happenings) {}
    unsigned mode = 0;
    bool throwOnSend = false;
    unsigned setErrorMode(unsigned m) override;
    void sendCommand(const std::string& command) override;

private:
    Happenings& happenings_;
};

// The window, never on a screen: its size follows the program, its place and the cursor are
// wherever the caller puts them (for hit tests), its timers never fire by themselves. It starts
// at (100, 50), so that screen and client coordinates differ, and takes its size from the window
// built on it.
class StandInFrame : public WindowFrame {
public:
    explicit StandInFrame(Happenings& happenings) : happenings_(happenings) {}
    Rect window = Rect::fromSize(100, 50, 0, 0);
    Point cursor;
    bool visible = false;
    int wheelLines = 3;
    std::map<int, int> timers;  // id -> interval
    Rect invalidated;           // everything invalidated since it was last emptied
    int regionWidth = 0, regionHeight = 0, regionEllipse = 0;

    Rect screenRect() override { return window; }
    Point cursorPos() override { return cursor; }
    void setClientSize(int width, int height) override {
        window = Rect::fromSize(window.left, window.top, width, height);
    }
    void setVisible(bool v) override;
    void setRoundRegion(int width, int height, int ellipse) override;
    void invalidate(const Rect& r) override;
    void setTimer(int id, int ms) override { timers[id] = ms; }
    void killTimer(int id) override { timers.erase(id); }
    int wheelScrollLines() override { return wheelLines; }

private:
    Happenings& happenings_;
};

// Text is 6 pixels a character and 13 high (or the height set), whatever the font.
class StandInMeasure : public TextMeasure {
public:
    int textWidth(const Font&, const std::string& text) override { return 6 * static_cast<int>(text.size()); }
    int textHeight(const Font&) override { return height; }
    int height = 13;
};

// Every stand-in, wired into the Services the main window takes. The files, the pictures and the
// text measure are its own, or the caller's (the checker's disc and its real pictures).
struct StandInSystem {
    StandInSystem() : StandInSystem(nullptr, nullptr, nullptr) {}
    StandInSystem(FileSystem& files, PictureLoader& pictures, TextMeasure& measure)
        : StandInSystem(&files, &pictures, &measure) {}
    StandInSystem(const StandInSystem&) = delete;
    StandInSystem& operator=(const StandInSystem&) = delete;

    Happenings happenings;
    EventLog& log = happenings.log;
    StandInFiles files;
    StandInPictures pictures;
    StandInRegistry registry{happenings};
    StandInShell shell{happenings};
    StandInDialogs dialogs{happenings};
    StandInApplication app{happenings};
    StandInMutexes mutexes{happenings};
    StandInMedia media{happenings};
    StandInFrame frame{happenings};
    StandInMeasure measure;
    Services services;

    // Makes the configuration file with the given text.
    void configuration(const std::string& text) { files.contents[REELSTART_CONFIGURATION_FILE] = text; }
    // Makes a file exist.
    void file(const std::string& name) { files.existing.insert(name); }

private:
    StandInSystem(FileSystem* callerFiles, PictureLoader* callerPictures, TextMeasure* callerMeasure)
        : services{callerFiles ? *callerFiles : files,
                   callerPictures ? *callerPictures : pictures,
                   registry,
                   shell,
                   dialogs,
                   app,
                   mutexes,
                   media,
                   frame,
                   callerMeasure ? *callerMeasure : measure} {}
};

}  // namespace reelstart::standin
