// readCursorHotspot on arbitrary bytes.
//
// Properties: no crash and no read outside the bytes; a hotspot comes back only for bytes that begin with
// a cursor directory (reserved 0, type 2, at least one 16-byte entry), and then lies within the first
// picture's width and height as its directory entry gives them (0 standing for 256); a hotspot of such
// an entry that does lie within its picture comes back as the entry holds it.

#include "fuzz/fuzz_check.h"
#include "window_decisions/cursor_hotspot.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace {

unsigned word(const std::uint8_t* data, std::size_t at)
{
    return static_cast<unsigned>(data[at]) | static_cast<unsigned>(data[at + 1]) << 8;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto hotspot = vantorel::readCursorHotspot(std::span<const unsigned char>(data, size));

    const bool directory = size >= 6 + 16 && word(data, 0) == 0 && word(data, 2) == 2 && word(data, 4) != 0;
    if (!directory) {
        FUZZ_CHECK(!hotspot, "a hotspot from bytes without a cursor directory");
        return 0;
    }
    const int width = data[6] == 0 ? 256 : data[6];
    const int height = data[7] == 0 ? 256 : data[7];
    const int x = static_cast<int>(word(data, 6 + 4));
    const int y = static_cast<int>(word(data, 6 + 6));
    const std::string picture = "picture " + std::to_string(width) + "x" + std::to_string(height) + ", entry hotspot ("
                                + std::to_string(x) + ", " + std::to_string(y) + ")";
    if (hotspot) {
        FUZZ_CHECK(hotspot->x >= 0 && hotspot->x < width && hotspot->y >= 0 && hotspot->y < height,
                   "returned (" + std::to_string(hotspot->x) + ", " + std::to_string(hotspot->y) + ") for " + picture);
    }
    if (x < width && y < height) {
        FUZZ_CHECK(hotspot && *hotspot == (vantorel::CursorHotspot{x, y}), "not returned as held: " + picture);
    }
    return 0;
}
