#include "picture/JpegRows.h"

#include <algorithm>

namespace reelstart {

namespace {
constexpr int kMcuRowsHeld = 3;
}

RowWriter::RowWriter(const FrameLayout& layout, const std::vector<Component>& components, ColorSpace space,
                     std::uint32_t* pixels, std::uint32_t alpha)
    : layout_(layout), space_(space), pixels_(pixels), alpha_(alpha) {
    for (std::size_t i = 0; i < layout.components.size(); ++i) {
        const ComponentLayout& c = layout.components[i];
        Plane plane{c.usedBlocksPerLine * 8,
                    c.v * 8,
                    {},
                    upsamplingFor(c.h, c.v, layout.maxH, layout.maxV, c.width),
                    Dequantizer(components[i].quant.data())};
        plane.samples.resize(static_cast<std::size_t>(plane.stride) * plane.rowsPerMcu * kMcuRowsHeld);
        planes_.push_back(std::move(plane));
    }
    // Room for a whole row of blocks: the upsampled rows run to the end of the last one.
    lines_.resize(static_cast<std::size_t>(layout.mcuColumns) * layout.maxH * 8 * planes_.size());
}

// Sample rows past the component's own height repeat its last one.
const std::uint8_t* RowWriter::sampleRow(int component, int row) const {
    const Plane& plane = planes_[component];
    row = std::clamp(row, 0, layout_.components[component].height - 1);
    const int slot = row / plane.rowsPerMcu % kMcuRowsHeld;
    const int line = slot * plane.rowsPerMcu + row % plane.rowsPerMcu;
    return &plane.samples[static_cast<std::size_t>(line) * plane.stride];
}

void RowWriter::addMcuRow(const CoefficientStore& store, int mcuRow) {
    for (std::size_t i = 0; i < planes_.size(); ++i) {
        const ComponentLayout& c = layout_.components[i];
        Plane& plane = planes_[i];
        std::uint8_t* slot =
            &plane.samples[static_cast<std::size_t>(mcuRow % kMcuRowsHeld) * plane.rowsPerMcu * plane.stride];
        const int firstRow = mcuRow * c.v;
        const int rows = std::min(c.v, c.usedBlocksPerColumn - firstRow);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < c.usedBlocksPerLine; ++x) {
                inverseTransform(store.block(static_cast<int>(i), firstRow + y, x), plane.dequantizer,
                                 slot + (static_cast<std::size_t>(y) * 8 * plane.stride) + x * 8, plane.stride);
            }
        }
    }
    if (mcuRow > 0) writeMcuRow(mcuRow - 1);
    added_ = mcuRow + 1;
}

void RowWriter::finish() {
    if (added_ > 0) writeMcuRow(added_ - 1);
}

void RowWriter::writeMcuRow(int mcuRow) {
    const int rows = layout_.maxV * 8;
    const int end = std::min(layout_.height, (mcuRow + 1) * rows);
    for (int y = mcuRow * rows; y < end; ++y) writeRow(y);
}

void RowWriter::writeRow(int y) {
    const std::uint8_t* rows[4] = {};
    const std::size_t lineSize = lines_.size() / planes_.size();
    for (std::size_t i = 0; i < planes_.size() && i < 4; ++i) {
        const Upsampling& u = planes_[i].upsampling;
        const int sourceY = y / u.ratioY;
        const std::uint8_t* row = sampleRow(static_cast<int>(i), sourceY);
        if (u.none()) {
            rows[i] = row;
            continue;
        }
        const std::uint8_t* other =
            u.smoothY ? sampleRow(static_cast<int>(i), y % 2 == 0 ? sourceY - 1 : sourceY + 1) : row;
        std::uint8_t* line = &lines_[i * lineSize];
        upsampleRow(u, row, other, y, layout_.components[i].width, layout_.width, line);
        rows[i] = line;
    }
    if (planes_.size() == 1) rows[1] = rows[2] = rows[0];
    convertRow(space_, rows, layout_.width, alpha_, pixels_ + static_cast<std::size_t>(y) * layout_.width);
}

}  // namespace reelstart
