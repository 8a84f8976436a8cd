#pragma once

#include <optional>
#include <string>
#include <vector>

#include "config/ConfigurationReader.h"
#include "platform/Color.h"

namespace reelstart::checker {

enum class EffectKind {
    Movie,  // title, path (as written), resolvedPath, resolvedExists
    UseMicroDvd,
    TextTop,         // value
    TextLeft,        // value
    PictureMissing,  // path: no such file, the line is skipped
    PictureLoaded,   // path, width, height
    PictureError,    // path, error: the error box, and the reading ends here
    Color,           // setting, color
    Option,          // option
};

// One thing a line did, as the program's reader asked it of the window.
struct Effect {
    EffectKind kind = EffectKind::Movie;
    std::string title;
    std::string path;
    std::string resolvedPath;
    bool resolvedExists = false;
    int value = 0;
    Setting setting = Setting::None;
    Color color = 0;
    Option option = Option::ShowList;
    int width = 0;
    int height = 0;
    std::string error;
};

// A line of the configuration file: as read, the section in force when it was read, the
// section after it, and what it did.
struct LineRecord {
    int number = 0;
    std::string text;
    Section section = Section::None;
    Section sectionAfter = Section::None;
    std::vector<Effect> effects;
    bool afterStop = false;  // the program stopped reading at an earlier line

    const Effect* find(EffectKind kind) const {
        for (const Effect& e : effects) {
            if (e.kind == kind) return &e;
        }
        return nullptr;
    }
    bool opensSection() const { return sectionAfter != section; }
};

// The last line read that did this: the one whose setting is in force at the end.
const LineRecord* lastWithEffect(const std::vector<LineRecord>& lines, EffectKind kind);
// The last line read that set this colour setting.
const LineRecord* lastWithColor(const std::vector<LineRecord>& lines, Setting setting);

std::string sectionName(Section s);    // "Movies", or "none" before the first header
std::string sectionHeader(Section s);  // "[Movies]"

}  // namespace reelstart::checker
