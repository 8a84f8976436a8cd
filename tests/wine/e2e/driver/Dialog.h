#pragma once
// A dialog box of the program under test (window class "#32770"): a message box, an error box
// or a file dialog. Reads what a user reads and presses what a user presses.
#include <windows.h>

#include <string>
#include <vector>

namespace e2e {

// The id of a message box's text control: the system's boxes and the program's own messages
// (a dialog it builds itself) both number it so.
constexpr int kMessageTextId = 0xFFFF;

class Dialog {
 public:
  explicit Dialog(HWND window) : window_(window) {}

  HWND handle() const { return window_; }
  bool exists() const { return IsWindow(window_) != FALSE; }
  std::string caption() const;
  // A message box's text as the program passed it ("&" mnemonics included): the text control,
  // or the longest visible non-button text when the system numbers it otherwise.
  std::string text() const;
  // Captions of the visible buttons, left to right as created ("OK", "&Yes", ...).
  std::vector<std::string> buttons() const;
  // Whether a visible icon (stop, warning, ...) is shown; plain messages have none.
  bool hasIcon() const;
  RECT rect() const;

  std::string itemText(int id) const;
  // Sets the text of a control, e.g. the file name box of a file dialog.
  void setItemText(int id, const std::string& text) const;
  // Answers an open-file dialog as a user who types a name and presses Open: waits until its
  // file name box is there, fills it in, checks that it holds the name, presses OK and waits
  // until the dialog has closed. The failure says what the box held when the dialog stayed.
  void chooseFile(const std::string& path) const;
  // Presses a button by its id (IDOK, IDCANCEL, ...), as a click on it would.
  void press(int id = IDOK) const;
  // Presses the visible button with this caption ("OK"; "&" mnemonics are ignored).
  void pressButton(const std::string& label) const;
  void activate() const;
  void waitUntilGone(DWORD timeoutMs) const;

 private:
  // Lets the dialog's thread go through what is queued for it.
  void settle() const;

  HWND window_;
};

}  // namespace e2e
