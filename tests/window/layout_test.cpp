// The main window as it is created: every control's place, text and look, the lists, the menus, the
// stacking and the tab order.
#include "tests/window/window_fixture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCursor>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <filesystem>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// The window's controls as the user first sees them. Places in twips within the container; "Form1"
// is the client area. DataGrid2 is listed where start-up has moved it, over DataGrid1. The CR LF that
// ends Text4's text reads back as one line break.
struct LaidOutControl {
    const char* name;
    const char* container;
    int left;
    int top;
    int width;
    int height;
    const char* text;
    bool visible;
};

const LaidOutControl kLayout[] = {
    {"Frame2", "Form1", 240, 2520, 9735, 6735, "", false},
    {"Frame3", "Form1", 240, 2520, 9735, 6735, "", true},
    {"txtnj", "Form1", 1320, 840, 1300, 300, "", true},
    {"Combo3", "Form1", 7200, 240, 2300, 300, "请选择类型", true},
    {"Combo2", "Form1", 4320, 240, 2300, 300, "请选择品牌", true},
    {"txtxh", "Form1", 2160, 240, 1695, 300, "", true},
    {"Frame1", "Form1", 120, 0, 9975, 1335, "", true},
    {"TabStrip1", "Form1", 120, 2160, 9975, 7215, "", true},
    {"Label4", "Form1", 120, 9480, 4095, 255, "请输入以上条件查询", true},
    {"Image1", "Form1", 120, 1440, 9900, 600, "", true},
    {"Command2", "Frame1", 8760, 840, 975, 375, "重  置", true},
    {"txthd", "Frame1", 6120, 840, 1215, 300, "", true},
    {"txtwj", "Frame1", 3600, 840, 1335, 300, "", true},
    {"Combo1", "Frame1", 240, 240, 1300, 300, "新型号", true},
    {"Command1", "Frame1", 7560, 840, 1095, 375, "搜  索", true},
    {"Label3", "Frame1", 5160, 840, 855, 255, "厚度(mm):", true},
    {"Label2", "Frame1", 2640, 840, 975, 255, "外径(mm):", true},
    {"Label1", "Frame1", 240, 840, 1095, 255, "内径(mm):", true},
    {"Text1", "Frame2", 1440, 3720, 2535, 370, "参照型号", true},
    {"Text2", "Frame2", 1440, 4200, 2535, 370, "新型号", true},
    {"Text3", "Frame2", 1440, 4680, 2535, 370, "旧型号", true},
    {"Text4", "Frame2", 7200, 3720, 2295, 1455, "描述\n", true},
    {"Picture1", "Frame2", 60, 160, 9615, 3375, "", true},
    {"Label23", "Frame2", 2520, 6360, 4605, 255, " 深圳市南山区科技南路 88 号", true},
    {"Label22", "Frame2", 360, 6360, 2000, 255, "公司地址:", true},
    {"Label21", "Frame2", 2520, 6000, 4005, 255, " 0755-8632 1001", true},
    {"Label20", "Frame2", 360, 6000, 1995, 255, "公司传真:", true},
    {"Label19", "Frame2", 2520, 5640, 4005, 255, " 0755-8632 1000(总机)", true},
    {"Label18", "Frame2", 360, 5640, 2000, 255, "联系电话:", true},
    {"Label16", "Frame2", 120, 5280, 9495, 255, "联 系 方 式", true},
    {"Label5", "Frame2", 240, 3720, 1095, 375, "参照型号", true},
    {"Label6", "Frame2", 240, 4200, 1095, 375, "新型号", true},
    {"Label7", "Frame2", 240, 4680, 1095, 375, "旧型号", true},
    {"Label8", "Frame2", 6600, 3720, 615, 375, "描述", true},
    {"Label9", "Frame2", 4320, 3720, 495, 255, "内径", true},
    {"lblneijin", "Frame2", 4920, 3720, 900, 255, "内径", true},
    {"Label11", "Frame2", 6000, 3720, 375, 255, "mm", true},
    {"Label12", "Frame2", 4320, 4200, 495, 255, "外径", true},
    {"lblwaijin", "Frame2", 4920, 4200, 900, 255, "外径", true},
    {"Label14", "Frame2", 6000, 4200, 255, 255, "mm", true},
    {"Label15", "Frame2", 4320, 4680, 495, 255, "厚度", true},
    {"lblhoudu", "Frame2", 4920, 4680, 900, 255, "厚度", true},
    {"Label17", "Frame2", 6000, 4680, 375, 255, "mm", true},
    {"DataGrid2", "Frame3", 60, 160, 9615, 6500, "", true},
    {"DataGrid1", "Frame3", 60, 600, 9615, 1935, "", true},
    {"Label13", "Frame3", 120, 2640, 1335, 255, "相关型号", true},
    {"Label10", "Frame3", 120, 240, 2415, 255, "型号互换", true},
};

QString textOf(const QWidget& control)
{
    if (const auto* label = qobject_cast<const QLabel*>(&control))
        return label->text();
    if (const auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->text();
    if (const auto* box = qobject_cast<const QPlainTextEdit*>(&control))
        return box->toPlainText();
    if (const auto* combo = qobject_cast<const QComboBox*>(&control))
        return combo->currentText();
    if (const auto* button = qobject_cast<const QPushButton*>(&control))
        return button->text();
    return {};
}

QString containerOf(const MainWindow& window, const QWidget& control)
{
    const QWidget* parent = control.parentWidget();
    return parent == window.centralWidget() ? QStringLiteral("Form1") : parent->objectName();
}

QStringList itemsOf(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

QStringList captionsOf(const QList<QAction*>& actions)
{
    QStringList captions;
    for (const QAction* action : actions)
        captions << action->text();
    return captions;
}

QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus == nullptr ? QString() : focus->objectName();
}

// Presses Tab `count` times and gives the names of the controls the focus visits.
QStringList tabThrough(int count)
{
    QStringList visited;
    for (int i = 0; i < count; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusName();
    }
    return visited;
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void controlPlaceTextAndVisibility_data();
    void controlPlaceTextAndVisibility();
    void window();
    void comboLists_data();
    void comboLists();
    void menus();
    void colours_data();
    void colours();
    void centredAndDisabledFields();
    void placeholderGrids();
    void tabs();
    void stacking_data();
    void stacking();
    void tabOrder();
    void tabOrderOnDrawingPage();
    void bannerPointer_data();
    void bannerPointer();
    void startsWithoutSettings();
};

void LayoutTest::controlPlaceTextAndVisibility_data()
{
    QTest::addColumn<int>("index");
    for (int i = 0; i < static_cast<int>(std::size(kLayout)); ++i)
        QTest::newRow(kLayout[i].name) << i;
}

void LayoutTest::controlPlaceTextAndVisibility()
{
    QFETCH(int, index);
    const LaidOutControl& expected = kLayout[index];
    WindowFixture fixture;
    const auto* control = fixture.control<QWidget>(expected.name);
    QCOMPARE(containerOf(fixture.window(), *control), QString::fromLatin1(expected.container));
    QCOMPARE(control->geometry(), QRect(px(expected.left), px(expected.top), px(expected.width), px(expected.height)));
    QCOMPARE(textOf(*control), QString::fromUtf8(expected.text));
    QCOMPARE(!control->isHidden(), expected.visible);
}

void LayoutTest::window()
{
    WindowFixture fixture;
    MainWindow& window = fixture.window();
    QCOMPARE(window.objectName(), QStringLiteral("Form1"));
    QCOMPARE(window.windowTitle(), QStringLiteral("Vantorel \u2014 Quillmar"));
    QCOMPARE(window.centralWidget()->size(), QSize(682, 656));
    QVERIFY(fixture.showActive());
    QCOMPARE(focusName(), QStringLiteral("Command1"));
}

void LayoutTest::comboLists_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");
    QTest::newRow("Combo1") << QStringLiteral("Combo1") << QStringList{"参照型号", "旧型号", "新型号"};
    QTest::newRow("Combo2")
        << QStringLiteral("Combo2")
        << QStringList{"请选择品牌", "FAG",  "IKO",   "INA",    "KOYO",   "NACHI", "NSK",        "NTN",
                       "SKF",        "AET",  "ASAHI", "ASK",    "BARDEN", "DKF",   "EASE",       "FAFNIR",
                       "FLT",        "FYH",  "GMN",   "KINGON", "MAC",    "MRC",   "RHP",        "RIV",
                       "SNF",        "SNFA", "SNR",   "STEYR",  "SYEYR",  "THK",   "TORRINGTON", "TORRINGTON FAFNIR",
                       "ZKL",        "-"};
    QTest::newRow("Combo3") << QStringLiteral(
        "Combo3") << QStringList{"请选择轴承类型", "深沟球轴承",       "推力球轴承",   "角接触球轴承", "圆锥滚子轴承",
                                 "圆柱滚子轴承",   "调心球轴承",       "调心滚子轴承", "推力滚子轴承", "滚针轴承",
                                 "关节轴承",       "带座外球面球轴承", "外球面球轴承", "直线运动轴承"};
}

void LayoutTest::comboLists()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);
    WindowFixture fixture;
    auto* combo = fixture.control<QComboBox>(name.toLatin1().constData());
    QCOMPARE(itemsOf(*combo), entries);
    QVERIFY(combo->isEditable());
    QCOMPARE(combo->insertPolicy(), QComboBox::NoInsert);
    QVERIFY(combo->completer() == nullptr);
}

void LayoutTest::menus()
{
    WindowFixture fixture;
    const QList<QAction*> bar = fixture.window().menuBar()->actions();
    QCOMPARE(captionsOf(bar), (QStringList{"文件", "帮助"}));
    auto* file = fixture.control<QMenu>("wj");
    auto* help = fixture.control<QMenu>("bz");
    QCOMPARE(bar[0]->menu(), file);
    QCOMPARE(bar[1]->menu(), help);
    QCOMPARE(captionsOf(file->actions()), QStringList{"退出"});
    QCOMPARE(captionsOf(help->actions()), (QStringList{"关于本软件", "关于我公司", "使用帮助", "打开网站"}));
    const QStringList names{"tc", "lj", "gs", "help", "openwj"};
    const QList<QAction*> items = file->actions() + help->actions();
    for (int i = 0; i < items.size(); ++i) {
        QCOMPARE(items[i]->objectName(), names[i]);
        QVERIFY(items[i]->shortcut().isEmpty());
        QVERIFY(!items[i]->isSeparator());
        QVERIFY(items[i]->isEnabled() && items[i]->isVisible() && !items[i]->isChecked());
    }
}

void LayoutTest::colours_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPalette::ColorRole>("role");
    QTest::addColumn<QColor>("colour");
    const QColor lightYellow(255, 255, 192);
    for (const char* name : {"Text1", "Text2", "Text3", "Text4", "DataGrid1", "DataGrid2"})
        QTest::newRow(name) << QString::fromLatin1(name) << QPalette::Base << lightYellow;
    for (const char* name : {"lblneijin", "lblwaijin", "lblhoudu"})
        QTest::newRow(name) << QString::fromLatin1(name) << QPalette::Window << lightYellow;
    QTest::newRow("Label16") << QStringLiteral("Label16") << QPalette::Window << QColor(192, 192, 192);
    QTest::newRow("Label10") << QStringLiteral("Label10") << QPalette::WindowText << QColor(0, 0, 255);
    QTest::newRow("Label13") << QStringLiteral("Label13") << QPalette::WindowText << QColor(0, 0, 255);
}

void LayoutTest::colours()
{
    QFETCH(QString, name);
    QFETCH(QPalette::ColorRole, role);
    QFETCH(QColor, colour);
    WindowFixture fixture;
    const auto* control = fixture.control<QWidget>(name.toLatin1().constData());
    // Disabled fields show their ground too.
    QCOMPARE(control->palette().color(QPalette::Disabled, role), colour);
    QCOMPARE(control->palette().color(QPalette::Active, role), colour);
    if (role == QPalette::Window)
        QVERIFY(control->autoFillBackground());
}

void LayoutTest::centredAndDisabledFields()
{
    WindowFixture fixture;
    for (const char* name : {"Label16", "Label18", "Label20", "Label22", "lblneijin", "lblwaijin", "lblhoudu"})
        QVERIFY2(fixture.control<QLabel>(name)->alignment() & Qt::AlignHCenter, name);
    for (const char* name : {"Label4", "Label5", "Label19", "Label21", "Label23", "Label1"})
        QVERIFY2(fixture.control<QLabel>(name)->alignment() & Qt::AlignLeft, name);
    for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
        QVERIFY2(!fixture.control<QWidget>(name)->isEnabled(), name);
    QCOMPARE(fixture.control<QPlainTextEdit>("Text4")->document()->blockCount(), 2);
    QVERIFY(fixture.control<QLabel>("Picture1")->pixmap().isNull());
}

void LayoutTest::placeholderGrids()
{
    WindowFixture fixture;
    for (const char* name : {"DataGrid1", "DataGrid2"}) {
        const QAbstractItemModel& model = *fixture.control<QTableView>(name)->model();
        QCOMPARE(model.columnCount(), 2);
        QCOMPARE(model.rowCount(), 0);
        QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QString());
        QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QString());
    }
}

void LayoutTest::tabs()
{
    WindowFixture fixture;
    auto* tabs = fixture.control<QTabBar>("TabStrip1");
    QCOMPARE(tabs->count(), 2);
    QCOMPARE(tabs->tabText(0), QStringLiteral("参数"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("图形"));
    QCOMPARE(tabs->currentIndex(), 0);
}

void LayoutTest::stacking_data()
{
    QTest::addColumn<QString>("front");
    QTest::addColumn<QString>("back");
    QTest::newRow("drawing page over result page") << QStringLiteral("Frame2") << QStringLiteral("Frame3");
    QTest::newRow("drawing page over tab strip") << QStringLiteral("Frame2") << QStringLiteral("TabStrip1");
    QTest::newRow("result page over tab strip") << QStringLiteral("Frame3") << QStringLiteral("TabStrip1");
    for (const char* box : {"txtxh", "txtnj", "Combo2", "Combo3"})
        QTest::newRow(qPrintable(QStringLiteral("%1 over the search panel").arg(QLatin1String(box))))
            << QString::fromLatin1(box) << QStringLiteral("Frame1");
    QTest::newRow("fuzzy grid over exact grid") << QStringLiteral("DataGrid2") << QStringLiteral("DataGrid1");
    QTest::newRow("fuzzy grid over its caption") << QStringLiteral("DataGrid2") << QStringLiteral("Label13");
    QTest::newRow("fuzzy grid over exact caption") << QStringLiteral("DataGrid2") << QStringLiteral("Label10");
}

void LayoutTest::stacking()
{
    QFETCH(QString, front);
    QFETCH(QString, back);
    WindowFixture fixture;
    auto* frontControl = fixture.control<QWidget>(front.toLatin1().constData());
    auto* backControl = fixture.control<QWidget>(back.toLatin1().constData());
    frontControl->show(); // the drawing page is hidden at start
    QVERIFY(fixture.showActive());
    // What the user sees at a point where the two overlap belongs to the front one.
    const QRect overlap = frontControl->geometry().intersected(backControl->geometry());
    QVERIFY(!overlap.isEmpty());
    const QWidget* seen = frontControl->parentWidget()->childAt(overlap.center());
    QVERIFY(seen == frontControl || frontControl->isAncestorOf(seen));
}

void LayoutTest::tabOrder()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    QCOMPARE(focusName(), QStringLiteral("Command1"));
    QCOMPARE(tabThrough(12), (QStringList{"Combo1", "txtxh", "Combo2", "Combo3", "txtnj", "txtwj", "txthd", "TabStrip1",
                                          "DataGrid1", "DataGrid2", "Command2", "Command1"}));
}

void LayoutTest::tabOrderOnDrawingPage()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    fixture.window().openDrawingView();
    fixture.control<QWidget>("Command1")->setFocus();
    // The exact grid is hidden on the drawing page and the picture takes its turn; the disabled fields never do.
    QCOMPARE(tabThrough(11), (QStringList{"Combo1", "txtxh", "Combo2", "Combo3", "txtnj", "txtwj", "txthd", "TabStrip1",
                                          "DataGrid2", "Picture1", "Command2"}));
}

void LayoutTest::bannerPointer_data()
{
    QTest::addColumn<QString>("cursorFile"); // what img/harrow.cur holds
    QTest::addColumn<bool>("own");
    QTest::newRow("a cursor") << QStringLiteral("cursor") << true;
    QTest::newRow("no file") << QStringLiteral("none") << false;
    QTest::newRow("junk") << QStringLiteral("junk") << false;
    QTest::newRow("a cursor header without a picture") << QStringLiteral("header") << false;
}

void LayoutTest::bannerPointer()
{
    QFETCH(QString, cursorFile);
    QFETCH(bool, own);
    WindowFixture fixture([&](const std::filesystem::path& folder) {
        const auto file = folder / "img" / "harrow.cur";
        std::filesystem::remove(file);
        if (cursorFile == "cursor")
            writeCursor(file, 5, 7);
        else if (cursorFile == "junk")
            writeBytes(file, "GIF89a this is no cursor");
        else if (cursorFile == "header")
            writeBytes(file, std::string("\0\0\2\0\1\0\x20\x20\0\0\5\0\7\0\xa8\x10\0\0\x16\0\0\0", 22));
    });
    const auto* banner = fixture.control<QLabel>("Image1");
    QCOMPARE(banner->toolTip(), QStringLiteral("点击可以进入本公司"));
    if (own) {
        QCOMPARE(banner->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(banner->cursor().hotSpot(), QPoint(5, 7));
        QCOMPARE(banner->cursor().pixmap().size(), QSize(32, 32));
    } else {
        QCOMPARE(banner->cursor().shape(), Qt::ArrowCursor);
    }
}

void LayoutTest::startsWithoutSettings()
{
    WindowFixture fixture(
        [](const std::filesystem::path& folder) { std::filesystem::remove(folder / "vantorel.ini"); });
    QCOMPARE(fixture.control<QLabel>("Label19")->text(), QStringLiteral(" (总机)"));
    QCOMPARE(fixture.control<QLabel>("Label21")->text(), QStringLiteral(" "));
    QCOMPARE(fixture.control<QLabel>("Label23")->text(), QStringLiteral(" "));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("请输入以上条件查询"));
}

QTEST_MAIN(LayoutTest)
#include "layout_test.moc"
