#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/Services.h"

namespace reelstart::checker {

// Loads each picture name once through another loader and remembers the outcome: the picture,
// handed out again as a share, or the error text, thrown again. The checker reads a disc several
// times (once as it is, then once for each fix it tries) and decodes nothing twice.
class PictureLog : public PictureLoader {
public:
    PictureLog(PictureLoader& inner, std::function<std::unique_ptr<Picture>(std::shared_ptr<const Picture>)> share)
        : inner_(inner), share_(std::move(share)) {}
    std::unique_ptr<Picture> load(const std::string& fileName) override;

    // The decoded picture of a name loaded before, if it loaded.
    std::shared_ptr<const Picture> picture(const std::string& fileName) const;

private:
    struct Outcome {
        std::shared_ptr<const Picture> picture;
        std::string error;
    };
    PictureLoader& inner_;
    std::function<std::unique_ptr<Picture>(std::shared_ptr<const Picture>)> share_;
    std::map<std::string, Outcome> outcomes_;
};

}  // namespace reelstart::checker
