#include "platform/win32/GdiCanvas.h"

#include "platform/win32/GdiColor.h"
#include "platform/win32/GdiTextMeasure.h"
#include "platform/win32/Win32Picture.h"

namespace reelstart {

namespace {

// Saves the context's state for one drawing call and puts it back afterwards.
class SavedState {
public:
    explicit SavedState(HDC dc) : dc_(dc), saved_(SaveDC(dc)) {}
    ~SavedState() {
        if (saved_ != 0) RestoreDC(dc_, saved_);
    }
    SavedState(const SavedState&) = delete;
    SavedState& operator=(const SavedState&) = delete;

private:
    HDC dc_;
    int saved_;
};

// A GDI object deleted when the call ends (after the saved state, which deselects it, is back).
class OwnedObject {
public:
    explicit OwnedObject(HGDIOBJ object) : object_(object) {}
    ~OwnedObject() {
        if (object_ != nullptr) DeleteObject(object_);
    }
    OwnedObject(const OwnedObject&) = delete;
    OwnedObject& operator=(const OwnedObject&) = delete;
    HGDIOBJ get() const { return object_; }

private:
    HGDIOBJ object_;
};

RECT toRect(const Rect& r) { return RECT{r.left, r.top, r.right, r.bottom}; }

}  // namespace

void GdiCanvas::fillRect(const Rect& r, Color c) {
    OwnedObject brush(CreateSolidBrush(toColorRef(c)));
    const RECT area = toRect(r);
    FillRect(dc_, &area, static_cast<HBRUSH>(brush.get()));
}

void GdiCanvas::frameRect(const Rect& r, Color c) {
    OwnedObject brush(CreateSolidBrush(toColorRef(c)));
    const RECT area = toRect(r);
    FrameRect(dc_, &area, static_cast<HBRUSH>(brush.get()));
}

void GdiCanvas::line(Point from, Point to, Color c) {
    OwnedObject pen(CreatePen(PS_SOLID, 1, toColorRef(c)));
    SavedState state(dc_);
    SelectObject(dc_, pen.get());
    MoveToEx(dc_, from.x, from.y, nullptr);
    LineTo(dc_, to.x, to.y);
}

void GdiCanvas::polygon(const std::vector<Point>& points, Color c) {
    if (points.empty()) return;
    const COLORREF color = toColorRef(c);
    OwnedObject pen(CreatePen(PS_SOLID, 1, color));
    OwnedObject brush(CreateSolidBrush(color));
    std::vector<POINT> corners;
    corners.reserve(points.size());
    for (const Point& p : points) corners.push_back(POINT{p.x, p.y});
    SavedState state(dc_);
    SelectObject(dc_, pen.get());
    SelectObject(dc_, brush.get());
    Polygon(dc_, corners.data(), static_cast<int>(corners.size()));
}

// ExtTextOut shows every character as it is: '&' marks no mnemonic here.
void GdiCanvas::text(const Rect& clip, int x, int y, const std::string& s, const Font& font) {
    if (s.empty()) return;
    SavedState state(dc_);
    SelectObject(dc_, fonts_.font(font));
    SetTextColor(dc_, toColorRef(font.color));
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const RECT area = toRect(clip);
    ExtTextOutA(dc_, x, y, ETO_CLIPPED, &area, s.data(), static_cast<UINT>(s.size()), nullptr);
}

void GdiCanvas::picture(const Picture& p, int x, int y) {
    const auto* drawable = dynamic_cast<const Win32Picture*>(&p);
    if (drawable == nullptr) return;
    SavedState state(dc_);
    drawable->draw(dc_, x, y);
}

int GdiCanvas::textWidth(const Font& font, const std::string& text) {
    SavedState state(dc_);
    SelectObject(dc_, fonts_.font(font));
    return gdiTextWidth(dc_, text);
}

int GdiCanvas::textHeight(const Font& font) {
    SavedState state(dc_);
    SelectObject(dc_, fonts_.font(font));
    return gdiTextHeight(dc_);
}

}  // namespace reelstart
