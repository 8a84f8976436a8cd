#include "checker/InertServices.h"

namespace reelstart::checker {

bool InertRegistry::writeString(RegistryRoot root, const std::string& key, const std::string& value,
                                const std::string& data) {
    log_.registryWrites.push_back(std::string(root == RegistryRoot::LocalMachine ? "HKLM\\" : "HKCU\\") + key +
                                  "\\" + value + "=" + data);
    return true;
}

std::intptr_t InertShell::execute(const std::string& file, const std::string&, const std::string&, int) {
    log_.launches.push_back(Launch{false, file, ""});
    return 42;  // any value above 32 is success
}

bool InertShell::startProgram(const std::string& program, const std::string& commandLine, int) {
    log_.launches.push_back(Launch{true, program, commandLine});
    return true;
}

std::optional<std::string> InertDialogs::openFile() {
    ++log_.openFileDialogs;
    return std::nullopt;
}

}  // namespace reelstart::checker
