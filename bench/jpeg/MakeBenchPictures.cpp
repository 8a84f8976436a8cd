// Writes the JPEG benchmark's pictures: photo-like content (broad colour fields, texture at a few
// scales, fine grain) at 12 and 24 megapixels, encoded by libjpeg at quality 90 with its standard
// tables, as cameras write them: baseline 4:2:0, 4:2:2 and 4:4:4, and progressive 4:2:0 with
// libjpeg's usual script.
//
//   jpeg_bench_pictures <folder>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace {

// Smooth noise: a lattice of random values, interpolated.
class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}
    float at(float x, float y) const {
        const int x0 = static_cast<int>(std::floor(x));
        const int y0 = static_cast<int>(std::floor(y));
        const float fx = smooth(x - x0);
        const float fy = smooth(y - y0);
        const float top = lattice(x0, y0) + (lattice(x0 + 1, y0) - lattice(x0, y0)) * fx;
        const float bottom = lattice(x0, y0 + 1) + (lattice(x0 + 1, y0 + 1) - lattice(x0, y0 + 1)) * fx;
        return top + (bottom - top) * fy;
    }

private:
    static float smooth(float t) { return t * t * (3 - 2 * t); }
    float lattice(int x, int y) const {
        std::uint32_t h =
            seed_ ^ static_cast<std::uint32_t>(x) * 0x9E3779B1u ^ static_cast<std::uint32_t>(y) * 0x85EBCA77u;
        h ^= h >> 15;
        h *= 0x2C1B3C6Du;
        h ^= h >> 12;
        return static_cast<float>(h & 0xFFFF) / 65535.0f;
    }
    std::uint32_t seed_;
};

std::vector<unsigned char> photo(int width, int height) {
    std::vector<unsigned char> rgb(static_cast<std::size_t>(width) * height * 3);
    const ValueNoise broad(1), texture(2), detail(3), grain(4);
    const float scale = 4000.0f / static_cast<float>(width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const float u = x * scale;
            const float v = y * scale;
            const float light = broad.at(u / 700, v / 700);
            const float t = 0.6f * texture.at(u / 40, v / 40) + 0.4f * detail.at(u / 6, v / 6);
            const float g = grain.at(x * 1.0f, y * 1.0f) - 0.5f;
            const float channels[3] = {light * 200 + t * 50 + g * 10, (1 - light) * 120 + t * 90 + g * 10,
                                       90 + 80 * std::sin(u / 300.0f) + t * 40 + g * 10};
            for (int c = 0; c < 3; ++c) {
                const float value = channels[c] < 0 ? 0 : channels[c] > 255 ? 255 : channels[c];
                rgb[(static_cast<std::size_t>(y) * width + x) * 3 + c] = static_cast<unsigned char>(value);
            }
        }
    }
    return rgb;
}

bool write(const std::string& path, const std::vector<unsigned char>& rgb, int width, int height, int h, int v,
           bool progressive) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (out == nullptr) return false;
    jpeg_compress_struct info;
    jpeg_error_mgr errors;
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, out);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    info.comp_info[0].h_samp_factor = h;
    info.comp_info[0].v_samp_factor = v;
    if (progressive) jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<unsigned char*>(&rgb[static_cast<std::size_t>(info.next_scanline) * width * 3]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    return std::fclose(out) == 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    struct Size {
        const char* name;
        int width, height;
    } sizes[] = {{"12mp", 4000, 3000}, {"24mp", 6000, 4000}};
    struct Kind {
        const char* name;
        int h, v;
        bool progressive;
    } kinds[] = {{"baseline-420", 2, 2, false},
                 {"baseline-422", 2, 1, false},
                 {"baseline-444", 1, 1, false},
                 {"progressive-420", 2, 2, true}};
    for (const Size& size : sizes) {
        const std::vector<unsigned char> rgb = photo(size.width, size.height);
        for (const Kind& kind : kinds) {
            const std::string path = folder + "/" + kind.name + "-" + size.name + ".jpg";
            if (!write(path, rgb, size.width, size.height, kind.h, kind.v, kind.progressive)) {
                std::fprintf(stderr, "cannot write %s\n", path.c_str());
                return 1;
            }
        }
    }
    return 0;
}
