#pragma once

#include <QObject>

#include <functional>

class QKeyEvent;

namespace vantorel {

// The character code a key press carries: 13 for Enter (either Enter key), else the first character
// of its text, 0 for a key without text.
[[nodiscard]] int characterCode(const QKeyEvent& event);

// Reports the character code of every key pressed in the watched widgets to a handler. The widget goes
// on to handle the key as usual; the filter never consumes it.
class CharacterKeyFilter final : public QObject {
    Q_OBJECT

public:
    explicit CharacterKeyFilter(std::function<void(int)> onKeyPress, QObject* parent = nullptr);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int)> onKeyPress_;
};

} // namespace vantorel
