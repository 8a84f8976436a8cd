#pragma once

// libjpeg as the reference decoder, for the JPEG decoder's tests and its comparison with real
// files (bench/jpeg/JpegCompare.cpp): libjpeg's defaults (integer transform, smooth upsampling),
// pixels as the program's decoder gives them. jpeglib.h needs <cstdio> before it.
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace reelstart::libjpeg {

struct Reference {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB, top-down
};

struct Options {
    // libjpeg smooths the blocks of a progressive picture whose coefficients are not all there,
    // an optional rendering the program's decoder does not do. It does nothing to complete files.
    bool blockSmoothing = true;
    // Read the file to its end, as the classic decoder does before it shows a picture (faults
    // after the last scan's data are then errors); else stop after the last row.
    bool readToEnd = false;
};

struct Errors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" inline void referenceFailed(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
// Damaged and cut files give warnings; they are expected and need no output.
extern "C" inline void referenceMessage(j_common_ptr) {}

inline std::uint32_t rgb(unsigned r, unsigned g, unsigned b) { return r << 16 | g << 8 | b; }

// Decodes with libjpeg into `out`; false when libjpeg gives up, with its message in `message`.
// Nothing with a destructor lives in this frame, so the jump out of libjpeg skips nothing; the
// row buffer belongs to libjpeg. Grey is widened to RGB; CMYK (libjpeg turns YCCK into it)
// becomes RGB as R = C * K / 255, rounded to nearest, on the samples as stored (Adobe's inverted
// form).
inline bool decode(const std::string& bytes, const Options& options, Reference& out, std::string* message = nullptr) {
    jpeg_decompress_struct info;
    Errors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = referenceFailed;
    errors.base.output_message = referenceMessage;
    if (setjmp(errors.jump)) {
        if (message != nullptr) *message = errors.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    switch (info.num_components) {
        case 1: info.out_color_space = JCS_GRAYSCALE; break;
        case 3: info.out_color_space = JCS_RGB; break;
        case 4: info.out_color_space = JCS_CMYK; break;
        default:
            if (message != nullptr) *message = "components: " + std::to_string(info.num_components);
            jpeg_destroy_decompress(&info);
            return false;
    }
    info.do_block_smoothing = options.blockSmoothing ? TRUE : FALSE;
    jpeg_start_decompress(&info);
    const int channels = info.output_components;
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    JSAMPARRAY row = (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                               static_cast<JDIMENSION>(out.width * channels), 1);
    while (info.output_scanline < info.output_height) {
        const std::size_t y = info.output_scanline;
        jpeg_read_scanlines(&info, row, 1);
        const JSAMPLE* s = row[0];
        for (int x = 0; x < out.width; ++x, s += channels) {
            std::uint32_t& p = out.pixels[y * out.width + x];
            if (channels == 1) {
                p = rgb(s[0], s[0], s[0]);
            } else if (channels == 3) {
                p = rgb(s[0], s[1], s[2]);
            } else {
                const unsigned k = s[3];
                p = rgb((s[0] * k + 127) / 255, (s[1] * k + 127) / 255, (s[2] * k + 127) / 255);
            }
        }
    }
    if (options.readToEnd) {
        jpeg_finish_decompress(&info);
    } else {
        jpeg_abort_decompress(&info);  // cut files end in the middle of a scan: finishing only warns
    }
    jpeg_destroy_decompress(&info);
    return true;
}

}  // namespace reelstart::libjpeg
