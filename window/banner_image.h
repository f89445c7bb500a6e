#pragma once

#include <QCursor>
#include <QLabel>

#include <filesystem>

namespace vantorel {

// A picture that reacts to a click of the left mouse button, like a link.
class BannerImage final : public QLabel {
    Q_OBJECT

public:
    explicit BannerImage(QWidget* parent = nullptr);

signals:
    // The left button was pressed and released over the picture.
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// The pointer drawn by a Windows cursor file, with the file's own hotspot; the ordinary arrow when the
// file is missing or cannot be read as a cursor.
[[nodiscard]] QCursor cursorFromFile(const std::filesystem::path& file);

} // namespace vantorel
