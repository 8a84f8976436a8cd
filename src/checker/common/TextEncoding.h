#pragma once

#include <optional>
#include <string>

#include "checker/common/CodePages.h"

namespace reelstart::checker {

// The encodings a Windows editor saves a text file in: Notepad's "ANSI" (the PC's code page),
// "UTF-8" (without a byte-order mark), "UTF-8 with BOM", "UTF-16 LE" (older Notepads: "Unicode")
// and "UTF-16 BE" ("Unicode big endian"), the last three starting with a byte-order mark.
enum class TextEncoding { Ansi, Utf8, Utf8WithMark, Utf16LeWithMark, Utf16BeWithMark };

// The encoding of a file's bytes: by its byte-order mark; without one, UTF-8 when its bytes beyond
// ASCII are valid UTF-8, else ANSI.
TextEncoding detectEncoding(const std::string& bytes);
// As an author finds it in Notepad's "Save as" box: "UTF-16 LE (\"Unicode\" in older Notepads)".
std::string encodingName(TextEncoding encoding);
// The bytes of the byte-order mark the encoding starts with (empty for none).
std::string byteOrderMark(TextEncoding encoding);

// The text as its author wrote it, read in its encoding (ANSI in the code page given), without
// the byte-order mark; an unpaired surrogate or invalid byte becomes U+FFFD.
std::u32string authorsText(const std::string& bytes, TextEncoding encoding, const CodePage& page);
// UTF-16 code units of a text, characters beyond U+FFFF as surrogate pairs; and the characters of
// UTF-16 code units, an unpaired surrogate read as U+FFFD.
std::u16string utf16Of(const std::u32string& text);
std::u32string fromUtf16(const std::u16string& units);
// Text in an encoding, without a byte-order mark; nothing when ANSI in that code page cannot hold it.
std::optional<std::string> encodeText(const std::u32string& text, TextEncoding encoding, const CodePage& page);

}  // namespace reelstart::checker
