#include "platform/win32/GdiTextMeasure.h"

namespace reelstart {

int gdiTextWidth(HDC dc, const std::string& text) {
    SIZE size{};
    if (text.empty() || !GetTextExtentPoint32A(dc, text.data(), static_cast<int>(text.size()), &size)) return 0;
    return size.cx;
}

int gdiTextHeight(HDC dc) {
    TEXTMETRICA metrics{};
    return GetTextMetricsA(dc, &metrics) ? metrics.tmHeight : 0;
}

GdiTextMeasure::GdiTextMeasure(GdiFontCache& fonts) : fonts_(fonts), dc_(CreateCompatibleDC(nullptr)) {}

GdiTextMeasure::~GdiTextMeasure() {
    if (dc_ != nullptr) DeleteDC(dc_);
}

int GdiTextMeasure::textWidth(const Font& font, const std::string& text) {
    SelectObject(dc_, fonts_.font(font));
    return gdiTextWidth(dc_, text);
}

int GdiTextMeasure::textHeight(const Font& font) {
    SelectObject(dc_, fonts_.font(font));
    return gdiTextHeight(dc_);
}

}  // namespace reelstart
