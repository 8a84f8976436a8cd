// The native build: the software canvas, with JPEG files decoded by libjpeg when it was found.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CheckerMain.h"
#include "checker/SoftPreview.h"

#ifdef REELSTART_CHECKER_LIBJPEG
#include <csetjmp>

#include <jpeglib.h>
#endif

namespace {

using reelstart::checker::RgbaImage;

#ifdef REELSTART_CHECKER_LIBJPEG
struct JpegErrors {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void onJpegError(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegErrors*>(info->err)->jump, 1); }
void quietly(j_common_ptr, int) {}

// Runs libjpeg over the bytes into image; false when it gives up. Only plain C data lives in
// this frame, so that its error handler may jump back here.
bool decodeInto(const std::string& bytes, RgbaImage& image, std::vector<unsigned char>& row) {
    jpeg_decompress_struct info{};
    JpegErrors errors{};
    info.err = jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.emit_message = quietly;
    if (setjmp(errors.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    image = RgbaImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    row.assign(static_cast<std::size_t>(info.output_width) * 3, 0);
    while (info.output_scanline < info.output_height) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW line = row.data();
        jpeg_read_scanlines(&info, &line, 1);
        for (int x = 0; x < image.width; ++x) {
            const unsigned char* p = &row[static_cast<std::size_t>(x) * 3];
            image.set(x, y, reelstart::checker::kOpaque | p[0] << 16 | p[1] << 8 | p[2]);
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

std::optional<RgbaImage> decodeJpeg(const std::string& bytes) {
    RgbaImage image;
    std::vector<unsigned char> row;
    if (!decodeInto(bytes, image, row)) return std::nullopt;
    return image;
}
#endif

}  // namespace

std::unique_ptr<reelstart::checker::CheckerPlatform> makeCheckerPlatform() {
#ifdef REELSTART_CHECKER_LIBJPEG
    return std::make_unique<reelstart::checker::SoftPlatform>(decodeJpeg, "JPEG decoded by libjpeg");
#else
    return std::make_unique<reelstart::checker::SoftPlatform>(nullptr, "JPEG pictures as grey placeholders (built without libjpeg)");
#endif
}
