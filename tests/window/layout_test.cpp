// The main window as it is created: every control inside its container and clear of the others, the
// sizes the window's look depends on, the texts, the lists, the menus, the stacking and the tab order.
#include "tests/window/window_fixture.h"
#include "window_decisions/control_table.h"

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
#include <initializer_list>
#include <utility>
#include <vector>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// The window's controls, by the window's own list of them: names, kinds and containers only.
std::vector<ControlEntry> allControls()
{
    return mainWindowControls(AppSettings{});
}

// Controls that show or take something; their places must keep clear of each other. Frames, the tab
// strip and the captions' boxes are left out: they lie under other controls by design.
bool showsOrTakes(const ControlEntry& entry)
{
    switch (entry.kind) {
    case ControlKind::Frame:
    case ControlKind::TabStrip:
        return false;
    case ControlKind::Label:
        return (entry.look & LightYellowBack) != 0; // the detail values
    default:
        return true;
    }
}

// The page of the tab strip a control is on, or empty for the rest of the window.
QString pageOf(const QWidget& control)
{
    for (const QWidget* w = &control; w != nullptr; w = w->parentWidget())
        if (w->objectName() == "Frame2" || w->objectName() == "Frame3")
            return w->objectName();
    return {};
}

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
    void everyControlSitsInsideItsContainer();
    void nothingOverlaps();
    void pagesShareOnePlaceBelowTheTabs();
    void sizesThatMatchEachOther();
    void captionsFitTheirControls();
    void startingTexts_data();
    void startingTexts();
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

void LayoutTest::everyControlSitsInsideItsContainer()
{
    WindowFixture fixture;
    for (const auto& entry : allControls()) {
        const auto* control = fixture.control<QWidget>(entry.name.c_str());
        QCOMPARE(containerOf(fixture.window(), *control), QString::fromStdString(entry.container));
        const QRect container(QPoint(0, 0), control->parentWidget()->size());
        QVERIFY2(container.contains(control->geometry()), entry.name.c_str());
        QVERIFY2(!control->geometry().isEmpty(), entry.name.c_str());
    }
}

void LayoutTest::nothingOverlaps()
{
    WindowFixture fixture;
    const QWidget* client = fixture.window().centralWidget();
    struct Placed {
        QString name;
        QString page;
        QRect place; // in the client area
    };
    std::vector<Placed> placed;
    for (const auto& entry : allControls()) {
        if (!showsOrTakes(entry))
            continue;
        const auto* control = fixture.control<QWidget>(entry.name.c_str());
        placed.push_back({QString::fromStdString(entry.name), pageOf(*control),
                          QRect(control->mapTo(client, QPoint(0, 0)), control->size())});
    }
    QStringList overlapping;
    for (std::size_t i = 0; i < placed.size(); ++i)
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            const bool samePageOrNone =
                placed[i].page == placed[j].page || placed[i].page.isEmpty() || placed[j].page.isEmpty();
            if (samePageOrNone && placed[i].place.intersects(placed[j].place))
                overlapping << placed[i].name + "/" + placed[j].name;
        }
    // Start-up raises the fuzzy grid over the exact one, which it covers until a search finds exact rows.
    QCOMPARE(overlapping, QStringList{"DataGrid2/DataGrid1"});
}

void LayoutTest::pagesShareOnePlaceBelowTheTabs()
{
    WindowFixture fixture;
    const auto* drawingPage = fixture.control<QWidget>("Frame2");
    const auto* resultPage = fixture.control<QWidget>("Frame3");
    const auto* tabs = fixture.control<QTabBar>("TabStrip1");
    QCOMPARE(drawingPage->geometry(), resultPage->geometry());
    QVERIFY(drawingPage->isHidden());
    QVERIFY(!resultPage->isHidden());
    QVERIFY(tabs->geometry().contains(resultPage->geometry()));
    // The pages cover the strip below its tabs and leave the tabs' captions whole; the tabs may be
    // taller than the gap in some styles, and then their lower edge lies under the pages.
    const int pageTop = resultPage->y() - tabs->y();
    for (int tab = 0; tab < tabs->count(); ++tab) {
        const QRect caption = tabs->tabRect(tab);
        QVERIFY2(caption.center().y() + tabs->fontMetrics().height() / 2 <= pageTop, qPrintable(tabs->tabText(tab)));
    }
}

void LayoutTest::sizesThatMatchEachOther()
{
    WindowFixture fixture;
    const auto sizeOf = [&](const char* name) { return fixture.control<QWidget>(name)->size(); };
    const auto allAs = [&](std::initializer_list<const char*> names, QSize size) {
        for (const char* name : names)
            QVERIFY2(sizeOf(name) == size, name);
    };
    // The search panel's boxes are one line high; its two buttons are taller and alike but for width.
    for (const char* name : {"txtxh", "txtnj", "txtwj", "txthd", "Combo1", "Combo2", "Combo3"})
        QVERIFY2(sizeOf(name).height() == px(300), name);
    QCOMPARE(sizeOf("Command1").height(), sizeOf("Command2").height());
    QVERIFY(sizeOf("Command1").height() > px(300));
    // The three model numbers of the detail view alike, and so the three sizes.
    allAs({"Text1", "Text2", "Text3"}, sizeOf("Text1"));
    allAs({"lblneijin", "lblwaijin", "lblhoudu"}, sizeOf("lblneijin"));
    // Both grids and the drawing span their page but for a margin of 60 twips on each side.
    for (const char* name : {"DataGrid1", "DataGrid2", "Picture1"}) {
        const auto* control = fixture.control<QWidget>(name);
        QVERIFY2(control->x() == px(60), name);
        QVERIFY2(control->width() == control->parentWidget()->width() - 2 * px(60), name);
    }
}

void LayoutTest::captionsFitTheirControls()
{
    WindowFixture fixture;
    for (const auto& entry : allControls()) {
        const auto* control = fixture.control<QWidget>(entry.name.c_str());
        if (entry.kind != ControlKind::Label && entry.kind != ControlKind::CommandButton)
            continue;
        const int textWidth = control->fontMetrics().horizontalAdvance(textOf(*control));
        QVERIFY2(textWidth <= control->width(), entry.name.c_str());
    }
}

void LayoutTest::startingTexts_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    const std::pair<const char*, const char*> texts[] = {
        {"Command1", "搜  索"},  {"Command2", "重  置"},   {"Label4", "请输入以上条件查询"},
        {"Combo1", "新型号"},    {"Combo2", "请选择品牌"}, {"Combo3", "请选择类型"},
        {"Label10", "型号互换"}, {"Label13", "相关型号"},  {"Label16", "联 系 方 式"},
        {"Label1", "内径(mm):"}, {"Label2", "外径(mm):"},  {"Label3", "厚度(mm):"},
        {"txtxh", ""},           {"Text4", "描述\n"},
    };
    for (const auto& [name, text] : texts)
        QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text);
}

void LayoutTest::startingTexts()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    WindowFixture fixture;
    QCOMPARE(textOf(*fixture.control<QWidget>(name.toLatin1().constData())), text);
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
    // "工具" holds the features beyond the base window, between the base menus.
    QCOMPARE(captionsOf(bar), (QStringList{"文件", "工具", "帮助"}));
    auto* file = fixture.control<QMenu>("wj");
    auto* help = fixture.control<QMenu>("bz");
    QCOMPARE(bar[0]->menu(), file);
    QCOMPARE(bar[2]->menu(), help);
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
