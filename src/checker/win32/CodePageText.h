#pragma once

#include <windows.h>

#include <string>

#include "platform/Canvas.h"
#include "platform/win32/GdiCanvas.h"
#include "platform/win32/GdiFontCache.h"

namespace reelstart::checker {

// The program hands its texts to GDI as ANSI bytes, which the system reads in its own code page.
// For a disc saved in another code page, the checker reads them in that one instead and draws
// them as Unicode, in fonts of that code page's character set, as a Windows set to that code page
// shows them whatever the Windows the checker runs on.

// The text's characters in the code page; the bytes read in the system's when it has no table.
std::wstring wideText(const std::string& bytes, UINT codePage);
// The GDI character set of a code page's fonts (GREEK_CHARSET for 1253); the system's default
// when it does not know the code page.
BYTE charsetOf(UINT codePage);
// Whether the system's own code page is this one, so the program's drawing serves as it is.
bool systemCodePage(UINT codePage);

// The program's GDI canvas with its texts read in a code page.
class CodePageCanvas : public GdiCanvas {
public:
    // fonts: made in charsetOf(codePage).
    CodePageCanvas(HDC dc, GdiFontCache& fonts, UINT codePage)
        : GdiCanvas(dc, fonts), dc_(dc), fonts_(fonts), codePage_(codePage) {}

    void text(const Rect& clip, int x, int y, const std::string& s, const Font& font) override;
    int textWidth(const Font& font, const std::string& text) override;

private:
    HDC dc_;
    GdiFontCache& fonts_;
    UINT codePage_;
};

// Text sizes with the texts read in a code page, for the layout.
class CodePageMeasure : public TextMeasure {
public:
    explicit CodePageMeasure(UINT codePage);
    ~CodePageMeasure() override;
    CodePageMeasure(const CodePageMeasure&) = delete;
    CodePageMeasure& operator=(const CodePageMeasure&) = delete;

    int textWidth(const Font& font, const std::string& text) override;
    int textHeight(const Font& font) override;
    GdiFontCache& fonts() { return fonts_; }

private:
    UINT codePage_;
    GdiFontCache fonts_;
    HDC dc_;
};

}  // namespace reelstart::checker
