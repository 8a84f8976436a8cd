#pragma once

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "checker/CheckerCommand.h"
#include "checker/linting/CheckRun.h"
#include "checker/native/FreeTypeText.h"
#include "checker/preview/SoftPreview.h"

namespace reelstart::checker::test {

// A disc folder of its own for one test, removed afterwards.
class TempDisc {
public:
    TempDisc() {
        static std::atomic<int> counter{0};
        path_ = std::filesystem::temp_directory_path() /
                ("reelstart-check-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
        // Ready to burn but for Configuration.ini: the program and an autorun.inf that starts it.
        file("Reelstart.exe", "MZ");
        file("autorun.inf", kAutorun);
    }

    static constexpr const char* kAutorun =
        "[autorun]\r\nopen=Reelstart.exe\r\nicon=Reelstart.exe,0\r\nlabel=Test disc\r\n";

    void remove(const std::string& relative) const { std::filesystem::remove(path_ / relative); }
    ~TempDisc() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDisc(const TempDisc&) = delete;
    TempDisc& operator=(const TempDisc&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // A file with the given bytes; folders on the way are made.
    void file(const std::string& relative, const std::string& bytes = "x") const {
        const auto p = path_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << bytes;
    }
    void configuration(const std::string& text) const { file("Configuration.ini", text); }
    // A copy of a folder of tests/native/checker/fixtures.
    void fixture(const std::string& name) const {
        std::filesystem::copy(
            std::filesystem::path(CHECKER_FIXTURES) / name, path_,
            std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
    // A 24-bit bitmap of one colour (0xRRGGBB).
    void bitmap(const std::string& relative, int width, int height, std::uint32_t rgb) const {
        bitmap(relative, width, height, [rgb](int, int) { return rgb; });
    }
    // A 24-bit bitmap with the colour (0xRRGGBB) of each pixel, (0, 0) at the top left.
    void bitmap(const std::string& relative, int width, int height,
                const std::function<std::uint32_t(int, int)>& rgbAt) const {
        const int stride = (width * 3 + 3) / 4 * 4;
        std::string bytes = "BM";
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) bytes += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        auto u16 = [&](std::uint32_t v) {
            for (int i = 0; i < 2; ++i) bytes += static_cast<char>(v >> (8 * i) & 0xFF);
        };
        u32(54 + stride * height);
        u32(0);
        u32(54);
        u32(40);
        u32(width);
        u32(height);
        u16(1);
        u16(24);
        u32(0);
        u32(stride * height);
        u32(2835);
        u32(2835);
        u32(0);
        u32(0);
        for (int y = height - 1; y >= 0; --y) {  // bottom-up
            for (int x = 0; x < width; ++x) {
                const std::uint32_t rgb = rgbAt(x, y);
                bytes += static_cast<char>(rgb & 0xFF);
                bytes += static_cast<char>(rgb >> 8 & 0xFF);
                bytes += static_cast<char>(rgb >> 16 & 0xFF);
            }
            bytes += std::string(stride - width * 3, '\0');
        }
        file(relative, bytes);
    }

private:
    std::filesystem::path path_;
};

// The native platform's text: FreeType with the checker's font.
inline std::unique_ptr<TextRaster> testText() { return std::make_unique<FreeTypeText>(REELSTART_PREVIEW_FONT); }

// The native platform without a JPEG decoder: JPEG pictures are placeholders of their size.
inline SoftPlatform& testPlatform() {
    static SoftPlatform platform(JpegPictures::Placeholders, testText(), "the checker's font");
    return platform;
}

// The native platform as the checker runs: JPEG pictures decoded by the program's own decoder, so
// that what lies under the commands is the photo's pixels.
inline SoftPlatform& photoPlatform() {
    static SoftPlatform platform(JpegPictures::Decoded, testText(), "the checker's font");
    return platform;
}

// The checker's command line on the test platform: its exit status, what it printed and what it
// printed as errors.
inline int runIn(const std::vector<std::string>& args, std::string& out, std::string& err) {
    std::ostringstream o, e;
    const int status = runChecker(args, o, e, testPlatform());
    out = o.str();
    err = e.str();
    return status;
}

}  // namespace reelstart::checker::test
