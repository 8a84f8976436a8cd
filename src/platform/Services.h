#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Color.h"
#include "platform/Geometry.h"

// Narrow interfaces for what the operating system provides. The Windows build implements them in
// platform/win32; the tests use fakes. Failures that the program reports are thrown as AppError
// with the user's text.
namespace reelstart {

class FileSystem {
public:
    virtual ~FileSystem() = default;
    // An existing entry that is not a directory; empty name false; a name with wildcards is true
    // when its first match is a file; relative names resolve against the current directory.
    virtual bool fileExists(const std::string& name) = 0;
    // The whole file, read while others may read but not write it. Throws
    // AppError("Cannot open file <name>") when it is missing, a directory or locked.
    virtual std::string readTextFile(const std::string& name) = 0;
};

// Decodes picture files. Throws AppError with the exact texts for an unknown extension or damaged
// content ("Unknown picture file extension (.gif)", "Bitmap image is not valid", ...).
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    virtual std::unique_ptr<Picture> load(const std::string& fileName) = 0;
};

enum class RegistryRoot { LocalMachine, CurrentUser };

class Registry {
public:
    virtual ~Registry() = default;
    // Opens the key for reading. Empty when the key cannot be opened or the value is missing.
    // Throws AppError("Invalid data type for '<value>'") when the value is not a string.
    virtual std::optional<std::string> readString(RegistryRoot root, const std::string& key,
                                                  const std::string& value) = 0;
    // Creates the key if needed and writes a string value, asking only for the right to set
    // values. False when the key cannot be created or the value cannot be written.
    virtual bool writeString(RegistryRoot root, const std::string& key, const std::string& value,
                             const std::string& data) = 0;
};

class Shell {
public:
    virtual ~Shell() = default;
    // The shell's default action on file, owned by the main window. Returns the shell's result
    // code (32 or less is a failure).
    virtual std::intptr_t execute(const std::string& file, const std::string& parameters, const std::string& directory,
                                  int showCommand) = 0;
    // Starts program (an exact file name, never searched for) with the given full command line.
    virtual bool startProgram(const std::string& program, const std::string& commandLine, int showCommand) = 0;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // A plain message box centred on the screen: caption "Reelstart", no icon, the text wrapped at
    // half the screen's width with "&" marking a mnemonic ("&&" shows one "&"), one OK button that
    // answers Enter and Escape.
    virtual void showMessage(const std::string& text) = 0;
    // The error box: caption "Reelstart", stop icon, one OK button; text as given.
    virtual void showError(const std::string& text) = 0;
    // The open-file dialog owned by the main window; the chosen full file name, or empty on cancel.
    virtual std::optional<std::string> openFile() = 0;
    // The colour dialog owned by the main window, starting at initial; the dialog's colour after it
    // closed, confirmed or not.
    virtual Color chooseColor(Color initial) = 0;
    // A popup menu at a screen point; the index of the chosen item or -1.
    virtual int popupMenu(const std::vector<std::string>& items, Point screen) = 0;
};

// The application object: the process's taskbar presence and its message loop.
class Application {
public:
    virtual ~Application() = default;
    virtual void minimize() = 0;
    // Requests the end of the message loop; code that is running continues to its end.
    virtual void terminate() = 0;
    virtual bool terminated() const = 0;
    virtual std::string programPath() = 0;  // full path of the running program file
};

// Named mutex for the single-instance guard.
class MutexService {
public:
    virtual ~MutexService() = default;
    struct Result {
        std::uintptr_t handle = 0;    // 0 when the system returned none
        bool alreadyExisted = false;  // last error was "already exists"
    };
    virtual Result create(const std::string& name) = 0;
    virtual void close(std::uintptr_t handle) = 0;
};

// The media control interface and the process error mode, for the tray.
class MediaControl {
public:
    virtual ~MediaControl() = default;
    virtual unsigned setErrorMode(unsigned mode) = 0;  // returns the previous mode
    // Sends a command string (no return buffer, notification window = main window). May throw;
    // callers swallow every failure.
    virtual void sendCommand(const std::string& command) = 0;
};

// The main window itself, as the system sees it: place, size, region, visibility, repainting,
// timers. The window's logic (MainWindow) drives it; the Windows host and the test fakes provide it.
class WindowFrame {
public:
    virtual ~WindowFrame() = default;
    virtual Rect screenRect() = 0;  // the window's place and size in screen coordinates
    virtual Point cursorPos() = 0;  // the cursor in screen coordinates
    virtual void setClientSize(int width, int height) = 0;
    virtual void setVisible(bool visible) = 0;
    virtual void setRoundRegion(int width, int height, int ellipse) = 0;  // redraws at once
    virtual void invalidate(const Rect& r) = 0;
    virtual void setTimer(int id, int ms) = 0;  // periodic until killed; setting again replaces it
    virtual void killTimer(int id) = 0;
    virtual int wheelScrollLines() = 0;  // the system's wheel setting; 0 means one page
};

// Everything the program asks of the system, gathered for the main window.
struct Services {
    FileSystem& files;
    PictureLoader& pictures;
    Registry& registry;
    Shell& shell;
    Dialogs& dialogs;
    Application& app;
    MutexService& mutexes;
    MediaControl& media;
    WindowFrame& frame;
    TextMeasure& measure;
};

}  // namespace reelstart
