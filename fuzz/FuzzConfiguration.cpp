// Any bytes as "Configuration.ini", loaded by the main window against the stand-ins of the system
// services, then painted and hit-tested where the layout put the text commands. An AppError is what a bad file may
// rightly cause (an unknown picture extension, a damaged picture); anything else escaping, and any memory fault or
// undefined behaviour on the way, is a bug.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "picture/PictureFormat.h"
#include "platform/AppError.h"
#include "platform/standin/StandInServices.h"
#include "window/MainWindow.h"

namespace reelstart::fuzzing {
namespace {

using namespace reelstart::standin;

// FNV-1a: a stable, well-mixed hash, so a name's fate is the same in every run.
std::uint32_t nameHash(const std::string& name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) h = (h ^ c) * 16777619u;
    return h;
}

// About half of all names exist, whichever names the input leads the loader to ask about: the
// movie paths as written, their repairs to the program's drive, the picture names.
class HashedFiles : public StandInFiles {
public:
    bool fileExists(const std::string& name) override { return !name.empty() && nameHash(name) % 2 == 0; }
};

// Checks the extension as the real loader does, then decodes to a size or fails as a damaged
// file would, decided by the name.
class HashedPictures : public PictureLoader {
public:
    std::unique_ptr<Picture> load(const std::string& fileName) override {
        const PictureKind kind = pictureKindFor(fileName);
        const std::uint32_t h = nameHash(fileName) >> 1;  // the low bit decided existence
        if (h % 4 == 0) throw AppError(undecodableText(kind));
        const int width = static_cast<int>(h >> 2 & 0xFFFF);
        const int height = static_cast<int>(h >> 18 & 0x3FFF) * 4;
        return std::make_unique<StandInPicture>(fileName, width, height);
    }
};

// Draws nothing; painting is run for the sanitizers' sake.
class NullCanvas : public Canvas {
public:
    int textWidth(const Font&, const std::string& s) override { return 6 * static_cast<int>(s.size()); }
    int textHeight(const Font&) override { return 13; }
    void fillRect(const Rect&, Color) override {}
    void frameRect(const Rect&, Color) override {}
    void line(Point, Point, Color) override {}
    void polygon(const std::vector<Point>&, Color) override {}
    void text(const Rect&, int, int, const std::string&, const Font&) override {}
    void picture(const Picture&, int, int) override {}
};

// The window's answer for the cursor at its corners and at the corners of the text commands'
// column, wherever the configuration placed it; the cursor itself stays on a plausible screen.
void hitTestAround(MainWindow& window, StandInFrame& frame) {
    const Rect screen = frame.screenRect();
    const Rect column{window.minimizeCommand().left(), window.minimizeCommand().top(),
                      window.minimizeCommand().bounds().right, window.exitCommand().bounds().bottom};
    const auto onScreen = [](long long v) { return static_cast<int>(std::clamp(v, -32768LL, 32767LL)); };
    for (const Rect& r : {Rect::fromSize(0, 0, screen.width(), screen.height()), column}) {
        const long long xs[] = {r.left, r.right - 1LL};
        const long long ys[] = {r.top, r.bottom - 1LL};
        for (int corner = 0; corner < 2; ++corner) {
            frame.cursor = Point{onScreen(screen.left + xs[corner]), onScreen(screen.top + ys[corner])};
            window.hitTest(kHitClient);
        }
    }
}

void loadAndPaint(const std::string& text) {
    HashedFiles files;
    HashedPictures pictures;
    StandInMeasure measure;
    StandInSystem sys(files, pictures, measure);
    files.contents["Configuration.ini"] = text;
    sys.dialogs.openFileAnswer = "C:\\Players\\MDVDP.exe";  // "use microdvd" asks where the player is
    MainWindow window(sys.services);
    try {
        window.create();
    } catch (const AppError&) {
        // The error box would show it; the window stays as far as it was built.
    }
    window.setOutline();
    NullCanvas canvas;
    window.paint(canvas, Rect::fromSize(0, 0, window.clientWidth(), window.clientHeight()));
    hitTestAround(window, sys.frame);
}

}  // namespace
}  // namespace reelstart::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    reelstart::fuzzing::loadAndPaint(std::string(reinterpret_cast<const char*>(data), size));
    return 0;
}
