#include "driver/Dialog.h"

#include <dlgs.h>

#include "driver/TopWindow.h"
#include "driver/Wait.h"

namespace e2e {
namespace {

std::vector<HWND> childrenOf(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
    children.push_back(child);
  return children;
}

bool isButton(HWND control) {
  return windowClassName(control) == "Button";
}

bool isIconStatic(HWND control) {
  return windowClassName(control) == "Static" &&
         (GetWindowLongA(control, GWL_STYLE) & SS_TYPEMASK) == SS_ICON;
}

std::string withoutMnemonics(const std::string& caption) {
  std::string plain;
  for (size_t i = 0; i < caption.size(); ++i) {
    if (caption[i] == '&' && i + 1 < caption.size()) ++i;
    plain += caption[i];
  }
  return plain;
}

// The dialog's controls answer WM_GETTEXT across processes; GetWindowText would not ask them.
// Asked without SMTO_ABORTIFHUNG: Wine counts a thread as hung once it has not asked for a
// message for 5 s, and on a loaded or emulated machine a box's thread can look so just after the
// box appears; such a control would answer nothing at once and its text read as empty. The
// timeout still bounds the wait.
std::string controlText(HWND control) {
  char text[4096] = "";
  DWORD_PTR length = 0;
  SendMessageTimeoutA(control, WM_GETTEXT, sizeof text, reinterpret_cast<LPARAM>(text), SMTO_NORMAL,
                      kReactTimeoutMs, &length);
  return std::string(text, length);
}

}  // namespace

std::string Dialog::caption() const { return windowText(window_); }

std::string Dialog::text() const {
  if (HWND control = GetDlgItem(window_, kMessageTextId)) return controlText(control);
  std::string longest;
  for (HWND child : childrenOf(window_)) {
    if (!IsWindowVisible(child) || isButton(child) || windowClassName(child) != "Static") continue;
    std::string text = controlText(child);
    if (text.size() > longest.size()) longest = text;
  }
  return longest;
}

std::vector<std::string> Dialog::buttons() const {
  std::vector<std::string> captions;
  for (HWND child : childrenOf(window_))
    if (isButton(child) && IsWindowVisible(child)) captions.push_back(controlText(child));
  return captions;
}

bool Dialog::hasIcon() const {
  for (HWND child : childrenOf(window_)) {
    if (!isIconStatic(child) || !IsWindowVisible(child)) continue;
    DWORD_PTR icon = 0;
    SendMessageTimeoutA(child, STM_GETICON, 0, 0, SMTO_ABORTIFHUNG, kReactTimeoutMs, &icon);
    if (icon) return true;
  }
  return false;
}

RECT Dialog::rect() const {
  RECT r{};
  GetWindowRect(window_, &r);
  return r;
}

std::string Dialog::itemText(int id) const {
  HWND control = GetDlgItem(window_, id);
  if (!control) throw E2eError("the dialog has no control " + std::to_string(id));
  return controlText(control);
}

void Dialog::setItemText(int id, const std::string& text) const {
  HWND control = GetDlgItem(window_, id);
  if (!control) throw E2eError("the dialog has no control " + std::to_string(id));
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(control, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()),
                      SMTO_ABORTIFHUNG, kReactTimeoutMs, &ignored);
}

void Dialog::chooseFile(const std::string& path) const {
  waitUntil([&] { return GetDlgItem(window_, cmb13) != nullptr; }, kReactTimeoutMs,
            "the file name box of the dialog \"" + caption() + "\"");
  // A file dialog goes on setting itself up after it shows (on a busy machine a name set at once
  // was seen to read back empty), and a change of selection in its folder view writes the
  // selected name into the file name box. So the name is typed until it is still there after
  // the dialog has gone through its queue a few times.
  std::string held;
  const bool typed = becomesTrueWithin([&] {
    setItemText(cmb13, path);
    for (int i = 0; i < 3; ++i) {
      settle();
      if ((held = itemText(cmb13)) != path) return false;
    }
    return true;
  }, kReactTimeoutMs);
  if (!typed)
    throw E2eError("the file name box of the dialog \"" + caption() + "\" holds \"" + held +
                   "\", not \"" + path + "\" as typed, after " + std::to_string(kReactTimeoutMs) +
                   " ms");
  press(IDOK);
  if (!becomesTrueWithin([&] { return !IsWindow(window_); }, kReactTimeoutMs))
    throw E2eError("the dialog \"" + caption() + "\" stayed open " +
                   std::to_string(kReactTimeoutMs) + " ms after OK, its file name box holding \"" +
                   itemText(cmb13) + "\"");
}

void Dialog::settle() const {
  DWORD_PTR ignored = 0;
  SendMessageTimeoutA(window_, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, kReactTimeoutMs, &ignored);
  Sleep(kPollMs);
}

void Dialog::press(int id) const {
  // What a button sends its dialog when clicked; works whether or not the box is active.
  PostMessageA(window_, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
               reinterpret_cast<LPARAM>(GetDlgItem(window_, id)));
}

void Dialog::pressButton(const std::string& label) const {
  for (HWND child : childrenOf(window_)) {
    if (isButton(child) && IsWindowVisible(child) &&
        withoutMnemonics(controlText(child)) == withoutMnemonics(label)) {
      press(GetDlgCtrlID(child));
      return;
    }
  }
  throw E2eError("the dialog \"" + caption() + "\" has no button \"" + label + "\"");
}

void Dialog::activate() const { TopWindow(window_).activate(); }

void Dialog::waitUntilGone(DWORD timeoutMs) const {
  waitUntil([&] { return !IsWindow(window_); }, timeoutMs,
            "the dialog \"" + caption() + "\" to close");
}

}  // namespace e2e
