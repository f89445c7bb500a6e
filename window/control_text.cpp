#include "window/control_text.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace vantorel {

void setControlText(QWidget& control, const QString& text)
{
    if (auto* label = qobject_cast<QLabel*>(&control))
        label->setText(text);
    else if (auto* line = qobject_cast<QLineEdit*>(&control))
        line->setText(text);
    else if (auto* box = qobject_cast<QPlainTextEdit*>(&control))
        box->setPlainText(text);
}

} // namespace vantorel
