#pragma once

#include <optional>
#include <string>
#include <vector>

namespace reelstart::checker {

// The program shows text, and names files, in the ANSI code page of the Windows it runs on (the
// "language for non-Unicode programs"). Each code page gives the character of every byte from
// 0x80 up (0 where it leaves the byte undefined); the lower half is ASCII. In a double-byte code
// page a lead byte starts a character of two bytes, whose second byte may be ASCII (even '\').
struct CodePage {
    int number;
    const char* script;    // "Cyrillic"
    const char16_t* high;  // 128 characters for the bytes 0x80 to 0xFF
    // Double-byte code pages: for each byte from 0x80 up that leads, the characters of the second
    // bytes from 0x40 to 0xFF (0 where undefined); nullptr for the bytes that do not lead.
    const char16_t* const* leads = nullptr;
};
constexpr int kFirstTrailByte = 0x40;

// The single-byte code pages: 1252 first (Western Europe and the Americas), then the others by
// number, then 874 (Thai).
const std::vector<CodePage>& windowsCodePages();
// The double-byte code pages the checker reads: 932 (Japanese).
const std::vector<CodePage>& doubleByteCodePages();
// Any of both.
const CodePage* findCodePage(int number);
std::string codePageName(const CodePage& page);  // "1251 (Cyrillic)"

// The characters of the bytes as the code page reads them; an undefined byte becomes U+FFFD.
std::u32string characters(const std::string& bytes, const CodePage& page);
// The same in UTF-8.
std::string toUtf8(const std::string& bytes, const CodePage& page);
// The characters of valid UTF-8 text; nothing when it is not valid UTF-8.
std::optional<std::u32string> fromUtf8(const std::string& text);
std::string utf8Of(const std::u32string& text);
// The characters in the code page; nothing when it cannot hold one of them.
std::optional<std::string> encode(const std::u32string& text, const CodePage& page);
// Bytes from 0x80 up, which read differently from one code page to another.
bool beyondAscii(const std::string& bytes);

// The double-byte code pages of East Asia are named from the script of the characters: "932 (Japanese)" for kana, "949
// (Korean)" for Hangul, and the three that hold Han characters. Empty when the text holds none of these.
std::vector<std::string> eastAsianCodePages(const std::u32string& text);

// How many columns UTF-8 text takes in a terminal: East Asian wide characters take two,
// combining marks none.
int displayWidth(const std::string& utf8);

}  // namespace reelstart::checker
