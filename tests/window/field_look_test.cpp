// How the detail fields look: disabled, with their text in a grey that reads on light yellow.
#include "tests/window/window_fixture.h"

#include <QTest>
#include <QWidget>

using namespace vantorel;
using namespace vantorel::test;

class FieldLookTest : public QObject {
    Q_OBJECT

private slots:
    void disabledTextIsClassicGrayText();
};

void FieldLookTest::disabledTextIsClassicGrayText()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"}) {
        auto* field = fixture.control<QWidget>(name);
        QVERIFY2(!field->isEnabled(), name);
        // Windows' GrayText, far darker than the grey Qt draws disabled text with on this background.
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Text), QColor(109, 109, 109));
        QCOMPARE(field->palette().color(QPalette::Disabled, QPalette::Base), QColor(255, 255, 192));
        // The darkest pixel drawn in the field is its text: the grey, not a lighter one.
        const QImage image = field->grab().toImage();
        int darkest = 255;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 4; x < image.width() - 4; ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        QVERIFY2(darkest <= 115,
                 qPrintable(QStringLiteral("%1: darkest grey %2").arg(QString::fromLatin1(name)).arg(darkest)));
    }
}

QTEST_MAIN(FieldLookTest)
#include "field_look_test.moc"
