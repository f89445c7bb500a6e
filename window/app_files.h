#pragma once

namespace vantorel {

// The files of an installation that the window reads, relative to the application folder.
inline constexpr const char* kCatalogueFileName = "db1.lcz";
inline constexpr const char* kBannerCursorFile = "img/harrow.cur";

// The pictures built into the program.
inline constexpr const char* kBannerResource = ":/vantorel/banner.jpg";
inline constexpr const char* kIconResource = ":/vantorel/vantorel.png";

} // namespace vantorel
