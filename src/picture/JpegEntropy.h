#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "picture/JpegLayout.h"
#include "picture/JpegMarkers.h"

// The entropy-coded data of the scans: bits, Huffman codes, the blocks' coefficients, and
// restart markers. Damaged data never fails here; it is handled as the classic decoder handles
// it: a marker inside the data ends the data of its restart interval (the rest of the interval
// decodes as zeros), and restart markers put the decoder back in step by their number.
namespace reelstart {

// The bits of a scan, most significant first, with stuffed FF 00 pairs read as FF. At a marker
// or the end of the data it stops and supplies zero bits.
class BitReader {
public:
    BitReader(const std::string& bytes, std::size_t position);

    // At least 32 bits ready to peek at.
    void need() {
        if (count_ < 32) refill();
    }
    // The next `count` bits (1 to 32) without taking them; call need() first.
    unsigned peek(int count) const { return static_cast<unsigned>(buffer_ >> (64 - count)); }
    void consume(int count) {
        buffer_ <<= count;
        count_ -= count;
    }
    // 0 to 16 bits as an unsigned number.
    int bits(int count) {
        if (count == 0) return 0;
        need();
        const int value = static_cast<int>(peek(count));
        consume(count);
        return value;
    }
    int bit() { return bits(1); }
    // `count` bits as a signed magnitude: a leading 0 bit means a negative number.
    int extended(int count) { return extend(bits(count), count); }
    static int extend(int value, int count) {
        return count != 0 && value < (1 << (count - 1)) ? value - ((1 << count) - 1) : value;
    }

    // Some of the bits taken since the last restart were zeros supplied past the data's end.
    bool exhausted() const { return count_ < padding_; }
    // Stopped where no restart marker can follow: at the end of the data or at a marker that
    // ends the scan. Nothing more can be read in this scan.
    bool finished() const;
    // At the end of a restart interval whose restart marker should be `expected` (0 to 7): finds
    // the next marker and decides by its number. True when the next interval's data follows (the
    // expected marker, or one too far off to tell, taken for it); false when a marker stays
    // ahead (a restart marker from the future, or any other marker): the next interval reads
    // as empty. Markers from the past and invalid markers are skipped.
    bool restart(int expected);
    // Where the marker reader goes on after the scan.
    std::size_t position() const { return position_; }
    // How many times a byte of the data has been looked at: each byte a few times at most,
    // however long its runs of fill bytes and however often the decoder asks about a stop.
    std::uint64_t reads() const { return reads_; }

private:
    void refill();
    void seekMarker();
    int markerCode() const;  // at a stop: the marker's code, -1 at the end of the data
    void skipMarker();
    unsigned at(std::size_t i) const {
        ++reads_;
        return data_[i];
    }

    const unsigned char* data_;
    std::size_t size_;
    std::size_t position_;
    std::uint64_t buffer_ = 0;  // the next bits, from the top
    int count_ = 0;             // how many bits the buffer holds
    int padding_ = 0;           // how many of those are zeros supplied past a stop
    bool stopped_ = false;      // at a marker (its last FF) or the end of the data
    mutable std::uint64_t reads_ = 0;
};

// A Huffman table ready for decoding: a lookup of the codes up to 9 bits long (for AC tables
// together with the value that follows a short code), then code by code length for longer ones.
class HuffmanDecoder {
public:
    static constexpr int kFastBits = 9;
    struct ShortCode {
        std::int16_t value;   // the coefficient
        std::uint8_t run;     // zeros before it
        std::uint8_t length;  // bits of code and value; 0: not a short code with a value
    };

    void build(const HuffmanTable& table);
    // The next symbol; a code that is not in the table reads as symbol 0.
    int decode(BitReader& in) const {
        in.need();
        const unsigned entry = fast_[in.peek(kFastBits)];
        if (entry == 0) return decodeLong(in);
        in.consume(static_cast<int>(entry >> 8));
        return static_cast<int>(entry & 0xFF);
    }
    const ShortCode& shortCode(unsigned lookahead) const { return shortCodes_[lookahead]; }

private:
    int decodeLong(BitReader& in) const;

    std::uint16_t fast_[1 << kFastBits] = {};  // length << 8 | symbol; 0: a longer code
    ShortCode shortCodes_[1 << kFastBits] = {};
    int maxCode_[17] = {};
    int valueOffset_[17] = {};
    std::uint8_t values_[256] = {};
};

// Decodes the scans' data into a CoefficientStore, MCU by MCU.
class ScanDecoder {
public:
    // workLimit: how much work all scans together may take (see decodeUntil), counted in
    // coefficients: a block decoded counts 8 (going to it) and the coefficients its scan can
    // hold (64 when sequential, the band's when progressive, 1 for DC); a stretch of MCUs with
    // nothing to read counts 1, or as much as decoding its blocks when it must be cleared.
    static constexpr long long kWorkPerSequentialBlock = 64 + 8;
    ScanDecoder(JpegMarkers& markers, const FrameLayout& layout, CoefficientStore& store, long long workLimit);

    // Starts the scan whose header the markers just read.
    void begin();
    long mcuCount() const { return columns_ * rows_; }
    long mcusPerRow() const { return columns_; }
    // Decodes the MCUs before `end`. False once the scans have taken more work than any picture
    // needs (a file built to keep the decoder busy): decoding then ends.
    bool decodeUntil(long end);
    long long work() const { return work_; }                          // taken so far
    std::uint64_t bytesRead() const { return reads_ + in_.reads(); }  // BitReader::reads, all scans
    // Leaves the input at the marker after the scan's data.
    void finish();

private:
    void restart();
    void decodeMcu(long mcu);
    void clearMcu(long mcu);
    void decodeBlock(int index, std::int16_t* block);
    void decodeSequential(int index, std::int16_t* block);
    void decodeDc(int index, std::int16_t* block, int low);
    void decodeAcFirst(int index, std::int16_t* block, int start, int end, int low);
    void decodeAcRefinement(int index, std::int16_t* block, int start, int end, int low);
    void refine(std::int16_t& coefficient, int plus, int minus);

    JpegMarkers& markers_;
    const FrameLayout& layout_;
    CoefficientStore& store_;
    BitReader in_;
    std::uint64_t reads_ = 0;  // by the readers of the scans before this one
    long long work_ = 0;
    long long workLimit_;
    long long mcuWork_ = 0;  // of an MCU of the current scan
    // The current scan.
    bool single_ = false;
    long columns_ = 0;
    long rows_ = 0;
    long mcu_ = 0;
    long interval_ = 0;
    long untilRestart_ = 0;
    int expectedRestart_ = 0;
    bool insufficient_ = false;  // the data of this restart interval ran out
    int eobRun_ = 0;
    int predictors_[4] = {};
    HuffmanDecoder dc_[4];  // by component: pictures it decodes have at most 4
    HuffmanDecoder ac_[4];
};

}  // namespace reelstart
