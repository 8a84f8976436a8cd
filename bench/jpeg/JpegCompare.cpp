// Compares the JPEG decoder with libjpeg on every file given: one line per file, tab-separated:
//   file ours libjpeg max mean off_by_more_than_3 ours_ms libjpeg_ms
// `ours` and `libjpeg` are "picture", "none" (ours: a picture it does not show) or the error text;
// the differences are over the R, G and B of every pixel when both give a picture, else "-".
// libjpeg reads each file to its end, as the classic decoder does before it shows a picture, with
// its defaults (integer transform, smooth upsampling) but no block smoothing, which only changes
// progressive files that are cut short and which the decoder does not do.
//
//   jpeg_compare <file.jpg>...
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "native/picture/LibjpegReference.h"
#include "picture/Jpeg.h"
#include "platform/AppError.h"

namespace {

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
    reelstart::libjpeg::Reference theirs;
    std::string theirsVerdict = "picture";
    start = processorMs();
    reelstart::libjpeg::decode(bytes, reelstart::libjpeg::Options{false, true}, theirs, &theirsVerdict);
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
