// The window as a screen reader reads it, from this process through Windows accessibility (MSAA):
// the client area's object and its children (names, roles, states, places compared with what the
// screen shows), parts found by point, "Play" and a title pressed through their default action
// with the movie seen launched, "Eject" turning into "Close tray" heard as a name change, and
// presses refused while a box is up.
#include <oleacc.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "MainWindowRun.h"

using namespace mainwindow;

namespace {

// A COM reference released when it goes.
template <class T>
struct Released {
  void operator()(T* p) const {
    if (p) p->Release();
  }
};
using Accessible = std::unique_ptr<IAccessible, Released<IAccessible>>;

VARIANT childId(LONG id) {
  VARIANT v;
  VariantInit(&v);
  v.vt = VT_I4;
  v.lVal = id;
  return v;
}

std::string narrow(BSTR text) {
  if (!text) return "(none)";
  std::string s;
  for (const wchar_t* c = text; *c; ++c) s += static_cast<char>(*c < 128 ? *c : '?');
  SysFreeString(text);
  return s;
}

std::string nameOf(IAccessible* object, LONG child) {
  BSTR name = nullptr;
  object->get_accName(childId(child), &name);
  return narrow(name);
}

LONG roleOf(IAccessible* object, LONG child) {
  VARIANT role;
  VariantInit(&role);
  if (FAILED(object->get_accRole(childId(child), &role)) || role.vt != VT_I4) return -1;
  return role.lVal;
}

LONG stateOf(IAccessible* object, LONG child) {
  VARIANT state;
  VariantInit(&state);
  if (FAILED(object->get_accState(childId(child), &state)) || state.vt != VT_I4) return -1;
  return state.lVal;
}

RECT locationOf(IAccessible* object, LONG child) {
  LONG left = 0, top = 0, width = 0, height = 0;
  object->accLocation(&left, &top, &width, &height, childId(child));
  return RECT{left, top, left + width, top + height};
}

// The object that a child is, for a child that is an object of its own (the list).
Accessible childObject(IAccessible* parent, LONG child) {
  IDispatch* dispatch = nullptr;
  if (parent->get_accChild(childId(child), &dispatch) != S_OK || !dispatch) return nullptr;
  IAccessible* object = nullptr;
  dispatch->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&object));
  dispatch->Release();
  return Accessible(object);
}

// What a screen reader finds at a screen point: the name and role of the part there.
struct Found {
  std::string name;
  LONG role = -1;
};
Found foundAt(POINT p) {
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  if (FAILED(AccessibleObjectFromPoint(p, &object, &child)) || !object) return {};
  Accessible held(object);
  const LONG id = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
  return Found{nameOf(object, id), roleOf(object, id)};
}

// The events this process hears from the program's window.
struct HeardChange {
  HWND window;
  LONG object, child;
};
std::vector<HeardChange> heard;
void CALLBACK hearEvent(HWINEVENTHOOK, DWORD, HWND window, LONG object, LONG child, DWORD, DWORD) {
  heard.push_back(HeardChange{window, object, child});
}

// Waits for a condition while handling this thread's messages, through which out-of-context
// WinEvents arrive.
bool pumpUntil(const std::function<bool()>& ready, DWORD timeoutMs) {
  return e2e::becomesTrueWithin(
      [&] {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
        return ready();
      },
      timeoutMs);
}

bool leansRedInk(COLORREF c) { return leansRed(c); }

// "(left, top)-(right, bottom)", so that a failure shows both places.
std::string rectText(const RECT& r) {
  return "(" + std::to_string(r.left) + ", " + std::to_string(r.top) + ")-(" + std::to_string(r.right) + ", " +
         std::to_string(r.bottom) + ")";
}

}  // namespace

class ScreenReader : public MainWindowRun {
 protected:
  void SetUp() override {
    MainWindowRun::SetUp();
    // Only Wine starts COM on its own; Windows needs it asked for.
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    for (int i = 1; i <= 3; ++i) disc.write(movie(i), "");
    // A 400 x 300 picture under the row of small buttons; the commands, in red, at (10, 40) on
    // the picture; the list below it.
    start({"[Movies]", "Title 1=" + disc.at(movie(1)), "Title 2=" + disc.at(movie(2)),
           "Title 3=" + disc.at(movie(3)), "[Picture]", picture(400, 300, RGB(0, 128, 0)), "[Colors]",
           "foreground=clRed", "[Options]", "showlist", "showebutton1", "showclose1", "showminimize1",
           "showebutton2", "showminimize2", "showclose2", "showplay2", "[TextPos]", "left=10", "top=40"});
    window->activate();
  }
  // Asks the window for its client area's object, as a screen reader does first.
  void readClient() {
    client = clientObject();
    ASSERT_TRUE(client) << "no accessible object for the client area";
  }
  // Whether the program has loaded a DLL of that name (lower case).
  bool programHasLoaded(const std::string& dll) const {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, app->pid());
    if (snapshot == INVALID_HANDLE_VALUE) {
      ADD_FAILURE() << "no module list of the program";
      return false;
    }
    MODULEENTRY32 module{};
    module.dwSize = sizeof module;
    bool found = false;
    for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
      std::string name = module.szModule;
      std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
      found = found || name == dll;
    }
    CloseHandle(snapshot);
    return found;
  }
  void TearDown() override {
    client.reset();
    app.reset();
    CoUninitialize();
  }

  static std::string movie(int number) { return "movie" + std::to_string(number) + ".rsmovie"; }
  // What the shell starts for a movie of the disc: the stand-in player, given the movie quoted.
  std::string shellCommandLineFor(const std::string& name) {
    return "\"" + e2e::recorderExe() + "\" \"" + disc.at(name) + "\"";
  }

  Accessible clientObject() const {
    IAccessible* object = nullptr;
    if (FAILED(AccessibleObjectFromWindow(window->handle(), static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&object))))
      return nullptr;
    return Accessible(object);
  }
  // A client rectangle as the screen has it.
  RECT onScreen(int left, int top, int right, int bottom) const { return screenArea(left, top, right, bottom); }

  MovieFileType movieType;
  e2e::RecorderLog log;  // before the program starts: the player finds its log through it
  Accessible client;
};

// The accessibility DLL is loaded when a screen reader first asks, not at start-up.
TEST_F(ScreenReader, LoadsAccessibilityOnlyWhenAsked) {
  EXPECT_FALSE(programHasLoaded("oleacc.dll")) << "loaded at start-up";
  readClient();
  EXPECT_TRUE(programHasLoaded("oleacc.dll")) << "not loaded to answer";
  EXPECT_EQ(nameOf(client.get(), CHILDID_SELF), "Reelstart");
}

// Every part shown is a child, in reading order, with its name, role, state and place; each place
// is checked against what the screen shows there.
TEST_F(ScreenReader, ReadsEveryPartWhereItIsDrawn) {
  readClient();
  struct Part {
    const char* name;
    LONG role;
    LONG state;           // the states looked at: focus and selection
    RECT area;  // in client coordinates; a command's size is its text's, read off the screen
    bool measuredWidth;
  };
  const int listTop = 25 + 300 + 10;
  const Part parts[] = {
      {"Cover picture", ROLE_SYSTEM_GRAPHIC, 0, {0, 25, 400, 325}, false},
      {"Minimize", ROLE_SYSTEM_PUSHBUTTON, 0, {0, 0, 25, 25}, false},
      {"Eject", ROLE_SYSTEM_PUSHBUTTON, 0, {24, 0, 41, 25}, false},
      {"Close", ROLE_SYSTEM_PUSHBUTTON, 0, {374, 0, 399, 25}, false},
      {"Minimize", ROLE_SYSTEM_PUSHBUTTON, 0, {10, 40, 0, 0}, true},
      {"Eject", ROLE_SYSTEM_PUSHBUTTON, 0, {10, 60, 0, 0}, true},
      {"Play", ROLE_SYSTEM_PUSHBUTTON, 0, {10, 80, 0, 0}, true},
      {"Exit", ROLE_SYSTEM_PUSHBUTTON, 0, {10, 100, 0, 0}, true},
      {"Titles", ROLE_SYSTEM_LIST, STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED, {8, listTop, 392, listTop + 119},
       false},
      {"Reelstart 1.3 by Tamsel", ROLE_SYSTEM_STATICTEXT, 0, {0, window->height() - kStripHeight, 400,
                                                               window->height()}, false},
  };
  LONG count = 0;
  ASSERT_EQ(client->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, static_cast<LONG>(std::size(parts)));
  EXPECT_EQ(roleOf(client.get(), CHILDID_SELF), ROLE_SYSTEM_CLIENT);
  for (LONG i = 0; i < count; ++i) {
    const Part& part = parts[i];
    SCOPED_TRACE(std::to_string(i + 1) + ": " + part.name);
    EXPECT_EQ(nameOf(client.get(), i + 1), part.name);
    EXPECT_EQ(roleOf(client.get(), i + 1), part.role);
    const LONG state = stateOf(client.get(), i + 1);
    EXPECT_EQ(state & (STATE_SYSTEM_FOCUSABLE | STATE_SYSTEM_FOCUSED | STATE_SYSTEM_SELECTED), part.state);
    EXPECT_EQ(state & (STATE_SYSTEM_INVISIBLE | STATE_SYSTEM_OFFSCREEN), 0);
    const RECT seen = locationOf(client.get(), i + 1);
    RECT expected = onScreen(part.area.left, part.area.top, part.area.right, part.area.bottom);
    if (part.measuredWidth) {
      // A text command's place holds its red text, and nothing red lies just right of it; its
      // size is its text's.
      expected.right = seen.right;
      expected.bottom = seen.bottom;
      EXPECT_GT(seen.right - seen.left, 10);
      EXPECT_GT(seen.bottom - seen.top, 10);
      auto redIn = [](const RECT& r) {
        const std::vector<COLORREF> pixels = e2e::grabScreen(r);
        return std::count_if(pixels.begin(), pixels.end(), leansRedInk);
      };
      EXPECT_GT(redIn(seen), 10) << "no text where the command is said to be";
      EXPECT_EQ(redIn(RECT{seen.right, seen.top + 6, seen.right + 8, seen.top + 16}), 0)
          << "text beyond the command's right edge";
    }
    EXPECT_EQ(rectText(seen), rectText(expected));
  }
  // What the screen shows at the places read: the picture's green inside its place and not above
  // it, the frame colour at the corners of a small button and of the list.
  const RECT picture = locationOf(client.get(), 1);
  EXPECT_EQ(e2e::screenPixel(POINT{picture.left + 200, picture.top}), RGB(0, 128, 0));
  EXPECT_NE(e2e::screenPixel(POINT{picture.left + 200, picture.top - 1}), RGB(0, 128, 0));
  const RECT close = locationOf(client.get(), 4);
  EXPECT_EQ(e2e::screenPixel(POINT{close.left, close.top}), kBorder);
  EXPECT_EQ(e2e::screenPixel(POINT{close.right - 1, close.bottom - 1}), kBorder);
  const RECT listArea = locationOf(client.get(), 9);
  EXPECT_EQ(e2e::screenPixel(POINT{listArea.left, listArea.top}), kBorder);
  EXPECT_EQ(e2e::screenPixel(POINT{listArea.right - 1, listArea.bottom - 1}), kBorder);

  // The list is an object of its own, the titles its children, each on its row.
  Accessible list = childObject(client.get(), 9);
  ASSERT_TRUE(list) << "the list is no object";
  EXPECT_EQ(nameOf(list.get(), CHILDID_SELF), "Titles");
  ASSERT_EQ(list->get_accChildCount(&count), S_OK);
  ASSERT_EQ(count, 3);
  for (LONG i = 1; i <= 3; ++i) {
    SCOPED_TRACE("title " + std::to_string(i));
    EXPECT_EQ(nameOf(list.get(), i), "Title " + std::to_string(i));
    EXPECT_EQ(roleOf(list.get(), i), ROLE_SYSTEM_LISTITEM);
    EXPECT_EQ(stateOf(list.get(), i) & (STATE_SYSTEM_SELECTABLE | STATE_SYSTEM_SELECTED), STATE_SYSTEM_SELECTABLE);
    const int rowTop = listTop + 13 + (i - 1) * 19;
    EXPECT_EQ(rectText(locationOf(list.get(), i)), rectText(onScreen(11, rowTop, 389, rowTop + 17)));
    EXPECT_EQ(e2e::screenPixel(at(12, rowTop + 1)), kItemsRect);
  }

  // The focus is on the list; walking the children goes through them all in order.
  VARIANT focus;
  VariantInit(&focus);
  ASSERT_EQ(client->get_accFocus(&focus), S_OK);
  ASSERT_EQ(focus.vt, VT_DISPATCH) << "the focused list is named as its object";
  IAccessible* focused = nullptr;
  focus.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&focused));
  focus.pdispVal->Release();
  ASSERT_TRUE(focused);
  EXPECT_EQ(nameOf(focused, CHILDID_SELF), "Titles");
  focused->Release();
  std::vector<std::string> walked;
  VARIANT at;
  VariantInit(&at);
  HRESULT step = client->accNavigate(NAVDIR_FIRSTCHILD, childId(CHILDID_SELF), &at);
  while (step == S_OK && walked.size() < 20) {
    if (at.vt == VT_I4) {
      walked.push_back(nameOf(client.get(), at.lVal));
    } else {
      ASSERT_EQ(at.vt, VT_DISPATCH);
      IAccessible* object = nullptr;
      at.pdispVal->QueryInterface(IID_IAccessible, reinterpret_cast<void**>(&object));
      at.pdispVal->Release();
      ASSERT_TRUE(object);
      walked.push_back(nameOf(object, CHILDID_SELF));
      object->Release();
      at = childId(9);  // the list's number among the client's children
    }
    const LONG from = at.lVal;
    VariantInit(&at);
    step = client->accNavigate(NAVDIR_NEXT, childId(from), &at);
  }
  std::vector<std::string> names;
  for (const Part& part : parts) names.push_back(part.name);
  EXPECT_EQ(walked, names);
}

// "Play" and a title are found by point, as a screen reader's mouse tracking does, and their
// default actions launch the movies as clicks do.
TEST_F(ScreenReader, FindsAndPressesPlayAndATitle) {
  readClient();
  const int listTop = 25 + 300 + 10;
  struct Probe {
    const char* what;
    POINT p;
    std::string name;
    LONG role;
  };
  const Probe points[] = {
      {"Play", at(14, 90), "Play", ROLE_SYSTEM_PUSHBUTTON},
      {"the second title", at(100, listTop + 13 + 19 + 8), "Title 2", ROLE_SYSTEM_LISTITEM},
      {"the picture", at(300, 200), "Cover picture", ROLE_SYSTEM_GRAPHIC},
      {"the close button", at(386, 12), "Close", ROLE_SYSTEM_PUSHBUTTON},
  };
  for (const Probe& point : points) {
    SCOPED_TRACE(point.what);
    const Found found = foundAt(point.p);
    EXPECT_EQ(found.name, point.name);
    EXPECT_EQ(found.role, point.role);
  }

  // "Play" plays the first movie; the window minimizes as for a click.
  EXPECT_EQ(nameOf(client.get(), 7), "Play");
  BSTR action = nullptr;
  ASSERT_EQ(client->get_accDefaultAction(childId(7), &action), S_OK);
  EXPECT_EQ(narrow(action), "Press");
  ASSERT_EQ(client->accDoDefaultAction(childId(7)), S_OK);
  auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
  EXPECT_EQ(launches.back().commandLine, shellCommandLineFor(movie(1)));
  e2e::waitUntil([&] { return window->minimized(); }, e2e::kReactTimeoutMs, "the window to minimize");

  // The second title plays its movie.
  restore();
  Accessible list = childObject(client.get(), 9);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->get_accDefaultAction(childId(2), &action), S_OK);
  EXPECT_EQ(narrow(action), "Play");
  ASSERT_EQ(list->accDoDefaultAction(childId(2)), S_OK);
  launches = log.waitForLaunches(2, e2e::kStartTimeoutMs);
  EXPECT_EQ(launches.back().commandLine, shellCommandLineFor(movie(2)));
  EXPECT_EQ(launches.size(), 2u);
  // As after a click, no title stays selected.
  restore();
  EXPECT_EQ(stateOf(list.get(), 2) & STATE_SYSTEM_SELECTED, 0);
  // The picture does nothing when pressed, and says so.
  EXPECT_EQ(client->accDoDefaultAction(childId(1)), DISP_E_MEMBERNOTFOUND);
}

// Pressing "Eject" renames the small button "Close tray", and the change is announced.
TEST_F(ScreenReader, HearsEjectBecomeCloseTray) {
  readClient();
  heard.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_NAMECHANGE, EVENT_OBJECT_NAMECHANGE, nullptr, hearEvent,
                                       app->pid(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_TRUE(hook);
  struct Step {
    const char* what;
    LONG pressed;
    LONG renamed;
    const char* button;
    const char* command;
  };
  const Step steps[] = {
      {"the small button opens", 3, 3, "Close tray", "Eject"},
      {"the small button closes", 3, 3, "Eject", "Eject"},
      {"the text command opens, with wording of its own", 6, 6, "Close tray", "Close"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    heard.clear();
    ASSERT_EQ(client->accDoDefaultAction(childId(step.pressed)), S_OK);
    const HWND handle = window->handle();
    const bool announced = pumpUntil(
        [&] {
          return std::any_of(heard.begin(), heard.end(), [&](const HeardChange& h) {
            return h.window == handle && h.object == OBJID_CLIENT && h.child == step.renamed;
          });
        },
        e2e::kReactTimeoutMs);
    EXPECT_TRUE(announced) << "no name change heard for child " << step.renamed;
    const std::string renamedTo = step.renamed == 3 ? step.button : step.command;
    EXPECT_TRUE(pumpUntil([&] { return nameOf(client.get(), step.renamed) == renamedTo; }, e2e::kReactTimeoutMs))
        << "still named " << nameOf(client.get(), step.renamed);
    // The announced child is read as a screen reader reads it on hearing the event.
    IAccessible* object = nullptr;
    VARIANT child;
    VariantInit(&child);
    ASSERT_EQ(AccessibleObjectFromEvent(handle, static_cast<DWORD>(OBJID_CLIENT), static_cast<DWORD>(step.renamed),
                                        &object, &child),
              S_OK);
    ASSERT_TRUE(object);
    EXPECT_EQ(nameOf(object, child.vt == VT_I4 ? child.lVal : CHILDID_SELF), renamedTo);
    object->Release();
    EXPECT_EQ(nameOf(client.get(), 3), step.button);
    EXPECT_EQ(nameOf(client.get(), 6), step.command);
  }
  UnhookWinEvent(hook);
}

// A title selected through accessibility is announced, read as selected, and the list's own
// default action then plays it, as a click in the list plays the selected title.
TEST_F(ScreenReader, HearsATitleSelectedAndPlaysItFromTheList) {
  readClient();
  heard.clear();
  HWINEVENTHOOK hook = SetWinEventHook(EVENT_OBJECT_SELECTION, EVENT_OBJECT_SELECTION, nullptr, hearEvent,
                                       app->pid(), 0, WINEVENT_OUTOFCONTEXT);
  ASSERT_TRUE(hook);
  Accessible list = childObject(client.get(), 9);
  ASSERT_TRUE(list);
  BSTR action = nullptr;
  EXPECT_EQ(list->get_accDefaultAction(childId(CHILDID_SELF), &action), DISP_E_MEMBERNOTFOUND)
      << "nothing selected: the list's click plays nothing";
  ASSERT_EQ(list->accSelect(SELFLAG_TAKESELECTION, childId(3)), S_OK);
  const HWND handle = window->handle();
  EXPECT_TRUE(pumpUntil([&] { return !heard.empty(); }, e2e::kReactTimeoutMs)) << "no selection heard";
  UnhookWinEvent(hook);
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front().window, handle);
  IAccessible* object = nullptr;
  VARIANT child;
  VariantInit(&child);
  ASSERT_EQ(AccessibleObjectFromEvent(handle, static_cast<DWORD>(heard.front().object),
                                      static_cast<DWORD>(heard.front().child), &object, &child),
            S_OK);
  ASSERT_TRUE(object);
  const LONG id = child.vt == VT_I4 ? child.lVal : CHILDID_SELF;
  EXPECT_EQ(nameOf(object, id), "Title 3");
  EXPECT_EQ(stateOf(object, id) & STATE_SYSTEM_SELECTED, STATE_SYSTEM_SELECTED);
  object->Release();

  VARIANT selection;
  VariantInit(&selection);
  ASSERT_EQ(list->get_accSelection(&selection), S_OK);
  ASSERT_EQ(selection.vt, VT_I4);
  EXPECT_EQ(selection.lVal, 3);
  ASSERT_EQ(list->get_accDefaultAction(childId(CHILDID_SELF), &action), S_OK);
  EXPECT_EQ(narrow(action), "Play");
  ASSERT_EQ(list->accDoDefaultAction(childId(CHILDID_SELF)), S_OK);
  const auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
  EXPECT_EQ(launches.back().commandLine, shellCommandLineFor(movie(3)));
}

// The program's dialog boxes on the screen.
static int boxesOf(DWORD pid) {
  struct Count {
    DWORD pid;
    int boxes = 0;
  } count{pid};
  EnumWindows(
      [](HWND w, LPARAM lp) -> BOOL {
        auto* c = reinterpret_cast<Count*>(lp);
        char name[16] = "";
        DWORD owner = 0;
        GetWindowThreadProcessId(w, &owner);
        GetClassNameA(w, name, sizeof name);
        if (owner == c->pid && IsWindowVisible(w) && std::string(name) == "#32770") ++c->boxes;
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&count));
  return count.boxes;
}

// A title whose movie has gone pressed four times at once, as a screen reader can where a mouse
// cannot: one "does not exist!" box. While it is up every part says it is unavailable, and
// presses, selections and focus changes are refused; once it is closed, a press plays again.
TEST_F(ScreenReader, PressesDuringABoxOpenNoSecondBox) {
  readClient();
  Accessible list = childObject(client.get(), 9);
  ASSERT_TRUE(list);
  ASSERT_TRUE(DeleteFileA(disc.at(movie(2)).c_str()));
  ASSERT_EQ(list->accDoDefaultAction(childId(2)), S_OK);
  for (int i = 0; i < 3; ++i) {
    const HRESULT again = list->accDoDefaultAction(childId(2));
    EXPECT_TRUE(again == S_OK || again == E_FAIL) << std::hex << again;  // S_OK: asked before the box was up
  }
  e2e::Dialog box = app->waitForDialog();
  EXPECT_NE(box.text().find("does not exist!"), std::string::npos) << box.text();
  e2e::waitUntil([&] { return !IsWindowEnabled(window->handle()); }, e2e::kReactTimeoutMs, "the window disabled");

  EXPECT_EQ(list->accDoDefaultAction(childId(2)), E_FAIL);
  EXPECT_EQ(list->accDoDefaultAction(childId(1)), E_FAIL);
  EXPECT_EQ(client->accDoDefaultAction(childId(7)), E_FAIL) << "Play";
  EXPECT_EQ(list->accSelect(SELFLAG_TAKEFOCUS | SELFLAG_TAKESELECTION, childId(3)), E_FAIL);
  EXPECT_EQ(stateOf(list.get(), 3) & STATE_SYSTEM_SELECTED, 0);
  for (LONG part = 1; part <= 10; ++part)
    EXPECT_EQ(stateOf(client.get(), part) & STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_UNAVAILABLE) << nameOf(client.get(), part);
  EXPECT_EQ(stateOf(list.get(), 1) & STATE_SYSTEM_UNAVAILABLE, STATE_SYSTEM_UNAVAILABLE);
  Sleep(1000);  // time for any press that got through to open its box
  EXPECT_EQ(boxesOf(app->pid()), 1);
  EXPECT_TRUE(log.launches().empty());

  box.press(IDOK);
  box.waitUntilGone(e2e::kReactTimeoutMs);
  Sleep(500);
  EXPECT_EQ(boxesOf(app->pid()), 0) << "a press kept from during the box opened another";
  EXPECT_EQ(stateOf(list.get(), 1) & STATE_SYSTEM_UNAVAILABLE, 0);
  EXPECT_EQ(stateOf(client.get(), 7) & STATE_SYSTEM_UNAVAILABLE, 0);
  ASSERT_EQ(list->accDoDefaultAction(childId(1)), S_OK);
  // The play minimizes the window, then hands the movie to the shell: a launch that does not
  // come after this is the player's start, not the press.
  e2e::waitUntil([&] { return window->minimized(); }, e2e::kReactTimeoutMs, "the window minimized by the play");
  const auto launches = log.waitForLaunches(1, e2e::kStartTimeoutMs);
  EXPECT_EQ(launches.back().commandLine, shellCommandLineFor(movie(1)));
  EXPECT_EQ(launches.size(), 1u);
}
