// The lookup tools: the "工具" menu, tolerant model numbers, the search by measured size and the
// equivalents on a grid's context menu.
#include "tests/support/test_catalogue.h"
#include "tests/window/window_fixture.h"
#include "window/grid_context_menu.h"

#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fstream>

using namespace vantorel;
using namespace vantorel::test;

namespace {

QAction* toolsItem(WindowFixture& fixture, const char* name)
{
    auto* menu = fixture.window().menuBar()->findChild<QMenu*>(QStringLiteral("gj"));
    return menu ? menu->findChild<QAction*>(QString::fromLatin1(name)) : nullptr;
}

QStringList columnTexts(const QTableView& grid, int column)
{
    QStringList texts;
    for (int row = 0; row < grid.model()->rowCount(); ++row)
        texts << grid.model()->index(row, column).data().toString();
    return texts;
}

QDialog* openMeasuredDialog(WindowFixture& fixture)
{
    toolsItem(fixture, "measuredSizeSearch")->trigger();
    return fixture.window().findChild<QDialog*>(QStringLiteral("measuredSizeDialog"));
}

void fillMeasured(QDialog& dialog, const QString& inner, const QString& outer, const QString& thickness,
                  const QString& tolerance = QStringLiteral("0.3"))
{
    dialog.findChild<QLineEdit*>(QStringLiteral("txtInner"))->setText(inner);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtOuter"))->setText(outer);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtThickness"))->setText(thickness);
    dialog.findChild<QLineEdit*>(QStringLiteral("txtTolerance"))->setText(tolerance);
    dialog.findChild<QPushButton*>(QStringLiteral("cmdFind"))->click();
}

// The menu a right click on the grid's row (or below the last one for -1) shows.
std::unique_ptr<QMenu> contextMenuAt(QTableView& grid, int row)
{
    const QPoint position =
        row >= 0 ? grid.visualRect(grid.model()->index(row, 1)).center() : QPoint(5, grid.viewport()->height() - 5);
    return gridContextMenuAt(grid, position);
}

} // namespace

class LookupToolsTest : public QObject {
    Q_OBJECT

private slots:
    void toolsMenuBetweenFileAndHelp();
    void tolerantSettingTurnsItOnAtStart_data();
    void tolerantSettingTurnsItOnAtStart();
    void tolerantSearch_data();
    void tolerantSearch();
    void measuredSizeDialogListsNearestFirst();
    void measuredSizeDialogRefuses_data();
    void measuredSizeDialogRefuses();
    void measuredSizeDialogOnADamagedCatalogue();
    void doubleClickSearchesTheNewModelNumber();
    void equivalentsFromTheContextMenu();
    void contextMenuOverNoRowOpensNothing();
};

void LookupToolsTest::toolsMenuBetweenFileAndHelp()
{
    WindowFixture fixture;
    QStringList menus;
    for (QAction* action : fixture.window().menuBar()->actions())
        menus << action->text();
    QCOMPARE(menus, (QStringList{QStringLiteral("文件"), QStringLiteral("工具"), QStringLiteral("帮助")}));
    QAction* tolerant = toolsItem(fixture, "tolerantMatching");
    QVERIFY(tolerant);
    QCOMPARE(tolerant->text(), QStringLiteral("宽松匹配型号"));
    QVERIFY(tolerant->isCheckable());
    QVERIFY(!tolerant->isChecked());
    QCOMPARE(toolsItem(fixture, "measuredSizeSearch")->text(), QStringLiteral("按实测尺寸查找"));
}

void LookupToolsTest::tolerantSettingTurnsItOnAtStart_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("on");
    QTest::newRow("yes") << QStringLiteral("tolerant = yes") << true;
    QTest::newRow("no") << QStringLiteral("tolerant = no") << false;
    QTest::newRow("other word") << QStringLiteral("tolerant = 1") << false;
}

void LookupToolsTest::tolerantSettingTurnsItOnAtStart()
{
    QFETCH(QString, line);
    QFETCH(bool, on);
    WindowFixture fixture([&](const std::filesystem::path& folder) {
        std::ofstream(folder / "vantorel.ini", std::ios::app) << "\n[search]\n" << line.toStdString() << "\n";
    });
    QCOMPARE(toolsItem(fixture, "tolerantMatching")->isChecked(), on);
    QCOMPARE(fixture.window().tolerantMatching(), on);
    fixture.searchModelNumber(QStringLiteral("62042rs"));
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), on ? 3 : 0);
}

void LookupToolsTest::tolerantSearch_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("tolerant");
    QTest::addColumn<int>("exactRows");
    QTest::addColumn<int>("fuzzyRows");
    QTest::newRow("full width, on") << QStringLiteral("６２０４－２ＲＳ") << true << 3 << 3;
    QTest::newRow("full width, off") << QStringLiteral("６２０４－２ＲＳ") << false << 0 << 0;
    QTest::newRow("spaced lower case, on") << QStringLiteral("6204 2rs") << true << 3 << 3;
    QTest::newRow("prefix only, on") << QStringLiteral("6204 2") << true << 0 << 4;
    QTest::newRow("as stored, off") << QStringLiteral("6204-2RS") << false << 3 << 3;
    QTest::newRow("percent is literal, on") << QStringLiteral("6%4") << true << 0 << 0;
    QTest::newRow("percent is a wildcard, off") << QStringLiteral("6%4") << false << 0 << 6;
}

void LookupToolsTest::tolerantSearch()
{
    QFETCH(QString, typed);
    QFETCH(bool, tolerant);
    QFETCH(int, exactRows);
    QFETCH(int, fuzzyRows);
    WindowFixture fixture;
    QAction* item = toolsItem(fixture, "tolerantMatching");
    item->setChecked(tolerant);
    QCOMPARE(fixture.window().tolerantMatching(), tolerant);
    fixture.searchModelNumber(typed);
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), exactRows);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), fuzzyRows);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("共搜索到%1条记录").arg(fuzzyRows));
}

void LookupToolsTest::measuredSizeDialogListsNearestFirst()
{
    WindowFixture fixture;
    QDialog* dialog = openMeasuredDialog(fixture);
    QVERIFY(dialog && dialog->isVisible());
    auto* type = dialog->findChild<QComboBox*>(QStringLiteral("cboType"));
    QCOMPARE(type->itemText(0), QStringLiteral("请选择类型"));
    QCOMPARE(type->findText(QStringLiteral("请选择轴承类型")), -1);
    type->setCurrentText(QStringLiteral("深沟球轴承"));
    fillMeasured(*dialog, QStringLiteral("19.97"), QStringLiteral("４７，０３"), QStringLiteral("14.02"));
    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("gridMeasured"));
    QCOMPARE(grid->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("偏差"));
    QCOMPARE(columnTexts(*grid, 0), QStringList(5, QStringLiteral("0.03")));
    QCOMPARE(columnTexts(*grid, 1),
             (QStringList{QStringLiteral("6204"), QStringLiteral("6204-2RSH"), QStringLiteral("6204-2RSR"),
                          QStringLiteral("6204DDU"), QStringLiteral("6204ZZ")}));
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), QStringLiteral("共找到5条记录"));

    // The window's own criteria are untouched until a row is chosen.
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), QString());
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), 0);
}

void LookupToolsTest::measuredSizeDialogRefuses_data()
{
    QTest::addColumn<QString>("inner");
    QTest::addColumn<QString>("tolerance");
    QTest::addColumn<QString>("status");
    QTest::newRow("no size") << QString() << QStringLiteral("0.3")
                             << QStringLiteral("请至少输入内径、外径、厚度中的一项");
    QTest::newRow("letter") << QStringLiteral("2O") << QStringLiteral("0.3") << QStringLiteral("内径不是数字：2O");
    QTest::newRow("tolerance") << QStringLiteral("20") << QStringLiteral("0.3mm")
                               << QStringLiteral("允许偏差不是数字：0.3mm");
}

void LookupToolsTest::measuredSizeDialogRefuses()
{
    QFETCH(QString, inner);
    QFETCH(QString, tolerance);
    QFETCH(QString, status);
    WindowFixture fixture;
    QDialog* dialog = openMeasuredDialog(fixture);
    fillMeasured(*dialog, QStringLiteral("20"), QString(), QString());
    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("gridMeasured"));
    const int before = grid->model()->rowCount();
    QVERIFY(before > 0);
    fillMeasured(*dialog, inner, QString(), QString(), tolerance);
    QCOMPARE(dialog->findChild<QLabel*>(QStringLiteral("lblStatus"))->text(), status);
    QCOMPARE(grid->model()->rowCount(), before);
}

// A page of the table overwritten: the dialog says so in Chinese and lists no row, blank or other.
void LookupToolsTest::measuredSizeDialogOnADamagedCatalogue()
{
    WindowFixture fixture([](const std::filesystem::path& folder) {
        std::vector<CatalogueRow> rows;
        for (int i = 0; i < 6000; ++i)
            rows.push_back({test::numbered("C", i), test::numbered("6", i), "", "20", "47", "14", "SKF", "", ""});
        buildCatalogue(folder / "db1.lcz", rows);
        std::fstream out(folder / "db1.lcz", std::ios::in | std::ios::out | std::ios::binary);
        out.seekp(100 * 1024);
        const std::string junk(1024, '\x5a');
        out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    });
    QDialog* dialog = openMeasuredDialog(fixture);
    QVERIFY(dialog);
    const auto box = boxOpenedBy([&] { fillMeasured(*dialog, QStringLiteral("20"), QString(), QString()); });
    QVERIFY(box);
    QVERIFY2(box->text.contains(QStringLiteral("原因：数据库文件已损坏")), qPrintable(box->text));
    QVERIFY2(!box->text.contains(QStringLiteral("damaged")), qPrintable(box->text));
    const auto status = dialog->findChild<QLabel*>(QStringLiteral("lblStatus"))->text();
    QVERIFY2(status.contains(QStringLiteral("数据库文件已损坏")), qPrintable(status));
    QCOMPARE(dialog->findChild<QTableView*>(QStringLiteral("gridMeasured"))->model()->rowCount(), 0);
}

void LookupToolsTest::doubleClickSearchesTheNewModelNumber()
{
    WindowFixture fixture;
    fixture.control<QComboBox>("Combo1")->setEditText(QStringLiteral("参照型号"));
    fixture.control<QComboBox>("Combo2")->setEditText(QStringLiteral("NSK"));
    QDialog* dialog = openMeasuredDialog(fixture);
    fillMeasured(*dialog, QStringLiteral("30"), QStringLiteral("62"), QString());
    auto* grid = dialog->findChild<QTableView*>(QStringLiteral("gridMeasured"));
    QCOMPARE(columnTexts(*grid, 2), (QStringList{QStringLiteral("NU206E"), QStringLiteral("NU206E")}));
    emit grid->doubleClicked(grid->model()->index(0, 2));
    QCOMPARE(fixture.control<QComboBox>("Combo1")->currentText(), QStringLiteral("新型号"));
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), QStringLiteral("NU206E"));
    // The brand stays as the user left it: only the NSK part.
    QCOMPARE(columnTexts(*fixture.control<QTableView>("DataGrid1"), 0), QStringList{QStringLiteral("nu206ew")});
}

void LookupToolsTest::equivalentsFromTheContextMenu()
{
    WindowFixture fixture;
    fixture.control<QComboBox>("Combo1")->setEditText(QStringLiteral("参照型号"));
    fixture.control<QComboBox>("Combo2")->setEditText(QStringLiteral("NSK"));
    fixture.searchModelNumber(QStringLiteral("6204DDU"));
    auto* exact = fixture.control<QTableView>("DataGrid1");
    QCOMPARE(exact->model()->rowCount(), 1);
    const auto menu = contextMenuAt(*exact, 0);
    QVERIFY(menu);
    QAction* equivalents = nullptr;
    for (QAction* item : menu->actions())
        if (item->objectName() == QStringLiteral("showEquivalents"))
            equivalents = item;
    QVERIFY(equivalents);
    QCOMPARE(equivalents->text(), QStringLiteral("查看等效型号"));
    QVERIFY(equivalents->isEnabled());
    QCOMPARE(exact->currentIndex().row(), 0);
    equivalents->trigger();
    QCOMPARE(fixture.control<QComboBox>("Combo1")->currentText(), QStringLiteral("新型号"));
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), QStringLiteral("6204-2RS"));
    QCOMPARE(fixture.control<QComboBox>("Combo2")->currentText(), QStringLiteral("请选择品牌"));
    QCOMPARE(columnTexts(*exact, 0),
             (QStringList{QStringLiteral("6204-2RSH"), QStringLiteral("6204-2RSR"), QStringLiteral("6204DDU")}));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("共搜索到3条记录"));
}

void LookupToolsTest::contextMenuOverNoRowOpensNothing()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("30205"));
    auto* fuzzy = fixture.control<QTableView>("DataGrid2");
    QCOMPARE(fuzzy->model()->rowCount(), 1);
    QVERIFY(!contextMenuAt(*fuzzy, -1));
}

QTEST_MAIN(LookupToolsTest)
#include "lookup_tools_test.moc"
