/*
 * Stands in for the application in the reader tests by turning each call into a short string, so
 * that a whole run can be compared as one list. A test fills existing, badPictures and
 * failColorSetters before reading to choose how files and setters behave, and looks at calls
 * afterwards. Calls are recorded before any exception is thrown, so a failing call is in the list
 * too.
 */
#pragma once

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/ConfigurationReader.h"
#include "platform/AppError.h"

namespace reelstart::test {

inline const char* sectionName(Section s) {
    switch (s) {
        case Section::None: return "None";
        case Section::Movies: return "Movies";
        case Section::Player: return "Player";
        case Section::Options: return "Options";
        case Section::Picture: return "Picture";
        case Section::Colors: return "Colors";
        case Section::TextPos: return "TextPos";
    }
    // Reached only for a value outside the listed ones. The switch has no default, which lets a
    // compiler warn when a new section has no name here.
    return "?";
}

inline const char* optionName(Option o) {
    switch (o) {
        case Option::ShowList: return "ShowList";
        case Option::DebugMode: return "DebugMode";
        case Option::AutoTerminate: return "AutoTerminate";
        case Option::ShowEButton1: return "ShowEButton1";
        case Option::ShowMinimize1: return "ShowMinimize1";
        case Option::ShowClose1: return "ShowClose1";
        case Option::ShowEButton2: return "ShowEButton2";
        case Option::ShowMinimize2: return "ShowMinimize2";
        case Option::ShowClose2: return "ShowClose2";
        case Option::ShowPlay2: return "ShowPlay2";
    }
    return "?";
}

inline std::string hex8(Color c) {
    char text[16];
    // Eight digits and the closing zero fit easily in 16 characters. The cast is needed because %X
    // expects an unsigned value; -1 then prints as FFFFFFFF.
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(c));
    return text;
}

// Records every call as one readable string, e.g. "#3 Movies" for beginLine or
// "movie 'Film' 'D:\a.avi'". Files in existing count as present; loading a file listed in
// badPictures throws AppError with the listed text.
class RecordingTarget : public ConfigurationTarget {
public:
    std::vector<std::string> calls;
    // Names are matched exactly, including letter case and blanks, whatever the real file system
    // would do.
    std::set<std::string> existing;
    std::map<std::string, std::string> badPictures;
    // When set, every colour setter throws after recording its call.
    bool failColorSetters = false;

    void beginLine(int lineNumber, const std::string&, Section current) override {
        // The text of the line is left out to keep the lists short. The test:: prefix selects the
        // names above; the program has a sectionName of its own that writes "none" in small
        // letters.
        calls.push_back("#" + std::to_string(lineNumber) + " " + test::sectionName(current));
    }
    void addMovie(const std::string& title, const std::string& path) override {
        calls.push_back("movie '" + title + "' '" + path + "'");
    }
    void setUseMicroDvd() override { calls.push_back("useMicroDvd"); }
    void setTextTop(int value) override { calls.push_back("textTop " + std::to_string(value)); }
    void setTextLeft(int value) override { calls.push_back("textLeft " + std::to_string(value)); }
    bool fileExists(const std::string& name) override {
        calls.push_back("exists? '" + name + "'");
        return existing.count(name) != 0;
    }
    void loadPicture(const std::string& fileName) override {
        calls.push_back("loadPicture '" + fileName + "'");
        auto bad = badPictures.find(fileName);
        if (bad != badPictures.end()) throw AppError(bad->second);
    }
    void setColor(Setting setting, Color c) override {
        switch (setting) {
            case Setting::WindowColor: color("windowColor ", c); break;
            case Setting::FontColor: color("fontColor ", c); break;
            case Setting::ListColor: color("listColor ", c); break;
            case Setting::SelectedColor: color("selectedColor ", c); break;
            // Recorded instead of ignored, so that a setting which is no colour shows up as a
            // difference in the compared list.
            default: color("not a colour setting ", c); break;
        }
    }
    void setOption(Option option) override {
        calls.push_back(std::string("option ") + optionName(option));
    }

private:
    void color(const char* what, Color c) {
        calls.push_back(what + hex8(c));
        if (failColorSetters) throw AppError("Invalid property value");
    }
};

}  // namespace reelstart::test
