#pragma once

#include <cstdint>
#include <vector>

#include "picture/JpegColor.h"
#include "picture/JpegLayout.h"
#include "picture/JpegTransform.h"
#include "picture/JpegUpsample.h"

// The last stage: MCU row by MCU row, blocks to samples, samples to the picture's pixels. It keeps
// three MCU rows of samples per component, enough for the interpolation between the rows of
// neighbouring MCU rows.
namespace reelstart {

class RowWriter {
public:
    // Writes the picture into `pixels` (width x height, rows from the top), each pixel with the
    // top byte `alpha`.
    RowWriter(const FrameLayout& layout, const std::vector<Component>& components, ColorSpace space,
              std::uint32_t* pixels, std::uint32_t alpha);

    // Takes MCU row `mcuRow` from the store (MCU rows come in order), and writes the picture rows
    // that are then complete.
    void addMcuRow(const CoefficientStore& store, int mcuRow);
    // Writes the rest, after the last MCU row.
    void finish();

private:
    struct Plane {
        int stride = 0;                     // bytes of a sample row
        int rowsPerMcu = 0;                 // sample rows of an MCU row
        std::vector<std::uint8_t> samples;  // three MCU rows, one after the other
        Upsampling upsampling;
        Dequantizer dequantizer;
    };
    const std::uint8_t* sampleRow(int component, int row) const;
    void writeMcuRow(int mcuRow);
    void writeRow(int y);

    const FrameLayout& layout_;
    ColorSpace space_;
    std::uint32_t* pixels_;
    std::uint32_t alpha_;
    std::vector<Plane> planes_;
    std::vector<std::uint8_t> lines_;  // a row at the picture's resolution per upsampled component
    int added_ = 0;
};

}  // namespace reelstart
