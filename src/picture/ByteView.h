#pragma once

#include <cstdint>
#include <string>

namespace reelstart {

// Little-endian reads inside a byte string, for the headers of picture files. Reads are not
// checked: callers ask has() before reading, or read only what the picture checks measured.
class ByteView {
public:
    explicit ByteView(const std::string& bytes) : bytes_(bytes) {}
    std::uint64_t size() const { return bytes_.size(); }
    bool has(std::uint64_t offset, std::uint64_t count) const { return offset <= size() && count <= size() - offset; }
    unsigned u8(std::uint64_t at) const { return static_cast<unsigned char>(bytes_[at]); }
    unsigned u16(std::uint64_t at) const { return u8(at) | u8(at + 1) << 8; }
    int i16(std::uint64_t at) const { return static_cast<std::int16_t>(u16(at)); }
    std::uint32_t u32(std::uint64_t at) const { return u16(at) | static_cast<std::uint32_t>(u16(at + 2)) << 16; }
    std::int32_t i32(std::uint64_t at) const { return static_cast<std::int32_t>(u32(at)); }
    const char* data(std::uint64_t at) const { return bytes_.data() + at; }

private:
    const std::string& bytes_;
};

}  // namespace reelstart
