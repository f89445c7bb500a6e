#include "window/widget_colours.h"

#include <QWidget>

namespace vantorel {

QColor toQColor(Rgb colour)
{
    return QColor(colour.red, colour.green, colour.blue);
}

void setBackColour(QWidget& widget, QPalette::ColorRole role, Rgb colour)
{
    QPalette palette = widget.palette();
    palette.setColor(role, toQColor(colour)); // every colour group, the disabled one included
    widget.setPalette(palette);
    if (role == QPalette::Window)
        widget.setAutoFillBackground(true);
}

void setTextColour(QWidget& widget, Rgb colour)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, toQColor(colour));
    widget.setPalette(palette);
}

void setDisabledTextColour(QWidget& widget, Rgb colour)
{
    QPalette palette = widget.palette();
    for (const auto role : {QPalette::Text, QPalette::WindowText})
        palette.setColor(QPalette::Disabled, role, toQColor(colour));
    widget.setPalette(palette);
}

} // namespace vantorel
