#include "checker/common/TextEncoding.h"

namespace reelstart::checker {

namespace {

const char kUtf8Mark[] = "\xEF\xBB\xBF";
const char kUtf16LeMark[] = "\xFF\xFE";
const char kUtf16BeMark[] = "\xFE\xFF";

bool startsWith(const std::string& bytes, const char* mark) { return bytes.rfind(mark, 0) == 0; }

std::u32string fromUtf16Bytes(const std::string& bytes, bool littleEndian) {
    std::u16string units;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        units += static_cast<char16_t>(littleEndian ? (b << 8 | a) : (a << 8 | b));
    }
    std::u32string text = fromUtf16(units);
    if (bytes.size() % 2 != 0) text += U'\uFFFD';  // an odd last byte
    return text;
}

std::string toUtf16Le(const std::u32string& text) {
    std::string bytes;
    for (char16_t u : utf16Of(text)) {
        bytes += static_cast<char>(u & 0xFF);
        bytes += static_cast<char>(u >> 8 & 0xFF);
    }
    return bytes;
}

}  // namespace

std::u16string utf16Of(const std::u32string& text) {
    std::u16string units;
    for (char32_t c : text) {
        if (c >= 0x10000) {
            units += static_cast<char16_t>(0xD800 + ((c - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
        } else {
            units += static_cast<char16_t>(c);
        }
    }
    return units;
}

std::u32string fromUtf16(const std::u16string& units) {
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t u = units[i];
        if (u >= 0xD800 && u < 0xDC00 && i + 1 < units.size() && units[i + 1] >= 0xDC00 && units[i + 1] < 0xE000) {
            text += 0x10000 + ((u - 0xD800) << 10) + (units[++i] - 0xDC00);
        } else {
            text += (u >= 0xD800 && u < 0xE000) ? U'\uFFFD' : u;
        }
    }
    return text;
}

TextEncoding detectEncoding(const std::string& bytes) {
    if (startsWith(bytes, kUtf8Mark)) return TextEncoding::Utf8WithMark;
    if (startsWith(bytes, kUtf16LeMark)) return TextEncoding::Utf16LeWithMark;
    if (startsWith(bytes, kUtf16BeMark)) return TextEncoding::Utf16BeWithMark;
    if (beyondAscii(bytes) && fromUtf8(bytes)) return TextEncoding::Utf8;
    return TextEncoding::Ansi;
}

std::string encodingName(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Ansi: return "ANSI";
        case TextEncoding::Utf8: return "UTF-8";
        case TextEncoding::Utf8WithMark: return "UTF-8 with a byte-order mark (Notepad: \"UTF-8 with BOM\")";
        case TextEncoding::Utf16LeWithMark: return "UTF-16 LE (\"Unicode\" in older Notepads)";
        case TextEncoding::Utf16BeWithMark: return "UTF-16 BE (\"Unicode big endian\" in older Notepads)";
    }
    return "";
}

std::string byteOrderMark(TextEncoding encoding) {
    switch (encoding) {
        case TextEncoding::Utf8WithMark: return kUtf8Mark;
        case TextEncoding::Utf16LeWithMark: return kUtf16LeMark;
        case TextEncoding::Utf16BeWithMark: return kUtf16BeMark;
        default: return "";
    }
}

std::u32string authorsText(const std::string& bytes, TextEncoding encoding, const CodePage& page) {
    const std::string body = bytes.substr(byteOrderMark(encoding).size());
    switch (encoding) {
        case TextEncoding::Ansi: return characters(body, page);
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithMark: {
            if (auto text = fromUtf8(body)) return *text;
            return characters(body, page);
        }
        case TextEncoding::Utf16LeWithMark: return fromUtf16Bytes(body, true);
        case TextEncoding::Utf16BeWithMark: return fromUtf16Bytes(body, false);
    }
    return U"";
}

std::optional<std::string> encodeText(const std::u32string& text, TextEncoding encoding, const CodePage& page) {
    switch (encoding) {
        case TextEncoding::Ansi: return encode(text, page);
        case TextEncoding::Utf8:
        case TextEncoding::Utf8WithMark: return utf8Of(text);
        case TextEncoding::Utf16LeWithMark: return toUtf16Le(text);
        case TextEncoding::Utf16BeWithMark: {
            std::string bytes = toUtf16Le(text);
            for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
            return bytes;
        }
    }
    return std::nullopt;
}

}  // namespace reelstart::checker
