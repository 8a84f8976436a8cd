#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

#include "picture/JpegMarkers.h"

// Where each component's blocks and samples lie in a frame, and the room that holds the blocks'
// coefficients while the picture is decoded.
namespace reelstart {

struct ComponentLayout {
    int h = 1;  // sampling factors; 1 x 1 for the only component of a grey picture
    int v = 1;
    int width = 0;  // samples of the component's own
    int height = 0;
    int blocksPerLine = 0;  // whole MCUs, as interleaved scans cover them
    int blocksPerColumn = 0;
    int usedBlocksPerLine = 0;  // what covers the component's own samples
    int usedBlocksPerColumn = 0;
};

struct FrameLayout {
    int width = 0;
    int height = 0;
    int maxH = 1;
    int maxV = 1;
    int mcuColumns = 0;
    int mcuRows = 0;
    std::vector<ComponentLayout> components;

    explicit FrameLayout(const JpegMarkers& markers);
    long long blockCount() const;
};

// The quantized coefficients of a run of block rows of each component, 64 per block in the order
// of kZigZag: the whole picture's (pictures in several scans), or one MCU row's (a picture in a
// single scan, streamed). Starts as zeros.
class CoefficientStore {
public:
    CoefficientStore(const FrameLayout& layout, bool wholePicture);

    // The store now holds MCU row `mcuRow` (a store of one MCU row only).
    void holdMcuRow(int mcuRow);
    std::int16_t* block(int component, int row, int column) {
        Plane& p = planes_[component];
        return p.blocks + (static_cast<std::size_t>(row - p.firstRow) * p.blocksPerLine + column) * 64;
    }
    const std::int16_t* block(int component, int row, int column) const {
        return const_cast<CoefficientStore*>(this)->block(component, row, column);
    }

private:
    struct Free {
        void operator()(std::int16_t* p) const { std::free(p); }
    };
    struct Plane {
        std::unique_ptr<std::int16_t, Free> memory;
        std::int16_t* blocks = nullptr;
        int blocksPerLine = 0;
        int rowsHeld = 0;
        int firstRow = 0;
        int v = 1;
    };
    std::vector<Plane> planes_;
};

}  // namespace reelstart
