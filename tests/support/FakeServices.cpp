#include "support/FakeServices.h"

namespace reelstart::testing {

std::string FakeFiles::readTextFile(const std::string& name) {
    auto it = contents.find(name);
    if (it == contents.end()) throw AppError("Cannot open file " + name);
    return it->second;
}

std::unique_ptr<Picture> FakePictures::load(const std::string& fileName) {
    auto it = files.find(fileName);
    if (it == files.end()) throw AppError("Stream read error");
    if (!it->second.error.empty()) throw AppError(it->second.error);
    return std::make_unique<FakePicture>(fileName, it->second.width, it->second.height);
}

std::optional<std::string> FakeRegistry::readString(RegistryRoot root, const std::string& key,
                                                    const std::string& value) {
    auto it = values.find({root, key + "\\" + value});
    if (it == values.end()) return std::nullopt;
    if (!it->second.isString) throw AppError("Invalid data type for '" + value + "'");
    return it->second.data;
}

bool FakeRegistry::writeString(RegistryRoot root, const std::string& key, const std::string& value,
                               const std::string& data) {
    if (readOnly.count(root)) return false;
    values[{root, key + "\\" + value}] = Value{data, true};
    writes.push_back(std::string(root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") + key + "\\" + value +
                     "=" + data);
    return true;
}

std::intptr_t FakeShell::execute(const std::string& file, const std::string& parameters, const std::string& directory,
                                 int showCommand) {
    log_.push_back("shell: " + file + " [" + parameters + "] [" + directory + "] " + std::to_string(showCommand));
    return 42;
}

bool FakeShell::startProgram(const std::string& program, const std::string& commandLine, int showCommand) {
    log_.push_back("start: " + program + " | " + commandLine + " | " + std::to_string(showCommand));
    return true;
}

std::optional<std::string> FakeDialogs::openFile() {
    log_.push_back("open-file dialog");
    return openFileAnswer;
}

Color FakeDialogs::chooseColor(Color initial) {
    log_.push_back("color dialog");
    return colorConfirmed ? colorAnswer : initial;
}

int FakeDialogs::popupMenu(const std::vector<std::string>& items, Point screen) {
    std::string text = "menu at " + std::to_string(screen.x) + "," + std::to_string(screen.y) + ":";
    for (const auto& item : items) text += " " + item;
    log_.push_back(text);
    return menuAnswer;
}

MutexService::Result FakeMutexes::create(const std::string& name) {
    log_.push_back("mutex: " + name);
    if (failCreate) return Result{0, false};
    const bool existed = !held.insert(name).second;
    const std::uintptr_t handle = next_++;
    if (!existed) handles_[handle] = name;
    return Result{handle, existed};
}

void FakeMutexes::close(std::uintptr_t handle) {
    log_.push_back("close mutex");
    auto it = handles_.find(handle);
    if (it == handles_.end()) return;
    held.erase(it->second);
    handles_.erase(it);
}

unsigned FakeMedia::setErrorMode(unsigned m) {
    log_.push_back("error mode " + std::to_string(m));
    const unsigned previous = mode;
    mode = m;
    return previous;
}

void FakeMedia::sendCommand(const std::string& command) {
    log_.push_back("mci: " + command);
    if (throwOnSend) throw AppError("no device");
}

void FakeFrame::setVisible(bool v) {
    visible = v;
    log_.push_back(v ? "show" : "hide");
}

void FakeFrame::setRoundRegion(int width, int height, int ellipse) {
    log_.push_back("region " + std::to_string(width) + "x" + std::to_string(height) + " " + std::to_string(ellipse));
}

}  // namespace reelstart::testing
