#pragma once

namespace vantorel {

// The banner pointer, relative to the data folder (the catalogue's name is kCatalogueFileName).
inline constexpr const char* kBannerCursorFile = "img/harrow.cur";

// The pictures built into the program.
inline constexpr const char* kBannerResource = ":/vantorel/banner.jpg";
inline constexpr const char* kIconResource = ":/vantorel/vantorel.png";

} // namespace vantorel
