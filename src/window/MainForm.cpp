#include "window/MainForm.h"

#include <algorithm>

#include "Version.h"

namespace reelstart {

namespace {
const Font kControlFont{"MS Sans Serif", 11, colors::WindowText};
}  // namespace

TMainForm::TMainForm(Services& services)
    : services_(services),
      Image(*this),
      FlatSpeedButton1(*this, "e"),
      FlatSpeedButton2(*this, "X"),
      FlatSpeedButton3(*this, "_"),
      FlatListBox1(*this),
      Label1(*this, "Minimize"),
      Panel1(*this, REELSTART_PRODUCT " " REELSTART_VERSION_TEXT " by " REELSTART_COMPANY),
      PopupMenu(services.dialogs),
      Label2(*this, "Eject"),
      Label4(*this, "Exit"),
      Label3(*this, "Play"),
      launcher_(services.app, services.shell, services.files, services.dialogs) {
    // Design values. The picture has no size until one is loaded.
    Image.setBounds(74, 8, 0, 0);
    struct ButtonDesign {
        TFlatSpeedButton& button;
        int left, width;
    };
    for (const ButtonDesign& d : {ButtonDesign{FlatSpeedButton1, 24, 17}, ButtonDesign{FlatSpeedButton2, 336, 25},
                                  ButtonDesign{FlatSpeedButton3, 0, 25}}) {
        d.button.setBounds(d.left, 0, d.width, 25);
        d.button.setVisible(false);
        d.button.font = kControlFont;
        d.button.ColorDown = colors::Silver;
        d.button.ColorShadow = colors::White;
    }
    struct LabelDesign {
        TextLabel& label;
        int top;
    };
    for (const LabelDesign& d :
         {LabelDesign{Label1, 40}, LabelDesign{Label2, 64}, LabelDesign{Label3, 88}, LabelDesign{Label4, 112}}) {
        d.label.setLeft(8);
        d.label.setTop(d.top);
        d.label.setVisible(false);
        d.label.autoSize();
    }
    FlatListBox1.setBounds(8, 160, 345, 119);
    FlatListBox1.font = kControlFont;
    FlatListBox1.ColorItemsRect = 14805739;
    Panel1.setHeight(18);
    Panel1.font = Font{"MS Sans Serif", 11, colors::Black};
    setClientSize(524, 380);  // the design size, until the layout replaces it
    ColorSelector1 = &PopupMenu.add("Color Selector...");

    // Stacking order: window-less controls in creation order, then the child areas above them.
    for (Control* c : std::initializer_list<Control*>{&Image, &FlatSpeedButton1, &FlatSpeedButton2, &FlatSpeedButton3,
                                                      &FlatListBox1, &Label1, &Panel1, &Label2, &Label4, &Label3}) {
        surface_.add(*c);
    }
    surface_.setFocus(&FlatListBox1);

    FlatSpeedButton1.OnClick = [this] { FlatSpeedButton1Click(); };
    FlatSpeedButton2.OnClick = [this] { FlatSpeedButton2Click(); };
    FlatSpeedButton3.OnClick = [this] { FlatSpeedButton3Click(); };
    Label1.OnClick = [this] { Label1Click(); };
    Label2.OnClick = [this] { Label2Click(); };
    Label3.OnClick = [this] { Label3Click(); };
    Label4.OnClick = [this] { Label4Click(); };
    FlatListBox1.OnClick = [this] { FlatListBox1Click(); };
    Panel1.OnClick = [this] { Panel1Click(); };
    ColorSelector1->OnClick = [this] { ColorSelector1Click(); };

    // The guard is the last component of the design; it may ask the application to end, which
    // takes effect only once the message loop runs.
    JustOne1 = std::make_unique<TJustOne>(services_.app, services_.mutexes);
}

TMainForm::~TMainForm() = default;

void TMainForm::FormCreate() {
    services_.frame.setVisible(false);
    LoadConfiguration("Configuration.ini");
    services_.frame.setVisible(true);
}

void TMainForm::setClientSize(int width, int height) {
    clientWidth_ = width;
    clientHeight_ = height;
    services_.frame.setClientSize(width, height);
    // The outline goes with the size, so the window has it however it comes to be seen: shown,
    // or shown minimized by a start-up play and restored later.
    FormShow();
    Panel1.dock(width, height);
}

void TMainForm::setFontColor(Color c) {
    font.color = c;
    for (TextLabel* label : {&Label1, &Label2, &Label3, &Label4}) label->invalidate();
}

void TMainForm::paint(Canvas& canvas, const Rect& clip) {
    canvas.fillRect(clip, color);
    surface_.paint(canvas, clip);
}

// The window sees every key before the focused control.
void TMainForm::keyDown(int key) {
    FormKeyDown(key);
    surface_.keyDown(key);
}

bool TMainForm::fileExists(const std::string& name) { return services_.files.fileExists(name); }

// ControlHost: timers of all controls share the window's timer ids.
void TMainForm::invalidate(const Rect& r) { services_.frame.invalidate(r); }

void TMainForm::startTimer(Control& c, int id, int ms) {
    auto it =
        std::find_if(timers_.begin(), timers_.end(), [&](const TimerSlot& s) { return s.control == &c && s.id == id; });
    if (it == timers_.end()) it = timers_.insert(timers_.end(), TimerSlot{&c, id});
    services_.frame.setTimer(static_cast<int>(it - timers_.begin()) + 1, ms);
}

void TMainForm::stopTimer(Control& c, int id) {
    for (size_t i = 0; i < timers_.size(); ++i) {
        if (timers_[i].control == &c && timers_[i].id == id) services_.frame.killTimer(static_cast<int>(i) + 1);
    }
}

void TMainForm::timer(int id) {
    if (id < 1 || id > static_cast<int>(timers_.size())) return;
    const TimerSlot& slot = timers_[id - 1];
    slot.control->timer(slot.id);
}

int TMainForm::wheelScrollLines() { return services_.frame.wheelScrollLines(); }

TextMeasure& TMainForm::measure() { return services_.measure; }

}  // namespace reelstart
