#pragma once

#include <memory>
#include <string>
#include <vector>

#include "controls/ContextMenu.h"
#include "controls/ControlSurface.h"
#include "controls/FlatListBox.h"
#include "controls/FlatSpeedButton.h"
#include "controls/ImageControl.h"
#include "controls/Panel.h"
#include "controls/TextLabel.h"
#include "guard/JustOne.h"
#include "platform/Services.h"
#include "platform/WindowEvents.h"
#include "playback/Launch.h"

namespace reelstart {

constexpr int kEscapeKey = 27;

// The one window: the disc's picture, the title list, the small buttons, the text commands and
// the status strip, with the handlers that give them their behaviour. The window's logic is
// portable; the system window that shows it knows it only by its events (WindowEvents).
class TMainForm : public ControlHost, public WindowEvents {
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
    std::intptr_t ExecuteFile(const std::string& file, const std::string& parameters, const std::string& directory,
                              int showCommand);
    void FlatListBox1Click();
    void Label3Click();

    // Layout, shape, dragging, keys and commands.
    void LayoutWindow();
    // The rounded outline of the window's present size; every change of size sets it again.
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

    // The window's controls, in their stacking order, with the routing of input to them.
    ControlSurface& surface() { return surface_; }
    Services& services() { return services_; }

    // WindowEvents: the system window's messages, as the form's handlers and its controls' events.
    void paint(Canvas& canvas, const Rect& clip) override;
    void mouseDown(const MouseEvent& e) override { surface_.mouseDown(e); }
    void mouseMove(Point p) override { surface_.mouseMove(p); }
    void mouseUp(const MouseEvent& e) override { surface_.mouseUp(e); }
    void mouseLeave() override { surface_.mouseLeaveWindow(); }
    void mouseWheel(int delta) override { surface_.mouseWheel(delta); }
    void captureLost() override { surface_.captureLost(); }
    void keyDown(int key) override;
    void timer(int id) override;
    int hitTest(int defaultResult) override { return WndProcHitTest(defaultResult); }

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
