#include "platform/Jpeg.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/AppError.h"
#include "platform/PictureFormat.h"

namespace reelstart {

namespace {

[[noreturn]] void error(int number) { throw AppError("JPEG error #" + std::to_string(number)); }

// Position of the k-th coefficient of the zig-zag order in a block stored row by row, with
// room for a run that overshoots the end of the block (damaged data) to land in the last cell.
constexpr int kZigZag[64 + 16] = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63,
    63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63, 63};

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
    int dcTable = 0;
    int acTable = 0;
    // Filled in once decoding starts.
    bool quantLatched = false;
    std::array<std::uint16_t, 64> quant{};  // row by row
    int blocksPerLine = 0;                  // whole MCUs
    int blocksPerColumn = 0;
    int usedBlocksPerLine = 0;  // what covers the component's own samples
    int usedBlocksPerColumn = 0;
    int width = 0;  // samples
    int height = 0;
    std::vector<std::int16_t> coefficients;  // 64 per block, row by row
    int dcPredictor = 0;
    std::int16_t* block(int row, int column) {
        return &coefficients[(static_cast<std::size_t>(row) * blocksPerLine + column) * 64];
    }
};

// The marker segments, read the way the classic decoder reads them, with its error number for
// the first fault it would meet. Stops at each scan header.
class JpegMarkers {
public:
    explicit JpegMarkers(const std::string& bytes) : in_(bytes) {}

    // Up to and including the first scan's header, checked.
    void readToFirstScan() {
        if (in_.bytes().empty()) error(jpegerror::InputEmpty);
        if (in_.byte() != 0xFF || in_.byte() != 0xD8) error(jpegerror::NoSoi);
        while (!segment(nextMarker())) {
        }
        checkFrameSetup();
        checkScanSetup();
    }

    // After a scan's data: up to the next scan's header (checked, true) or the end of the image.
    bool readToNextScan() {
        for (;;) {
            const int marker = nextMarker();
            if (marker == 0xD9) return false;
            if (segment(marker)) {
                checkScanSetup();
                return true;
            }
        }
    }

    JpegInput& input() { return in_; }
    bool progressive() const { return progressive_; }
    long width() const { return width_; }
    long height() const { return height_; }
    std::vector<Component>& components() { return components_; }
    const std::vector<int>& scan() const { return scan_; }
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
    // Skips anything up to the next FF, fill bytes FF, and stuffed FF 00 pairs.
    int nextMarker() {
        for (;;) {
            int c = in_.byte();
            while (c != 0xFF) c = in_.byte();
            do {
                c = in_.byte();
            } while (c == 0xFF);
            if (c != 0) return c;
        }
    }

    // Handles one marker; true when it started a scan.
    // clang-format off
    bool segment(int marker) {
        switch (marker) {
            case 0xD8: error(jpegerror::SoiDuplicate);
            case 0xC0: case 0xC1: frame(false, false); return false;
            case 0xC2: frame(true, false); return false;
            case 0xC9: frame(false, true); return false;
            case 0xCA: frame(true, true); return false;
            case 0xC3: case 0xC5: case 0xC6: case 0xC7: case 0xC8:
            case 0xCB: case 0xCD: case 0xCE: case 0xCF: error(jpegerror::SofUnsupported);
            case 0xDA: scanHeader(); return true;
            case 0xD9: error(jpegerror::NoImage);
            case 0xC4: huffmanTables(); return false;
            case 0xDB: quantTables(); return false;
            case 0xDD: restart(); return false;
            case 0xE0: application(0xE0); return false;
            case 0xEE: application(0xEE); return false;
            case 0xD0: case 0xD1: case 0xD2: case 0xD3:
            case 0xD4: case 0xD5: case 0xD6: case 0xD7: case 0x01: return false;  // no parameters
            default:
                // Application data, comments, arithmetic conditioning and line counts are skipped.
                const bool skipped = (marker >= 0xE0 && marker <= 0xEF) || marker == 0xFE ||
                                     marker == 0xCC || marker == 0xDC;
                if (skipped) {
                    in_.skip(in_.twoBytes() - 2);
                    return false;
                }
                error(jpegerror::UnknownMarker);
        }
    }
    // clang-format on

    // JFIF (APP0) and Adobe (APP14) markers tell the colour space; the rest of their data is
    // skipped like any application data.
    void application(int marker) {
        const long length = in_.twoBytes() - 2;
        const std::uint64_t start = in_.position();
        unsigned char head[12] = {};
        const long known = std::clamp(length, 0L, 12L);
        for (long i = 0; i < known; ++i) head[i] = static_cast<unsigned char>(in_.byte());
        if (marker == 0xE0 && known >= 5 && std::memcmp(head, "JFIF", 5) == 0) sawJfif_ = true;
        if (marker == 0xEE && known >= 12 && std::memcmp(head, "Adobe", 5) == 0) adobeTransform_ = head[11];
        in_.seek(start);
        in_.skip(length);
    }

    void frame(bool progressive, bool arithmetic) {
        progressive_ = progressive;
        arithmetic_ = arithmetic;
        long length = in_.twoBytes();
        precision_ = in_.byte();
        height_ = in_.twoBytes();
        width_ = in_.twoBytes();
        const int count = in_.byte();
        length -= 8;
        if (sawFrame_) error(jpegerror::SofDuplicate);
        if (height_ <= 0 || width_ <= 0 || count <= 0) error(jpegerror::EmptyImage);
        if (length != count * 3) error(jpegerror::BadLength);
        components_.assign(count, Component{});
        for (Component& c : components_) {
            c.id = in_.byte();
            const int sampling = in_.byte();
            c.h = sampling >> 4 & 15;
            c.v = sampling & 15;
            c.quantTable = in_.byte();
        }
        sawFrame_ = true;
    }

    void scanHeader() {
        if (!sawFrame_) error(jpegerror::SosNoSof);
        const long length = in_.twoBytes();
        const int count = in_.byte();
        if (length != count * 2 + 6 || count < 1 || count > 4) error(jpegerror::BadLength);
        scan_.clear();
        for (int i = 0; i < count; ++i) {
            const int id = in_.byte();
            const int tables = in_.byte();
            const int index = componentWithId(id);
            for (int earlier : scan_) {
                if (earlier == index) error(jpegerror::BadComponentId);
            }
            components_[index].dcTable = tables >> 4 & 15;
            components_[index].acTable = tables & 15;
            scan_.push_back(index);
        }
        spectralStart_ = in_.byte();
        spectralEnd_ = in_.byte();
        const int approximation = in_.byte();
        approximationHigh_ = approximation >> 4 & 15;
        approximationLow_ = approximation & 15;
    }

    int componentWithId(int id) const {
        for (std::size_t i = 0; i < components_.size(); ++i) {
            if (components_[i].id == id) return static_cast<int>(i);
        }
        error(jpegerror::BadComponentId);
    }

    void huffmanTables() {
        long length = in_.twoBytes() - 2;
        while (length > 16) {
            int index = in_.byte();
            HuffmanTable table;
            table.defined = true;
            int count = 0;
            for (int l = 1; l <= 16; ++l) {
                table.bits[l] = in_.byte();
                count += table.bits[l];
            }
            length -= 17;
            if (count > 256 || count > length) error(jpegerror::BadHuffmanTable);
            for (int i = 0; i < count; ++i) table.values.push_back(in_.byte());
            length -= count;
            const bool ac = (index & 0x10) != 0;
            if (ac) index -= 0x10;
            if (index >= 4) error(jpegerror::DhtIndex);
            (ac ? ac_ : dc_)[index] = std::move(table);
        }
        if (length != 0) error(jpegerror::BadLength);
    }

    void quantTables() {
        long length = in_.twoBytes() - 2;
        while (length > 0) {
            const int precisionAndIndex = in_.byte();
            const bool wide = (precisionAndIndex >> 4) != 0;
            const int index = precisionAndIndex & 0x0F;
            if (index >= 4) error(jpegerror::DqtIndex);
            for (int k = 0; k < 64; ++k) {
                quant_[index][kZigZag[k]] = static_cast<std::uint16_t>(wide ? in_.twoBytes() : in_.byte());
            }
            quantDefined_[index] = true;
            length -= wide ? 129 : 65;
        }
        if (length != 0) error(jpegerror::BadLength);
    }

    void restart() {
        if (in_.twoBytes() != 4) error(jpegerror::BadLength);
        restartInterval_ = in_.twoBytes();
    }

    // What the decoder checks once the header is read and when it sets up its output.
    void checkFrameSetup() const {
        if (height_ > 65500 || width_ > 65500) error(jpegerror::ImageTooBig);
        if (precision_ != 8) error(jpegerror::BadPrecision);
        if (components_.size() > 10) error(jpegerror::ComponentCount);
        int maxH = 1;
        int maxV = 1;
        for (const Component& c : components_) {
            if (c.h <= 0 || c.h > 4 || c.v <= 0 || c.v > 4) error(jpegerror::BadSampling);
            maxH = std::max(maxH, c.h);
            maxV = std::max(maxV, c.v);
        }
        for (const Component& c : components_) {
            if (maxH % c.h != 0 || maxV % c.v != 0) error(jpegerror::FractionalSampling);
        }
        if (arithmetic_) error(jpegerror::ArithmeticCoding);
    }

    // What the decoder checks as it starts a scan. A component's quantization table is taken
    // (latched) at the start of the first scan that holds the component.
    void checkScanSetup() {
        if (scan_.size() > 1) {
            int blocks = 0;
            for (int index : scan_) blocks += components_[index].h * components_[index].v;
            if (blocks > 10) error(jpegerror::BadMcuSize);
        }
        for (int index : scan_) {
            Component& c = components_[index];
            if (c.quantLatched) continue;
            if (c.quantTable >= 4 || !quantDefined_[c.quantTable]) error(jpegerror::NoQuantTable);
            c.quant = quant_[c.quantTable];
            c.quantLatched = true;
        }
        if (progressive_) {
            checkProgressiveScan();
            return;
        }
        for (int index : scan_) {
            checkHuffmanTable(true, components_[index].dcTable);
            checkHuffmanTable(false, components_[index].acTable);
        }
    }

    void checkProgressiveScan() const {
        const bool dcBand = spectralStart_ == 0;
        bool bad = dcBand ? spectralEnd_ != 0
                          : spectralStart_ > spectralEnd_ || spectralEnd_ >= 64 || scan_.size() != 1;
        if (approximationHigh_ != 0 && approximationLow_ != approximationHigh_ - 1) bad = true;
        if (approximationLow_ > 13) bad = true;
        if (bad) error(jpegerror::BadProgression);
        for (int index : scan_) {
            if (!dcBand) {
                checkHuffmanTable(false, components_[index].acTable);
            } else if (approximationHigh_ == 0) {  // a refinement of DC needs no table
                checkHuffmanTable(true, components_[index].dcTable);
            }
        }
    }

    // A defined table whose code lengths form a prefix code without an all-ones code, and whose
    // DC symbols are sizes 0 to 15.
    void checkHuffmanTable(bool dc, int index) const {
        if (index >= 4 || !(dc ? dc_ : ac_)[index].defined) error(jpegerror::NoHuffmanTable);
        const HuffmanTable& table = (dc ? dc_ : ac_)[index];
        int longest = 0;
        for (int l = 1; l <= 16; ++l) {
            if (table.bits[l] != 0) longest = l;
        }
        long code = 0;
        for (int l = 1; l <= longest; ++l) {
            code += table.bits[l];
            if (code >= (1L << l)) error(jpegerror::BadHuffmanTable);
            code <<= 1;
        }
        if (!dc) return;
        for (int symbol : table.values) {
            if (symbol > 15) error(jpegerror::BadHuffmanTable);
        }
    }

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
    std::vector<int> scan_;  // indexes into components_
    int spectralStart_ = 0;
    int spectralEnd_ = 0;
    int approximationHigh_ = 0;
    int approximationLow_ = 0;
    bool quantDefined_[4] = {};
    std::array<std::uint16_t, 64> quant_[4] = {};
    HuffmanTable dc_[4];
    HuffmanTable ac_[4];
};

// ---- Entropy-coded data ----

// The bits of a scan, most significant first, with stuffed FF 00 pairs read as FF. At a marker,
// or at the end of the file, it stops and supplies zeros; `exhausted` tells when a read needed
// more bits than the data held.
class BitReader {
public:
    BitReader(const std::string& bytes, std::uint64_t position) : bytes_(bytes), position_(position) {}

    std::uint64_t position() const { return position_; }
    bool exhausted() const { return exhausted_; }
    // No restart marker came where one was due: nothing more of this scan can be read.
    bool finished() const { return finished_; }

    unsigned peek16() {
        fill();
        return static_cast<unsigned>(buffer_ >> 16);
    }
    void consume(int count) {
        if (count > realBits_) exhausted_ = true;
        realBits_ = std::max(0, realBits_ - count);
        buffer_ <<= count;
        bits_ -= count;
    }
    // 0 to 16 bits as an unsigned number.
    int bits(int count) {
        if (count == 0) return 0;
        const int value = static_cast<int>(peek16() >> (16 - count));
        consume(count);
        return value;
    }
    int bit() { return bits(1); }
    // `count` bits as a signed magnitude: a leading 0 bit means a negative number.
    int extended(int count) {
        const int value = bits(count);
        return count != 0 && value < (1 << (count - 1)) ? value - ((1 << count) - 1) : value;
    }

    // At a restart interval's end: drops the unused bits, skips to the next marker and takes it
    // when it is a restart marker, after which the data counts as there again. Any other marker,
    // or the end of the file, is left for the marker reader and the scan reads on in zeros (as
    // the classic decoder does, the next MCU is decoded from them unless the data had already
    // run out).
    void restart() {
        buffer_ = 0;
        bits_ = 0;
        realBits_ = 0;
        atMarker_ = false;
        while (position_ < bytes_.size()) {
            if (byteAt(position_) != 0xFF) {
                ++position_;
                continue;
            }
            std::uint64_t next = position_ + 1;
            while (next < bytes_.size() && byteAt(next) == 0xFF) ++next;
            if (next >= bytes_.size()) break;
            const int code = byteAt(next);
            if (code == 0) {
                position_ = next + 1;
                continue;
            }
            if (code >= 0xD0 && code <= 0xD7) {
                position_ = next + 1;
                exhausted_ = false;
                return;
            }
            break;
        }
        atMarker_ = true;
        finished_ = true;
    }

private:
    int byteAt(std::uint64_t at) const { return static_cast<unsigned char>(bytes_[at]); }

    void fill() {
        while (bits_ <= 24) {
            int byte = 0;
            if (!atMarker_ && position_ < bytes_.size()) {
                byte = byteAt(position_);
                if (byte == 0xFF) {
                    std::uint64_t next = position_ + 1;
                    while (next < bytes_.size() && byteAt(next) == 0xFF) ++next;
                    if (next < bytes_.size() && byteAt(next) == 0) {
                        position_ = next + 1;  // a stuffed FF
                    } else {
                        atMarker_ = true;  // the FF stays for the marker reader
                        byte = 0;
                    }
                } else {
                    ++position_;
                }
                if (!atMarker_) realBits_ += 8;
            } else {
                atMarker_ = true;
            }
            buffer_ |= static_cast<std::uint32_t>(byte) << (24 - bits_);
            bits_ += 8;
        }
    }

    const std::string& bytes_;
    std::uint64_t position_;
    std::uint32_t buffer_ = 0;  // the next bits, from the top
    int bits_ = 0;
    int realBits_ = 0;  // how many of them came from the data
    bool atMarker_ = false;
    bool exhausted_ = false;
    bool finished_ = false;
};

// A Huffman table ready for decoding: a lookup of the codes up to 9 bits long, then code by
// code length for longer ones.
class HuffmanDecoder {
public:
    HuffmanDecoder() = default;
    explicit HuffmanDecoder(const HuffmanTable& table) : values_(table.values) {
        int code = 0;
        int k = 0;
        for (int l = 1; l <= 16; ++l) {
            valueOffset_[l] = k - code;
            for (int i = 0; i < table.bits[l]; ++i, ++k, ++code) {
                if (l <= kFastBits && code < (1 << l)) {  // an over-full table is never used
                    const int shift = kFastBits - l;
                    for (int fill = 0; fill < (1 << shift); ++fill) {
                        fast_[(code << shift) | fill] = static_cast<std::uint16_t>(l << 8 | values_[k]);
                    }
                }
            }
            maxCode_[l] = table.bits[l] != 0 ? code - 1 : -1;
            code <<= 1;
        }
    }

    // The next symbol; a code that is not in the table reads as symbol 0.
    int decode(BitReader& in) const {
        const unsigned look = in.peek16();
        const unsigned entry = fast_[look >> (16 - kFastBits)];
        if (entry != 0) {
            in.consume(static_cast<int>(entry >> 8));
            return static_cast<int>(entry & 0xFF);
        }
        for (int l = kFastBits + 1; l <= 16; ++l) {
            const int code = static_cast<int>(look >> (16 - l));
            if (code <= maxCode_[l]) {
                in.consume(l);
                return values_[static_cast<std::size_t>(valueOffset_[l] + code)];
            }
        }
        in.consume(16);
        return 0;
    }

private:
    static constexpr int kFastBits = 9;
    std::vector<int> values_;
    std::array<std::uint16_t, 1 << kFastBits> fast_{};  // length << 8 | symbol; 0: longer code
    std::array<int, 17> maxCode_{};
    std::array<int, 17> valueOffset_{};
};

std::int16_t truncated(int value) { return static_cast<std::int16_t>(value); }

class ScanDecoder {
public:
    // The MCUs of an interleaved scan: mcuColumns x mcuRows.
    ScanDecoder(JpegMarkers& markers, int mcuColumns, int mcuRows, long long visitLimit)
        : markers_(markers), mcuColumns_(mcuColumns), mcuRows_(mcuRows), visitLimit_(visitLimit) {}

    // Reads one scan's entropy-coded data into the components' coefficients and leaves the
    // input at the marker that follows it. False once the scans have visited the blocks so often
    // that no picture needs more (a file built to keep the decoder busy): decoding then ends.
    bool run() {
        JpegInput& input = markers_.input();
        BitReader in(input.bytes(), input.position());
        const std::vector<int>& scan = markers_.scan();
        for (int index : scan) {
            Component& c = markers_.components()[index];
            c.dcPredictor = 0;
            dc_[index] = HuffmanDecoder(markers_.dcTable(c.dcTable & 3));
            ac_[index] = HuffmanDecoder(markers_.acTable(c.acTable & 3));
        }
        eobRun_ = 0;
        Component& first = markers_.components()[scan[0]];
        const bool single = scan.size() == 1;
        const bool bandFirstPass =
            markers_.progressive() && markers_.spectralStart() != 0 && markers_.approximationHigh() == 0;
        const long columns = single ? first.usedBlocksPerLine : mcuColumns_;
        const long rows = single ? first.usedBlocksPerColumn : mcuRows_;
        const long total = columns * rows;
        const long interval = markers_.restartInterval();
        long untilRestart = interval != 0 ? interval : total;
        for (long mcu = 0; mcu < total;) {
            if (untilRestart == 0) {
                in.restart();
                for (int index : scan) markers_.components()[index].dcPredictor = 0;
                eobRun_ = 0;
                untilRestart = interval;
            }
            // How many MCUs this step takes: one, or a stretch that needs no work.
            long step = 1;
            if (in.exhausted()) {
                // The data ran out: the rest keeps what it has, up to the next restart marker.
                if (interval == 0 || in.finished()) break;
                step = untilRestart;
            } else if (single && bandFirstPass && eobRun_ > 0) {
                step = std::min<long>(eobRun_, untilRestart);  // blocks with nothing in this band
                eobRun_ -= static_cast<int>(step);
            } else if (single) {
                decodeBlock(in, scan[0], first.block(static_cast<int>(mcu / columns), static_cast<int>(mcu % columns)));
            } else {
                const int row = static_cast<int>(mcu / columns);
                const int column = static_cast<int>(mcu % columns);
                for (int index : scan) {
                    Component& c = markers_.components()[index];
                    for (int y = 0; y < c.v; ++y) {
                        for (int x = 0; x < c.h; ++x) decodeBlock(in, index, c.block(row * c.v + y, column * c.h + x));
                    }
                }
            }
            step = std::min(step, total - mcu);
            mcu += step;
            untilRestart -= step;
            if (++visits_ > visitLimit_) return false;
        }
        input.seek(in.position());
        return true;
    }

private:
    void decodeBlock(BitReader& in, int index, std::int16_t* block) {
        Component& c = markers_.components()[index];
        if (!markers_.progressive()) {
            std::fill(block, block + 64, std::int16_t{0});
            decodeDc(in, index, c, block, 0);
            decodeAcFirst(in, index, block, 1, 63, 0);
            return;
        }
        const int start = markers_.spectralStart();
        const int end = markers_.spectralEnd();
        const int low = markers_.approximationLow();
        if (start == 0) {
            if (markers_.approximationHigh() == 0) {
                decodeDc(in, index, c, block, low);
            } else if (in.bit() != 0) {
                block[0] = truncated(block[0] | (1 << low));
            }
        } else if (markers_.approximationHigh() == 0) {
            if (eobRun_ > 0) {
                --eobRun_;
                return;
            }
            decodeAcFirst(in, index, block, start, end, low);
        } else {
            decodeAcRefinement(in, index, block, start, end, low);
        }
    }

    void decodeDc(BitReader& in, int index, Component& c, std::int16_t* block, int low) {
        const int size = dc_[index].decode(in);
        c.dcPredictor = truncated(c.dcPredictor + in.extended(size));
        block[0] = truncated(c.dcPredictor * (1 << low));
    }

    // Sequential AC coefficients, or the first pass over a progressive band (with end-of-band
    // runs across blocks).
    void decodeAcFirst(BitReader& in, int index, std::int16_t* block, int start, int end, int low) {
        for (int k = start; k <= end; ++k) {
            const int symbol = ac_[index].decode(in);
            const int run = symbol >> 4;
            const int size = symbol & 15;
            if (size != 0) {
                k += run;
                const int value = in.extended(size) * (1 << low);
                if (k <= end) block[kZigZag[k]] = truncated(value);
                continue;
            }
            if (run < 15) {
                if (markers_.progressive()) eobRun_ = (1 << run) - 1 + in.bits(run);
                return;
            }
            k += 15;
        }
    }

    // A later pass over a progressive band: one more bit of every coefficient that is already
    // non-zero, and new coefficients of magnitude 1 at this bit.
    void decodeAcRefinement(BitReader& in, int index, std::int16_t* block, int start, int end, int low) {
        const int plus = 1 << low;
        const int minus = -plus;
        int k = start;
        if (eobRun_ == 0) {
            for (; k <= end; ++k) {
                const int symbol = ac_[index].decode(in);
                int run = symbol >> 4;
                const int size = symbol & 15;
                int value = 0;
                if (size != 0) {
                    value = in.bit() != 0 ? plus : minus;
                } else if (run != 15) {
                    eobRun_ = (1 << run) + in.bits(run);
                    break;
                }
                // Refine the non-zero coefficients passed over; stop at the run's end.
                for (; k <= end; ++k) {
                    std::int16_t& coefficient = block[kZigZag[k]];
                    if (coefficient != 0) {
                        refine(in, coefficient, plus, minus);
                    } else if (--run < 0) {
                        break;
                    }
                }
                if (value != 0 && k <= end) block[kZigZag[k]] = truncated(value);
            }
        }
        if (eobRun_ > 0) {
            for (; k <= end; ++k) {
                std::int16_t& coefficient = block[kZigZag[k]];
                if (coefficient != 0) refine(in, coefficient, plus, minus);
            }
            --eobRun_;
        }
    }

    static void refine(BitReader& in, std::int16_t& coefficient, int plus, int minus) {
        if (in.bit() != 0 && (coefficient & plus) == 0) {
            coefficient = truncated(coefficient + (coefficient >= 0 ? plus : minus));
        }
    }

    JpegMarkers& markers_;
    int mcuColumns_;
    int mcuRows_;
    int eobRun_ = 0;
    long long visits_ = 0;
    long long visitLimit_;
    HuffmanDecoder dc_[10];
    HuffmanDecoder ac_[10];
};

// ---- From coefficients to pixels ----

// cosines[x][u] = C(u)/2 * cos((2x + 1) u pi / 16), C(0) = 1/sqrt(2), C(u) = 1 otherwise.
struct CosineTable {
    float at[8][8];
    CosineTable() {
        for (int x = 0; x < 8; ++x) {
            for (int u = 0; u < 8; ++u) {
                const double scale = u == 0 ? std::sqrt(0.5) : 1.0;
                at[x][u] = static_cast<float>(scale / 2 * std::cos((2 * x + 1) * u * 3.14159265358979323846 / 16));
            }
        }
    }
};

std::uint8_t clampSample(float value) {
    if (value <= 0.0f) return 0;
    if (value >= 255.0f) return 255;
    return static_cast<std::uint8_t>(value + 0.5f);
}

// Dequantizes one block and transforms it back into 8 x 8 samples.
void inverseTransform(const CosineTable& cosines, const std::int16_t* block, const std::uint16_t* quant,
                      std::uint8_t* out, std::size_t stride) {
    float coefficients[64];
    int used[8];  // the frequency rows with a non-zero coefficient
    int usedCount = 0;
    bool onlyAverage = true;
    for (int v = 0; v < 8; ++v) {
        bool any = false;
        for (int u = 0; u < 8; ++u) {
            const int k = v * 8 + u;
            coefficients[k] = static_cast<float>(static_cast<std::int32_t>(block[k]) * quant[k]);
            any = any || block[k] != 0;
        }
        if (any) used[usedCount++] = v;
        if (any && (v != 0 || std::any_of(block + 1, block + 8, [](std::int16_t c) { return c != 0; }))) {
            onlyAverage = false;
        }
    }
    if (onlyAverage) {  // most blocks of a smooth picture: one flat value
        const std::uint8_t flat = clampSample(128.0f + coefficients[0] / 8.0f);
        for (int y = 0; y < 8; ++y) std::fill_n(out + y * stride, 8, flat);
        return;
    }
    float rows[8][8];  // rows[i][x]: the horizontal transform of frequency row used[i]
    for (int i = 0; i < usedCount; ++i) {
        const float* c = &coefficients[used[i] * 8];
        for (int x = 0; x < 8; ++x) {
            float sum = 0.0f;
            for (int u = 0; u < 8; ++u) sum += cosines.at[x][u] * c[u];
            rows[i][x] = sum;
        }
    }
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            float sum = 128.0f;
            for (int i = 0; i < usedCount; ++i) sum += cosines.at[y][used[i]] * rows[i][x];
            out[y * stride + x] = clampSample(sum);
        }
    }
}

// A component's samples, at its own resolution.
struct Plane {
    int width = 0;  // whole blocks
    int height = 0;
    std::vector<std::uint8_t> samples;
};

Plane samplesOf(const CosineTable& cosines, Component& c) {
    Plane plane;
    plane.width = c.usedBlocksPerLine * 8;
    plane.height = c.usedBlocksPerColumn * 8;
    plane.samples.assign(static_cast<std::size_t>(plane.width) * plane.height, 0);
    for (int row = 0; row < c.usedBlocksPerColumn; ++row) {
        for (int column = 0; column < c.usedBlocksPerLine; ++column) {
            std::uint8_t* out = &plane.samples[(static_cast<std::size_t>(row) * 8 * plane.width) + column * 8];
            inverseTransform(cosines, c.block(row, column), c.quant.data(), out, static_cast<std::size_t>(plane.width));
        }
    }
    std::vector<std::int16_t>().swap(c.coefficients);
    return plane;
}

// One row of a component brought to the picture's resolution. Halved components are
// interpolated: each output sample 3/4 from its nearer source sample and 1/4 from the next one
// over, in each halved direction. Other ratios repeat samples. Full-resolution rows are used in
// place. `sums` is working room of the component's width.
const std::uint8_t* upsampledRow(const Plane& plane, const Component& c, int y, int width, int maxH, int maxV,
                                 std::uint8_t* line, std::vector<int>& sums) {
    const int ratioX = maxH / c.h;
    const int ratioY = maxV / c.v;
    const int sourceY = y / ratioY;
    const std::uint8_t* row = &plane.samples[static_cast<std::size_t>(sourceY) * plane.width];
    if (ratioX == 1 && ratioY == 1) return row;
    const int lastX = c.width - 1;
    const bool smoothX = ratioX == 2 && (ratioY == 1 || ratioY == 2) && c.width > 2;
    const bool smoothY = ratioY == 2 && (ratioX == 1 || smoothX);
    // The nearer neighbouring row: above for the upper output row of a pair, else below.
    const int otherY = smoothY ? std::clamp(y % 2 == 0 ? sourceY - 1 : sourceY + 1, 0, c.height - 1) : sourceY;
    const std::uint8_t* other = &plane.samples[static_cast<std::size_t>(otherY) * plane.width];
    if (!smoothX) {
        for (int x = 0; x < width; ++x) {
            const int sx = x / ratioX;
            const int bias = y % 2 == 0 ? 1 : 2;
            line[x] = smoothY ? static_cast<std::uint8_t>((3 * row[sx] + other[sx] + bias) >> 2) : row[sx];
        }
        return line;
    }
    for (int sx = 0; sx <= lastX; ++sx) sums[sx] = smoothY ? 3 * row[sx] + other[sx] : 4 * row[sx];
    for (int x = 0; x < width; ++x) {
        const int sx = x / 2;
        const int neighbour = x % 2 == 0 ? std::max(sx - 1, 0) : std::min(sx + 1, lastX);
        const int bias = smoothY ? (x % 2 == 0 ? 8 : 7) : (x % 2 == 0 ? 4 : 8);
        line[x] = static_cast<std::uint8_t>((3 * sums[sx] + sums[neighbour] + bias) >> 4);
    }
    return line;
}

std::uint8_t clampByte(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

struct Rgb {
    int r;
    int g;
    int b;
};

// YCbCr to RGB in 16.16 fixed point (R = Y + 1.402 Cr', G = Y - 0.34414 Cb' - 0.71414 Cr',
// B = Y + 1.772 Cb', with Cb' and Cr' centred on 128), one table entry per byte value.
class YCbCrTables {
public:
    YCbCrTables() {
        for (int i = 0; i < 256; ++i) {
            const int centred = i - 128;
            red_[i] = (91881 * centred + 32768) >> 16;
            blue_[i] = (116130 * centred + 32768) >> 16;
            greenFromCr_[i] = -46802 * centred;
            greenFromCb_[i] = -22554 * centred + 32768;
        }
    }
    Rgb operator()(int y, int cb, int cr) const {
        return {y + red_[cr], y + ((greenFromCb_[cb] + greenFromCr_[cr]) >> 16), y + blue_[cb]};
    }

private:
    int red_[256];
    int blue_[256];
    int greenFromCr_[256];
    int greenFromCb_[256];
};

std::uint32_t pixel(int r, int g, int b) {
    return static_cast<std::uint32_t>(clampByte(r)) << 16 | static_cast<std::uint32_t>(clampByte(g)) << 8 |
           clampByte(b);
}

enum class ColorSpace { Grey, YCbCr, Rgb, Cmyk, Ycck };

// As the classic decoder guesses it from the markers and the component ids.
ColorSpace colorSpaceOf(JpegMarkers& markers) {
    const std::vector<Component>& components = markers.components();
    const int transform = markers.adobeTransform();
    if (components.size() == 1) return ColorSpace::Grey;
    if (components.size() == 4) return transform <= 0 ? ColorSpace::Cmyk : ColorSpace::Ycck;
    if (markers.sawJfif()) return ColorSpace::YCbCr;
    if (transform >= 0) return transform == 0 ? ColorSpace::Rgb : ColorSpace::YCbCr;
    const bool rgbIds = components[0].id == 'R' && components[1].id == 'G' && components[2].id == 'B';
    return rgbIds ? ColorSpace::Rgb : ColorSpace::YCbCr;
}

}  // namespace

void checkJpegHeader(const std::string& bytes) { JpegMarkers(bytes).readToFirstScan(); }

bool decodeJpegInto(const std::string& bytes, const JpegDestination& destination, std::uint64_t pixelLimit) {
    JpegMarkers markers(bytes);
    markers.readToFirstScan();
    std::vector<Component>& components = markers.components();
    const std::size_t count = components.size();
    if (count != 1 && count != 3 && count != 4) return false;
    const int width = static_cast<int>(markers.width());
    const int height = static_cast<int>(markers.height());
    if (static_cast<std::uint64_t>(width) * static_cast<std::uint64_t>(height) > pixelLimit) return false;

    int maxH = 1;
    int maxV = 1;
    for (const Component& c : components) {
        maxH = std::max(maxH, c.h);
        maxV = std::max(maxV, c.v);
    }
    const int mcuColumns = (width + 8 * maxH - 1) / (8 * maxH);
    const int mcuRows = (height + 8 * maxV - 1) / (8 * maxV);
    for (Component& c : components) {
        c.width = (width * c.h + maxH - 1) / maxH;
        c.height = (height * c.v + maxV - 1) / maxV;
        c.usedBlocksPerLine = (c.width + 7) / 8;
        c.usedBlocksPerColumn = (c.height + 7) / 8;
        c.blocksPerLine = mcuColumns * c.h;
        c.blocksPerColumn = mcuRows * c.v;
        c.coefficients.assign(static_cast<std::size_t>(c.blocksPerLine) * c.blocksPerColumn * 64, 0);
    }

    // Pictures written in successive passes visit each block a few times (about ten at most in
    // practice); far beyond that, a file can only be keeping the decoder busy.
    long long blocks = 0;
    for (const Component& c : components) blocks += static_cast<long long>(c.blocksPerLine) * c.blocksPerColumn;
    ScanDecoder scans(markers, mcuColumns, mcuRows, 64 * blocks + 4096);
    while (scans.run() && markers.readToNextScan()) {
    }

    std::uint32_t* out = destination(width, height);
    if (out == nullptr) return false;

    const CosineTable cosines;
    std::vector<Plane> planes;
    std::size_t widest = 0;
    for (Component& c : components) {
        planes.push_back(samplesOf(cosines, c));
        widest = std::max(widest, static_cast<std::size_t>(c.width));
    }
    std::vector<std::uint8_t> lines(static_cast<std::size_t>(width) * count);
    std::vector<int> sums(widest);
    const YCbCrTables fromYCbCr;
    const ColorSpace space = colorSpaceOf(markers);
    for (int y = 0; y < height; ++y, out += width) {
        const std::uint8_t* rows[4] = {};
        for (std::size_t i = 0; i < count; ++i) {
            rows[i] = upsampledRow(planes[i], components[i], y, width, maxH, maxV, &lines[i * width], sums);
        }
        const std::uint8_t* first = rows[0];
        const std::uint8_t* second = count > 1 ? rows[1] : first;
        const std::uint8_t* third = count > 1 ? rows[2] : first;
        switch (space) {
            case ColorSpace::Grey:
            case ColorSpace::Rgb:
                for (int x = 0; x < width; ++x) out[x] = pixel(first[x], second[x], third[x]);
                break;
            case ColorSpace::YCbCr:
                for (int x = 0; x < width; ++x) {
                    const Rgb rgb = fromYCbCr(first[x], second[x], third[x]);
                    out[x] = pixel(rgb.r, rgb.g, rgb.b);
                }
                break;
            case ColorSpace::Cmyk:
            case ColorSpace::Ycck:
                for (int x = 0; x < width; ++x) {
                    // Stored inverted, as Adobe writes it: the byte is 255 minus the ink. YCCK
                    // holds the first three as 255 minus red, green and blue.
                    Rgb cmy{first[x], second[x], third[x]};
                    if (space == ColorSpace::Ycck) {
                        const Rgb rgb = fromYCbCr(first[x], second[x], third[x]);
                        cmy = {255 - clampByte(rgb.r), 255 - clampByte(rgb.g), 255 - clampByte(rgb.b)};
                    }
                    const int k = rows[3][x];
                    out[x] = pixel((cmy.r * k + 127) / 255, (cmy.g * k + 127) / 255, (cmy.b * k + 127) / 255);
                }
                break;
        }
    }
    return true;
}

std::optional<JpegImage> decodeJpeg(const std::string& bytes, std::uint64_t pixelLimit) {
    JpegImage image;
    const auto intoImage = [&image](int width, int height) {
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<std::size_t>(width) * height);
        return image.pixels.data();
    };
    if (!decodeJpegInto(bytes, intoImage, pixelLimit)) return std::nullopt;
    return image;
}

}  // namespace reelstart
