#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Services.h"

// The system as the checker lets the program see it: nothing is launched, nothing is asked,
// nothing is written, nothing blocks. What the program tried is recorded, to be reported.
namespace reelstart::checker {

struct Launch {
    bool throughPlayer = false;  // the MicroDVD player, else the shell's default action
    std::string file;            // the movie (shell) or the player (player)
    std::string commandLine;     // the player's command line
};

// What the program did towards the user while it ran under the checker.
struct Happenings {
    std::vector<std::string> messages;  // message boxes
    std::vector<std::string> errors;    // error boxes
    std::vector<Launch> launches;
    int openFileDialogs = 0;
    bool minimized = false;
    bool terminated = false;
    std::vector<std::string> registryWrites;
};

class InertRegistry : public Registry {
public:
    explicit InertRegistry(Happenings& log) : log_(log) {}
    std::optional<std::string> readString(RegistryRoot, const std::string&, const std::string&) override {
        return std::nullopt;  // a machine where nothing was installed or remembered
    }
    bool writeString(RegistryRoot root, const std::string& key, const std::string& value,
                     const std::string& data) override;

private:
    Happenings& log_;
};

class InertShell : public Shell {
public:
    explicit InertShell(Happenings& log) : log_(log) {}
    std::intptr_t execute(const std::string& file, const std::string&, const std::string&, int) override;
    bool startProgram(const std::string& program, const std::string& commandLine, int) override;

private:
    Happenings& log_;
};

// Message boxes are answered at once; file dialogs are cancelled; the colour dialog keeps its
// colour; menus choose nothing.
class InertDialogs : public Dialogs {
public:
    explicit InertDialogs(Happenings& log) : log_(log) {}
    void showMessage(const std::string& text) override { log_.messages.push_back(text); }
    void showError(const std::string& text) override { log_.errors.push_back(text); }
    std::optional<std::string> openFile() override;
    Color chooseColor(Color initial) override { return initial; }
    int popupMenu(const std::vector<std::string>&, Point) override { return -1; }

private:
    Happenings& log_;
};

class InertApplication : public Application {
public:
    InertApplication(Happenings& log, char drive) : log_(log), path_(std::string(1, drive) + ":\\Reelstart.exe") {}
    void minimize() override { log_.minimized = true; }
    void terminate() override { log_.terminated = true; }
    bool terminated() const override { return log_.terminated; }
    std::string programPath() override { return path_; }

private:
    Happenings& log_;
    std::string path_;
};

class InertMutexes : public MutexService {
public:
    Result create(const std::string&) override { return Result{1, false}; }
    void close(std::uintptr_t) override {}
};

class InertMedia : public MediaControl {
public:
    unsigned setErrorMode(unsigned mode) override {
        const unsigned previous = mode_;
        mode_ = mode;
        return previous;
    }
    void sendCommand(const std::string&) override {}

private:
    unsigned mode_ = 0;
};

// The window, off screen at (0, 0): its size follows the program, the cursor is wherever the
// checker puts it (for hit tests), timers never fire.
class OffscreenFrame : public WindowFrame {
public:
    Rect screenRect() override { return Rect::fromSize(0, 0, width_, height_); }
    Point cursorPos() override { return cursor; }
    void setClientSize(int width, int height) override {
        width_ = width;
        height_ = height;
    }
    void setVisible(bool) override {}
    void setRoundRegion(int width, int height, int ellipse) override {
        regionWidth = width;
        regionHeight = height;
        regionEllipse = ellipse;
    }
    void invalidate(const Rect&) override {}
    void setTimer(int, int) override {}
    void killTimer(int) override {}
    int wheelScrollLines() override { return 3; }

    Point cursor;
    int regionWidth = 0;
    int regionHeight = 0;
    int regionEllipse = 0;

private:
    int width_ = 524;
    int height_ = 380;
};

// Every service the main window takes, inert except the disc's files, the pictures and the text
// measure, which the caller provides.
struct InertSystem {
    InertSystem(FileSystem& files, PictureLoader& pictures, TextMeasure& measure, char drive)
        : app(happenings, drive), services{files, pictures, registry, shell, dialogs, app, mutexes, media, frame, measure} {}
    InertSystem(const InertSystem&) = delete;
    InertSystem& operator=(const InertSystem&) = delete;

    Happenings happenings;
    InertRegistry registry{happenings};
    InertShell shell{happenings};
    InertDialogs dialogs{happenings};
    InertApplication app;
    InertMutexes mutexes;
    InertMedia media;
    OffscreenFrame frame;
    Services services;
};

}  // namespace reelstart::checker
