#include "window/MainWindow.h"

#include <algorithm>

#include "Version.h"
#include "controls/ControlColors.h"
#include "window/WindowDesign.h"

namespace reelstart {

namespace {
const Font kControlFont{"MS Sans Serif", 11, colors::WindowText};
}  // namespace

MainWindow::MainWindow(Services& services)
    : services_(services),
      coverPicture_(*this),
      trayButton_(*this, trayButtonCaption(TrayState::Closed)),
      closeButton_(*this, "X"),
      minimizeButton_(*this, "_"),
      titleList_(*this),
      minimizeCommand_(*this, "Minimize"),
      statusStrip_(*this, REELSTART_PRODUCT " " REELSTART_VERSION_TEXT " by " REELSTART_COMPANY),
      debugMenu_(services.dialogs),
      trayCommand_(*this, "Eject"),
      exitCommand_(*this, "Exit"),
      playCommand_(*this, "Play"),
      launcher_(services.app, services.shell, services.files, services.dialogs) {
    // Design values. The picture has no size until one is loaded.
    coverPicture_.setBounds(74, 8, 0, 0);
    struct ButtonDesign {
        FlatButton& button;
        int left, width;
    };
    for (const ButtonDesign& d : {ButtonDesign{trayButton_, 24, 17}, ButtonDesign{closeButton_, 336, 25},
                                  ButtonDesign{minimizeButton_, 0, 25}}) {
        d.button.setBounds(d.left, 0, d.width, 25);
        d.button.setVisible(false);
        d.button.font = kControlFont;
        d.button.pressedColor = colors::Silver;
        d.button.shadowColor = colors::White;
    }
    struct LabelDesign {
        TextLabel& label;
        int top;
    };
    for (const LabelDesign& d : {LabelDesign{minimizeCommand_, 40}, LabelDesign{trayCommand_, 64},
                                 LabelDesign{playCommand_, 88}, LabelDesign{exitCommand_, 112}}) {
        d.label.setLeft(8);
        d.label.setTop(d.top);
        d.label.setVisible(false);
        d.label.autoSize();
    }
    titleList_.setBounds(design::kListLeft, design::kListTop, design::kListWidth, design::kListHeight);
    titleList_.font = kControlFont;
    titleList_.itemsColor = kFlatFaceColor;
    statusStrip_.setHeight(design::kStatusStripHeight);
    statusStrip_.font = Font{"MS Sans Serif", 11, colors::Black};
    setClientSize(design::kWidth, design::kHeight);  // until the layout replaces it
    colorSelectorItem_ = &debugMenu_.add("Color Selector...");

    // Stacking order: window-less controls in design order (allPartsOf), then the child areas above them.
    for (Control* c : changingAllParts()) surface_.add(*c);
    surface_.setFocus(&titleList_);

    trayButton_.onClick = [this] { trayButtonClick(); };
    closeButton_.onClick = [this] { closeButtonClick(); };
    minimizeButton_.onClick = [this] { minimizeButtonClick(); };
    minimizeCommand_.onClick = [this] { minimizeCommandClick(); };
    trayCommand_.onClick = [this] { trayCommandClick(); };
    playCommand_.onClick = [this] { playCommandClick(); };
    exitCommand_.onClick = [this] { exitCommandClick(); };
    titleList_.onItemClick = [this](int index) { titleListClick(index); };
    statusStrip_.onClick = [this] { statusStripClick(); };
    colorSelectorItem_->onClick = [this] { colorSelectorClick(); };

    // The guard is the last component of the design; it may ask the application to end, which
    // takes effect only once the message loop runs.
    singleInstance_ = std::make_unique<SingleInstance>(services_.app, services_.mutexes);
}

MainWindow::~MainWindow() = default;

void MainWindow::create() {
    services_.frame.setVisible(false);
    loadConfiguration(REELSTART_CONFIGURATION_FILE);
    services_.frame.setVisible(true);
}

void MainWindow::setClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    services_.frame.setClientSize(width, height);
    // The outline goes with the size, so the window has it however it comes to be seen: shown,
    // or shown minimized by a start-up play and restored later.
    setOutline();
    statusStrip_.dock(width, height);
}

void MainWindow::setColor(Setting setting, Color c) {
    switch (setting) {
        case Setting::WindowColor:
            color_ = c;
            invalidate(Rect::fromSize(0, 0, clientWidth_, clientHeight_));
            break;
        case Setting::FontColor: setFontColor(c); break;
        case Setting::ListColor: titleList_.setItemsColor(c); break;
        case Setting::SelectedColor: titleList_.setSelectedItemColor(c); break;
        default: break;
    }
}

void MainWindow::setFontColor(Color c) {
    font_.color = c;
    for (TextLabel* label : changingTextCommands()) label->invalidate();
    statusStrip_.font.color = c;
    for (FlatButton* b : changingSmallButtons()) b->font.color = c;
}

const Control* MainWindow::part(WindowPart part) const {
    switch (part) {
        case WindowPart::None: return nullptr;
        case WindowPart::TrayButton: return &trayButton_;
        case WindowPart::MinimizeButton: return &minimizeButton_;
        case WindowPart::CloseButton: return &closeButton_;
        case WindowPart::TrayCommand: return &trayCommand_;
        case WindowPart::MinimizeCommand: return &minimizeCommand_;
        case WindowPart::ExitCommand: return &exitCommand_;
        case WindowPart::PlayCommand: return &playCommand_;
    }
    return nullptr;
}

void MainWindow::paint(Canvas& canvas, const Rect& clip) {
    canvas.fillRect(clip, color_);
    surface_.paint(canvas, clip);
}

// The window sees every key before the focused control.
void MainWindow::keyDown(int key) {
    windowKeyDown(key);
    surface_.keyDown(key);
}

bool MainWindow::fileExists(const std::string& name) { return services_.files.fileExists(name); }

// ControlHost: timers of all controls share the window's timer ids.
void MainWindow::invalidate(const Rect& r) { services_.frame.invalidate(r); }

void MainWindow::startTimer(Control& c, int id, int ms) {
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const TimerSlot& s) { return s.control == &c && s.id == id; });
    if (it == timers_.end()) it = timers_.insert(timers_.end(), TimerSlot{&c, id});
    services_.frame.setTimer(static_cast<int>(it - timers_.begin()) + 1, ms);
}

void MainWindow::stopTimer(Control& c, int id) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].control == &c && timers_[i].id == id) services_.frame.killTimer(static_cast<int>(i) + 1);
    }
}

void MainWindow::timer(int id) {
    if (id < 1 || id > static_cast<int>(timers_.size())) return;
    const TimerSlot& slot = timers_[id - 1];
    slot.control->timer(slot.id);
}

int MainWindow::wheelScrollLines() { return services_.frame.wheelScrollLines(); }

TextMeasure& MainWindow::measure() { return services_.measure; }

}  // namespace reelstart
