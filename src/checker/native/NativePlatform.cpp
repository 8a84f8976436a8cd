// The native build: the software canvas, with JPEG files decoded by the program's own decoder and
// text drawn by FreeType in the font found when the checker was built.
#include <memory>
#include <string>
#include <vector>

#include "FreeTypeText.h"
#include "checker/main/CheckerMain.h"
#include "checker/preview/SoftPreview.h"
// File names here are bytes, passed on as they are.
std::vector<std::string> commandLineArguments(int argc, char** argv) {
    return std::vector<std::string>(argv + 1, argv + argc);
}

std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform() {
    auto text = std::make_unique<reelstart::checker::FreeTypeText>(REELSTART_PREVIEW_FONT);
    const std::string font = text->familyName() + " (FreeType)";
    return std::make_unique<reelstart::checker::SoftPlatform>(reelstart::checker::JpegPictures::Decoded,
                                                              std::move(text), font);
}
