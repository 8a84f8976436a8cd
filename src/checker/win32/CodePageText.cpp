#include "CodePageText.h"

#include "platform/win32/GdiColor.h"
#include "platform/win32/GdiTextMeasure.h"

namespace reelstart::checker {

namespace {

int wideWidth(HDC dc, const std::wstring& text) {
    SIZE size{};
    if (text.empty() || !GetTextExtentPoint32W(dc, text.data(), static_cast<int>(text.size()), &size)) return 0;
    return size.cx;
}

}  // namespace

std::wstring wideText(const std::string& bytes, UINT codePage) {
    if (bytes.empty()) return std::wstring();
    const int size = static_cast<int>(bytes.size());
    int length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0) {
        codePage = CP_ACP;
        length = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    }
    std::wstring wide(static_cast<std::size_t>(length > 0 ? length : 0), L'\0');
    if (length > 0) MultiByteToWideChar(codePage, 0, bytes.data(), size, wide.data(), length);
    return wide;
}

BYTE charsetOf(UINT codePage) {
    CHARSETINFO info{};
    if (!TranslateCharsetInfo(reinterpret_cast<DWORD*>(static_cast<ULONG_PTR>(codePage)), &info, TCI_SRCCODEPAGE))
        return DEFAULT_CHARSET;
    return static_cast<BYTE>(info.ciCharset);
}

bool systemCodePage(UINT codePage) { return codePage == 0 || codePage == GetACP(); }

// As GdiCanvas::text, with the characters given to ExtTextOutW.
void CodePageCanvas::text(const Rect& clip, int x, int y, const std::string& s, const Font& font) {
    const std::wstring wide = wideText(s, codePage_);
    if (wide.empty()) return;
    const int saved = SaveDC(dc_);
    SelectObject(dc_, fonts_.font(font));
    SetTextColor(dc_, toColorRef(font.color));
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const RECT area{clip.left, clip.top, clip.right, clip.bottom};
    ExtTextOutW(dc_, x, y, ETO_CLIPPED, &area, wide.data(), static_cast<UINT>(wide.size()), nullptr);
    if (saved != 0) RestoreDC(dc_, saved);
}

int CodePageCanvas::textWidth(const Font& font, const std::string& text) {
    const int saved = SaveDC(dc_);
    SelectObject(dc_, fonts_.font(font));
    const int width = wideWidth(dc_, wideText(text, codePage_));
    if (saved != 0) RestoreDC(dc_, saved);
    return width;
}

CodePageMeasure::CodePageMeasure(UINT codePage)
    : codePage_(codePage), fonts_(charsetOf(codePage)), dc_(CreateCompatibleDC(nullptr)) {}

CodePageMeasure::~CodePageMeasure() {
    if (dc_ != nullptr) DeleteDC(dc_);
}

int CodePageMeasure::textWidth(const Font& font, const std::string& text) {
    SelectObject(dc_, fonts_.font(font));
    return wideWidth(dc_, wideText(text, codePage_));
}

int CodePageMeasure::textHeight(const Font& font) {
    SelectObject(dc_, fonts_.font(font));
    return gdiTextHeight(dc_);
}

}  // namespace reelstart::checker
