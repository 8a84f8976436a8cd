#include "checker/common/PhotoOrientation.h"

#include <cstdint>

namespace reelstart::checker {

namespace {

// A TIFF structure (Exif data) in either byte order; reads past its end give nothing.
class TiffData {
public:
    TiffData(const std::string& bytes, std::size_t begin, std::size_t end) : bytes_(bytes), begin_(begin), end_(end) {
        bigEndian_ = end - begin >= 2 && bytes[begin] == 'M';
    }
    bool fits(std::size_t at, std::size_t size) const { return at <= end_ - begin_ && size <= end_ - begin_ - at; }
    std::uint32_t read(std::size_t at, int size) const {
        if (!fits(at, static_cast<std::size_t>(size))) return 0;
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            const auto byte = static_cast<unsigned char>(bytes_[begin_ + at + (bigEndian_ ? i : size - 1 - i)]);
            value = value << 8 | byte;
        }
        return value;
    }

private:
    const std::string& bytes_;
    std::size_t begin_, end_;
    bool bigEndian_;
};

int orientationInExif(const std::string& bytes, std::size_t begin, std::size_t end) {
    const TiffData tiff(bytes, begin, end);
    const bool little = bytes.compare(begin, 4, std::string("II*\0", 4)) == 0;
    const bool big = bytes.compare(begin, 4, std::string("MM\0*", 4)) == 0;
    if (!little && !big) return 1;
    const std::uint32_t ifd = tiff.read(4, 4);
    const std::uint32_t entries = tiff.read(ifd, 2);
    for (std::uint32_t i = 0; i < entries && tiff.fits(ifd + 2 + 12 * i, 12); ++i) {
        const std::size_t entry = ifd + 2 + 12 * i;
        if (tiff.read(entry, 2) != 0x0112) continue;
        const std::uint32_t value = tiff.read(entry + 8, 2);  // a SHORT, held in the entry itself
        return value >= 1 && value <= 8 ? static_cast<int>(value) : 1;
    }
    return 1;
}

}  // namespace

int jpegOrientation(const std::string& bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8)
        return 1;
    // The markers before the picture's data: each 0xFF, its kind, and a length that counts itself.
    std::size_t at = 2;
    while (at + 4 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
        const auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) break;  // the data begins, or the end
        const std::size_t length = static_cast<std::size_t>(static_cast<unsigned char>(bytes[at + 2])) << 8 |
                                   static_cast<unsigned char>(bytes[at + 3]);
        if (length < 2 || at + 2 + length > bytes.size()) break;
        const std::size_t data = at + 4, end = at + 2 + length;
        if (marker == 0xE1 && end - data >= 6 && bytes.compare(data, 6, std::string("Exif\0\0", 6)) == 0)
            return orientationInExif(bytes, data + 6, end);
        at = end;
    }
    return 1;
}

}  // namespace reelstart::checker
