#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "catalogue/MovieList.h"
#include "config/ConfigurationLanguage.h"
#include "controls/ContextMenu.h"
#include "controls/ControlSurface.h"
#include "controls/FlatButton.h"
#include "controls/FlatListBox.h"
#include "controls/ImageControl.h"
#include "controls/Panel.h"
#include "controls/TextLabel.h"
#include "guard/SingleInstance.h"
#include "platform/Services.h"
#include "platform/WindowEvents.h"
#include "playback/Launch.h"
#include "tray/TrayDoor.h"

namespace reelstart {

struct AccessiblePart;

constexpr int kEscapeKey = 27;

// The one window: the disc's picture, the title list, the small buttons, the text commands and
// the status strip, with the handlers that give them their behaviour. The window's logic is
// portable; the system window that shows it knows it only by its events (WindowEvents).
class MainWindow : public ControlHost, public WindowEvents {
    // Declared first: the controls below use them while they are built.
    Services& services_;
    // The orders of the parts, written once; the const and the changing face share them.
    template <class Window>
    static auto textCommandsOf(Window& w) {
        return std::array{&w.minimizeCommand_, &w.trayCommand_, &w.playCommand_, &w.exitCommand_};
    }
    template <class Window>
    static auto smallButtonsOf(Window& w) {
        return std::array{&w.minimizeButton_, &w.trayButton_, &w.closeButton_};
    }
    // All ten controls in the window's design order (the order they are declared in below), which
    // is also their stacking order, bottom to top. The parts are read in two other orders on
    // purpose, since those are printed or spoken, each built from the two orders above: top to
    // bottom on the screen, in the checker's list of parts off the smallest screen (windowSize in
    // checker/linting/DiscWarnings.cpp), and a screen reader's reading order (accessibleParts in
    // window/AccessibleParts.cpp). Their names: docs/developers.md, "The window's parts and their
    // names".
    template <class Part, class Window>
    static std::array<Part*, 10> allPartsOf(Window& w) {
        return {&w.coverPicture_,    &w.trayButton_,  &w.closeButton_, &w.minimizeButton_, &w.titleList_,
                &w.minimizeCommand_, &w.statusStrip_, &w.trayCommand_, &w.exitCommand_,    &w.playCommand_};
    }

public:
    explicit MainWindow(Services& services);
    ~MainWindow() override;

    // The controls, read-only: what they show and where. They change through the window's own
    // events and handlers and through the configuration.
    const ImageControl& coverPicture() const { return coverPicture_; }
    const FlatButton& trayButton() const { return trayButton_; }
    const FlatButton& closeButton() const { return closeButton_; }
    const FlatButton& minimizeButton() const { return minimizeButton_; }
    const FlatListBox& titleList() const { return titleList_; }
    const TextLabel& minimizeCommand() const { return minimizeCommand_; }
    const Panel& statusStrip() const { return statusStrip_; }
    const TextLabel& trayCommand() const { return trayCommand_; }
    const TextLabel& exitCommand() const { return exitCommand_; }
    const TextLabel& playCommand() const { return playCommand_; }

    // The text commands top to bottom, as the layout stacks them, the hit test's column spans them
    // and a screen reader reads them: "Minimize", the tray's, "Play", "Exit".
    std::array<const TextLabel*, 4> textCommands() const { return textCommandsOf(*this); }
    // The small buttons left to right, as a screen reader reads them: "_", the tray's, "X".
    std::array<const FlatButton*, 3> smallButtons() const { return smallButtonsOf(*this); }
    // Any small button shown: the row of them takes the window's top.
    bool buttonRowShown() const;

    int clientWidth() const { return clientWidth_; }
    int clientHeight() const { return clientHeight_; }
    void setClientSize(int width, int height);

    // State kept from the configuration for the handlers, read-only from outside: the
    // configuration sets it. The title list shows the movies' titles, row for row.
    const MovieList& movies() const { return movies_; }
    const std::string& playerPath() const { return playerPath_; }
    bool useMicroDvd() const { return useMicroDvd_; }
    bool autoTerminate() const { return autoTerminate_; }
    bool debugMode() const { return debugMode_; }
    bool showList() const { return showList_; }

    // Where the configuration places the text commands; -1 where the layout computes it.
    int configuredTextTop() const { return configuredTextTop_; }
    int configuredTextLeft() const { return configuredTextLeft_; }
    // Places the text commands (-1: where the layout computes) and lays the window out again.
    void setTextPosition(int top, int left);
    // The tray's state, which the small tray button shows as its caption.
    TrayState trayState() const { return trayState_; }

    // Start-up and configuration.
    void create();
    void loadConfiguration(const std::string& fileName);

    // Movies and playback.
    std::string resolvedMoviePath(const std::string& path);
    void choosePlayerPath();
    void playMovie(int index);
    // A click on the title list: the index of the title its press selected, -1 for none.
    void titleListClick(int index);
    void playCommandClick();

    // Layout, shape, dragging, keys and commands.
    void layOut();
    // The rounded outline of the window's present size; every change of size sets it again.
    void setOutline();
    // The column of the text commands, in client coordinates, where a press clicks rather than
    // drags the window: the hit test takes the points strictly inside it. Its edges wrap as 32-bit
    // values do.
    Rect commandColumn() const;
    void windowKeyDown(int key);
    void closeButtonClick();
    void minimizeButtonClick();
    void minimizeCommandClick();
    void exitCommandClick();
    void statusStripClick();
    void colorSelectorClick();

    // Tray.
    void trayButtonClick();
    void trayCommandClick();

    // The window's controls, in their stacking order, with the routing of input to them: which
    // control is at a point, which has the focus. Input reaches them through the events below.
    const ControlSurface& surface() const { return surface_; }
    Services& services() { return services_; }

    // WindowEvents: the system window's messages, as the handlers' and the controls' events.
    void paint(Canvas& canvas, const Rect& clip) override;
    void mouseDown(const MouseEvent& e) override { surface_.mouseDown(e); }
    void mouseMove(Point p) override { surface_.mouseMove(p); }
    void mouseUp(const MouseEvent& e) override { surface_.mouseUp(e); }
    void mouseLeave() override { surface_.mouseLeaveWindow(); }
    void mouseWheel(int delta) override { surface_.mouseWheel(delta); }
    void captureLost() override { surface_.captureLost(); }
    unsigned heldButtons() const override { return surface_.heldButtons(); }
    void keyDown(int key) override;
    void timer(int id) override;
    // The answer to a hit test, given the default procedure's answer: the body drags the window.
    int hitTest(int defaultResult) override;
    void enabledChanged(bool enabled) override { enabled_ = enabled; }
    // False while the system keeps input from the window: a modal box it owns (an error box, the
    // open-file dialog) is up. Requests from a screen reader are refused then, as clicks are.
    bool enabled() const { return enabled_; }

    // ControlHost
    void invalidate(const Rect& r) override;
    void startTimer(Control& c, int id, int ms) override;
    void stopTimer(Control& c, int id) override;
    int wheelScrollLines() override;
    // The window's own colour (under the controls) and font (the text commands'); the configuration
    // changes them through setColor and setFontColor.
    Color windowColor() const override { return color_; }
    const Font& windowFont() const override { return font_; }
    TextMeasure& measure() override;
    void changed(const Control& control, ControlChange what) override {
        if (onControlChanged) onControlChanged(control, what);
    }
    // Told when a caption or the list's selection changes, so that a screen reader can be told.
    std::function<void(const Control&, ControlChange)> onControlChanged;

    // Applies a colour key's setting: the window's colour, the text colour, the list's colour or
    // the selected title's colour.
    void setColor(Setting setting, Color c);
    // The text colour: the window's font, which the text commands draw with (they are repainted),
    // the status strip's and the small buttons'.
    void setFontColor(Color c);
    // The control that is that part of the window; null for WindowPart::None.
    const Control* part(WindowPart part) const;

private:
    friend class WindowTarget;  // the configuration's lines, applied as they are read
    // A screen reader's parts: they press, select and focus the controls as a user would.
    friend std::vector<AccessiblePart> accessibleParts(MainWindow& window);
    friend std::vector<AccessiblePart> accessibleTitles(MainWindow& window);
    friend bool pressPart(MainWindow& window, const Control* control, int item);
    friend bool selectPart(MainWindow& window, const AccessiblePart& part, bool takeFocus, int selection);
    friend struct ChangingControls;  // the tests' setting up

    // The part and the orders above, to change: the configuration shows a part, the layout moves
    // the text commands, the text colour recolours the small buttons.
    Control* changingPart(WindowPart part) { return const_cast<Control*>(std::as_const(*this).part(part)); }
    std::array<TextLabel*, 4> changingTextCommands() { return textCommandsOf(*this); }
    std::array<FlatButton*, 3> changingSmallButtons() { return smallButtonsOf(*this); }
    std::array<Control*, 10> changingAllParts() { return allPartsOf<Control>(*this); }
    // The surface, to change: a screen reader gives the list the focus.
    ControlSurface& changingSurface() { return surface_; }

    PlaySettings playSettings() const { return PlaySettings{useMicroDvd_, autoTerminate_, playerPath_}; }
    bool fileExists(const std::string& name);

    // The window's own settings: its colour and its font.
    Color color_ = colors::White;
    Font font_{"MS Sans Serif", 19, colors::WindowText};

    // The controls, in the window's design order.
    ImageControl coverPicture_;
    FlatButton trayButton_;
    FlatButton closeButton_;
    FlatButton minimizeButton_;
    FlatListBox titleList_;
    TextLabel minimizeCommand_;
    Panel statusStrip_;
    ContextMenu debugMenu_;
    TextLabel trayCommand_;
    TextLabel exitCommand_;
    TextLabel playCommand_;
    MenuItem* colorSelectorItem_ = nullptr;
    std::unique_ptr<SingleInstance> singleInstance_;

    MovieLauncher launcher_;
    ControlSurface surface_;
    MovieList movies_;
    std::string playerPath_;
    bool useMicroDvd_ = false;
    bool autoTerminate_ = false;
    bool debugMode_ = false;
    bool showList_ = false;
    int configuredTextTop_ = -1;
    int configuredTextLeft_ = -1;
    TrayState trayState_ = TrayState::Closed;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    bool enabled_ = true;
    struct TimerSlot {
        Control* control;
        int id;
    };
    std::vector<TimerSlot> timers_;
};

}  // namespace reelstart
