#include "checker/linting/AutorunCheck.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "checker/linting/LineText.h"
#include "config/LineSplitter.h"
#include "platform/AnsiText.h"

namespace reelstart::checker {

namespace {

const char kAutorun[] = "autorun.inf";
constexpr std::size_t kLongestLabel = 32;

struct Entry {
    std::string value;
    int line = 0;  // from 1
};

struct AutorunFile {
    std::vector<std::string> lines;
    int sectionLine = 0;                // the [autorun] header, 0 when there is none
    std::map<std::string, Entry> keys;  // lower-cased key: the first of it in [autorun]
};

std::string unquoted(std::string value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') return value.substr(1, value.size() - 2);
    return value;
}

AutorunFile parse(const std::string& text) {
    AutorunFile file;
    file.lines = splitLines(withoutByteOrderMark(text));
    bool inAutorun = false;
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        const std::string line = trimBlanks(file.lines[i]);
        if (line.empty() || line[0] == ';') continue;
        if (line.front() == '[' && line.back() == ']') {
            inAutorun = ansiLower(trimBlanks(line.substr(1, line.size() - 2))) == "autorun";
            if (inAutorun && file.sectionLine == 0) file.sectionLine = static_cast<int>(i) + 1;
            continue;
        }
        const std::size_t equals = line.find('=');
        if (!inAutorun || equals == std::string::npos) continue;
        const std::string key = ansiLower(trimBlanks(line.substr(0, equals)));
        if (!file.keys.count(key)) {
            file.keys[key] = Entry{unquoted(trimBlanks(line.substr(equals + 1))), static_cast<int>(i) + 1};
        }
    }
    return file;
}

// The program an open= line starts: its first word, or the quoted name.
std::string programOf(const std::string& command) {
    if (!command.empty() && command[0] == '"') {
        const std::size_t end = command.find('"', 1);
        return command.substr(1, end == std::string::npos ? std::string::npos : end - 1);
    }
    return command.substr(0, command.find(' '));
}

// The file of an icon= line, without its ",index" and quotes.
std::string iconFileOf(const std::string& value) {
    const std::size_t comma = value.rfind(',');
    if (comma == std::string::npos) return unquoted(value);
    const std::string index = trimBlanks(value.substr(comma + 1));
    bool number = !index.empty();
    for (std::size_t i = 0; i < index.size(); ++i) {
        number = number && (std::isdigit(static_cast<unsigned char>(index[i])) || (i == 0 && index[i] == '-'));
    }
    return unquoted(number ? trimBlanks(value.substr(0, comma)) : value);
}

bool endsWithExe(const std::string& name) {
    const std::string lower = ansiLower(name);
    return lower.size() > 4 && lower.compare(lower.size() - 4, 4, ".exe") == 0;
}

struct Findings {
    std::vector<std::string> problems;
    std::map<std::string, std::string> wanted;  // key: the value it should have
};

Findings examine(DiscFiles& disc, const AutorunFile& file, const std::string& program, const std::string& label) {
    Findings f;
    if (file.sectionLine == 0) f.problems.push_back("it has no [autorun] section");
    const auto open = file.keys.find("open");
    const auto shellExecute = file.keys.find("shellexecute");
    const auto starts = open != file.keys.end() ? open : shellExecute;
    if (starts == file.keys.end()) {
        f.problems.push_back("no open= line names the program to start");
        f.wanted["open"] = program;
    } else {
        const std::string named = programOf(starts->second.value);
        if (!disc.fileExists(named) || !endsWithExe(named)) {
            f.problems.push_back(starts->first + "=" + starts->second.value + " starts '" + named +
                                 "', which is not a program on the disc");
            f.wanted[starts->first] = program;
        }
    }
    const auto icon = file.keys.find("icon");
    if (icon == file.keys.end()) {
        f.problems.push_back("no icon= line, so Explorer shows the drive's own icon");
        f.wanted["icon"] = program + ",0";
    } else if (!disc.fileExists(iconFileOf(icon->second.value))) {
        f.problems.push_back("icon=" + icon->second.value + " names a file that is not on the disc");
        f.wanted["icon"] = program + ",0";
    }
    const auto labelEntry = file.keys.find("label");
    if (labelEntry == file.keys.end() || labelEntry->second.value.empty()) {
        f.problems.push_back("no label= line, so Explorer shows the disc's volume name");
        f.wanted["label"] = label;
    } else if (labelEntry->second.value.size() > kLongestLabel) {
        // Explorer shows the drive's name from label= only up to 32 characters.
        const std::string& value = labelEntry->second.value;
        f.problems.push_back("label=" + value + " is " + std::to_string(value.size()) +
                             " characters long, but Explorer shows at most " + std::to_string(kLongestLabel));
        f.wanted["label"] = trimBlanks(value.substr(0, kLongestLabel));
    }
    return f;
}

std::string defaultLabel(DiscFiles& disc) {
    std::string name = disc.folder().filename().u8string();
    if (name.empty() || name == ".")
        name = std::filesystem::absolute(disc.folder()).parent_path().filename().u8string();
    if (name.empty()) name = "Movies";
    return trimBlanks(name.substr(0, kLongestLabel));
}

}  // namespace

std::optional<std::string> discProgram(DiscFiles& disc) {
    std::vector<std::string> programs;
    for (const std::string& name : disc.rootNames()) {
        if (!endsWithExe(name) || !disc.fileExists(name)) continue;
        if (ansiLower(name) == "reelstart.exe") return name;
        programs.push_back(name);
    }
    if (programs.size() == 1) return programs.front();
    return std::nullopt;
}

std::string correctedAutorun(DiscFiles& disc, const std::string& label) {
    const std::string program = discProgram(disc).value_or("Reelstart.exe");
    const auto bytes = disc.readBytes(kAutorun);
    AutorunFile file = parse(bytes.value_or(""));
    const Findings f = examine(disc, file, program, label);
    std::vector<std::string> lines = file.lines;
    std::vector<std::string> added;
    for (const auto& [key, value] : f.wanted) {
        const auto found = file.keys.find(key);
        if (found != file.keys.end()) {
            lines[found->second.line - 1] = key + "=" + value;
        } else {
            added.push_back(key + "=" + value);
        }
    }
    // open=, icon=, label= in that order when they are new.
    std::vector<std::string> ordered;
    for (const char* key : {"open=", "shellexecute=", "icon=", "label="}) {
        for (const std::string& a : added) {
            if (a.rfind(key, 0) == 0) ordered.push_back(a);
        }
    }
    if (file.sectionLine == 0) {
        std::vector<std::string> section{"[autorun]"};
        section.insert(section.end(), ordered.begin(), ordered.end());
        lines.insert(lines.begin(), section.begin(), section.end());
    } else {
        lines.insert(lines.begin() + file.sectionLine, ordered.begin(), ordered.end());
    }
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    return text;
}

std::optional<std::string> autorunLabel(DiscFiles& disc) {
    const auto bytes = disc.readBytes(kAutorun);
    if (!bytes) return std::nullopt;
    const AutorunFile file = parse(*bytes);
    const auto label = file.keys.find("label");
    if (label == file.keys.end() || label->second.value.empty()) return std::nullopt;
    return label->second.value;
}

std::vector<Warning> autorunWarnings(DiscFiles& disc) {
    std::vector<Warning> warnings;
    const std::optional<std::string> program = discProgram(disc);
    const std::string label = defaultLabel(disc);
    const auto bytes = disc.readBytes(kAutorun);
    std::string problem;
    if (!bytes) {
        problem =
            "there is no autorun.inf at the disc's root, so Windows offers nothing to start when the disc goes in";
    } else {
        const Findings f = examine(disc, parse(*bytes), program.value_or("Reelstart.exe"), label);
        std::vector<std::string> problems = f.problems;
        // Before the program is copied in, open= naming it is no mistake yet: the note below says so.
        if (!program) {
            problems.erase(std::remove_if(problems.begin(), problems.end(),
                                          [](const std::string& p) {
                                              return p.find("not a program on the disc") != std::string::npos ||
                                                     p.find("names a file that is not on the disc") !=
                                                         std::string::npos;
                                          }),
                           problems.end());
        }
        if (!problems.empty()) {
            problem = "autorun.inf is not right: ";
            for (std::size_t i = 0; i < problems.size(); ++i) problem += (i ? "; " : "") + problems[i];
        }
    }
    if (!problem.empty()) {
        const std::string text = correctedAutorun(disc, label);
        Fix fix;
        fix.files[kAutorun] = text;
        fix.wording = "write autorun.inf as follows (ReelstartCheck --write-autorun does it):";
        for (const std::string& line : splitLines(text)) fix.wording += "\n        " + line;
        Warning w = makeWarning(0, WarningKind::Autorun, problem, {fix}, "");
        w.file = kAutorun;
        warnings.push_back(w);
    }
    if (!program) {
        Warning w = makeWarning(0, WarningKind::Autorun,
                                "the disc folder holds no program yet: copy Reelstart.exe next to Configuration.ini "
                                "before burning (autorun.inf's open= must name it)");
        w.file = kAutorun;
        w.note = true;
        warnings.push_back(w);
    }
    return warnings;
}

}  // namespace reelstart::checker
