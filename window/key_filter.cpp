#include "window/key_filter.h"

#include "window_decisions/key_actions.h"

#include <QKeyEvent>

namespace vantorel {

int characterCode(const QKeyEvent& event)
{
    if (event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter)
        return kEnterCode;
    return event.text().isEmpty() ? 0 : event.text().front().unicode();
}

CharacterKeyFilter::CharacterKeyFilter(std::function<void(int)> onKeyPress, QObject* parent)
    : QObject(parent), onKeyPress_(std::move(onKeyPress))
{
}

bool CharacterKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        onKeyPress_(characterCode(*static_cast<QKeyEvent*>(event)));
    return QObject::eventFilter(watched, event);
}

} // namespace vantorel
