#include "picture/JpegMarkers.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "picture/JpegError.h"
#include "platform/AppError.h"

namespace reelstart {

void throwJpegError(int number) { throw AppError("JPEG error #" + std::to_string(number)); }

void JpegMarkers::readToFirstScan() {
    if (in_.bytes().empty()) throwJpegError(jpegerror::InputEmpty);
    if (in_.byte() != 0xFF || in_.byte() != 0xD8) throwJpegError(jpegerror::NoSoi);
    while (!segment(nextMarker())) {}
    checkFrameSetup();
    checkScanSetup();
}

bool JpegMarkers::readToNextScan() {
    if (!readToNextScanHeader()) return false;
    checkScanSetup();
    return true;
}

bool JpegMarkers::readToNextScanHeader() {
    for (;;) {
        const int marker = nextMarker();
        if (marker == 0xD9) return false;
        if (segment(marker)) return true;
    }
}

// Skips anything up to the next FF, fill bytes FF, and stuffed FF 00 pairs.
int JpegMarkers::nextMarker() {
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
bool JpegMarkers::segment(int marker) {
    switch (marker) {
        case 0xD8: throwJpegError(jpegerror::SoiDuplicate);
        case 0xC0: case 0xC1: frame(false, false); return false;
        case 0xC2: frame(true, false); return false;
        case 0xC9: frame(false, true); return false;
        case 0xCA: frame(true, true); return false;
        case 0xC3: case 0xC5: case 0xC6: case 0xC7: case 0xC8:
        case 0xCB: case 0xCD: case 0xCE: case 0xCF: throwJpegError(jpegerror::SofUnsupported);
        case 0xDA: scanHeader(); return true;
        case 0xD9: throwJpegError(jpegerror::NoImage);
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
            if (!skipped) throwJpegError(jpegerror::UnknownMarker);
            in_.skip(in_.twoBytes() - 2);
            return false;
    }
}
// clang-format on

// JFIF (APP0) and Adobe (APP14) markers tell the colour space; the rest of their data is
// skipped like any application data.
void JpegMarkers::application(int marker) {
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

void JpegMarkers::frame(bool progressive, bool arithmetic) {
    progressive_ = progressive;
    arithmetic_ = arithmetic;
    long length = in_.twoBytes();
    precision_ = in_.byte();
    height_ = in_.twoBytes();
    width_ = in_.twoBytes();
    const int count = in_.byte();
    length -= 8;
    if (sawFrame_) throwJpegError(jpegerror::SofDuplicate);
    if (height_ <= 0 || width_ <= 0 || count <= 0) throwJpegError(jpegerror::EmptyImage);
    if (length != count * 3) throwJpegError(jpegerror::BadLength);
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

void JpegMarkers::scanHeader() {
    if (!sawFrame_) throwJpegError(jpegerror::SosNoSof);
    const long length = in_.twoBytes();
    const int count = in_.byte();
    if (length != count * 2 + 6 || count < 1 || count > 4) throwJpegError(jpegerror::BadLength);
    scan_.clear();
    for (int i = 0; i < count; ++i) {
        const int id = in_.byte();
        const int tables = in_.byte();
        const int index = componentWithId(id);
        for (int earlier : scan_) {
            if (earlier == index) throwJpegError(jpegerror::BadComponentId);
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

int JpegMarkers::componentWithId(int id) const {
    for (std::size_t i = 0; i < components_.size(); ++i) {
        if (components_[i].id == id) return static_cast<int>(i);
    }
    throwJpegError(jpegerror::BadComponentId);
}

void JpegMarkers::huffmanTables() {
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
        if (count > 256 || count > length) throwJpegError(jpegerror::BadHuffmanTable);
        for (int i = 0; i < count; ++i) table.values.push_back(in_.byte());
        length -= count;
        const bool ac = (index & 0x10) != 0;
        if (ac) index -= 0x10;
        if (index >= 4) throwJpegError(jpegerror::DhtIndex);
        (ac ? ac_ : dc_)[index] = std::move(table);
    }
    if (length != 0) throwJpegError(jpegerror::BadLength);
}

void JpegMarkers::quantTables() {
    long length = in_.twoBytes() - 2;
    while (length > 0) {
        const int precisionAndIndex = in_.byte();
        const bool wide = (precisionAndIndex >> 4) != 0;
        const int index = precisionAndIndex & 0x0F;
        if (index >= 4) throwJpegError(jpegerror::DqtIndex);
        for (int k = 0; k < 64; ++k) {
            quant_[index][kZigZag[k]] = static_cast<std::uint16_t>(wide ? in_.twoBytes() : in_.byte());
        }
        quantDefined_[index] = true;
        length -= wide ? 129 : 65;
    }
    if (length != 0) throwJpegError(jpegerror::BadLength);
}

void JpegMarkers::restart() {
    if (in_.twoBytes() != 4) throwJpegError(jpegerror::BadLength);
    restartInterval_ = in_.twoBytes();
}

// What the decoder checks once the header is read and when it sets up its output.
void JpegMarkers::checkFrameSetup() const {
    if (height_ > 65500 || width_ > 65500) throwJpegError(jpegerror::ImageTooBig);
    if (precision_ != 8) throwJpegError(jpegerror::BadPrecision);
    if (components_.size() > 10) throwJpegError(jpegerror::ComponentCount);
    int maxH = 1;
    int maxV = 1;
    for (const Component& c : components_) {
        if (c.h <= 0 || c.h > 4 || c.v <= 0 || c.v > 4) throwJpegError(jpegerror::BadSampling);
        maxH = std::max(maxH, c.h);
        maxV = std::max(maxV, c.v);
    }
    for (const Component& c : components_) {
        if (maxH % c.h != 0 || maxV % c.v != 0) throwJpegError(jpegerror::FractionalSampling);
    }
    if (arithmetic_) throwJpegError(jpegerror::ArithmeticCoding);
}

// A component's quantization table is taken (latched) at the start of the first scan that holds
// the component.
void JpegMarkers::checkScanSetup() {
    if (scan_.size() > 1) {
        int blocks = 0;
        for (int index : scan_) blocks += components_[index].h * components_[index].v;
        if (blocks > 10) throwJpegError(jpegerror::BadMcuSize);
    }
    for (int index : scan_) {
        Component& c = components_[index];
        if (c.quantLatched) continue;
        if (c.quantTable >= 4 || !quantDefined_[c.quantTable]) throwJpegError(jpegerror::NoQuantTable);
        c.quant = quant_[c.quantTable];
        c.quantLatched = true;
    }
    if (progressive_) {
        checkProgressiveScan();
        followProgression();
        sawScan_ = true;
        return;
    }
    for (int index : scan_) {
        checkHuffmanTable(true, components_[index].dcTable);
        checkHuffmanTable(false, components_[index].acTable);
    }
    // A sequential picture sends each component in one scan; a further scan of it (which no
    // encoder writes) would only make the decoder clear and decode the component again.
    for (int index : scan_) {
        if (sentTo_[index][0] != 0) throwJpegError(jpegerror::EoiExpected);
        sentTo_[index][0] = 1;
    }
}

// Every coefficient of a progressive picture is sent once, down to some bit, then refined one
// bit at a time down to bit 0: at most 14 scans hold it, and DC comes before the rest. A later
// scan out of that order (the classic decoder only warns of it) is refused, so no file can make
// the decoder go over the blocks more often than a progressive script can; the first scan,
// which can do no such thing alone, is taken as the classic decoder takes it.
void JpegMarkers::followProgression() {
    for (int index : scan_) {
        std::uint8_t* sent = sentTo_[index];
        if (sawScan_ && spectralStart_ > 0 && sent[0] == 0) throwJpegError(jpegerror::BadProgression);
        for (int k = spectralStart_; k <= spectralEnd_; ++k) {
            const bool expected = approximationHigh_ == 0 ? sent[k] == 0 : sent[k] == approximationHigh_ + 1;
            if (sawScan_ && !expected) throwJpegError(jpegerror::BadProgression);
            sent[k] = static_cast<std::uint8_t>(approximationLow_ + 1);
        }
    }
}

void JpegMarkers::checkProgressiveScan() const {
    const bool dcBand = spectralStart_ == 0;
    bool bad = dcBand ? spectralEnd_ != 0 : spectralStart_ > spectralEnd_ || spectralEnd_ >= 64 || scan_.size() != 1;
    if (approximationHigh_ != 0 && approximationLow_ != approximationHigh_ - 1) bad = true;
    if (approximationLow_ > 13) bad = true;
    if (bad) throwJpegError(jpegerror::BadProgression);
    for (int index : scan_) {
        if (!dcBand) {
            checkHuffmanTable(false, components_[index].acTable);
        } else if (approximationHigh_ == 0) {  // a refinement of DC needs no table
            checkHuffmanTable(true, components_[index].dcTable);
        }
    }
}

// A defined table whose code lengths form a prefix code without an all-ones code, and whose DC
// symbols are sizes 0 to 15.
void JpegMarkers::checkHuffmanTable(bool dc, int index) const {
    if (index >= 4 || !(dc ? dc_ : ac_)[index].defined) throwJpegError(jpegerror::NoHuffmanTable);
    const HuffmanTable& table = (dc ? dc_ : ac_)[index];
    int longest = 0;
    for (int l = 1; l <= 16; ++l) {
        if (table.bits[l] != 0) longest = l;
    }
    long code = 0;
    for (int l = 1; l <= longest; ++l) {
        code += table.bits[l];
        if (code >= (1L << l)) throwJpegError(jpegerror::BadHuffmanTable);
        code <<= 1;
    }
    if (!dc) return;
    for (int symbol : table.values) {
        if (symbol > 15) throwJpegError(jpegerror::BadHuffmanTable);
    }
}

}  // namespace reelstart
