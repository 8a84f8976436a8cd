#pragma once

#include <exception>
#include <map>
#include <memory>
#include <string>

#include "platform/Services.h"

namespace reelstart::checker {

// Makes the checker load each picture once. The explanation of the lines loads a picture through
// explaining(): it learns the size from a stand-in, and the picture (or the error) is kept. The
// window's own loading through window() then takes the kept picture, or meets the same error,
// instead of decoding the file again; a name it has not seen is loaded as usual.
class PictureMemo {
public:
    explicit PictureMemo(PictureLoader& loader) : explaining_(*this), window_(*this), loader_(loader) {}
    PictureMemo(const PictureMemo&) = delete;
    PictureMemo& operator=(const PictureMemo&) = delete;

    PictureLoader& explaining() { return explaining_; }
    PictureLoader& window() { return window_; }

private:
    struct Kept {
        std::unique_ptr<Picture> picture;
        std::exception_ptr error;
    };
    class Explaining : public PictureLoader {
    public:
        explicit Explaining(PictureMemo& memo) : memo_(memo) {}
        std::unique_ptr<Picture> load(const std::string& fileName) override;

    private:
        PictureMemo& memo_;
    };
    class Window : public PictureLoader {
    public:
        explicit Window(PictureMemo& memo) : memo_(memo) {}
        std::unique_ptr<Picture> load(const std::string& fileName) override;

    private:
        PictureMemo& memo_;
    };

    Explaining explaining_;
    Window window_;
    PictureLoader& loader_;
    std::map<std::string, Kept> kept_;
};

}  // namespace reelstart::checker
