#include "picture/JpegEntropy.h"

#include <algorithm>
#include <cstring>

namespace reelstart {

namespace {

std::int16_t truncated(int value) { return static_cast<std::int16_t>(value); }

bool isRestartMarker(int code) { return code >= 0xD0 && code <= 0xD7; }

// Going to a block costs about as much as taking 8 of its coefficients.
constexpr long long kBlockWork = ScanDecoder::kWorkPerSequentialBlock - 64;

}  // namespace

// ---- Bits ----

BitReader::BitReader(const std::string& bytes, std::size_t position)
    : data_(reinterpret_cast<const unsigned char*>(bytes.data())), size_(bytes.size()), position_(position) {
    if (position_ > size_) position_ = size_;
}

void BitReader::refill() {
    while (count_ <= 56) {
        unsigned byte = 0;
        if (!stopped_ && position_ < size_) {
            byte = at(position_);
            if (byte != 0xFF) {
                ++position_;
            } else {
                std::size_t next = position_ + 1;
                while (next < size_ && at(next) == 0xFF) ++next;
                if (next < size_ && at(next) == 0) {
                    position_ = next + 1;  // a stuffed FF
                } else {
                    // A marker: its last FF stays for whoever reads on. The fill bytes before it
                    // are passed once, here, and never walked again.
                    position_ = next - 1;
                    stopped_ = true;
                    byte = 0;
                }
            }
        } else {
            stopped_ = true;
        }
        if (stopped_) padding_ += 8;
        buffer_ |= static_cast<std::uint64_t>(byte) << (56 - count_);
        count_ += 8;
    }
}

// Skips what is left of an interval's data up to the next marker (or the end), and stops there.
void BitReader::seekMarker() {
    while (position_ < size_) {
        if (at(position_) != 0xFF) {
            ++position_;
            continue;
        }
        std::size_t next = position_ + 1;
        while (next < size_ && at(next) == 0xFF) ++next;
        if (next < size_ && at(next) == 0) {
            position_ = next + 1;
            continue;
        }
        position_ = next - 1;  // at the marker's last FF, past its fill bytes
        break;
    }
    stopped_ = true;
}

// A stop is at the end of the data or at a marker's last FF (see refill and seekMarker), so the
// code is the byte after it: asked once per row of blocks, it must not walk fill bytes again.
int BitReader::markerCode() const {
    const std::size_t next = position_ + 1;
    return next < size_ ? static_cast<int>(at(next)) : -1;
}

bool BitReader::finished() const {
    if (!stopped_) return false;
    const int code = markerCode();
    return code < 0 || (code >= 0xC0 && !isRestartMarker(code));
}

void BitReader::skipMarker() {
    while (position_ < size_ && at(position_) == 0xFF) ++position_;
    if (position_ < size_) ++position_;
    stopped_ = false;
}

bool BitReader::restart(int expected) {
    buffer_ = 0;
    count_ = 0;
    padding_ = 0;
    for (;;) {
        if (!stopped_) seekMarker();
        const int code = markerCode();
        if (code < 0) return false;  // the end of the data: nothing more to read
        if (!isRestartMarker(code)) {
            if (code >= 0xC0) return false;  // a real marker: the scan's data is over
            skipMarker();                    // not a marker at all: look further
            continue;
        }
        const int ahead = (code - 0xD0 - expected) & 7;
        if (ahead == 1 || ahead == 2) return false;  // intervals are missing: fill them
        skipMarker();
        if (ahead == 6 || ahead == 7) continue;  // from the past: look further
        return true;
    }
}

// ---- Huffman codes ----

void HuffmanDecoder::build(const HuffmanTable& table) {
    std::fill(std::begin(fast_), std::end(fast_), std::uint16_t{0});
    std::fill(std::begin(values_), std::end(values_), std::uint8_t{0});
    for (std::size_t i = 0; i < table.values.size() && i < 256; ++i)
        values_[i] = static_cast<std::uint8_t>(table.values[i]);
    int code = 0;
    int k = 0;
    for (int l = 1; l <= 16; ++l) {
        valueOffset_[l] = k - code;
        for (int i = 0; i < table.bits[l]; ++i, ++k, ++code) {
            if (l <= kFastBits && code < (1 << l)) {  // an over-full table is never used
                const int shift = kFastBits - l;
                for (int fill = 0; fill < (1 << shift); ++fill) {
                    fast_[(code << shift) | fill] = static_cast<std::uint16_t>(l << 8 | values_[k & 0xFF]);
                }
            }
        }
        maxCode_[l] = table.bits[l] != 0 ? code - 1 : -1;
        code <<= 1;
    }
    // A short AC code and its value within the lookahead: taken in one step.
    for (unsigned look = 0; look < (1u << kFastBits); ++look) {
        const int length = fast_[look] >> 8;
        const int size = fast_[look] & 15;
        ShortCode& entry = shortCodes_[look];
        entry = ShortCode{0, 0, 0};
        if (length == 0 || size == 0 || length + size > kFastBits) continue;
        const int raw = static_cast<int>(look >> (kFastBits - length - size)) & ((1 << size) - 1);
        entry.value = static_cast<std::int16_t>(BitReader::extend(raw, size));
        entry.run = static_cast<std::uint8_t>((fast_[look] & 0xFF) >> 4);
        entry.length = static_cast<std::uint8_t>(length + size);
    }
}

// Codes of 10 to 16 bits. Past 16 bits no code matches: 17 bits are taken and the symbol is 0.
int HuffmanDecoder::decodeLong(BitReader& in) const {
    for (int l = kFastBits + 1; l <= 16; ++l) {
        const int code = static_cast<int>(in.peek(l));
        if (code <= maxCode_[l]) {
            in.consume(l);
            return values_[(valueOffset_[l] + code) & 0xFF];
        }
    }
    in.consume(17);
    return 0;
}

// ---- Scans ----

ScanDecoder::ScanDecoder(JpegMarkers& markers, const FrameLayout& layout, CoefficientStore& store, long long workLimit)
    : markers_(markers), layout_(layout), store_(store), in_(markers.input().bytes(), 0), workLimit_(workLimit) {}

void ScanDecoder::begin() {
    reads_ += in_.reads();
    in_ = BitReader(markers_.input().bytes(), markers_.input().position());
    const std::vector<int>& scan = markers_.scan();
    for (int index : scan) {
        const Component& c = markers_.components()[index];
        predictors_[index] = 0;
        dc_[index].build(markers_.dcTable(c.dcTable & 3));
        ac_[index].build(markers_.acTable(c.acTable & 3));
    }
    single_ = scan.size() == 1;
    const ComponentLayout& first = layout_.components[scan[0]];
    columns_ = single_ ? first.usedBlocksPerLine : layout_.mcuColumns;
    rows_ = single_ ? first.usedBlocksPerColumn : layout_.mcuRows;
    long long blocks = 0;
    for (int index : scan) blocks += single_ ? 1 : layout_.components[index].h * layout_.components[index].v;
    const int start = markers_.spectralStart();
    const int coefficients = !markers_.progressive() ? 64 : start == 0 ? 1 : markers_.spectralEnd() - start + 1;
    mcuWork_ = blocks * (coefficients + kBlockWork);
    mcu_ = 0;
    interval_ = markers_.restartInterval();
    untilRestart_ = interval_ != 0 ? interval_ : mcuCount();
    expectedRestart_ = 0;
    insufficient_ = false;
    eobRun_ = 0;
}

void ScanDecoder::finish() { markers_.input().seek(in_.position()); }

void ScanDecoder::restart() {
    if (in_.restart(expectedRestart_)) insufficient_ = false;
    expectedRestart_ = (expectedRestart_ + 1) & 7;
    for (int index : markers_.scan()) predictors_[index] = 0;
    eobRun_ = 0;
    untilRestart_ = interval_;
}

bool ScanDecoder::decodeUntil(long end) {
    const bool sequential = !markers_.progressive();
    const bool bandFirstPass = !sequential && markers_.spectralStart() != 0 && markers_.approximationHigh() == 0;
    end = std::min(end, mcuCount());
    while (mcu_ < end) {
        if (untilRestart_ == 0) restart();
        // How many MCUs this step takes: one, or a stretch that needs no work.
        long step = 1;
        long long work = 1;
        if (insufficient_) {
            // The interval's data ran out: the rest of it stays as it is (zero when sequential),
            // and so does the rest of the scan once no restart marker can follow.
            if (in_.finished()) untilRestart_ = mcuCount() - mcu_;
            step = std::min(untilRestart_, end - mcu_);
            if (sequential) {
                for (long m = mcu_; m < mcu_ + step; ++m) clearMcu(m);
                work = step * mcuWork_;
            }
        } else if (bandFirstPass && eobRun_ > 0) {
            step = std::min<long>({static_cast<long>(eobRun_), untilRestart_, end - mcu_});
            eobRun_ -= static_cast<int>(step);  // blocks with nothing in this band
        } else {
            decodeMcu(mcu_);
            if (in_.exhausted()) insufficient_ = true;
            work = mcuWork_;
        }
        mcu_ += step;
        untilRestart_ -= step;
        work_ += work;
        if (work_ > workLimit_) return false;
    }
    return true;
}

void ScanDecoder::decodeMcu(long mcu) {
    const std::vector<int>& scan = markers_.scan();
    const int row = static_cast<int>(mcu / columns_);
    const int column = static_cast<int>(mcu % columns_);
    if (single_) {
        decodeBlock(scan[0], store_.block(scan[0], row, column));
        return;
    }
    for (int index : scan) {
        const ComponentLayout& c = layout_.components[index];
        for (int y = 0; y < c.v; ++y) {
            for (int x = 0; x < c.h; ++x) decodeBlock(index, store_.block(index, row * c.v + y, column * c.h + x));
        }
    }
}

void ScanDecoder::clearMcu(long mcu) {
    const std::vector<int>& scan = markers_.scan();
    const int row = static_cast<int>(mcu / columns_);
    const int column = static_cast<int>(mcu % columns_);
    for (int index : scan) {
        const ComponentLayout& c = layout_.components[index];
        const int h = single_ ? 1 : c.h;
        const int v = single_ ? 1 : c.v;
        for (int y = 0; y < v; ++y) {
            for (int x = 0; x < h; ++x) std::memset(store_.block(index, row * v + y, column * h + x), 0, 64 * 2);
        }
    }
}

void ScanDecoder::decodeBlock(int index, std::int16_t* block) {
    if (!markers_.progressive()) {
        decodeSequential(index, block);
        return;
    }
    const int start = markers_.spectralStart();
    const int end = markers_.spectralEnd();
    const int low = markers_.approximationLow();
    if (start == 0) {
        if (markers_.approximationHigh() == 0) {
            decodeDc(index, block, low);
        } else if (in_.bit() != 0) {
            block[0] = truncated(block[0] | (1 << low));
        }
    } else if (markers_.approximationHigh() == 0) {
        if (eobRun_ > 0) {
            --eobRun_;
            return;
        }
        decodeAcFirst(index, block, start, end, low);
    } else {
        decodeAcRefinement(index, block, start, end, low);
    }
}

// A whole block of a sequential picture. Short AC codes with their values come from one lookup.
void ScanDecoder::decodeSequential(int index, std::int16_t* block) {
    std::memset(block, 0, 64 * sizeof(std::int16_t));
    decodeDc(index, block, 0);
    const HuffmanDecoder& ac = ac_[index];
    for (int k = 1; k < 64;) {
        in_.need();
        const HuffmanDecoder::ShortCode& shortCode = ac.shortCode(in_.peek(HuffmanDecoder::kFastBits));
        if (shortCode.length != 0) {
            in_.consume(shortCode.length);
            k += shortCode.run;
            block[kZigZag[k]] = shortCode.value;
            ++k;
            continue;
        }
        const int symbol = ac.decode(in_);
        const int run = symbol >> 4;
        const int size = symbol & 15;
        if (size == 0) {
            if (run != 15) return;  // end of block
            k += 16;
            continue;
        }
        k += run;
        block[kZigZag[k]] = truncated(in_.extended(size));
        ++k;
    }
}

void ScanDecoder::decodeDc(int index, std::int16_t* block, int low) {
    const int size = dc_[index].decode(in_);
    predictors_[index] = truncated(predictors_[index] + in_.extended(size));
    block[0] = truncated(predictors_[index] * (1 << low));
}

// The first pass over a progressive band, with end-of-band runs across blocks.
void ScanDecoder::decodeAcFirst(int index, std::int16_t* block, int start, int end, int low) {
    for (int k = start; k <= end; ++k) {
        const int symbol = ac_[index].decode(in_);
        const int run = symbol >> 4;
        const int size = symbol & 15;
        if (size != 0) {
            k += run;
            const int value = in_.extended(size) * (1 << low);
            if (k <= end) block[kZigZag[k]] = truncated(value);
            continue;
        }
        if (run < 15) {
            eobRun_ = (1 << run) - 1 + in_.bits(run);
            return;
        }
        k += 15;
    }
}

// A later pass over a progressive band: one more bit of every coefficient that is already
// non-zero, and new coefficients of magnitude 1 at this bit.
void ScanDecoder::decodeAcRefinement(int index, std::int16_t* block, int start, int end, int low) {
    const int plus = 1 << low;
    const int minus = -plus;
    int k = start;
    if (eobRun_ == 0) {
        for (; k <= end; ++k) {
            const int symbol = ac_[index].decode(in_);
            int run = symbol >> 4;
            const int size = symbol & 15;
            int value = 0;
            if (size != 0) {
                value = in_.bit() != 0 ? plus : minus;
            } else if (run != 15) {
                eobRun_ = (1 << run) + in_.bits(run);
                break;
            }
            // Refine the non-zero coefficients passed over; stop at the run's end.
            for (; k <= end; ++k) {
                std::int16_t& coefficient = block[kZigZag[k]];
                if (coefficient != 0) {
                    refine(coefficient, plus, minus);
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
            if (coefficient != 0) refine(coefficient, plus, minus);
        }
        --eobRun_;
    }
}

void ScanDecoder::refine(std::int16_t& coefficient, int plus, int minus) {
    if (in_.bit() != 0 && (coefficient & plus) == 0) {
        coefficient = truncated(coefficient + (coefficient >= 0 ? plus : minus));
    }
}

}  // namespace reelstart
