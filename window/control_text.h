#pragma once

class QString;
class QWidget;

namespace vantorel {

// Writes a label's caption or a text box's text, single- or multi-line. Other widgets are left alone.
void setControlText(QWidget& control, const QString& text);

} // namespace vantorel
