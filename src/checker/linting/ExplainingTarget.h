#pragma once

#include <functional>
#include <string>
#include <vector>

#include "checker/linting/LineRecord.h"
#include "config/ConfigurationReader.h"
#include "platform/Services.h"

namespace reelstart::checker {

// A configuration target that applies nothing and records, line by line, what the program's
// reader asked of it. Movie paths are repaired by the program's own routine (given as
// resolveMovie). A picture that cannot be loaded is recorded and the explanation goes on, marking
// the lines the program would no longer read.
class ExplainingTarget : public ConfigurationTarget {
public:
    using Resolver = std::function<std::string(const std::string&)>;
    ExplainingTarget(FileSystem& files, PictureLoader& pictures, Resolver resolveMovie);

    void beginLine(int lineNumber, const std::string& line, Section current) override;
    void addMovie(const std::string& title, const std::string& path) override;
    void setUseMicroDvd() override;
    void setTextTop(int value) override;
    void setTextLeft(int value) override;
    bool fileExists(const std::string& name) override;
    void loadPicture(const std::string& fileName) override;
    void setColor(Setting setting, Color c) override;
    void setOption(Option option) override;

    std::vector<LineRecord>& lines() { return lines_; }

private:
    Effect& add(EffectKind kind);

    FileSystem& files_;
    PictureLoader& pictures_;
    Resolver resolveMovie_;
    std::vector<LineRecord> lines_;
    int stoppedAt_ = 0;
};

// Explains every line of text: the program's reader runs over the lines with an explaining
// target; the section after the last line is found by one empty line added at the end, which
// the reader sees but the result leaves out.
std::vector<LineRecord> explainLines(const std::string& text, FileSystem& files, PictureLoader& pictures,
                                     ExplainingTarget::Resolver resolveMovie);

}  // namespace reelstart::checker
