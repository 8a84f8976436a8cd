#include "checker/linting/LineAnalysis.h"

#include <fstream>
#include <utility>

#include "checker/common/PhotoOrientation.h"
#include "checker/linting/FileExtensions.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart::checker::linewarnings {

namespace {

// What a photo's recorded orientation means, and the turn that puts its pixels upright in Paint.
struct Turn {
    const char* stored;
    const char* paint;
};

constexpr std::size_t kExifReach = 70000;

Turn turnFor(int orientation) {
    switch (orientation) {
        case 2: return {"mirrored", "Rotate > Flip horizontal"};
        case 3: return {"upside down", "Rotate > Rotate 180\xC2\xB0"};
        case 4: return {"upside down and mirrored", "Rotate > Flip vertical"};
        case 5: return {"on its side and mirrored", "Rotate > Rotate right 90\xC2\xB0, then Rotate > Flip horizontal"};
        case 6: return {"on its side", "Rotate > Rotate right 90\xC2\xB0"};
        case 7: return {"on its side and mirrored", "Rotate > Rotate left 90\xC2\xB0, then Rotate > Flip horizontal"};
        default: return {"on its side", "Rotate > Rotate left 90\xC2\xB0"};
    }
}

}  // namespace

void LineAnalysis::picture(const LineRecord& r) {
    if (r.find(EffectKind::PictureLoaded)) {
        photoOrientation(r);
        return;
    }
    if (const Effect* error = r.find(EffectKind::PictureError)) {
        pictureError(r, *error);
        return;
    }
    if (misplaced(r) || looksLikeComment(r.text)) return;
    if (r.find(EffectKind::PictureMissing)) missingPicture(r);
}

// A photo taken with the camera turned: viewers turn it upright by what the camera recorded, but
// the program draws the pixels as they are stored.
void LineAnalysis::photoOrientation(const LineRecord& r) {
    const std::string name = trimBlanks(r.text);
    const auto path = disc_.hostPath(name);
    if (!path) return;
    // The Exif data comes before the picture's data, within its first 64 KB.
    std::string head(kExifReach, '\0');
    std::ifstream in(*path, std::ios::binary);
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<std::size_t>(in.gcount()));
    const int orientation = jpegOrientation(head);
    if (orientation == 1) return;
    const Turn turn = turnFor(orientation);
    warn(r, WarningKind::PhotoOrientation,
         inQuotes(name) + " is stored " + turn.stored + ", with a note (Exif orientation " +
             std::to_string(orientation) +
             ") that tells photo viewers to turn it upright; the program draws it as stored, " + turn.stored,
         {},
         "open it in Paint, which shows it as stored, choose " + std::string(turn.paint) +
             " and save it; it then stands upright everywhere");
}

void LineAnalysis::missingPicture(const LineRecord& r) {
    const std::string trimmed = trimBlanks(r.text);
    std::vector<Fix> fixes;
    if (trimmed != r.text && disc_.fileExists(trimmed)) {
        fixes.push_back(replaceLine(r.number, trimmed, "remove the blanks: write " + inQuotes(trimmed)));
    }
    for (const std::string& place : findPictures(fileNameOf(trimmed))) {
        fixes.push_back(replaceLine(r.number, place, "did you mean " + inQuotes(place) + "?"));
    }
    warn(r, WarningKind::PictureMissing,
         "the picture file " + inQuotes(r.text) + " is not on the disc, so this line shows nothing" + headerNote(),
         std::move(fixes),
         otherCodePageAdvice(trimmed).value_or(
             "copy the picture onto the disc or correct its name (a name from the disc's root, like 'cover.jpg')"));
}

// The same file elsewhere on the disc, or a picture of the same name with another extension.
std::vector<std::string> LineAnalysis::findPictures(const std::string& fileName) const {
    std::vector<std::string> found = disc_.findByFileName(fileName);
    const std::string stem = stemOf(fileName);
    for (const PictureExtension& known : kPictureExtensions) {
        for (const std::string& place : disc_.findByFileName(stem + "." + known.extension)) {
            if (!contains(found, place)) found.push_back(place);
        }
    }
    return found;
}

void LineAnalysis::pictureError(const LineRecord& r, const Effect& error) {
    const std::string problem = inQuotes(r.text) + ": the program shows the error box " +
                                inQuotes(errorBoxText(error.error)) +
                                " and stops reading Configuration.ini at this line, so nothing below it is "
                                "applied and the window is not laid out";
    if (error.error.rfind("Unknown picture file extension", 0) == 0) {
        std::string meant = r.text;
        while (!meant.empty() && (meant.back() == ' ' || meant.back() == '\t' || meant.back() == '.')) meant.pop_back();
        std::vector<Fix> fixes;
        if (meant != r.text && hasPictureExtension(meant)) {
            fixes.push_back(
                replaceLine(r.number, meant, "remove what follows the extension: write " + inQuotes(meant)));
        }
        warn(r, WarningKind::PictureError, problem, std::move(fixes),
             "use a .bmp, .ico, .wmf, .emf, .jpg or .jpeg picture");
        return;
    }
    warn(r, WarningKind::PictureError, problem, {},
         "the file is damaged or not in the format its extension says; save it again as a baseline JPEG (.jpg) or "
         "a bitmap (.bmp)");
}

}  // namespace reelstart::checker::linewarnings
