#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The marker structure of a JPEG file: frame, scans, tables, read the way the classic decoder
// reads them and checked with its error numbers.
namespace reelstart {

// Position of the k-th coefficient of the zig-zag order in a block as the decoder stores it:
// column by column (index column * 8 + row), the order the inverse transform reads. A run that
// overshoots the end of the block (damaged data) lands in the last cell.
class ZigZagOrder {
public:
    constexpr ZigZagOrder() {
        // The zig-zag order as positions row * 8 + column.
        constexpr std::uint8_t rowOrder[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                               12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                               35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                               58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};
        for (int k = 0; k < 64 + 16; ++k) {
            const int natural = rowOrder[k < 64 ? k : 63];
            at_[k] = static_cast<std::uint8_t>(natural % 8 * 8 + natural / 8);
        }
    }
    constexpr int operator[](int k) const { return at_[k]; }

private:
    std::uint8_t at_[64 + 16] = {};
};
inline constexpr ZigZagOrder kZigZag{};

// The file as the decoder reads it: past its end it supplies end-of-image markers (FF D9) over
// and over, so a truncated header reads on into them.
class JpegInput {
public:
    explicit JpegInput(const std::string& bytes) : bytes_(bytes) {}
    int byte() {
        const std::uint64_t at = position_++;
        if (at < bytes_.size()) return static_cast<unsigned char>(bytes_[at]);
        return (at - bytes_.size()) % 2 == 0 ? 0xFF : 0xD9;
    }
    long twoBytes() {
        const long high = byte();
        return high << 8 | byte();
    }
    void skip(long count) {
        if (count > 0) position_ += static_cast<std::uint64_t>(count);
    }
    std::uint64_t position() const { return position_; }
    void seek(std::uint64_t position) { position_ = position; }
    const std::string& bytes() const { return bytes_; }

private:
    const std::string& bytes_;
    std::uint64_t position_ = 0;
};

struct HuffmanTable {
    bool defined = false;
    std::array<int, 17> bits{};  // bits[l]: number of codes of length l
    std::vector<int> values;
};

struct Component {
    int id = 0;
    int h = 0;  // sampling factors
    int v = 0;
    int quantTable = 0;
    int dcTable = 0;  // of the current scan
    int acTable = 0;
    bool quantLatched = false;
    std::array<std::uint16_t, 64> quant{};  // in the block order (kZigZag)
};

// The marker segments, with the classic decoder's error number for the first fault it would
// meet. Stops at each scan header; the scan's data is read by the entropy decoder.
class JpegMarkers {
public:
    explicit JpegMarkers(const std::string& bytes) : in_(bytes) {}

    // Up to and including the first scan's header, checked.
    void readToFirstScan();
    // After a scan's data: up to the next scan's header (checked, true) or the end of the image.
    bool readToNextScan();
    // The same without the checks of the scan's setup (checkScanSetup does them).
    bool readToNextScanHeader();
    // What the decoder checks as it starts a scan.
    void checkScanSetup();

    JpegInput& input() { return in_; }
    bool progressive() const { return progressive_; }
    long width() const { return width_; }
    long height() const { return height_; }
    std::vector<Component>& components() { return components_; }
    const std::vector<Component>& components() const { return components_; }
    const std::vector<int>& scan() const { return scan_; }  // indexes into components()
    int spectralStart() const { return spectralStart_; }
    int spectralEnd() const { return spectralEnd_; }
    int approximationHigh() const { return approximationHigh_; }
    int approximationLow() const { return approximationLow_; }
    long restartInterval() const { return restartInterval_; }
    const HuffmanTable& dcTable(int index) const { return dc_[index]; }
    const HuffmanTable& acTable(int index) const { return ac_[index]; }
    bool sawJfif() const { return sawJfif_; }
    int adobeTransform() const { return adobeTransform_; }  // -1 without an Adobe marker

private:
    int nextMarker();
    bool segment(int marker);
    void application(int marker);
    void frame(bool progressive, bool arithmetic);
    void scanHeader();
    int componentWithId(int id) const;
    void huffmanTables();
    void quantTables();
    void restart();
    void checkFrameSetup() const;
    void checkProgressiveScan() const;
    void followProgression();
    void checkHuffmanTable(bool dc, int index) const;

    JpegInput in_;
    bool sawFrame_ = false;
    bool progressive_ = false;
    bool arithmetic_ = false;
    bool sawJfif_ = false;
    int adobeTransform_ = -1;
    int precision_ = 0;
    long height_ = 0;
    long width_ = 0;
    long restartInterval_ = 0;
    std::vector<Component> components_;
    // By component (at most 10 once checked), 1 + the bit down to which each coefficient has
    // been sent so far, 0 while it has not. A sequential picture marks coefficient 0 of the
    // components its scans have held.
    std::uint8_t sentTo_[10][64] = {};
    bool sawScan_ = false;  // a progressive scan's setup was checked before
    std::vector<int> scan_;
    int spectralStart_ = 0;
    int spectralEnd_ = 0;
    int approximationHigh_ = 0;
    int approximationLow_ = 0;
    bool quantDefined_[4] = {};
    std::array<std::uint16_t, 64> quant_[4] = {};
    HuffmanTable dc_[4];
    HuffmanTable ac_[4];
};

}  // namespace reelstart
