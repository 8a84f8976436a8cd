#include "platform/standin/StandInServices.h"

#include <algorithm>

#include "platform/AppError.h"

namespace reelstart::standin {

std::string StandInFiles::readTextFile(const std::string& name) {
    auto it = contents.find(name);
    if (it == contents.end()) throw cannotOpenFile(name);
    return it->second;
}

std::unique_ptr<Picture> StandInPictures::load(const std::string& fileName) {
    auto it = files.find(fileName);
    if (it == files.end()) throw AppError("Stream read error");
    if (!it->second.error.empty()) throw AppError(it->second.error);
    return std::make_unique<StandInPicture>(fileName, it->second.width, it->second.height);
}

std::optional<std::string> StandInRegistry::readString(RegistryRoot root, const std::string& key,
                                                       const std::string& value) {
    auto it = values.find({root, key + "\\" + value});
    if (it == values.end()) return std::nullopt;
    if (!it->second.isString) throw AppError("Invalid data type for '" + value + "'");
    return it->second.data;
}

bool StandInRegistry::writeString(RegistryRoot root, const std::string& key, const std::string& value,
                                  const std::string& data) {
    if (readOnly.count(root)) return false;
    values[{root, key + "\\" + value}] = Value{data, true};
    happenings_.registryWrites.push_back(std::string(root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") + key +
                                         "\\" + value + "=" + data);
    return true;
}

std::intptr_t StandInShell::execute(const std::string& file, const std::string& parameters,
                                    const std::string& directory, int showCommand) {
    happenings_.log.push_back("shell: " + file + " [" + parameters + "] [" + directory + "] " +
                              std::to_string(showCommand));
    happenings_.launches.push_back(Launch{false, file, ""});
    return 42;
}

bool StandInShell::startProgram(const std::string& program, const std::string& commandLine, int showCommand) {
    happenings_.log.push_back("start: " + program + " | " + commandLine + " | " + std::to_string(showCommand));
    happenings_.launches.push_back(Launch{true, program, commandLine});
    return true;
}

void StandInDialogs::showMessage(const std::string& text) {
    happenings_.log.push_back("message: " + text);
    happenings_.messages.push_back(text);
}

void StandInDialogs::showError(const std::string& text) {
    happenings_.log.push_back("error: " + text);
    happenings_.errors.push_back(text);
}

std::optional<std::string> StandInDialogs::openFile() {
    happenings_.log.push_back("open-file dialog");
    ++happenings_.openFileDialogs;
    return openFileAnswer;
}

Color StandInDialogs::chooseColor(Color initial) {
    happenings_.log.push_back("color dialog");
    return colorConfirmed ? colorAnswer : initial;
}

int StandInDialogs::popupMenu(const std::vector<std::string>& items, Point screen) {
    std::string text = "menu at " + std::to_string(screen.x) + "," + std::to_string(screen.y) + ":";
    for (const auto& item : items) text += " " + item;
    happenings_.log.push_back(text);
    return menuAnswer;
}

void StandInApplication::minimize() {
    happenings_.log.push_back("minimize");
    happenings_.minimized = true;
}

void StandInApplication::terminate() {
    happenings_.log.push_back("terminate");
    happenings_.terminated = true;
}

MutexService::Result StandInMutexes::create(const std::string& name) {
    happenings_.log.push_back("mutex: " + name);
    if (failCreate) return Result{0, false};
    const bool existed = !held.insert(name).second;
    const std::uintptr_t handle = next_++;
    if (!existed) handles_[handle] = name;
    return Result{handle, existed};
}

void StandInMutexes::close(std::uintptr_t handle) {
    happenings_.log.push_back("close mutex");
    auto it = handles_.find(handle);
    if (it == handles_.end()) return;
    held.erase(it->second);
    handles_.erase(it);
}

unsigned StandInMedia::setErrorMode(unsigned m) {
    happenings_.log.push_back("error mode " + std::to_string(m));
    const unsigned previous = mode;
    mode = m;
    return previous;
}

void StandInMedia::sendCommand(const std::string& command) {
    happenings_.log.push_back("mci: " + command);
    if (throwOnSend) throw AppError("no device");
}

void StandInFrame::setVisible(bool v) {
    visible = v;
    happenings_.log.push_back(v ? "show" : "hide");
}

void StandInFrame::setRoundRegion(int width, int height, int ellipse) {
    regionWidth = width;
    regionHeight = height;
    regionEllipse = ellipse;
    happenings_.log.push_back("region " + std::to_string(width) + "x" + std::to_string(height) + " " +
                              std::to_string(ellipse));
}

void StandInFrame::invalidate(const Rect& r) {
    if (r.empty()) return;
    if (invalidated.empty()) {
        invalidated = r;
        return;
    }
    invalidated = Rect{std::min(invalidated.left, r.left), std::min(invalidated.top, r.top),
                       std::max(invalidated.right, r.right), std::max(invalidated.bottom, r.bottom)};
}

}  // namespace reelstart::standin
