#include "config/ConfigurationReader.h"
#include "window/MainWindow.h"

namespace reelstart {

namespace {

// Carries out what each configuration line asks of the window, at once.
class WindowTarget : public ConfigurationTarget {
public:
    explicit WindowTarget(MainWindow& form) : form_(form) {}

    void addMovie(const std::string& title, const std::string& path) override {
        form_.titleList.addItem(title);
        form_.moviePaths.push_back(form_.resolvedMoviePath(path));
    }
    void setUseMicroDvd() override { form_.useMicroDvd = true; }
    void setTextTop(int value) override { form_.configuredTextTop = value; }
    void setTextLeft(int value) override { form_.configuredTextLeft = value; }
    bool fileExists(const std::string& name) override { return form_.services().files.fileExists(name); }
    void loadPicture(const std::string& fileName) override {
        // Decoding throws on a bad file before the shown picture is touched.
        form_.coverPicture.setPicture(form_.services().pictures.load(fileName));
    }
    void setWindowColor(Color c) override {
        form_.color = c;
        form_.invalidate(Rect::fromSize(0, 0, form_.clientWidth(), form_.clientHeight()));
    }
    void setFontColor(Color c) override {
        form_.setFontColor(c);
        form_.statusStrip.font.color = c;
        for (FlatButton* b : {&form_.trayButton, &form_.closeButton, &form_.minimizeButton}) {
            b->font.color = c;
        }
    }
    void setListColor(Color c) override { form_.titleList.setItemsColor(c); }
    void setSelectedColor(Color c) override { form_.titleList.setSelectedItemColor(c); }
    void setOption(Option option) override {
        switch (option) {
            case Option::ShowList: form_.showList = true; break;
            case Option::DebugMode: form_.debugMode = true; break;
            case Option::AutoTerminate: form_.autoTerminate = true; break;
            case Option::ShowEButton1: form_.trayButton.setVisible(true); break;
            case Option::ShowMinimize1: form_.minimizeButton.setVisible(true); break;
            case Option::ShowClose1: form_.closeButton.setVisible(true); break;
            case Option::ShowEButton2: form_.trayCommand.setVisible(true); break;
            case Option::ShowMinimize2: form_.minimizeCommand.setVisible(true); break;
            case Option::ShowClose2: form_.exitCommand.setVisible(true); break;
            case Option::ShowPlay2: form_.playCommand.setVisible(true); break;
        }
    }

private:
    MainWindow& form_;
};

}  // namespace

void MainWindow::loadConfiguration(const std::string& fileName) {
    moviePaths.clear();
    showList = false;
    configuredTextTop = -1;
    configuredTextLeft = -1;
    useMicroDvd = false;
    autoTerminate = false;
    debugMode = false;

    // A file that cannot be read ends the load here, with nothing applied.
    const std::string text = services_.files.readTextFile(fileName);
    titleList.clearItems();
    WindowTarget target(*this);
    readConfiguration(text, target);

    if (titleList.count() < 2 || !showList) titleList.setVisible(false);
    if (useMicroDvd) choosePlayerPath();
    if (!showList && moviePaths.size() == 1 && fileExists(moviePaths[0])) playMovie(0);
    layOut();
}

}  // namespace reelstart
