#include "checker/linting/ExplainingTarget.h"

#include <exception>
#include <memory>
#include <utility>

#include "config/ConfigurationLanguage.h"
#include "config/LineSplitter.h"
#include "platform/AppError.h"

namespace reelstart::checker {

std::string sectionName(Section s) { return std::string(reelstart::sectionName(s)); }
std::string sectionHeader(Section s) { return std::string(textOf(headerOf(s)).written); }

const LineRecord* lastWithEffect(const std::vector<LineRecord>& lines, EffectKind kind) {
    const LineRecord* found = nullptr;
    for (const LineRecord& r : lines) {
        if (!r.afterStop && r.find(kind)) found = &r;
    }
    return found;
}

const LineRecord* lastWithColor(const std::vector<LineRecord>& lines, Setting setting) {
    const LineRecord* found = nullptr;
    for (const LineRecord& r : lines) {
        if (r.afterStop) continue;
        for (const Effect& e : r.effects) {
            if (e.kind == EffectKind::Color && e.setting == setting) found = &r;
        }
    }
    return found;
}

ExplainingTarget::ExplainingTarget(FileSystem& files, PictureLoader& pictures, Resolver resolveMovie)
    : files_(files), pictures_(pictures), resolveMovie_(std::move(resolveMovie)) {}

void ExplainingTarget::beginLine(int lineNumber, const std::string& line, Section current) {
    if (!lines_.empty()) lines_.back().sectionAfter = current;
    LineRecord record;
    record.number = lineNumber;
    record.text = line;
    record.section = current;
    record.sectionAfter = current;
    record.afterStop = stoppedAt_ != 0;
    lines_.push_back(std::move(record));
}

Effect& ExplainingTarget::add(EffectKind kind) {
    if (lines_.empty()) lines_.emplace_back();  // only when called outside a reading
    Effect effect;
    effect.kind = kind;
    lines_.back().effects.push_back(effect);
    return lines_.back().effects.back();
}

void ExplainingTarget::addMovie(const std::string& title, const std::string& path) {
    Effect& e = add(EffectKind::Movie);
    e.title = title;
    e.path = path;
    e.resolvedPath = resolveMovie_ ? resolveMovie_(path) : path;
    e.resolvedExists = files_.fileExists(e.resolvedPath);
}

void ExplainingTarget::setUseMicroDvd() { add(EffectKind::UseMicroDvd); }
void ExplainingTarget::setTextTop(int value) { add(EffectKind::TextTop).value = value; }
void ExplainingTarget::setTextLeft(int value) { add(EffectKind::TextLeft).value = value; }

bool ExplainingTarget::fileExists(const std::string& name) {
    const bool exists = files_.fileExists(name);
    if (!exists) add(EffectKind::PictureMissing).path = name;
    return exists;
}

// The program would stop reading here; the explanation records why and goes on.
void ExplainingTarget::loadPicture(const std::string& fileName) {
    try {
        std::unique_ptr<Picture> picture = pictures_.load(fileName);
        Effect& e = add(EffectKind::PictureLoaded);
        e.path = fileName;
        e.width = picture->width();
        e.height = picture->height();
    } catch (const std::exception& error) {
        Effect& e = add(EffectKind::PictureError);
        e.path = fileName;
        e.error = error.what();
        if (stoppedAt_ == 0) stoppedAt_ = lines_.back().number;
    }
}

void ExplainingTarget::setColor(Setting setting, Color c) {
    Effect& e = add(EffectKind::Color);
    e.setting = setting;
    e.color = c;
}
void ExplainingTarget::setOption(Option option) { add(EffectKind::Option).option = option; }

std::vector<LineRecord> explainLines(const std::string& text, FileSystem& files, PictureLoader& pictures,
                                     ExplainingTarget::Resolver resolveMovie) {
    // Lines hold no line ends and no zero bytes, so joining them with line feeds reads the same.
    std::string joined;
    for (const std::string& line : splitLines(text)) joined += line + "\n";
    joined += "\n";
    ExplainingTarget target(files, pictures, std::move(resolveMovie));
    readConfiguration(joined, target);
    std::vector<LineRecord> lines = std::move(target.lines());
    if (!lines.empty()) lines.pop_back();  // the added empty line
    return lines;
}

}  // namespace reelstart::checker
