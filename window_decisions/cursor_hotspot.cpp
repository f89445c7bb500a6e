#include "window_decisions/cursor_hotspot.h"

#include <cstddef>

namespace vantorel {

namespace {

// A cursor file starts with a 6-byte directory header (reserved 0, type 2, entry count), followed by
// 16-byte entries; bytes 4 to 7 of an entry hold the hotspot's x and y, little-endian.
constexpr std::size_t kHeaderSize = 6;
constexpr std::size_t kEntrySize = 16;
constexpr unsigned kCursorType = 2;

unsigned littleEndian16(std::span<const unsigned char> bytes, std::size_t at)
{
    return static_cast<unsigned>(bytes[at]) | static_cast<unsigned>(bytes[at + 1]) << 8;
}

} // namespace

std::optional<CursorHotspot> readCursorHotspot(std::span<const unsigned char> bytes)
{
    if (bytes.size() < kHeaderSize + kEntrySize)
        return std::nullopt;
    if (littleEndian16(bytes, 0) != 0 || littleEndian16(bytes, 2) != kCursorType || littleEndian16(bytes, 4) == 0)
        return std::nullopt;
    const std::size_t entry = kHeaderSize;
    // The entry's width and height bytes, 0 standing for 256; a hotspot outside the picture is damage.
    const unsigned width = bytes[entry] == 0 ? 256u : bytes[entry];
    const unsigned height = bytes[entry + 1] == 0 ? 256u : bytes[entry + 1];
    const unsigned x = littleEndian16(bytes, entry + 4);
    const unsigned y = littleEndian16(bytes, entry + 6);
    if (x >= width || y >= height)
        return std::nullopt;
    return CursorHotspot{static_cast<int>(x), static_cast<int>(y)};
}

} // namespace vantorel
