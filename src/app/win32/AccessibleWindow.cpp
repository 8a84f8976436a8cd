#include "app/win32/AccessibleWindow.h"

#include <oleacc.h>

#include <string>
#include <vector>

#include "Version.h"
#include "platform/win32/SystemFunction.h"
#include "window/AccessibleParts.h"

namespace reelstart {

namespace {

// The interfaces' identities, written out so that the program imports nothing from oleacc.
constexpr GUID kUnknownIid{0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kDispatchIid{0x00020400, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};
constexpr GUID kAccessibleIid{0x618736E0, 0x3C3D, 0x11CF, {0x81, 0x0C, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71}};

// The client area's children are its parts, numbered from 1 in reading order; a title is also
// the client's child kTitleIds + its index, so that an event can name it.
constexpr LONG kTitleIds = 0x10000;

// What a child id names: the client area itself (part -1), a part, or a title of the list.
struct Target {
    int part = -1;
    int item = -1;
};

// The text, in the system's ANSI code page, as a BSTR: converted straight into the string's own
// characters.
BSTR bstr(const std::string& text) {
    const auto alloc = SYSTEM_FUNCTION(oleaut32.dll, SysAllocStringLen);
    const int length = static_cast<int>(text.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
    BSTR out = alloc && n > 0 ? alloc(nullptr, static_cast<UINT>(n)) : nullptr;
    if (out) MultiByteToWideChar(CP_ACP, 0, text.data(), length, out, n);
    return out;
}

void setI4(VARIANT* v, LONG value) {
    v->vt = VT_I4;
    v->lVal = value;
}

LONG roleOf(PartRole role) {
    switch (role) {
        case PartRole::Graphic: return ROLE_SYSTEM_GRAPHIC;
        case PartRole::PushButton: return ROLE_SYSTEM_PUSHBUTTON;
        case PartRole::List: return ROLE_SYSTEM_LIST;
        case PartRole::ListItem: return ROLE_SYSTEM_LISTITEM;
        case PartRole::StaticText: return ROLE_SYSTEM_STATICTEXT;
    }
    return ROLE_SYSTEM_CLIENT;
}

}  // namespace

// One accessible object: the client area, or the title list. Both answer from the window's parts
// as they are at the moment of the question; once the window is gone (window_ null) every question
// fails, while a screen reader may still hold the object.
class AccessibleNode final : public IAccessible {
public:
    AccessibleNode(HWND hwnd, MainWindow* window, AccessibleNode* client)
        : hwnd_(hwnd), window_(window), client_(client) {
        if (client_) client_->AddRef();
    }
    void disconnect() {
        window_ = nullptr;
        if (list_) {
            list_->disconnect();
            list_->Release();
            list_ = nullptr;
        }
    }

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
        if (!out) return E_POINTER;
        if (iid == kUnknownIid || iid == kDispatchIid || iid == kAccessibleIid) {
            *out = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return ++refs_; }
    ULONG STDMETHODCALLTYPE Release() override {
        const ULONG left = --refs_;
        if (left == 0) {
            if (client_) client_->Release();
            delete this;
        }
        return left;
    }

    // IDispatch: nothing is reached by name.
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 0;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }

    // IAccessible
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
        if (!parent) return E_POINTER;
        *parent = nullptr;
        if (!window_) return E_FAIL;
        if (client_) {
            client_->AddRef();
            *parent = client_;
            return S_OK;
        }
        const auto create = SYSTEM_FUNCTION(oleacc.dll, CreateStdAccessibleObject);
        if (!create) return S_FALSE;
        return create(hwnd_, OBJID_WINDOW, kDispatchIid, reinterpret_cast<void**>(parent));
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
        if (!count) return E_POINTER;
        if (!window_) return E_FAIL;
        *count = static_cast<LONG>(client_ ? window_->titleList().count() : accessibleParts(*window_).size());
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        Target t;
        if (!resolve(child, t)) return E_INVALIDARG;
        if (!client_ && t.item < 0 && t.part >= 0 && isList(t.part)) {
            *out = list();
            return S_OK;
        }
        return S_FALSE;  // a simple child: its parent answers for it
    }
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override { return text(child, name, true); }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override { return nothing(child, value); }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override { return nothing(child, text); }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
        if (!role) return E_POINTER;
        role->vt = VT_EMPTY;
        Target t;
        AccessiblePart p;
        if (!resolve(child, t, &p)) return E_INVALIDARG;
        setI4(role, t.part < 0 ? ROLE_SYSTEM_CLIENT : roleOf(p.role));
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
        if (!state) return E_POINTER;
        state->vt = VT_EMPTY;
        Target t;
        AccessiblePart p;
        if (!resolve(child, t, &p)) return E_INVALIDARG;
        const bool windowFocused = GetFocus() == hwnd_;
        LONG s = 0;
        if (t.part < 0) {
            s = STATE_SYSTEM_FOCUSABLE | (windowFocused ? STATE_SYSTEM_FOCUSED : 0);
            if (!window_->enabled()) s |= STATE_SYSTEM_UNAVAILABLE;
        } else {
            if (p.focusable) s |= STATE_SYSTEM_FOCUSABLE;
            if (p.focused && windowFocused) s |= STATE_SYSTEM_FOCUSED;
            if (p.selectable) s |= STATE_SYSTEM_SELECTABLE;
            if (p.selected) s |= STATE_SYSTEM_SELECTED;
            if (p.offscreen) s |= STATE_SYSTEM_OFFSCREEN;
            if (p.hot) s |= STATE_SYSTEM_HOTTRACKED;
            if (p.pressed) s |= STATE_SYSTEM_PRESSED;
            if (p.unavailable) s |= STATE_SYSTEM_UNAVAILABLE;
            if (p.role == PartRole::Graphic || p.role == PartRole::StaticText) s |= STATE_SYSTEM_READONLY;
        }
        setI4(state, s);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override { return nothing(child, help); }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
        if (file) *file = nullptr;
        if (topic) *topic = 0;
        return S_FALSE;
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* keys) override {
        return nothing(child, keys);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
        if (!focus) return E_POINTER;
        focus->vt = VT_EMPTY;
        if (!window_) return E_FAIL;
        if (GetFocus() != hwnd_) return S_FALSE;
        const std::vector<AccessiblePart> parts = accessibleParts(*window_);
        for (size_t i = 0; i < parts.size(); ++i) {
            if (!parts[i].focused) continue;
            if (client_) {
                setI4(focus, CHILDID_SELF);
            } else {
                child(focus, static_cast<int>(i));
            }
            return S_OK;
        }
        if (client_) return S_FALSE;
        setI4(focus, CHILDID_SELF);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
        if (!selection) return E_POINTER;
        selection->vt = VT_EMPTY;
        if (!window_) return E_FAIL;
        if (!client_ || window_->titleList().selectedIndex() < 0) return S_FALSE;
        setI4(selection, window_->titleList().selectedIndex() + 1);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override {
        return text(child, action, false);
    }
    HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
        Target t;
        AccessiblePart p;
        if (!resolve(child, t, &p)) return E_INVALIDARG;
        if (t.part < 0 || !(p.focusable || p.selectable)) return DISP_E_MEMBERNOTFOUND;
        const int selection = (flags & SELFLAG_REMOVESELECTION)                          ? -1
                              : (flags & (SELFLAG_TAKESELECTION | SELFLAG_ADDSELECTION)) ? 1
                                                                                         : 0;
        // While a modal box is up the part is unavailable: nothing changes, and the reader is told.
        return selectPart(*window_, p, (flags & SELFLAG_TAKEFOCUS) != 0, selection) ? S_OK : E_FAIL;
    }
    HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height, VARIANT child) override {
        if (!left || !top || !width || !height) return E_POINTER;
        *left = *top = *width = *height = 0;
        Target t;
        AccessiblePart p;
        if (!resolve(child, t, &p)) return E_INVALIDARG;
        Rect r = p.bounds;
        if (t.part < 0) r = Rect{0, 0, window_->clientWidth(), window_->clientHeight()};
        if (r.empty()) return S_FALSE;
        POINT origin{0, 0};
        ClientToScreen(hwnd_, &origin);
        *left = r.left + origin.x;
        *top = r.top + origin.y;
        *width = r.width();
        *height = r.height();
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
        if (!end) return E_POINTER;
        end->vt = VT_EMPTY;
        Target t;
        if (!resolve(start, t)) return E_INVALIDARG;
        const bool self = client_ ? t.item < 0 : t.part < 0;
        const LONG at = client_ ? t.item : t.item >= 0 ? kTitleIds + t.item : t.part;
        const LONG count = client_ ? window_->titleList().count() : static_cast<LONG>(accessibleParts(*window_).size());
        LONG to = -1;  // the child's index among its siblings
        if (self && direction == NAVDIR_FIRSTCHILD) to = 0;
        if (self && direction == NAVDIR_LASTCHILD) to = count - 1;
        if (!self && direction == NAVDIR_NEXT) to = at + 1;
        if (!self && direction == NAVDIR_PREVIOUS) to = at - 1;
        if (!self && t.item >= 0 && !client_) {
            // A title named through the client: its siblings are titles too.
            if (to < kTitleIds || to - kTitleIds >= window_->titleList().count()) return S_FALSE;
            setI4(end, to);
            return S_OK;
        }
        if (to < 0 || to >= count) return S_FALSE;
        if (client_) {
            setI4(end, to + 1);
        } else {
            child(end, static_cast<int>(to));
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* found) override {
        if (!found) return E_POINTER;
        found->vt = VT_EMPTY;
        if (!window_) return E_FAIL;
        POINT p{x, y};
        ScreenToClient(hwnd_, &p);
        const Point at{p.x, p.y};
        const Rect area =
            client_ ? window_->titleList().bounds() : Rect{0, 0, window_->clientWidth(), window_->clientHeight()};
        if (!area.contains(at)) return S_FALSE;
        const PartPlace place = accessiblePartAt(*window_, at);
        if (client_) {
            setI4(found, place.item >= 0 ? place.item + 1 : CHILDID_SELF);
        } else if (place.part < 0) {
            setI4(found, CHILDID_SELF);
        } else {
            child(found, place.part);
        }
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override {
        Target t;
        AccessiblePart p;
        if (!resolve(child, t, &p)) return E_INVALIDARG;
        if (t.part < 0 || p.defaultAction.empty()) return DISP_E_MEMBERNOTFOUND;
        // No press while a modal box is up, as no click gets through then; one posted before the
        // box came up is dropped when it arrives (pressPart).
        if (p.unavailable) return E_FAIL;
        PostMessageA(hwnd_, kPressPartMessage, reinterpret_cast<WPARAM>(p.control), t.item);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    ~AccessibleNode() = default;

    bool isList(int part) {
        const std::vector<AccessiblePart> parts = accessibleParts(*window_);
        return part < static_cast<int>(parts.size()) &&
               parts[static_cast<size_t>(part)].control == &window_->titleList();
    }
    // The list's object, made when first asked for; the client keeps it while the window lasts.
    IDispatch* list() {
        if (!list_) list_ = new AccessibleNode(hwnd_, window_, this);
        list_->AddRef();
        return list_;
    }
    // A child as the answer of a question: the list as its object, any other part by its number.
    void child(VARIANT* out, int part) {
        if (isList(part)) {
            out->vt = VT_DISPATCH;
            out->pdispVal = list();
        } else {
            setI4(out, part + 1);
        }
    }

    // What a child id names, with that part's description when `part` is given; false for an id
    // that names nothing shown, and always once the window is gone.
    bool resolve(const VARIANT& v, Target& t, AccessiblePart* part = nullptr) {
        if (!window_ || v.vt != VT_I4) return false;
        const LONG id = v.lVal;
        const std::vector<AccessiblePart> parts = accessibleParts(*window_);
        int listPart = -1;
        for (size_t i = 0; i < parts.size(); ++i)
            if (parts[i].control == &window_->titleList()) listPart = static_cast<int>(i);
        const int titles = window_->titleList().count();
        if (client_) {
            if (listPart < 0 || id < 0 || id > titles) return false;
            t = Target{listPart, id - 1};
        } else if (id >= kTitleIds) {
            if (listPart < 0 || id - kTitleIds >= titles) return false;
            t = Target{listPart, id - kTitleIds};
        } else {
            if (id < 0 || id > static_cast<LONG>(parts.size())) return false;
            t = Target{id - 1, -1};
        }
        if (part && t.item >= 0) *part = accessibleTitles(*window_)[static_cast<size_t>(t.item)];
        if (part && t.item < 0 && t.part >= 0) *part = parts[static_cast<size_t>(t.part)];
        return true;
    }

    // A part's name or the name of its action; the client area is named as the program.
    HRESULT text(const VARIANT& child, BSTR* out, bool name) {
        if (!out) return E_POINTER;
        *out = nullptr;
        Target t;
        AccessiblePart p;
        if (!resolve(child, t, &p)) return E_INVALIDARG;
        if (t.part < 0) p.name = REELSTART_PRODUCT;
        const std::string& value = name ? p.name : p.defaultAction;
        if (value.empty()) return name ? S_FALSE : DISP_E_MEMBERNOTFOUND;
        *out = bstr(value);
        return *out ? S_OK : E_OUTOFMEMORY;
    }
    HRESULT nothing(const VARIANT& child, BSTR* out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        Target t;
        return resolve(child, t) ? S_FALSE : E_INVALIDARG;
    }

    ULONG refs_ = 1;
    HWND hwnd_;
    MainWindow* window_;
    AccessibleNode* client_;          // the list's parent; null for the client area itself
    AccessibleNode* list_ = nullptr;  // the client area's list object, once made
};

AccessibleWindow::AccessibleWindow(HWND hwnd, MainWindow& window) : hwnd_(hwnd), window_(window) {
    window_.onControlChanged = [this](const Control& c, ControlChange what) { changed(c, what); };
}

AccessibleWindow::~AccessibleWindow() {
    window_.onControlChanged = nullptr;
    if (client_) {
        client_->disconnect();
        client_->Release();
    }
    if (comEntered_) SYSTEM_FUNCTION(ole32.dll, CoUninitialize)();
}

LRESULT AccessibleWindow::getObject(WPARAM wp, LPARAM lp) {
    // The object id arrives as a 32-bit value, also in a 64-bit lParam.
    if (static_cast<LONG>(static_cast<DWORD>(lp)) != OBJID_CLIENT) return 0;
    const auto answer = SYSTEM_FUNCTION(oleacc.dll, LresultFromObject);
    if (!answer) return 0;
    if (!client_) {
        // The objects live in the window's thread, which enters a single-threaded apartment for
        // them; the apartment stays until the window goes.
        const auto initialize = SYSTEM_FUNCTION(ole32.dll, CoInitializeEx);
        comEntered_ = initialize && SUCCEEDED(initialize(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE)) &&
                      SYSTEM_FUNCTION(ole32.dll, CoUninitialize);
        client_ = new AccessibleNode(hwnd_, &window_, nullptr);
    }
    const LRESULT result = answer(kAccessibleIid, wp, client_);
    return result > 0 ? result : 0;
}

void AccessibleWindow::focusGained() {
    const std::vector<AccessiblePart> parts = accessibleParts(window_);
    LONG id = CHILDID_SELF;
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].focused) id = static_cast<LONG>(i) + 1;
    NotifyWinEvent(EVENT_OBJECT_FOCUS, hwnd_, OBJID_CLIENT, id);
}

void AccessibleWindow::press(WPARAM wp, LPARAM lp) {
    pressPart(window_, reinterpret_cast<const Control*>(wp), static_cast<int>(lp));
}

void AccessibleWindow::enabledChanged() {
    if (client_) NotifyWinEvent(EVENT_OBJECT_STATECHANGE, hwnd_, OBJID_CLIENT, CHILDID_SELF);
}

void AccessibleWindow::changed(const Control& control, ControlChange what) {
    if (what == ControlChange::Selection) {
        const int selected = window_.titleList().selectedIndex();
        if (selected >= 0) NotifyWinEvent(EVENT_OBJECT_SELECTION, hwnd_, OBJID_CLIENT, kTitleIds + selected);
        return;
    }
    const std::vector<AccessiblePart> parts = accessibleParts(window_);
    for (size_t i = 0; i < parts.size(); ++i)
        if (parts[i].control == &control)
            NotifyWinEvent(EVENT_OBJECT_NAMECHANGE, hwnd_, OBJID_CLIENT, static_cast<LONG>(i) + 1);
}

}  // namespace reelstart
