#pragma once

#include <optional>
#include <span>

namespace vantorel {

// The point of a cursor picture that marks where the pointer is, in pixels from its top left corner.
struct CursorHotspot {
    int x;
    int y;

    bool operator==(const CursorHotspot&) const = default;
};

// The hotspot of the first picture of a Windows cursor file (.cur), read from its directory entry.
// Nothing when the bytes do not begin with a cursor directory of at least one entry, or when the
// hotspot lies outside the first picture. Reads only
// within `bytes`, whatever they hold.
[[nodiscard]] std::optional<CursorHotspot> readCursorHotspot(std::span<const unsigned char> bytes);

} // namespace vantorel
