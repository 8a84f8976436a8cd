// The JPEG decoder against libjpeg(-turbo) on the same files, both decoding into 32-bit pixels in
// memory: the time of a decode (best and median of the repetitions, the two decoders taking turns;
// the processor time of this process, so that other programs running at the same time count as
// little as possible) and its peak memory (growth of the resident set, measured in a fresh child
// process per decode).
// One line per file, tab-separated:
//   name width height pixels_mb coefficients_mb ours_best_ms ours_median_ms libjpeg_best_ms
//   libjpeg_median_ms ours_peak_mb libjpeg_peak_mb
//
//   jpeg_bench <repetitions> <file.jpg>...
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include <jpeglib.h>

#include "picture/Jpeg.h"

namespace {

std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Header {
    int width = 0;
    int height = 0;
    double coefficientsMb = 0;  // every block of the MCU grid, 64 two-byte coefficients each
};

Header headerOf(const std::string& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    Header h{static_cast<int>(info.image_width), static_cast<int>(info.image_height), 0};
    int maxH = 1, maxV = 1;
    for (int c = 0; c < info.num_components; ++c) {
        maxH = std::max(maxH, info.comp_info[c].h_samp_factor);
        maxV = std::max(maxV, info.comp_info[c].v_samp_factor);
    }
    const long columns = (h.width + 8 * maxH - 1) / (8 * maxH);
    const long rows = (h.height + 8 * maxV - 1) / (8 * maxV);
    double blocks = 0;
    for (int c = 0; c < info.num_components; ++c) {
        blocks +=
            static_cast<double>(columns * info.comp_info[c].h_samp_factor) * rows * info.comp_info[c].v_samp_factor;
    }
    h.coefficientsMb = blocks * 128 / 1e6;
    jpeg_destroy_decompress(&info);
    return h;
}

// libjpeg with its defaults (integer transform, smooth upsampling), into 0x00RRGGBB pixels.
std::uint32_t libjpegDecode(const std::string& bytes) {
    jpeg_decompress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    const std::size_t stride = static_cast<std::size_t>(info.output_width) * 4;
    auto* pixels = static_cast<unsigned char*>(std::malloc(stride * info.output_height));
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::uint32_t first = 0;
    std::memcpy(&first, pixels, sizeof first);
    std::free(pixels);
    return first;
}

std::uint32_t ourDecode(const std::string& bytes) {
    const std::optional<reelstart::JpegImage> image = reelstart::decodeJpeg(bytes);
    return image ? image->pixels[0] : 1;
}

double processorMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double milliseconds(const std::function<std::uint32_t(const std::string&)>& decode, const std::string& bytes) {
    const double start = processorMs();
    volatile std::uint32_t sink = decode(bytes);
    (void)sink;
    return processorMs() - start;
}

long statusKb(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field, 0) == 0) return std::atol(line.c_str() + std::strlen(field));
    }
    return -1;
}

// The growth of the resident set over one decode, in a child process whose peak is reset first.
double peakMb(const std::function<std::uint32_t(const std::string&)>& decode, const std::string& bytes) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const long before = statusKb("VmRSS:");
        decode(bytes);
        const long peak = statusKb("VmHWM:");
        const double grown = (peak - before) / 1024.0 * 1.048576;
        if (write(pipeEnds[1], &grown, sizeof grown) != sizeof grown) _exit(1);
        _exit(0);
    }
    double grown = -1;
    if (read(pipeEnds[0], &grown, sizeof grown) != sizeof grown) grown = -1;
    waitpid(child, nullptr, 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    return grown;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <repetitions> <file.jpg>...\n", argv[0]);
        return 2;
    }
    const int repetitions = std::max(1, std::atoi(argv[1]));
    std::vector<std::string> files;
    for (int i = 2; i < argc; ++i) files.push_back(readFile(argv[i]));
    // Memory first, before the parent has decoded anything: each child starts from the same heap.
    std::vector<double> oursPeak, theirsPeak;
    for (const std::string& bytes : files) {
        oursPeak.push_back(peakMb(ourDecode, bytes));
        theirsPeak.push_back(peakMb(libjpegDecode, bytes));
    }
    for (std::size_t f = 0; f < files.size(); ++f) {
        const std::string& bytes = files[f];
        const Header h = headerOf(bytes);
        std::vector<double> ours, theirs;
        for (int r = 0; r < repetitions; ++r) {
            ours.push_back(milliseconds(ourDecode, bytes));
            theirs.push_back(milliseconds(libjpegDecode, bytes));
        }
        std::string name = argv[f + 2];
        name = name.substr(name.find_last_of('/') + 1);
        std::printf("%s\t%d\t%d\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\t%.2f\n", name.c_str(), h.width, h.height,
                    4.0 * h.width * h.height / 1e6, h.coefficientsMb, *std::min_element(ours.begin(), ours.end()),
                    median(ours), *std::min_element(theirs.begin(), theirs.end()), median(theirs), oursPeak[f],
                    theirsPeak[f]);
        std::fflush(stdout);
    }
    return 0;
}
