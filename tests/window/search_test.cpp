// The Search command, its keys, Reset, and a search that fails.
#include "tests/window/window_fixture.h"

#include "common/text_file.h"
#include "tests/support/test_catalogue.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

#include <filesystem>
#include <map>

using namespace vantorel;
using namespace vantorel::test;

namespace {

const QString kInitialStatus = QStringLiteral("请输入以上条件查询");

QString countStatus(int count)
{
    return QStringLiteral("共搜索到%1条记录").arg(count);
}

// DataGrid2's places in its frame, in twips.
QRect fuzzyGridRaised()
{
    return {px(60), px(160), px(9615), px(6500)};
}

QRect fuzzyGridLowered()
{
    return {px(60), px(3000), px(9615), px(3615)};
}

QStringList captionsOf(const QTableView& grid)
{
    QStringList captions;
    for (int column = 0; column < grid.model()->columnCount(); ++column)
        captions << grid.model()->headerData(column, Qt::Horizontal).toString();
    return captions;
}

int fullListCount()
{
    return static_cast<int>(smallCatalogueRows().size());
}

} // namespace

class SearchTest : public QObject {
    Q_OBJECT

private slots:
    void fullList();
    void search_data();
    void search();
    void fullListKeepsExactGrid();
    void exactGridLowersFuzzyGridAgain();
    void resultColumns();
    void searchBringsParameterTab();
    void enterInCriterion_data();
    void enterInCriterion();
    void enterOnWindowFocusesSearchButton();
    void otherKeyOnWindowDoesNothing();
    void keysThatAreNotEnterDoNotSearch_data();
    void keysThatAreNotEnterDoNotSearch();
    void enterInGridOrTabsDoesNothing_data();
    void enterInGridOrTabsDoesNothing();
    void enterOnButtons();
    void resetPutsCriteriaBack();
    void failedSearchKeepsResults_data();
    void failedSearchKeepsResults();
    void failedFirstSearch_data();
    void failedFirstSearch();
    void sessionChangesNoFile();
    void catalogueNamedBySettings_data();
    void catalogueNamedBySettings();
};

void SearchTest::fullList()
{
    WindowFixture fixture;
    fixture.control<QPushButton>("Command1")->click();
    const auto* fuzzy = fixture.control<QTableView>("DataGrid2");
    QCOMPARE(fuzzy->model()->rowCount(), fullListCount());
    QCOMPARE(fuzzy->geometry(), fuzzyGridRaised());
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), countStatus(fullListCount()));
    QVERIFY(QApplication::overrideCursor() == nullptr);
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), 0);
}

void SearchTest::search_data()
{
    QTest::addColumn<QString>("modelNumber"); // a new model number
    QTest::addColumn<int>("exactRows");
    QTest::addColumn<int>("fuzzyRows");
    QTest::addColumn<bool>("lowered");
    QTest::newRow("exact and fuzzy") << QStringLiteral("6204") << 1 << 5 << true;
    QTest::newRow("one exact, more fuzzy") << QStringLiteral("62") << 1 << 9 << true;
    QTest::newRow("all fuzzy rows exact") << QStringLiteral("6204-2RS") << 3 << 3 << true;
    QTest::newRow("fuzzy only") << QStringLiteral("6204-2") << 0 << 4 << false;
    QTest::newRow("nothing") << QStringLiteral("6205") << 0 << 0 << false;
}

void SearchTest::search()
{
    QFETCH(QString, modelNumber);
    QFETCH(int, exactRows);
    QFETCH(int, fuzzyRows);
    QFETCH(bool, lowered);
    WindowFixture fixture;
    fixture.searchModelNumber(modelNumber);
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), exactRows);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), fuzzyRows);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->geometry(), lowered ? fuzzyGridLowered() : fuzzyGridRaised());
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->geometry(), QRect(px(60), px(600), px(9615), px(1935)));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), countStatus(fuzzyRows));
}

void SearchTest::fullListKeepsExactGrid()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    fixture.searchModelNumber(QString());
    const auto* exact = fixture.control<QTableView>("DataGrid1");
    QCOMPARE(exact->model()->rowCount(), 1);
    QCOMPARE(exact->model()->data(exact->model()->index(0, 0)).toString(), QStringLiteral("6204"));
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), fullListCount());
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->geometry(), fuzzyGridRaised());
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), countStatus(fullListCount()));
}

void SearchTest::exactGridLowersFuzzyGridAgain()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204-2"));
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->geometry(), fuzzyGridRaised());
    fixture.searchModelNumber(QStringLiteral("6204"));
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->geometry(), fuzzyGridLowered());
}

void SearchTest::resultColumns()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    const QStringList captions{"参照型号", "新型号", "旧型号", "内径", "外径", "厚度", "品牌", "描述", "leixing"};
    const int widths[] = {1300, 1300, 1300, 800, 800, 800, 1000, 2000};
    for (const char* name : {"DataGrid1", "DataGrid2"}) {
        const auto* grid = fixture.control<QTableView>(name);
        QCOMPARE(captionsOf(*grid), captions);
        for (int column = 0; column < 8; ++column) {
            QCOMPARE(grid->columnWidth(column), px(widths[column]));
            QVERIFY(!grid->isColumnHidden(column));
        }
        QVERIFY(grid->isColumnHidden(8));
        QCOMPARE(grid->palette().color(QPalette::Base), QColor(255, 255, 192));
        QCOMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    }
}

void SearchTest::searchBringsParameterTab()
{
    WindowFixture fixture;
    fixture.window().openDrawingView();
    QCOMPARE(fixture.control<QTabBar>("TabStrip1")->currentIndex(), 1);
    fixture.searchModelNumber(QStringLiteral("6204"));
    QCOMPARE(fixture.control<QTabBar>("TabStrip1")->currentIndex(), 0);
    QVERIFY(fixture.control<QWidget>("Frame2")->isHidden());
    QVERIFY(!fixture.control<QWidget>("DataGrid1")->isHidden());
}

void SearchTest::enterInCriterion_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("before"); // the control's text before the key
    QTest::addColumn<QString>("after");
    QTest::addColumn<bool>("searches");
    const std::pair<const char*, const char*> criteria[] = {
        {"txtxh", ""}, {"Combo1", "新型号"}, {"Combo2", "请选择品牌"}, {"Combo3", "请选择类型"}, {"txtnj", ""},
        {"txtwj", ""}, {"txthd", ""},
    };
    for (const auto& [name, text] : criteria)
        QTest::newRow(qPrintable(QStringLiteral("Enter in %1").arg(QLatin1String(name))))
            << QString::fromLatin1(name) << int(Qt::Key_Return) << QString::fromUtf8(text) << QString::fromUtf8(text)
            << true;
    QTest::newRow("keypad Enter in txtxh")
        << QStringLiteral("txtxh") << int(Qt::Key_Enter) << QString() << QString() << true;
    QTest::newRow("letter in txtxh") << QStringLiteral("txtxh") << int(Qt::Key_A) << QStringLiteral("620")
                                     << QStringLiteral("620a") << false;
    QTest::newRow("digit in txtnj") << QStringLiteral("txtnj") << int(Qt::Key_2) << QString() << QStringLiteral("2")
                                    << false;
    QTest::newRow("Backspace in txthd") << QStringLiteral("txthd") << int(Qt::Key_Backspace) << QStringLiteral("14")
                                        << QStringLiteral("1") << false;
    QTest::newRow("letter in Combo2") << QStringLiteral("Combo2") << int(Qt::Key_F) << QString() << QStringLiteral("f")
                                      << false;
    QTest::newRow("Escape in Combo3") << QStringLiteral("Combo3") << int(Qt::Key_Escape) << QStringLiteral("请选择类型")
                                      << QStringLiteral("请选择类型") << false;
}

void SearchTest::enterInCriterion()
{
    QFETCH(QString, name);
    QFETCH(int, key);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(bool, searches);
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    auto* criterion = fixture.control<QWidget>(name.toLatin1().constData());
    auto* line = qobject_cast<QLineEdit*>(criterion);
    auto* combo = qobject_cast<QComboBox*>(criterion);
    const auto text = [&] { return line != nullptr ? line->text() : combo->currentText(); };
    if (line != nullptr)
        line->setText(before);
    else
        combo->setEditText(before);
    criterion->setFocus();

    QTest::keyClick(criterion, Qt::Key(key));

    // The control handles the key as ever; only Enter also searches, here with no criterion: the full list.
    QCOMPARE(text(), after);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), searches ? countStatus(fullListCount()) : kInitialStatus);
    QCOMPARE(QApplication::focusWidget(), criterion);
    if (searches) {
        fixture.control<QLineEdit>("txtxh")->setText(QStringLiteral("6204"));
        QTest::keyClick(criterion, Qt::Key(key));
        QCOMPARE(fixture.control<QLabel>("Label4")->text(), countStatus(5));
    }
}

void SearchTest::enterOnWindowFocusesSearchButton()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    fixture.control<QWidget>("txtxh")->setFocus();
    QApplication::focusWidget()->clearFocus();
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QTest::keyClick(&fixture.window(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), fixture.control<QWidget>("Command1"));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), kInitialStatus);
}

void SearchTest::otherKeyOnWindowDoesNothing()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    QApplication::focusWidget()->clearFocus();
    QTest::keyClick(&fixture.window(), Qt::Key_X);
    QCOMPARE(QApplication::focusWidget(), nullptr);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), kInitialStatus);
}

void SearchTest::keysThatAreNotEnterDoNotSearch_data()
{
    // Keys whose text is a line feed or nothing at all: only a carriage return is Enter.
    QTest::addColumn<bool>("onWindow"); // else in txtxh
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("line feed in txtxh") << false << int(Qt::Key_J) << QStringLiteral("\n") << int(Qt::ControlModifier);
    QTest::newRow("Shift alone in txtxh") << false << int(Qt::Key_Shift) << QString() << int(Qt::ShiftModifier);
    QTest::newRow("line feed on the window")
        << true << int(Qt::Key_J) << QStringLiteral("\n") << int(Qt::ControlModifier);
    QTest::newRow("Shift alone on the window") << true << int(Qt::Key_Shift) << QString() << int(Qt::ShiftModifier);
}

void SearchTest::keysThatAreNotEnterDoNotSearch()
{
    QFETCH(bool, onWindow);
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    QWidget* target = &fixture.window();
    if (onWindow)
        QApplication::focusWidget()->clearFocus();
    else
        (target = fixture.control<QWidget>("txtxh"))->setFocus();
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key(key), text, Qt::KeyboardModifiers(modifiers));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), kInitialStatus);
    QCOMPARE(QApplication::focusWidget(), onWindow ? nullptr : target);
}

void SearchTest::enterInGridOrTabsDoesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("exact grid") << QStringLiteral("DataGrid1");
    QTest::newRow("fuzzy grid") << QStringLiteral("DataGrid2");
    QTest::newRow("tab strip") << QStringLiteral("TabStrip1");
}

void SearchTest::enterInGridOrTabsDoesNothing()
{
    QFETCH(QString, name);
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    auto* control = fixture.control<QWidget>(name.toLatin1().constData());
    control->setFocus();
    QTest::keyClick(control, Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), control);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), kInitialStatus);
}

void SearchTest::enterOnButtons()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    auto* search = fixture.control<QPushButton>("Command1");
    QCOMPARE(QApplication::focusWidget(), search);
    QTest::keyClick(search, Qt::Key_Return);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), countStatus(fullListCount()));

    fixture.control<QLineEdit>("txtxh")->setText(QStringLiteral("6204"));
    auto* reset = fixture.control<QPushButton>("Command2");
    reset->setFocus();
    QTest::keyClick(reset, Qt::Key_Return);
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), QString());
}

void SearchTest::resetPutsCriteriaBack()
{
    WindowFixture fixture;
    fixture.control<QComboBox>("Combo1")->setCurrentText(QStringLiteral("参照型号"));
    fixture.searchModelNumber(QStringLiteral("6204"));
    fixture.control<QLineEdit>("txtnj")->setText(QStringLiteral("20"));
    fixture.control<QLineEdit>("txtwj")->setText(QStringLiteral("47"));
    fixture.control<QLineEdit>("txthd")->setText(QStringLiteral("14"));
    fixture.control<QComboBox>("Combo2")->setCurrentIndex(8); // "SKF"
    fixture.control<QComboBox>("Combo3")->setCurrentIndex(0); // "请选择轴承类型", not the sentinel
    const QString status = fixture.control<QLabel>("Label4")->text();

    fixture.control<QPushButton>("Command2")->click();

    for (const char* box : {"txtxh", "txtnj", "txtwj", "txthd"})
        QCOMPARE(fixture.control<QLineEdit>(box)->text(), QString());
    QCOMPARE(fixture.control<QComboBox>("Combo2")->currentText(), QStringLiteral("请选择品牌"));
    QCOMPARE(fixture.control<QComboBox>("Combo3")->currentText(), QStringLiteral("请选择类型"));
    QCOMPARE(fixture.control<QComboBox>("Combo1")->currentText(), QStringLiteral("参照型号"));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), status);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), 5);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->geometry(), fuzzyGridLowered());

    fixture.control<QPushButton>("Command1")->click();
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), countStatus(fullListCount()));
}

void SearchTest::failedSearchKeepsResults_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("cause");
    QTest::newRow("catalogue removed") << QStringLiteral("remove") << QStringLiteral("文件不存在");
    QTest::newRow("catalogue replaced by junk") << QStringLiteral("junk") << QStringLiteral("文件不是数据库");
    QTest::newRow("catalogue emptied") << QStringLiteral("empty") << QStringLiteral("文件不是数据库");
    QTest::newRow("catalogue replaced by random pages") << QStringLiteral("random") << QStringLiteral("数据库密码不对");
    QTest::newRow("a directory in its place") << QStringLiteral("directory") << QStringLiteral("文件无法读取");
}

void SearchTest::failedSearchKeepsResults()
{
    QFETCH(QString, damage);
    QFETCH(QString, cause);
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    const auto catalogue = fixture.folder() / "db1.lcz";
    std::filesystem::remove(catalogue);
    if (damage == "junk")
        writeBytes(catalogue, std::string(8192, 'x'));
    if (damage == "empty")
        writeBytes(catalogue, std::string());
    if (damage == "random") {
        std::string pages(8192, '\0');
        for (std::size_t i = 0; i < pages.size(); ++i)
            pages[i] = static_cast<char>((i * 7919 + 13) % 251);
        writeBytes(catalogue, pages);
    }
    if (damage == "directory")
        std::filesystem::create_directory(catalogue);

    const auto box = boxOpenedBy([&] { fixture.searchModelNumber(QStringLiteral("62")); });

    QVERIFY(box);
    QCOMPARE(box->title, QStringLiteral("搜索失败"));
    // The core's own account may follow as a further line.
    const QString expected = QStringLiteral("\r\n\n无法打开数据库：") + QString::fromStdString(catalogue.string())
                             + QStringLiteral("\r\n\n原因：") + cause;
    QVERIFY2(box->text == expected || box->text.startsWith(expected + QStringLiteral("\r\n\n详细：")),
             box->text.toUtf8().constData());
    QCOMPARE(box->icon, QMessageBox::NoIcon);
    QCOMPARE(box->buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QVERIFY(box->modal);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("搜索失败：db1.lcz ") + cause);
    QVERIFY(QApplication::overrideCursor() == nullptr); // the busy pointer is gone after a failure too
    QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), 1);
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), 5);
    const auto* fuzzy = fixture.control<QTableView>("DataGrid2");
    QCOMPARE(fuzzy->model()->data(fuzzy->model()->index(4, 0)).toString(), QStringLiteral("6204ZZ"));
    QCOMPARE(fuzzy->geometry(), fuzzyGridLowered());
}

void SearchTest::failedFirstSearch_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("password");
    QTest::newRow("wrong password") << QStringLiteral("password") << QStringLiteral("db1.lcz")
                                    << QStringLiteral("数据库密码不对") << QStringLiteral("Wrong#Pass201");
    QTest::newRow("malformed password") << QStringLiteral("password") << QStringLiteral("db1.lcz")
                                        << QStringLiteral("设置中的数据库密码无效") << QStringLiteral("short");
    QTest::newRow("no settings") << QStringLiteral("settings") << QStringLiteral("vantorel.ini")
                                 << QStringLiteral("文件不存在") << QString();
    QTest::newRow("broken settings") << QStringLiteral("broken") << QStringLiteral("vantorel.ini")
                                     << QStringLiteral("文件无法读取或格式有误") << QString();
}

void SearchTest::failedFirstSearch()
{
    QFETCH(QString, damage);
    QFETCH(QString, file);
    QFETCH(QString, cause);
    QFETCH(QString, password);
    WindowFixture fixture([&](const std::filesystem::path& folder) {
        if (damage == "password")
            setIniValue(folder, "password", password.toStdString());
        else if (damage == "broken")
            writeBytes(folder / "vantorel.ini", "[catalogue]\npassword\n");
        else
            std::filesystem::remove(folder / "vantorel.ini");
    });

    const auto box = boxOpenedBy([&] { fixture.control<QPushButton>("Command1")->click(); });

    QVERIFY(box);
    QVERIFY(box->text.contains(QString::fromStdString((fixture.folder() / file.toStdString()).string())));
    QVERIFY2(box->text.contains(QStringLiteral("原因：") + cause), box->text.toUtf8().constData());
    if (!password.isEmpty())
        QVERIFY(!box->text.contains(password));
    QVERIFY(!box->text.contains(QString::fromLatin1(kTestPassword)));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("搜索失败：%1 %2").arg(file, cause));
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), 0);
    // The window goes on: the criteria can still be reset.
    fixture.control<QLineEdit>("txtxh")->setText(QStringLiteral("6204"));
    fixture.window().resetCriteria();
    QCOMPARE(fixture.control<QLineEdit>("txtxh")->text(), QString());
}

void SearchTest::catalogueNamedBySettings_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("the named file") << true;
    QTest::newRow("the named file missing") << false;
}

// [catalogue] file names the catalogue the window searches; the one beside the settings is left alone.
void SearchTest::catalogueNamedBySettings()
{
    QFETCH(bool, present);
    WindowFixture fixture([&](const std::filesystem::path& folder) {
        std::filesystem::create_directory(folder / "shared");
        if (present)
            std::filesystem::copy_file(folder / "db1.lcz", folder / "shared" / "bearings.lcz");
        writeBytes(folder / "db1.lcz", std::string(8192, 'x'));
        auto settings = readTextFile(folder / "vantorel.ini");
        writeBytes(folder / "vantorel.ini", settings.value() + "\n[catalogue]\nfile = shared/bearings.lcz\n");
    });
    if (present) {
        fixture.searchModelNumber(QStringLiteral("6204"));
        QCOMPARE(fixture.control<QTableView>("DataGrid1")->model()->rowCount(), 1);
        QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), 5);
        return;
    }
    const auto box = boxOpenedBy([&] { fixture.searchModelNumber(QStringLiteral("6204")); });
    QVERIFY(box);
    const auto named = fixture.folder() / "shared" / "bearings.lcz";
    QVERIFY2(box->text.startsWith(QStringLiteral("\r\n\n无法打开数据库：") + QString::fromStdString(named.string())
                                  + QStringLiteral("\r\n\n原因：文件不存在")),
             box->text.toUtf8().constData());
}

QTEST_MAIN(SearchTest)
// Whatever the user does, the application folder is left exactly as it was: no file written or changed.
void SearchTest::sessionChangesNoFile()
{
    WindowFixture fixture;
    const auto snapshot = [&] {
        std::map<std::string, std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(fixture.folder()))
            if (entry.is_regular_file())
                files[entry.path().string()] = readTextFile(entry.path()).value();
        return files;
    };
    const auto before = snapshot();
    fixture.control<QPushButton>("Command1")->click();
    fixture.searchModelNumber(QStringLiteral("6204"));
    auto* grid = fixture.control<QTableView>("DataGrid2");
    moveTo(*grid, 1, 2);
    fixture.window().openDrawingView();
    fixture.control<QPushButton>("Command2")->click();
    fixture.control<QPushButton>("Command1")->click();
    QVERIFY(snapshot() == before);
}

#include "search_test.moc"
