#pragma once

#include <windows.h>

#include <string>

namespace reelstart {

// The id of the message's text in the box, the one the system's message box gives its text.
constexpr int kMessageTextId = 0xFFFF;

// Shows the program's message and waits until it is closed: a plain box centred on the screen,
// captioned with the program's title, without an icon, the text wrapped at half the screen's
// width with "&" marking a mnemonic ("&&" shows one "&"), and one OK button below it that
// answers Enter and Escape alike. Owned by owner (may be null), which it keeps disabled.
void showMessageDialog(HWND owner, const char* caption, const std::string& text);

}  // namespace reelstart
