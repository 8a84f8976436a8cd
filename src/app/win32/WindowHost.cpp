#include "app/win32/WindowHost.h"

#include <windowsx.h>

#include "app/ErrorBox.h"
#include "app/win32/resources/ResourceIds.h"
#include "platform/win32/GdiCanvas.h"
#include "window/WindowClass.h"

namespace reelstart {

namespace {

// Checks that the cursor is still in the client area; the main window's timers are numbered from 1.
constexpr UINT_PTR kLeaveCheckTimer = 0x7FFF;
constexpr UINT kLeaveCheckMs = 50;

// The icon image nearest to the system's size for it; shared, so it lives as long as the program.
HICON programIcon(HINSTANCE instance, int widthMetric, int heightMetric) {
    return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(REELSTART_ICON), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), LR_SHARED));
}
}  // namespace

WindowHost::WindowHost(HINSTANCE instance, Application& app, Dialogs& dialogs, GdiFontCache& fonts)
    : app_(app), dialogs_(dialogs), fonts_(fonts) {
    WNDCLASSEXA wc{};
    wc.cbSize = sizeof wc;
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = &WindowHost::windowProc;
    wc.hInstance = instance;
    wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
    // The program's own icon, in this screen's sizes for large icons (Alt+Tab) and small ones
    // (the taskbar button).
    wc.hIcon = programIcon(instance, SM_CXICON, SM_CYICON);
    wc.hIconSm = programIcon(instance, SM_CXSMICON, SM_CYSMICON);
    wc.lpszClassName = kMainWindowClass;
    RegisterClassExA(&wc);
    // Borderless and without a title bar; a taskbar button so that it can be minimized and restored.
    // The main window gives the system window its size while it reads its design.
    hwnd_ = CreateWindowExA(WS_EX_APPWINDOW, kMainWindowClass, "Reelstart", WS_POPUP | WS_SYSMENU | WS_MINIMIZEBOX, 0,
                            0, 0, 0, nullptr, nullptr, instance, this);
}

WindowHost::~WindowHost() {
    if (hwnd_) DestroyWindow(hwnd_);
}

void WindowHost::minimize() {
    if (IsWindowVisible(hwnd_)) {
        ShowWindow(hwnd_, SW_MINIMIZE);
    } else {
        minimizeWhenShown_ = true;  // e.g. a movie started while the window is still being built
    }
}

// WindowFrame

Rect WindowHost::screenRect() {
    RECT r{};
    GetWindowRect(hwnd_, &r);
    if (pendingSize_) return Rect{r.left, r.top, r.left + pendingSize_->cx, r.top + pendingSize_->cy};
    return Rect{r.left, r.top, r.right, r.bottom};
}

Point WindowHost::cursorPos() {
    POINT p{};
    GetCursorPos(&p);
    return Point{p.x, p.y};
}

// Until the window is first shown its size is only noted: each move of a window costs a round
// trip to the window system, so the first show sizes and centres it in one.
void WindowHost::setClientSize(int width, int height) {
    if (!shownOnce_) {
        pendingSize_ = SIZE{width, height};
        return;
    }
    SetWindowPos(hwnd_, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowHost::centreOnScreen() {
    const Rect r = screenRect();
    const int width = r.width();
    const int height = r.height();
    const UINT keepSize = pendingSize_ ? 0 : SWP_NOSIZE;
    pendingSize_.reset();
    const int left = (GetSystemMetrics(SM_CXSCREEN) - width) / 2;
    const int top = (GetSystemMetrics(SM_CYSCREEN) - height) / 2;
    SetWindowPos(hwnd_, nullptr, left > 0 ? left : 0, top > 0 ? top : 0, width, height,
                 keepSize | SWP_NOZORDER | SWP_NOACTIVATE);
}

void WindowHost::setVisible(bool visible) {
    if (!visible) {
        ShowWindow(hwnd_, SW_HIDE);
        return;
    }
    if (IsWindowVisible(hwnd_)) return;
    if (!shownOnce_) {
        shownOnce_ = true;
        centreOnScreen();
    }
    ShowWindow(hwnd_, minimizeWhenShown_ ? SW_SHOWMINNOACTIVE : SW_SHOW);
    minimizeWhenShown_ = false;
    UpdateWindow(hwnd_);
}

void WindowHost::setRoundRegion(int width, int height, int ellipse) {
    HRGN region = CreateRoundRectRgn(0, 0, width, height, ellipse, ellipse);
    if (region && !SetWindowRgn(hwnd_, region, TRUE)) DeleteObject(region);
}

void WindowHost::invalidate(const Rect& r) {
    const RECT rect{r.left, r.top, r.right, r.bottom};
    InvalidateRect(hwnd_, &rect, FALSE);
}

void WindowHost::setTimer(int id, int ms) {
    SetTimer(hwnd_, static_cast<UINT_PTR>(id), static_cast<UINT>(ms), nullptr);
}

void WindowHost::killTimer(int id) { KillTimer(hwnd_, static_cast<UINT_PTR>(id)); }

int WindowHost::wheelScrollLines() {
    UINT lines = 3;
    SystemParametersInfoA(SPI_GETWHEELSCROLLLINES, 0, &lines, 0);
    return lines == WHEEL_PAGESCROLL ? 0 : static_cast<int>(lines);
}

// Messages

LRESULT CALLBACK WindowHost::windowProc(HWND hwnd, UINT msg, WPARAM wp, LPARAM lp) {
    if (msg == WM_NCCREATE) {
        auto* create = reinterpret_cast<CREATESTRUCTA*>(lp);
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
        static_cast<WindowHost*>(create->lpCreateParams)->hwnd_ = hwnd;
    }
    auto* self = reinterpret_cast<WindowHost*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!self || !self->events_) return DefWindowProcA(hwnd, msg, wp, lp);
    LRESULT result = 0;
    bool handled = false;
    reportErrors(self->dialogs_, [&] {
        result = self->handle(msg, wp, lp);
        handled = true;
    });
    return handled ? result : 0;
}

void WindowHost::mouseButton(UINT msg, LPARAM lp) {
    MouseEvent e;
    e.pos = Point{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)};
    switch (msg) {
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_RBUTTONUP: e.button = MouseButton::Right; break;
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_MBUTTONUP: e.button = MouseButton::Middle; break;
        default: e.button = MouseButton::Left; break;
    }
    e.doubleClick = msg == WM_LBUTTONDBLCLK || msg == WM_RBUTTONDBLCLK || msg == WM_MBUTTONDBLCLK;
    const unsigned bit = 1u << static_cast<unsigned>(e.button);
    if (msg == WM_LBUTTONUP || msg == WM_RBUTTONUP || msg == WM_MBUTTONUP) {
        // The mouse is given back before the window hears of the release (its click may open a box
        // of its own); the capture-changed message this brings is no loss.
        if ((events_->heldButtons() & ~bit) == 0 && GetCapture() == hwnd_) {
            releasingCapture_ = true;
            ReleaseCapture();
            releasingCapture_ = false;
        }
        events_->mouseUp(e);
    } else {
        if (events_->heldButtons() == 0 && GetCapture() != hwnd_) SetCapture(hwnd_);
        events_->mouseDown(e);
    }
}

// Another window took the mouse (a system menu, a window of another program) while buttons were
// held: their releases will go there, so the window ends what they pressed now.
void WindowHost::captureChanged(HWND gaining) {
    if (releasingCapture_ || events_->heldButtons() == 0 || gaining == hwnd_) return;
    events_->captureLost();
}

// Over this window and where it is clicked, not dragged. While the mouse is held, the control
// that has it follows every move itself.
bool WindowHost::cursorInClientArea() {
    if (GetCapture() == hwnd_) return true;
    POINT p{};
    GetCursorPos(&p);
    return WindowFromPoint(p) == hwnd_ && SendMessageA(hwnd_, WM_NCHITTEST, 0, MAKELPARAM(p.x, p.y)) == HTCLIENT;
}

void WindowHost::leaveClientArea() {
    KillTimer(hwnd_, kLeaveCheckTimer);
    events_->mouseLeave();
}

LRESULT WindowHost::handle(UINT msg, WPARAM wp, LPARAM lp) {
    switch (msg) {
        case WM_ERASEBKGND: return 1;  // painting covers everything, double-buffered
        case WM_PAINT: paint(); return 0;
        case WM_NCHITTEST: return events_->hitTest(static_cast<int>(DefWindowProcA(hwnd_, msg, wp, lp)));
        case WM_LBUTTONDOWN:
        case WM_LBUTTONDBLCLK:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONDBLCLK:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONDBLCLK:
        case WM_MBUTTONUP: mouseButton(msg, lp); return 0;
        case WM_MOUSEMOVE: {
            // Asked again on every move: when the cursor has already left by the time a move is
            // handled, Wine drops the request without the WM_MOUSELEAVE Windows posts at once.
            TRACKMOUSEEVENT track{sizeof track, TME_LEAVE, hwnd_, 0};
            TrackMouseEvent(&track);
            // Wine notices the cursor leaving only on its tracking timer, after up to the
            // 400 ms hover time: a check of our own ends a mouse-over look in time.
            SetTimer(hwnd_, kLeaveCheckTimer, kLeaveCheckMs, nullptr);
            events_->mouseMove(Point{GET_X_LPARAM(lp), GET_Y_LPARAM(lp)});
            return 0;
        }
        case WM_CAPTURECHANGED: captureChanged(reinterpret_cast<HWND>(lp)); return 0;
        case WM_MOUSELEAVE: leaveClientArea(); return 0;
        case WM_MOUSEWHEEL: events_->mouseWheel(GET_WHEEL_DELTA_WPARAM(wp)); return 0;
        case WM_KEYDOWN: events_->keyDown(static_cast<int>(wp)); return 0;
        case WM_TIMER:
            if (wp == kLeaveCheckTimer) {
                if (!cursorInClientArea()) leaveClientArea();
                return 0;
            }
            events_->timer(static_cast<int>(wp));
            return 0;
        case WM_SYSCOMMAND:
            if ((wp & 0xFFF0) == SC_MAXIMIZE) return 0;  // a double click on the body must not maximize
            break;
        case WM_CLOSE: app_.terminate(); return 0;
        case WM_GETOBJECT:
            if (accessible_) {
                if (const LRESULT object = accessible_->getObject(wp, lp)) return object;
            }
            break;
        case WM_SETFOCUS:
            if (accessible_) accessible_->focusGained();
            break;
        case WM_ENABLE:
            events_->enabledChanged(wp != FALSE);
            if (accessible_) accessible_->enabledChanged();
            return 0;
        case kPressPartMessage:
            if (accessible_) accessible_->press(wp, lp);
            return 0;
        default: break;
    }
    return DefWindowProcA(hwnd_, msg, wp, lp);
}

void WindowHost::paint() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(hwnd_, &ps);
    const Rect clip{ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right, ps.rcPaint.bottom};
    if (!paintedOnce_) {
        // The first paint has nothing on screen to flicker against: drawing straight onto the
        // window saves building and copying a picture of the whole window while it appears.
        paintedOnce_ = true;
        {
            GdiCanvas canvas(dc, fonts_);
            events_->paint(canvas, clip);
        }
        EndPaint(hwnd_, &ps);
        return;
    }
    RECT client{};
    GetClientRect(hwnd_, &client);
    HDC memory = CreateCompatibleDC(dc);
    HBITMAP bitmap = CreateCompatibleBitmap(dc, client.right, client.bottom);
    HGDIOBJ old = SelectObject(memory, bitmap);
    {
        GdiCanvas canvas(memory, fonts_);
        events_->paint(canvas, clip);
    }
    BitBlt(dc, ps.rcPaint.left, ps.rcPaint.top, ps.rcPaint.right - ps.rcPaint.left, ps.rcPaint.bottom - ps.rcPaint.top,
           memory, ps.rcPaint.left, ps.rcPaint.top, SRCCOPY);
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    EndPaint(hwnd_, &ps);
}

}  // namespace reelstart
