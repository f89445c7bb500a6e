// The record detail view, the two tabs and the drawings.
#include "tests/window/window_fixture.h"

#include "tests/support/test_catalogue.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <filesystem>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// The detail fields and the catalogue column each shows.
const std::pair<const char*, Column> kDetailColumns[] = {
    {"Text1", CanX},       {"Text2", NewX},       {"Text3", OldX},     {"Text4", Cont},
    {"lblneijin", NeiJin}, {"lblwaijin", WaiJin}, {"lblhoudu", Houdu},
};

QString fieldText(WindowFixture& fixture, const char* name)
{
    if (auto* box = fixture.window().findChild<QPlainTextEdit*>(QString::fromLatin1(name)))
        return box->toPlainText();
    if (auto* line = fixture.window().findChild<QLineEdit*>(QString::fromLatin1(name)))
        return line->text();
    return fixture.control<QLabel>(name)->text();
}

CatalogueRow catalogueRow(const std::string& canX)
{
    for (const auto& row : smallCatalogueRows())
        if (row[CanX] == canX)
            return row;
    qFatal("no row %s in the small catalogue", canX.c_str());
}

// The details shown equal the catalogue row's values, the type included.
void verifyShows(WindowFixture& fixture, const CatalogueRow& row)
{
    for (const auto& [name, column] : kDetailColumns)
        QCOMPARE(fieldText(fixture, name), QString::fromStdString(row[column]));
    QCOMPARE(fixture.window().selectedType(), QString::fromStdString(row[Leixing]));
}

void verifyPlaceholders(WindowFixture& fixture, const QString& description)
{
    QCOMPARE(fieldText(fixture, "Text1"), QStringLiteral("参照型号"));
    QCOMPARE(fieldText(fixture, "Text2"), QStringLiteral("新型号"));
    QCOMPARE(fieldText(fixture, "Text3"), QStringLiteral("旧型号"));
    QCOMPARE(fieldText(fixture, "Text4"), description);
    QCOMPARE(fieldText(fixture, "lblneijin"), QStringLiteral("内径"));
    QCOMPARE(fieldText(fixture, "lblwaijin"), QStringLiteral("外径"));
    QCOMPARE(fieldText(fixture, "lblhoudu"), QStringLiteral("厚度"));
    QCOMPARE(fixture.window().selectedType(), QString());
}

// Moves to the fuzzy grid's row of this reference model number.
void chooseFuzzyRow(WindowFixture& fixture, const QString& canX)
{
    auto* grid = fixture.control<QTableView>("DataGrid2");
    const int row = rowOf(*grid, canX);
    QVERIFY(row >= 0);
    moveTo(*grid, row);
}

// Drawings of one pixel, told apart by colour.
const QColor kFallbackColour(128, 128, 128);
const QColor kDeepGrooveColour(255, 0, 0);
const QColor kTaperedColour(0, 160, 0);
const QColor kTrapColour(0, 0, 255); // files outside img/ or in a folder under it; never to be shown

// An application folder whose catalogue holds a row for each kind of type, and drawings to match.
void layOutDrawings(const std::filesystem::path& folder)
{
    const auto row = [](const std::string& canX, const std::string& type) {
        return CatalogueRow{canX, canX, "", "1", "2", "1", "-", "drawing case", type};
    };
    std::filesystem::remove(folder / "db1.lcz");
    buildCatalogue(folder / "db1.lcz",
                   {row("OWN", "深沟球轴承"), row("OTHER", "圆锥滚子轴承"), row("NODRAWING", "无此类型"),
                    row("NOTYPE", ""), row("PARENT", "../x"), row("SUBFOLDER", "a/b"), row("BACKSLASH", "..\\x"),
                    row("DOTS", ".."), row("BLANKS", "  ")});
    const auto img = folder / "img";
    writeGif(img / "xl.gif", kFallbackColour);
    writeGif(img / "深沟球轴承.gif", kDeepGrooveColour);
    writeGif(img / "圆锥滚子轴承.gif", kTaperedColour);
    writeGif(img / "  .gif", kTaperedColour);
    writeGif(folder / "x.gif", kTrapColour);
    writeGif(img / "a" / "b.gif", kTrapColour);
    writeGif(img / "..\\x.gif", kTrapColour);
    writeGif(img / "...gif", kTrapColour);
}

QColor shownDrawing(WindowFixture& fixture)
{
    return firstPixel(fixture.control<QLabel>("Picture1")->pixmap());
}

void selectTab(WindowFixture& fixture, int index)
{
    fixture.control<QTabBar>("TabStrip1")->setCurrentIndex(index);
}

} // namespace

class DetailTest : public QObject {
    Q_OBJECT

private slots:
    void rowChangeBeforeAnySearchChangesNothing();
    void rowInEitherGridShowsItsValues_data();
    void rowInEitherGridShowsItsValues();
    void lastGridMovedInWins();
    void columnChangeWritesAgain();
    void emptyGridBringsPlaceholders_data();
    void emptyGridBringsPlaceholders();
    void searchAndResetKeepDetails();
    void doubleClickOpensDrawingView();
    void parameterTabShowsGridsAgain();
    void drawingForType_data();
    void drawingForType();
    void drawingReadAgainOnEverySwitch();
    void noFallbackDrawingGivesEmptyPicture();
};

void DetailTest::rowChangeBeforeAnySearchChangesNothing()
{
    WindowFixture fixture;
    fixture.window().showRowDetails(*fixture.control<QTableView>("DataGrid1"));
    fixture.window().showRowDetails(*fixture.control<QTableView>("DataGrid2"));
    // Still the texts of the layout, which end Text4 with a line break that the placeholder has not.
    verifyPlaceholders(fixture, QStringLiteral("描述\n"));
}

void DetailTest::rowInEitherGridShowsItsValues_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("search");
    QTest::addColumn<QString>("canX");
    QTest::newRow("exact grid") << QStringLiteral("DataGrid1") << QStringLiteral("30205") << QStringLiteral("30205");
    QTest::newRow("fuzzy grid") << QStringLiteral("DataGrid2") << QStringLiteral("6204") << QStringLiteral("6204ZZ");
    QTest::newRow("empty type") << QStringLiteral("DataGrid1") << QStringLiteral("TYPELESS")
                                << QStringLiteral("TYPELESS");
    QTest::newRow("line break in the description")
        << QStringLiteral("DataGrid1") << QStringLiteral("MULTILINE") << QStringLiteral("MULTI\nLINE");
    QTest::newRow("leading blanks") << QStringLiteral("DataGrid1") << QStringLiteral("  SPACED")
                                    << QStringLiteral("  SPACED");
}

void DetailTest::rowInEitherGridShowsItsValues()
{
    QFETCH(QString, grid);
    QFETCH(QString, search);
    QFETCH(QString, canX);
    WindowFixture fixture;
    fixture.searchModelNumber(search);
    auto* view = fixture.control<QTableView>(grid.toLatin1().constData());
    const int row = rowOf(*view, canX);
    QVERIFY(row >= 0);
    moveTo(*view, row, 2);
    verifyShows(fixture, catalogueRow(canX.toStdString()));
}

void DetailTest::lastGridMovedInWins()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    moveTo(*fixture.control<QTableView>("DataGrid1"), 0);
    verifyShows(fixture, catalogueRow("6204"));
    chooseFuzzyRow(fixture, QStringLiteral("6204DDU"));
    verifyShows(fixture, catalogueRow("6204DDU"));
}

void DetailTest::columnChangeWritesAgain()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("30205"));
    auto* grid = fixture.control<QTableView>("DataGrid1");
    moveTo(*grid, 0, 0);
    fixture.control<QLineEdit>("Text1")->setText(QStringLiteral("overwritten"));
    moveTo(*grid, 0, 5);
    verifyShows(fixture, catalogueRow("30205"));
}

void DetailTest::emptyGridBringsPlaceholders_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<QString>("modelNumber"); // a search that leaves that grid without rows
    QTest::newRow("fuzzy grid") << QStringLiteral("DataGrid2") << QStringLiteral("6205");
    QTest::newRow("exact grid") << QStringLiteral("DataGrid1") << QStringLiteral("6204-2");
}

void DetailTest::emptyGridBringsPlaceholders()
{
    QFETCH(QString, grid);
    QFETCH(QString, modelNumber);
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    chooseFuzzyRow(fixture, QStringLiteral("6204ZZ"));
    fixture.searchModelNumber(modelNumber);
    auto* view = fixture.control<QTableView>(grid.toLatin1().constData());
    QCOMPARE(view->model()->rowCount(), 0);
    fixture.window().showRowDetails(*view);
    verifyPlaceholders(fixture, QStringLiteral("描述"));
}

void DetailTest::searchAndResetKeepDetails()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("30205"));
    moveTo(*fixture.control<QTableView>("DataGrid1"), 0);
    fixture.searchModelNumber(QStringLiteral("6204"));
    fixture.window().resetCriteria();
    verifyShows(fixture, catalogueRow("30205"));
}

void DetailTest::doubleClickOpensDrawingView()
{
    WindowFixture fixture(layOutDrawings);
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QStringLiteral("OTHER"));
    auto* grid = fixture.control<QTableView>("DataGrid1");
    const QPoint cell = grid->visualRect(grid->model()->index(0, 1)).center();
    // Through the window, as the platform delivers it: press, release, press that makes the double click.
    QTest::mouseDClick(fixture.window().windowHandle(), Qt::LeftButton, Qt::NoModifier,
                       grid->viewport()->mapTo(&fixture.window(), cell));
    QCOMPARE(fixture.control<QTabBar>("TabStrip1")->currentIndex(), 1);
    QVERIFY(!fixture.control<QWidget>("Frame2")->isHidden());
    QVERIFY(fixture.control<QWidget>("DataGrid1")->isHidden());
    QCOMPARE(fixture.control<QLineEdit>("Text1")->text(), QStringLiteral("OTHER"));
    QCOMPARE(fixture.window().selectedType(), QStringLiteral("圆锥滚子轴承"));
    QCOMPARE(shownDrawing(fixture), kTaperedColour);
}

void DetailTest::parameterTabShowsGridsAgain()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204-2"));
    const QRect fuzzyPlace = fixture.control<QWidget>("DataGrid2")->geometry();
    selectTab(fixture, 1);
    QVERIFY(fixture.control<QWidget>("DataGrid1")->isHidden());
    QVERIFY(!fixture.control<QWidget>("Frame2")->isHidden());
    selectTab(fixture, 0);
    QVERIFY(!fixture.control<QWidget>("DataGrid1")->isHidden());
    QVERIFY(fixture.control<QWidget>("Frame2")->isHidden());
    QVERIFY(!fixture.control<QWidget>("Frame3")->isHidden());
    QVERIFY(!fixture.control<QWidget>("DataGrid2")->isHidden());
    QCOMPARE(fixture.control<QWidget>("DataGrid2")->geometry(), fuzzyPlace);
}

void DetailTest::drawingForType_data()
{
    QTest::addColumn<QString>("canX"); // the row chosen; empty for none
    QTest::addColumn<QColor>("drawing");
    QTest::newRow("no row chosen") << QString() << kFallbackColour;
    QTest::newRow("own drawing") << QStringLiteral("OWN") << kDeepGrooveColour;
    QTest::newRow("type of blanks") << QStringLiteral("BLANKS") << kTaperedColour;
    QTest::newRow("no drawing for the type") << QStringLiteral("NODRAWING") << kFallbackColour;
    QTest::newRow("empty type") << QStringLiteral("NOTYPE") << kFallbackColour;
    QTest::newRow("type naming the parent folder") << QStringLiteral("PARENT") << kFallbackColour;
    QTest::newRow("type naming a sub-folder") << QStringLiteral("SUBFOLDER") << kFallbackColour;
    QTest::newRow("type with a backslash") << QStringLiteral("BACKSLASH") << kFallbackColour;
    QTest::newRow("type of two dots") << QStringLiteral("DOTS") << kFallbackColour;
}

void DetailTest::drawingForType()
{
    QFETCH(QString, canX);
    QFETCH(QColor, drawing);
    WindowFixture fixture(layOutDrawings);
    fixture.searchModelNumber(QString());
    if (!canX.isEmpty())
        chooseFuzzyRow(fixture, canX);
    selectTab(fixture, 1);
    QCOMPARE(shownDrawing(fixture), drawing);
    // The picture keeps the size of its box whatever it shows.
    QCOMPARE(fixture.control<QWidget>("Picture1")->size(), QSize(px(9615), px(3375)));
}

void DetailTest::drawingReadAgainOnEverySwitch()
{
    WindowFixture fixture(layOutDrawings);
    fixture.searchModelNumber(QString());
    chooseFuzzyRow(fixture, QStringLiteral("OWN"));
    selectTab(fixture, 1);
    QCOMPARE(shownDrawing(fixture), kDeepGrooveColour);
    selectTab(fixture, 0);
    QCOMPARE(shownDrawing(fixture), kDeepGrooveColour); // the parameter tab leaves the picture
    writeGif(fixture.folder() / "img" / "深沟球轴承.gif", kTaperedColour);
    selectTab(fixture, 1);
    QCOMPARE(shownDrawing(fixture), kTaperedColour);
}

void DetailTest::noFallbackDrawingGivesEmptyPicture()
{
    WindowFixture fixture(layOutDrawings);
    fixture.searchModelNumber(QString());
    chooseFuzzyRow(fixture, QStringLiteral("OWN"));
    selectTab(fixture, 1);
    QCOMPARE(shownDrawing(fixture), kDeepGrooveColour);
    selectTab(fixture, 0);
    std::filesystem::remove(fixture.folder() / "img" / "xl.gif");
    chooseFuzzyRow(fixture, QStringLiteral("NODRAWING"));
    selectTab(fixture, 1);
    QVERIFY(fixture.control<QLabel>("Picture1")->pixmap().isNull());
}

QTEST_MAIN(DetailTest)
#include "detail_test.moc"
