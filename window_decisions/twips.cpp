#include "window_decisions/twips.h"

#include <cmath>

namespace vantorel {

int twipsToPixels(int twips)
{
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

} // namespace vantorel
