#include "config/ConfigurationReader.h"
#include "window/MainWindow.h"

namespace reelstart {

// Carries out what each configuration line asks of the window, at once.
class WindowTarget : public ConfigurationTarget {
public:
    explicit WindowTarget(MainWindow& window) : window_(window) {}

    void addMovie(const std::string& title, const std::string& path) override {
        window_.titleList_.addItem(title);
        window_.movies_.add(title, window_.resolvedMoviePath(path));
    }
    void setUseMicroDvd() override { window_.useMicroDvd_ = true; }
    void setTextTop(int value) override { window_.configuredTextTop_ = value; }
    void setTextLeft(int value) override { window_.configuredTextLeft_ = value; }
    bool fileExists(const std::string& name) override { return window_.services().files.fileExists(name); }
    void loadPicture(const std::string& fileName) override {
        // Decoding throws on a bad file before the shown picture is touched.
        window_.coverPicture_.setPicture(window_.services().pictures.load(fileName));
    }
    void setColor(Setting setting, Color c) override { window_.setColor(setting, c); }
    void setOption(Option option) override {
        if (Control* shown = window_.changingPart(entryOf(option).shows)) {
            shown->setVisible(true);
            return;
        }
        switch (option) {
            case Option::ShowList: window_.showList_ = true; break;
            case Option::DebugMode: window_.debugMode_ = true; break;
            case Option::AutoTerminate: window_.autoTerminate_ = true; break;
            default: break;
        }
    }

private:
    MainWindow& window_;
};

void MainWindow::loadConfiguration(const std::string& fileName) {
    movies_.clear();
    showList_ = false;
    configuredTextTop_ = -1;
    configuredTextLeft_ = -1;
    useMicroDvd_ = false;
    autoTerminate_ = false;
    debugMode_ = false;

    // A file that cannot be read ends the load here, with nothing applied.
    const std::string text = services_.files.readTextFile(fileName);
    titleList_.clearItems();
    WindowTarget target(*this);
    readConfiguration(text, target);

    if (titleList_.count() < 2 || !showList_) titleList_.setVisible(false);
    if (useMicroDvd_) choosePlayerPath();
    if (!showList_ && movies_.count() == 1 && fileExists(movies_.pathAt(0))) playMovie(0);
    layOut();
}

}  // namespace reelstart
