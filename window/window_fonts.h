#pragma once

#include <QFont>

namespace vantorel {

// The result grids' font, for cells and headings: "宋体" 9 points, else an installed Simplified-Chinese
// Song face, else the Chinese sans-serif face.
[[nodiscard]] QFont gridFont();

// The window's user-interface font: "宋体" 9 points, the default of a Simplified-Chinese desktop that
// the window's places are measured for, else a Chinese face whose Latin letters are half as wide as
// its characters, as in 宋体, so that every caption fits its control.
[[nodiscard]] QFont interfaceFont();

} // namespace vantorel
