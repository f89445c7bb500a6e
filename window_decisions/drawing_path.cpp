#include "window_decisions/drawing_path.h"

namespace vantorel {

bool isDrawingFileName(const std::string& type)
{
    return !type.empty() && type.find_first_of(std::string("/\\\0", 3)) == std::string::npos
           && type.find("..") == std::string::npos;
}

std::vector<std::filesystem::path> drawingCandidates(const std::filesystem::path& dataFolder, const std::string& type)
{
    const auto img = dataFolder / "img";
    std::vector<std::filesystem::path> candidates;
    if (isDrawingFileName(type))
        candidates.push_back(img / (type + ".gif"));
    candidates.push_back(img / kFallbackDrawing);
    return candidates;
}

} // namespace vantorel
