#include "config/ConfigurationReader.h"
#include "window/MainForm.h"

namespace reelstart {

namespace {

// Carries out what each configuration line asks of the window, at once.
class WindowTarget : public ConfigurationTarget {
public:
    explicit WindowTarget(TMainForm& form) : form_(form) {}

    void addMovie(const std::string& title, const std::string& path) override {
        form_.FlatListBox1.addItem(title);
        form_.MoviePaths.push_back(form_.ResolveMoviePath(path));
    }
    void setUseMicroDvd() override { form_.UseMicroDvd = true; }
    void setTextTop(int value) override { form_.TextTop = value; }
    void setTextLeft(int value) override { form_.TextLeft = value; }
    bool fileExists(const std::string& name) override { return form_.services().files.fileExists(name); }
    void loadPicture(const std::string& fileName) override {
        // Decoding throws on a bad file before the shown picture is touched.
        form_.Image.setPicture(form_.services().pictures.load(fileName));
    }
    void setWindowColor(Color c) override {
        form_.color = c;
        form_.invalidate(Rect::fromSize(0, 0, form_.clientWidth(), form_.clientHeight()));
    }
    void setFontColor(Color c) override {
        form_.setFontColor(c);
        form_.Panel1.font.color = c;
        for (TFlatSpeedButton* b : {&form_.FlatSpeedButton1, &form_.FlatSpeedButton2, &form_.FlatSpeedButton3}) {
            b->font.color = c;
        }
    }
    void setListColor(Color c) override { form_.FlatListBox1.setColorItemsRect(c); }
    void setSelectedColor(Color c) override { form_.FlatListBox1.setColorItemsSelect(c); }
    void setOption(Option option) override {
        switch (option) {
            case Option::ShowList: form_.ShowList = true; break;
            case Option::DebugMode: form_.DebugMode = true; break;
            case Option::AutoTerminate: form_.AutoTerminate = true; break;
            case Option::ShowEButton1: form_.FlatSpeedButton1.setVisible(true); break;
            case Option::ShowMinimize1: form_.FlatSpeedButton3.setVisible(true); break;
            case Option::ShowClose1: form_.FlatSpeedButton2.setVisible(true); break;
            case Option::ShowEButton2: form_.Label2.setVisible(true); break;
            case Option::ShowMinimize2: form_.Label1.setVisible(true); break;
            case Option::ShowClose2: form_.Label4.setVisible(true); break;
            case Option::ShowPlay2: form_.Label3.setVisible(true); break;
        }
    }

private:
    TMainForm& form_;
};

}  // namespace

void TMainForm::LoadConfiguration(const std::string& fileName) {
    MoviePaths.clear();
    ShowList = false;
    TextTop = -1;
    TextLeft = -1;
    UseMicroDvd = false;
    AutoTerminate = false;
    DebugMode = false;

    // A file that cannot be read ends the load here, with nothing applied.
    const std::string text = services_.files.readTextFile(fileName);
    FlatListBox1.clearItems();
    WindowTarget target(*this);
    readConfiguration(text, target);

    if (FlatListBox1.count() < 2 || !ShowList) FlatListBox1.setVisible(false);
    if (UseMicroDvd) ResolvePlayerPath();
    if (!ShowList && MoviePaths.size() == 1 && fileExists(MoviePaths[0])) PlayMovie(0);
    LayoutWindow();
}

}  // namespace reelstart
