#include "window/drawing_loader.h"

#include "window_decisions/drawing_path.h"

#include <QImage>
#include <QImageReader>
#include <QString>

namespace vantorel {

QPixmap loadDrawingPicture(const std::filesystem::path& dataFolder, const std::string& type)
{
    for (const auto& candidate : drawingCandidates(dataFolder, type)) {
        // QImageReader reads the file itself every time; QPixmap::load would answer from its cache.
        QImageReader reader(QString::fromStdString(candidate.string()));
        reader.setDecideFormatFromContent(true);
        const QImage picture = reader.read();
        if (!picture.isNull())
            return QPixmap::fromImage(picture);
    }
    return {};
}

} // namespace vantorel
