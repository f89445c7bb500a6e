// "工具" > "型号解析", the designation dialog, its search in the catalogue, and the grids' "解析型号".
#include "tests/window/window_fixture.h"

#include "window/grid_context_menu.h"
#include "window/tools_menu.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace vantorel;
using namespace vantorel::test;

namespace {

QAction* designationItem(WindowFixture& fixture)
{
    return fixture.window().menuBar()->findChild<QAction*>(QStringLiteral("xhjx"));
}

QWidget* dialogOf(WindowFixture& fixture)
{
    return fixture.window().findChild<QWidget*>(QStringLiteral("DesignationDialog"));
}

template <typename Control> Control* dialogControl(WindowFixture& fixture, const char* name)
{
    QWidget* dialog = dialogOf(fixture);
    return dialog ? dialog->findChild<Control*>(QString::fromLatin1(name)) : nullptr;
}

QString label(WindowFixture& fixture, const char* name)
{
    auto* found = dialogControl<QLabel>(fixture, name);
    return found ? found->text() : QStringLiteral("<no label %1>").arg(QString::fromLatin1(name));
}

QStringList partCodes(WindowFixture& fixture)
{
    QStringList codes;
    auto* table = dialogControl<QTableWidget>(fixture, "tblParts");
    for (int row = 0; table && row < table->rowCount(); ++row)
        codes << table->item(row, 0)->text();
    return codes;
}

int columnCaptioned(const QTableView& grid, const QString& caption)
{
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        if (grid.model()->headerData(column, Qt::Horizontal).toString() == caption)
            return column;
    return -1;
}

} // namespace

class DesignationTest : public QObject {
    Q_OBJECT

private slots:
    void toolsMenuSitsBetweenFileAndHelp();
    void dialogStartsFromTheModelNumber_data();
    void dialogStartsFromTheModelNumber();
    void decodesOnEveryKeystroke();
    void findLooksUpTheCurrentForm();
    void findIsOfferedOnlyWithACurrentForm();
    void gridContextMenuDecodesTheRowsReference();
    void gridContextMenuNeedsARow();
};

void DesignationTest::toolsMenuSitsBetweenFileAndHelp()
{
    WindowFixture fixture;
    QMenu* tools = toolsMenu(fixture.window());
    QCOMPARE(toolsMenu(fixture.window()), tools);
    const QList<QAction*> bar = fixture.window().menuBar()->actions();
    QCOMPARE(bar.size(), 3);
    QCOMPARE(bar[1]->menu(), tools);
    QCOMPARE(tools->title(), QStringLiteral("工具"));
    QVERIFY(tools->actions().contains(designationItem(fixture))); // other tools sit beside it
    QCOMPARE(designationItem(fixture)->text(), QStringLiteral("型号解析"));
}

void DesignationTest::dialogStartsFromTheModelNumber_data()
{
    QTest::addColumn<QString>("modelNumber");
    QTest::addColumn<QStringList>("codes");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("thickness");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("old");
    QTest::addColumn<QString>("maker");
    QTest::newRow("maker's style") << QStringLiteral("6204-2RSH/C3") << QStringList{"6", "2", "04", "2RSH", "C3"}
                                   << QStringLiteral("深沟球轴承") << QStringLiteral("14 mm")
                                   << QStringLiteral("6204-2RS/C3") << QStringLiteral("—") << QStringLiteral("SKF");
    QTest::newRow("old system") << QStringLiteral("7205E") << QStringList{"7", "2", "05", "E"}
                                << QStringLiteral("圆锥滚子轴承") << QStringLiteral("16.25 mm")
                                << QStringLiteral("30205") << QStringLiteral("7205E") << QStringLiteral("—");
    QTest::newRow("junk") << QStringLiteral("hello") << QStringList{"HELLO"} << QStringLiteral("—")
                          << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—") << QStringLiteral("—");
}

void DesignationTest::dialogStartsFromTheModelNumber()
{
    QFETCH(QString, modelNumber);
    QFETCH(QStringList, codes);
    QFETCH(QString, type);
    QFETCH(QString, thickness);
    QFETCH(QString, current);
    QFETCH(QString, old);
    QFETCH(QString, maker);
    WindowFixture fixture;
    fixture.control<QLineEdit>("txtxh")->setText(modelNumber);
    designationItem(fixture)->trigger();
    QVERIFY(dialogOf(fixture) && dialogOf(fixture)->isVisible());
    QCOMPARE(dialogOf(fixture)->windowTitle(), QStringLiteral("型号解析"));
    QCOMPARE(dialogControl<QLineEdit>(fixture, "txtDesignation")->text(), modelNumber);
    QCOMPARE(partCodes(fixture), codes);
    QCOMPARE(label(fixture, "lblType"), type);
    QCOMPARE(label(fixture, "lblThickness"), thickness);
    QCOMPARE(label(fixture, "lblNewDesignation"), current);
    QCOMPARE(label(fixture, "lblOldDesignation"), old);
    QCOMPARE(label(fixture, "lblMaker"), maker);
    // The window's own criteria are untouched.
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), modelNumber);
}

void DesignationTest::decodesOnEveryKeystroke()
{
    WindowFixture fixture;
    fixture.control<QLineEdit>("txtxh")->clear();
    designationItem(fixture)->trigger();
    auto* text = dialogControl<QLineEdit>(fixture, "txtDesignation");
    QCOMPARE(label(fixture, "lblStatus"), QStringLiteral("请输入轴承型号"));
    QTest::keyClicks(text, QStringLiteral("18"));
    QCOMPARE(label(fixture, "lblStatus"), QStringLiteral("不是可识别的轴承型号"));
    QTest::keyClicks(text, QStringLiteral("0204"));
    QCOMPARE(label(fixture, "lblNewDesignation"), QStringLiteral("6204-2RS"));
    QCOMPARE(label(fixture, "lblInner"), QStringLiteral("20 mm"));
    QCOMPARE(label(fixture, "lblOuter"), QStringLiteral("47 mm"));
    QTest::keyClick(text, Qt::Key_Backspace);
    QCOMPARE(label(fixture, "lblNewDesignation"), QStringLiteral("—"));
}

void DesignationTest::findLooksUpTheCurrentForm()
{
    WindowFixture fixture;
    fixture.control<QComboBox>("Combo1")->setCurrentText(QStringLiteral("参照型号"));
    fixture.window().showDesignationDialog(QStringLiteral("180204"));
    dialogControl<QPushButton>(fixture, "cmdFindInCatalogue")->click();
    QCOMPARE(fixture.control<QComboBox>("Combo1")->currentText(), QStringLiteral("新型号"));
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), QStringLiteral("6204-2RS"));
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), 3);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("共搜索到3条记录"));
    QVERIFY(dialogOf(fixture)->isVisible());
}

void DesignationTest::findIsOfferedOnlyWithACurrentForm()
{
    WindowFixture fixture;
    fixture.window().showDesignationDialog(QStringLiteral("6204/XQ"));
    auto* find = dialogControl<QPushButton>(fixture, "cmdFindInCatalogue");
    QVERIFY(!find->isEnabled());
    QCOMPARE(label(fixture, "lblStatus"), QStringLiteral("有未识别的代号，新旧型号无法确定"));
    fixture.window().showDesignationDialog(QStringLiteral("6204"));
    QVERIFY(find->isEnabled());
}

void DesignationTest::gridContextMenuDecodesTheRowsReference()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    auto* grid = fixture.control<QTableView>("DataGrid2");
    QVERIFY(fixture.showActive());
    const int row = 2;
    const auto menu = gridContextMenuAt(*grid, grid->visualRect(grid->model()->index(row, 0)).center());
    QVERIFY(menu != nullptr);
    QCOMPARE(grid->currentIndex().row(), row);
    QVERIFY(!menu->actions().isEmpty()); // the first item; other features' items follow
    QCOMPARE(menu->actions().front()->text(), QStringLiteral("解析型号"));
    menu->actions().front()->trigger();
    const int reference = columnCaptioned(*grid, QStringLiteral("参照型号"));
    QVERIFY(reference >= 0);
    const QString expected = grid->model()->index(row, reference).data().toString();
    QVERIFY(!expected.isEmpty());
    QCOMPARE(dialogControl<QLineEdit>(fixture, "txtDesignation")->text(), expected);
    QCOMPARE(label(fixture, "lblType"), QStringLiteral("深沟球轴承"));
}

void DesignationTest::gridContextMenuNeedsARow()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6205")); // nothing found
    auto* grid = fixture.control<QTableView>("DataGrid2");
    QVERIFY(gridContextMenuAt(*grid, QPoint(5, 5)) == nullptr);
    QCOMPARE(grid->contextMenuPolicy(), Qt::CustomContextMenu);
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->contextMenuPolicy(), Qt::CustomContextMenu);
}

QTEST_MAIN(DesignationTest)
#include "designation_test.moc"
