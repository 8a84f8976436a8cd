#pragma once

#include <memory>
#include <string>
#include <vector>

#include "guard/JustOne.h"
#include "controls/ContextMenu.h"
#include "controls/ControlSurface.h"
#include "controls/FlatListBox.h"
#include "controls/FlatSpeedButton.h"
#include "controls/ImageControl.h"
#include "controls/Panel.h"
#include "controls/TextLabel.h"
#include "platform/Services.h"
#include "playback/Launch.h"

namespace reelstart {

// Hit-test answers of the window procedure, the Escape key.
constexpr int kHitClient = 1;
constexpr int kHitCaption = 2;
constexpr int kEscapeKey = 27;

// The one window: the disc's picture, the title list, the small buttons, the text commands and
// the status strip, with the handlers that give them their behaviour. The window's logic is
// portable; the system window that shows it is the host's (see platform/win32/WindowHost).
class TMainForm : public ControlHost {
    // Declared first: the controls below use them while they are built.
    Services& services_;

public:
    explicit TMainForm(Services& services);
    ~TMainForm() override;

    // The window's own settings.
    Color color = colors::White;
    Font font{"MS Sans Serif", 19, colors::WindowText};

    // Members, in the window's design order.
    ImageControl Image;
    TFlatSpeedButton FlatSpeedButton1;
    TFlatSpeedButton FlatSpeedButton2;
    TFlatSpeedButton FlatSpeedButton3;
    TFlatListBox FlatListBox1;
    TextLabel Label1;
    Panel Panel1;
    ContextMenu PopupMenu;
    TextLabel Label2;
    TextLabel Label4;
    TextLabel Label3;
    MenuItem* ColorSelector1 = nullptr;
    std::unique_ptr<TJustOne> JustOne1;

    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);

    // State kept from the configuration for the handlers.
    std::vector<std::string> MoviePaths;
    std::string PlayerPath;
    bool UseMicroDvd = false;
    bool AutoTerminate = false;
    bool DebugMode = false;
    bool ShowList = false;
    int TextTop = -1;
    int TextLeft = -1;

    // Start-up and configuration.
    void FormCreate();
    void LoadConfiguration(const std::string& fileName);

    // Movies and playback.
    std::string ResolveMoviePath(const std::string& path);
    void ResolvePlayerPath();
    void PlayMovie(int index);
    std::intptr_t ExecuteFile(const std::string& file, const std::string& parameters,
                              const std::string& directory, int showCommand);
    void FlatListBox1Click();
    void Label3Click();

    // Layout, shape, dragging, keys and commands.
    void LayoutWindow();
    void FormShow();
    // The window procedure's answer to a hit test, given the default procedure's answer.
    int WndProcHitTest(int defaultResult);
    void FormKeyDown(int key);
    void FlatSpeedButton2Click();
    void FlatSpeedButton3Click();
    void Label1Click();
    void Label4Click();
    void Panel1Click();
    void ColorSelector1Click();

    // Tray.
    void FlatSpeedButton1Click();
    void Label2Click();

    // The window's controls, for painting and input routing by the host.
    ControlSurface& surface() { return surface_; }
    void paint(Canvas& canvas, const Rect& clip);
    void timerFired(int id);
    Services& services() { return services_; }

    // ControlHost
    void invalidate(const Rect& r) override;
    void startTimer(Control& c, int id, int ms) override;
    void stopTimer(Control& c, int id) override;
    int wheelScrollLines() override;
    Color windowColor() const override { return color; }
    const Font& windowFont() const override { return font; }
    TextMeasure& measure() override;

    // Changes the window's font colour and re-measures the labels.
    void setFontColor(Color c);

private:
    PlaySettings playSettings() const { return PlaySettings{UseMicroDvd, AutoTerminate, PlayerPath}; }
    bool fileExists(const std::string& name);

    MovieLauncher launcher_;
    ControlSurface surface_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    struct TimerSlot {
        Control* control;
        int id;
    };
    std::vector<TimerSlot> timers_;
};

}  // namespace reelstart
