// The installation's pictures, as the window loads them: a drawing for every bearing type the type box
// offers, the fallback, the banner pointer with a hotspot inside it, the banner and the icon.
#include "window_decisions/control_table.h"
#include "window_decisions/cursor_hotspot.h"

#include <QFile>
#include <QImage>
#include <QTest>

#include <algorithm>

namespace {

const QString kAssets = QStringLiteral(VANTOREL_SOURCE_DIR "/assets");

class AssetsTest : public QObject {
    Q_OBJECT

private slots:
    void drawings_data();
    void drawings();
    void cursor();
    void bannerAndIcon();
};

void AssetsTest::drawings_data()
{
    QTest::addColumn<QString>("file");
    const auto controls = vantorel::mainWindowControls({});
    const auto combo = std::find_if(controls.begin(), controls.end(), [](const auto& c) { return c.name == "Combo3"; });
    QVERIFY(combo != controls.end());
    // The first entry is the "choose a type" prompt, which names no type.
    for (auto type = combo->entries.begin() + 1; type != combo->entries.end(); ++type)
        QTest::newRow(type->c_str()) << QString::fromStdString(*type + ".gif");
    QTest::newRow("fallback") << QStringLiteral("xl.gif");
}

void AssetsTest::drawings()
{
    QFETCH(QString, file);
    const QImage drawing(kAssets + QStringLiteral("/img/") + file);
    QVERIFY2(!drawing.isNull(), qPrintable(file));
    QCOMPARE(drawing.size(), QSize(641, 225));
}

void AssetsTest::cursor()
{
    QFile file(kAssets + QStringLiteral("/img/harrow.cur"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto hotspot = vantorel::readCursorHotspot(
        std::span(reinterpret_cast<const unsigned char*>(bytes.constData()), static_cast<std::size_t>(bytes.size())));
    QVERIFY(hotspot.has_value());
    const QImage picture = QImage::fromData(bytes, "CUR");
    QCOMPARE(picture.size(), QSize(32, 32));
    QVERIFY(picture.rect().contains(hotspot->x, hotspot->y));
    // The fingertip: the hotspot pixel is drawn, not transparent.
    QVERIFY(qAlpha(picture.pixel(hotspot->x, hotspot->y + 1)) > 0);
}

void AssetsTest::bannerAndIcon()
{
    QCOMPARE(QImage(kAssets + QStringLiteral("/banner.jpg")).size(), QSize(660, 40));
    const QImage icon(kAssets + QStringLiteral("/vantorel.png"));
    QCOMPARE(icon.size(), QSize(32, 32));
    QVERIFY(!icon.hasAlphaChannel());
}

} // namespace

QTEST_MAIN(AssetsTest)
#include "assets_test.moc"
