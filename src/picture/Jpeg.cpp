#include "picture/Jpeg.h"

#include "picture/JpegColor.h"
#include "picture/JpegEntropy.h"
#include "picture/JpegError.h"
#include "picture/JpegLayout.h"
#include "picture/JpegMarkers.h"
#include "picture/JpegRows.h"

namespace reelstart {

namespace {

constexpr long long kProgressivePasses = 6;

// A sequential picture whose first scan holds every component is decoded in one pass, MCU row
// by MCU row, straight into the pixels.
bool decodeStreamed(JpegMarkers& markers, const FrameLayout& layout, std::uint32_t* pixels, std::uint32_t alpha) {
    CoefficientStore store(layout, false);
    ScanDecoder scan(markers, layout, store, ScanDecoder::kWorkPerSequentialBlock * layout.blockCount());
    RowWriter rows(layout, markers.components(), colorSpaceOf(markers), pixels, alpha);
    scan.begin();
    for (int mcuRow = 0; mcuRow < layout.mcuRows; ++mcuRow) {
        store.holdMcuRow(mcuRow);
        scan.decodeUntil((mcuRow + 1) * scan.mcusPerRow());
        rows.addMcuRow(store, mcuRow);
    }
    rows.finish();
    scan.finish();
    if (markers.readToNextScanHeader()) throwJpegError(jpegerror::EoiExpected);
    return true;
}

// Any other picture keeps the coefficients of all its blocks until its last scan.
bool decodeStored(JpegMarkers& markers, const FrameLayout& layout, const JpegDestination& destination,
                  std::uint32_t alpha) {
    CoefficientStore store(layout, true);
    // Each component of a sequential picture comes in one scan. A progressive script sends
    // every coefficient about three times (libjpeg's: 2 to 3 for the brightness, 2 for the
    // colours); kProgressivePasses times that much, a file can only be keeping the decoder busy.
    const long long passes = markers.progressive() ? kProgressivePasses : 1;
    ScanDecoder scan(markers, layout, store, passes * ScanDecoder::kWorkPerSequentialBlock * layout.blockCount());
    for (;;) {
        scan.begin();
        if (!scan.decodeUntil(scan.mcuCount())) break;
        scan.finish();
        if (!markers.readToNextScan()) break;
    }
    std::uint32_t* pixels = destination(layout.width, layout.height);
    if (pixels == nullptr) return false;
    RowWriter rows(layout, markers.components(), colorSpaceOf(markers), pixels, alpha);
    for (int mcuRow = 0; mcuRow < layout.mcuRows; ++mcuRow) rows.addMcuRow(store, mcuRow);
    rows.finish();
    return true;
}

}  // namespace

void checkJpegHeader(const std::string& bytes) { JpegMarkers(bytes).readToFirstScan(); }

JpegFrameSize readJpegFrameSize(const std::string& bytes) {
    JpegMarkers markers(bytes);
    markers.readToFirstScan();
    return JpegFrameSize{static_cast<int>(markers.width()), static_cast<int>(markers.height())};
}

bool decodeJpegInto(const std::string& bytes, const JpegDestination& destination, std::uint64_t pixelLimit,
                    std::uint32_t alpha) {
    JpegMarkers markers(bytes);
    markers.readToFirstScan();
    const std::size_t count = markers.components().size();
    if (count != 1 && count != 3 && count != 4) return false;
    const std::uint64_t area =
        static_cast<std::uint64_t>(markers.width()) * static_cast<std::uint64_t>(markers.height());
    if (area > pixelLimit) return false;
    const FrameLayout layout(markers);
    if (markers.progressive() || markers.scan().size() != count) {
        return decodeStored(markers, layout, destination, alpha);
    }
    std::uint32_t* pixels = destination(layout.width, layout.height);
    if (pixels == nullptr) return false;
    return decodeStreamed(markers, layout, pixels, alpha);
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
