#include "checker/linting/LineAnalysis.h"

#include <utility>

#include "checker/linting/FileExtensions.h"
#include "checker/linting/LineEdits.h"
#include "checker/linting/LineText.h"
#include "checker/linting/Vocabulary.h"
#include "picture/PictureFormat.h"
#include "platform/AppError.h"

namespace reelstart::checker::linewarnings {

void LineAnalysis::picture(const LineRecord& r) {
    if (r.find(EffectKind::PictureLoaded)) return;
    if (const Effect* error = r.find(EffectKind::PictureError)) {
        pictureError(r, *error);
        return;
    }
    if (misplaced(r) || looksLikeComment(r.text)) return;
    if (r.find(EffectKind::PictureMissing)) missingPicture(r);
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
         "copy the picture onto the disc or correct its name (a name from the disc's root, like 'cover.jpg')");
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
