#pragma once

#include <string>

#include "config/ConfigurationLanguage.h"
#include "platform/Color.h"

namespace reelstart {

// What a configuration line can do. The reader decides; the target (the main window, or a tool
// that explains a file) carries it out.
class ConfigurationTarget {
public:
    virtual ~ConfigurationTarget() = default;
    // Called before a line is applied; lineNumber counts from 1.
    virtual void beginLine(int /*lineNumber*/, const std::string& /*line*/, Section /*current*/) {}
    // A movie line: title and path (cut to 1000 characters, not yet repaired).
    virtual void addMovie(const std::string& title, const std::string& path) = 0;
    virtual void setUseMicroDvd() = 0;
    virtual void setTextTop(int value) = 0;
    virtual void setTextLeft(int value) = 0;
    virtual bool fileExists(const std::string& name) = 0;
    // Loads the picture file; throws AppError with the user's text when it cannot.
    virtual void loadPicture(const std::string& fileName) = 0;
    // A colour key's line: the setting its key names (WindowColor, FontColor, ListColor or
    // SelectedColor) and the colour.
    virtual void setColor(Setting setting, Color c) = 0;
    virtual void setOption(Option option) = 0;
};

// Applies the text of a configuration file to target, line by line, in file order. Errors thrown
// by the target (a bad picture) end the reading at that line.
void readConfiguration(const std::string& text, ConfigurationTarget& target);

}  // namespace reelstart
