// Any bytes as the content of a picture file of every kind (bitmap, icon, metafile, JPEG), through
// the checks that decide the error texts, and as a file name whose extension picks the kind. A
// refusal must be an AppError with one of the user's texts; a metafile that passes must give a
// usable frame.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart::fuzzing {
namespace {

const PictureKind kKinds[] = {PictureKind::Bitmap, PictureKind::Icon, PictureKind::Metafile, PictureKind::Jpeg};

[[noreturn]] void fault(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

bool isUsersText(const std::string& text) {
    static const char* const fixed[] = {"Bitmap image is not valid", "Icon image is not valid", "Metafile is not valid",
                                        "Stream read error"};
    for (const char* t : fixed) {
        if (text == t) return true;
    }
    const std::string jpeg = "JPEG error #";
    if (text.compare(0, jpeg.size(), jpeg) != 0 || text.size() == jpeg.size()) return false;
    return text.find_first_not_of("0123456789", jpeg.size()) == std::string::npos;
}

void checkContent(PictureKind kind, const std::string& bytes) {
    try {
        checkPictureContent(kind, bytes);
    } catch (const AppError& e) {
        if (!isUsersText(e.what())) fault("not a user's text", e.what());
        return;
    }
    if (kind == PictureKind::Metafile && isPlaceableMetafile(bytes) && placeableFrame(bytes).unitsPerInch == 0) {
        fault("placeable metafile passed", "with 0 units per inch");
    }
}

void checkName(const std::string& name) {
    try {
        pictureKindFor(name);
    } catch (const AppError& e) {
        if (std::string(e.what()).rfind("Unknown picture file extension (.", 0) != 0) fault("wrong text", e.what());
    }
}

}  // namespace
}  // namespace reelstart::fuzzing

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (reelstart::PictureKind kind : reelstart::fuzzing::kKinds) reelstart::fuzzing::checkContent(kind, bytes);
    reelstart::fuzzing::checkName(bytes);
    return 0;
}
