#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "checker/linting/CheckPass.h"
#include "checker/linting/Warning.h"

namespace reelstart::checker {

// The smallest screen a disc should expect, as a program that is not DPI-aware sees it: 1024
// pixels wide (the 1024 x 768 screens still in use) and 720 high (a 1920 x 1080 laptop at the
// 150 % scaling Windows gives it shows such programs 1280 x 720), with a 40-pixel taskbar along
// the bottom. The window is centred on the whole screen, so the taskbar covers as much of its
// bottom as is missing above it.
struct SmallestScreen {
    static constexpr int width = 1024;
    static constexpr int height = 720;
    static constexpr int taskbar = 40;
    // The tallest window whose bottom stays above the taskbar when centred.
    static constexpr int windowHeight = height - 2 * taskbar;
    // What of a window of that size this screen shows: all of a window that fits, else its
    // top-left part (a window larger than the screen is put at its edge).
    static Rect seen(int windowWidth, int windowHeight) {
        const int left = std::max(0, (width - windowWidth) / 2);
        const int top = std::max(0, (height - windowHeight) / 2);
        return Rect{0, 0, width - left, height - taskbar - top};
    }
};

// Mistakes of the file as a whole and of the disc: an empty file or one without a section, a
// window larger than the smallest screen, text that cannot be read against what lies under it,
// titles in a text encoding the program cannot show, a missing or wrong autorun.inf.
std::vector<Warning> discWarnings(CheckPass& pass);

// A name at the disc's root that is Configuration.ini under another name: "Configuration.ini.txt"
// (Windows hides known extensions, so the author never saw ".txt"), "configuration.ini.ini",
// "Configuration.txt", "Configuration".
std::optional<std::string> misnamedConfiguration(const std::vector<std::string>& rootNames);
Warning misnamedWarning(const std::string& name, const std::string& text);

}  // namespace reelstart::checker
