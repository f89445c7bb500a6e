#pragma once

namespace vantorel {

// Twips per pixel at 96 dots per inch; Qt's high-DPI scaling takes the pixels on from there.
inline constexpr int kTwipsPerPixel = 15;

// A length or coordinate in twips as whole pixels at 96 dpi, rounded to the nearest pixel.
[[nodiscard]] int twipsToPixels(int twips);

} // namespace vantorel
