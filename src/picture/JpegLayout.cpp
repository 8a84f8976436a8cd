#include "picture/JpegLayout.h"

#include <algorithm>
#include <new>

namespace reelstart {

FrameLayout::FrameLayout(const JpegMarkers& markers)
    : width(static_cast<int>(markers.width())), height(static_cast<int>(markers.height())) {
    const std::vector<Component>& frame = markers.components();
    const bool grey = frame.size() == 1;  // sampling factors mean nothing for a single component
    for (const Component& c : frame) {
        ComponentLayout layout;
        layout.h = grey ? 1 : c.h;
        layout.v = grey ? 1 : c.v;
        maxH = std::max(maxH, layout.h);
        maxV = std::max(maxV, layout.v);
        components.push_back(layout);
    }
    mcuColumns = (width + 8 * maxH - 1) / (8 * maxH);
    mcuRows = (height + 8 * maxV - 1) / (8 * maxV);
    for (ComponentLayout& c : components) {
        c.width = (width * c.h + maxH - 1) / maxH;
        c.height = (height * c.v + maxV - 1) / maxV;
        c.usedBlocksPerLine = (c.width + 7) / 8;
        c.usedBlocksPerColumn = (c.height + 7) / 8;
        c.blocksPerLine = mcuColumns * c.h;
        c.blocksPerColumn = mcuRows * c.v;
    }
}

long long FrameLayout::blockCount() const {
    long long blocks = 0;
    for (const ComponentLayout& c : components) blocks += static_cast<long long>(c.blocksPerLine) * c.blocksPerColumn;
    return blocks;
}

// calloc: a large store comes as fresh zero pages from the system, with nothing to clear.
CoefficientStore::CoefficientStore(const FrameLayout& layout, bool wholePicture) {
    for (const ComponentLayout& c : layout.components) {
        Plane p;
        p.blocksPerLine = c.blocksPerLine;
        p.rowsHeld = wholePicture ? c.blocksPerColumn : c.v;
        p.v = c.v;
        const std::size_t blocks = static_cast<std::size_t>(p.blocksPerLine) * p.rowsHeld;
        p.memory.reset(static_cast<std::int16_t*>(std::calloc(blocks * 64, sizeof(std::int16_t))));
        if (p.memory == nullptr) throw std::bad_alloc();
        p.blocks = p.memory.get();
        planes_.push_back(std::move(p));
    }
}

void CoefficientStore::holdMcuRow(int mcuRow) {
    for (Plane& p : planes_) p.firstRow = mcuRow * p.v;
}

}  // namespace reelstart
