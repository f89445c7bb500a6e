#pragma once

#include "window_decisions/control_table.h"

#include <QColor>
#include <QPalette>

class QWidget;

namespace vantorel {

[[nodiscard]] QColor toQColor(Rgb colour);

// Paints the widget's ground in the colour, enabled or not: the window ground of a label, the base of
// an input field or a grid.
void setBackColour(QWidget& widget, QPalette::ColorRole role, Rgb colour);

// The colour of the widget's text.
void setTextColour(QWidget& widget, Rgb colour);

// The colour of the widget's text while it is disabled.
void setDisabledTextColour(QWidget& widget, Rgb colour);

} // namespace vantorel
