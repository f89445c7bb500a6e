#pragma once

#include <QPixmap>

#include <filesystem>
#include <string>

namespace vantorel {

// The drawing of a bearing type, read from the data folder's img/ now (nothing is cached):
// the type's own drawing, else the fallback drawing, else an empty picture.
[[nodiscard]] QPixmap loadDrawingPicture(const std::filesystem::path& dataFolder, const std::string& type);

} // namespace vantorel
