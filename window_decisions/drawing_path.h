#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantorel {

// The drawing shown when no bearing type is known, or the type's own drawing cannot be shown.
inline constexpr const char* kFallbackDrawing = "xl.gif";

// True when "<type>.gif" names a file directly inside img/: the type is not empty and holds no '/',
// no '\\', no "..", and no NUL character.
[[nodiscard]] bool isDrawingFileName(const std::string& type);

// The files to try, in order, for the drawing of a bearing type in the data folder (db1.lcz's and img/'s):
// img/<type>.gif when the type passes isDrawingFileName, then img/xl.gif. The type is used exactly as it is, blanks
// included. Every path lies inside img/.
[[nodiscard]] std::vector<std::filesystem::path> drawingCandidates(const std::filesystem::path& dataFolder,
                                                                   const std::string& type);

} // namespace vantorel
