#include "window/banner_image.h"

#include "window_decisions/cursor_hotspot.h"

#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>

namespace vantorel {

namespace {

// A cursor file is a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxCursorFileBytes = 1 << 20;

} // namespace

BannerImage::BannerImage(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
}

void BannerImage::mousePressEvent(QMouseEvent* event)
{
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void BannerImage::mouseReleaseEvent(QMouseEvent* event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
    if (click)
        emit clicked();
}

QCursor cursorFromFile(const std::filesystem::path& file)
{
    QFile cursorFile(QString::fromStdString(file.string()));
    if (!cursorFile.open(QIODevice::ReadOnly) || cursorFile.size() > kMaxCursorFileBytes)
        return QCursor(Qt::ArrowCursor);
    const QByteArray bytes = cursorFile.readAll();
    const auto hotspot = readCursorHotspot(
        {reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())});
    const QImage picture = QImage::fromData(bytes, "CUR");
    if (!hotspot || picture.isNull())
        return QCursor(Qt::ArrowCursor);
    const bool inside = hotspot->x < picture.width() && hotspot->y < picture.height();
    return QCursor(QPixmap::fromImage(picture), inside ? hotspot->x : -1, inside ? hotspot->y : -1);
}

} // namespace vantorel
