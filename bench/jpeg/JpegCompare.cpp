// Compares the JPEG decoder with libjpeg on every file given: one line per file, tab-separated:
//   file ours libjpeg max mean off_by_more_than_3 ours_ms libjpeg_ms
// `ours` and `libjpeg` are "picture", "none" (ours: a picture it does not show) or the error text;
// the differences are over the R, G and B of every pixel when both give a picture, else "-".
// libjpeg reads each file to its end, as the classic decoder does before it shows a picture, with
// its defaults (integer transform, smooth upsampling) but no block smoothing, which only changes
// progressive files that are cut short and which the decoder does not do.
//
//   jpeg_compare <file.jpg>...
#include <csetjmp>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "picture/Jpeg.h"
#include "platform/AppError.h"

namespace {

struct Errors {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

extern "C" void failed(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}
extern "C" void quiet(j_common_ptr) {}

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0x00RRGGBB
};

std::uint32_t rgb(unsigned r, unsigned g, unsigned b) { return r << 16 | g << 8 | b; }

// libjpeg's picture, or its error message. Nothing with a destructor is created between setjmp
// and the jump back; `out` lives in the caller.
bool libjpegDecode(const std::string& bytes, Picture& out, std::string& message) {
    jpeg_decompress_struct info;
    Errors errors;
    info.err = jpeg_std_error(&errors.base);
    errors.base.error_exit = failed;
    errors.base.output_message = quiet;
    if (setjmp(errors.jump)) {
        message = errors.message;
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    if (info.num_components == 3) info.out_color_space = JCS_RGB;
    if (info.num_components == 4) info.out_color_space = JCS_CMYK;
    info.do_block_smoothing = FALSE;
    jpeg_start_decompress(&info);
    const int channels = info.output_components;
    out.width = static_cast<int>(info.output_width);
    out.height = static_cast<int>(info.output_height);
    out.pixels.resize(static_cast<std::size_t>(out.width) * out.height);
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
            } else {  // the inverted inks as Adobe stores them, to RGB as the decoder does
                const unsigned k = s[3];
                p = rgb((s[0] * k + 127) / 255, (s[1] * k + 127) / 255, (s[2] * k + 127) / 255);
            }
        }
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    return true;
}

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void compare(const char* path) {
    const std::string bytes = readFile(path);
    std::optional<reelstart::JpegImage> ours;
    std::string oursVerdict = "picture";
    double start = processorMs();
    try {
        ours = reelstart::decodeJpeg(bytes);
        if (!ours) oursVerdict = "none";
    } catch (const reelstart::AppError& e) {
        oursVerdict = e.what();
    }
    const double oursMs = processorMs() - start;
    Picture theirs;
    std::string theirsVerdict = "picture";
    start = processorMs();
    if (!libjpegDecode(bytes, theirs, theirsVerdict)) {
        if (theirsVerdict == "picture") theirsVerdict = "error";
    }
    const double theirsMs = processorMs() - start;
    std::string max = "-", mean = "-", off = "-";
    if (ours && theirsVerdict == "picture") {
        if (ours->width != theirs.width || ours->height != theirs.height) {
            max = "size";
        } else {
            int worst = 0;
            double sum = 0;
            long beyond = 0;
            for (std::size_t i = 0; i < theirs.pixels.size(); ++i) {
                int pixelWorst = 0;
                for (int shift : {0, 8, 16}) {
                    const int delta = std::abs(static_cast<int>(ours->pixels[i] >> shift & 0xFF) -
                                               static_cast<int>(theirs.pixels[i] >> shift & 0xFF));
                    sum += delta;
                    pixelWorst = std::max(pixelWorst, delta);
                }
                worst = std::max(worst, pixelWorst);
                if (pixelWorst > 3) ++beyond;
            }
            max = std::to_string(worst);
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", sum / (3.0 * static_cast<double>(theirs.pixels.size())));
            mean = text;
            off = std::to_string(beyond);
        }
    }
    std::printf("%s\t%s\t%s\t%s\t%s\t%s\t%.2f\t%.2f\n", path, oursVerdict.c_str(), theirsVerdict.c_str(), max.c_str(),
                mean.c_str(), off.c_str(), oursMs, theirsMs);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) compare(argv[i]);
    return 0;
}
