#include "checker/common/CodePages.h"

namespace reelstart::checker {

namespace {

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

bool within(char32_t c, char32_t from, char32_t to) { return c >= from && c <= to; }

bool isWide(char32_t c) {
    return within(c, 0x1100, 0x115F) || within(c, 0x2E80, 0x303E) || within(c, 0x3041, 0x33FF) ||
           within(c, 0x3400, 0x4DBF) || within(c, 0x4E00, 0x9FFF) || within(c, 0xA000, 0xA4CF) ||
           within(c, 0xAC00, 0xD7A3) || within(c, 0xF900, 0xFAFF) || within(c, 0xFE30, 0xFE4F) ||
           within(c, 0xFF00, 0xFF60) || within(c, 0xFFE0, 0xFFE6) || within(c, 0x1F300, 0x1F64F) ||
           within(c, 0x20000, 0x3FFFD);
}

bool isCombining(char32_t c) {
    return within(c, 0x0300, 0x036F) || within(c, 0x0483, 0x0489) || within(c, 0x0591, 0x05BD) ||
           within(c, 0x0610, 0x061A) || within(c, 0x064B, 0x065F) || within(c, 0x0E31, 0x0E31) ||
           within(c, 0x0E34, 0x0E3A) || within(c, 0x0E47, 0x0E4E) || within(c, 0x200B, 0x200F) ||
           within(c, 0xFE00, 0xFE0F);
}

}  // namespace

const CodePage* findCodePage(int number) {
    for (const auto* pages : {&windowsCodePages(), &doubleByteCodePages()}) {
        for (const CodePage& page : *pages) {
            if (page.number == number) return &page;
        }
    }
    return nullptr;
}

std::string codePageName(const CodePage& page) { return std::to_string(page.number) + " (" + page.script + ")"; }

std::u32string characters(const std::string& bytes, const CodePage& page) {
    std::u32string out;
    out.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto u = static_cast<unsigned char>(bytes[i]);
        char32_t c = u < 0x80 ? u : page.high[u - 0x80];
        const char16_t* trails = u >= 0x80 && page.leads != nullptr ? page.leads[u - 0x80] : nullptr;
        if (trails != nullptr && i + 1 < bytes.size()) {
            // A lead byte takes the next byte with it, whatever it is, as the system does.
            const auto trail = static_cast<unsigned char>(bytes[++i]);
            c = trail >= kFirstTrailByte ? trails[trail - kFirstTrailByte] : 0;
        }
        out += c == 0 && u != 0 ? char32_t{0xFFFD} : c;
    }
    return out;
}

std::string toUtf8(const std::string& bytes, const CodePage& page) { return utf8Of(characters(bytes, page)); }

std::optional<std::u32string> fromUtf8(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int follow = 0;
        char32_t c = 0;
        if (lead < 0x80) {
            c = lead;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            follow = 1;
            c = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            follow = 2;
            c = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            follow = 3;
            c = lead & 0x07;
        } else {
            return std::nullopt;
        }
        if (follow > 0 && i + follow >= text.size()) return std::nullopt;
        for (int k = 1; k <= follow; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            c = c << 6 | (next & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
        if ((follow == 2 && c < 0x800) || (follow == 3 && (c < 0x10000 || c > 0x10FFFF)) || within(c, 0xD800, 0xDFFF)) {
            return std::nullopt;
        }
        out += c;
        i += static_cast<std::size_t>(follow) + 1;
    }
    return out;
}

std::string utf8Of(const std::u32string& text) {
    std::string out;
    for (char32_t c : text) appendUtf8(out, c);
    return out;
}

std::optional<std::string> encode(const std::u32string& text, const CodePage& page) {
    std::string out;
    for (char32_t c : text) {
        if (c < 0x80) {
            out += static_cast<char>(c);
            continue;
        }
        bool held = false;
        for (int i = 0; i < 128 && !held; ++i) {
            if (page.high[i] != 0 && page.high[i] == c) {
                out += static_cast<char>(0x80 + i);
                held = true;
            }
        }
        for (int lead = 0; lead < 128 && !held && page.leads != nullptr; ++lead) {
            const char16_t* trails = page.leads[lead];
            for (int t = 0; trails != nullptr && t < 0x100 - kFirstTrailByte && !held; ++t) {
                if (trails[t] != 0 && trails[t] == c) {
                    out += static_cast<char>(0x80 + lead);
                    out += static_cast<char>(kFirstTrailByte + t);
                    held = true;
                }
            }
        }
        if (!held) return std::nullopt;
    }
    return out;
}

bool beyondAscii(const std::string& bytes) {
    for (char b : bytes) {
        if (static_cast<unsigned char>(b) >= 0x80) return true;
    }
    return false;
}

std::vector<std::string> eastAsianCodePages(const std::u32string& text) {
    bool kana = false, hangul = false, han = false;
    for (char32_t c : text) {
        kana = kana || within(c, 0x3040, 0x30FF);
        hangul = hangul || within(c, 0xAC00, 0xD7A3) || within(c, 0x1100, 0x11FF);
        han = han || within(c, 0x4E00, 0x9FFF) || within(c, 0x3400, 0x4DBF);
    }
    if (kana && !hangul) return {"932 (Japanese)"};
    if (hangul && !kana) return {"949 (Korean)"};
    if (han && !kana && !hangul) return {"936 (Simplified Chinese)", "950 (Traditional Chinese)", "932 (Japanese)"};
    return {};
}

int displayWidth(const std::string& utf8) {
    const auto text = fromUtf8(utf8);
    if (!text) return static_cast<int>(utf8.size());
    int width = 0;
    for (char32_t c : *text) width += isCombining(c) ? 0 : isWide(c) ? 2 : 1;
    return width;
}

}  // namespace reelstart::checker
