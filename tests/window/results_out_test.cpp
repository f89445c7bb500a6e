// Copy and export of the results: several rows selected, Ctrl+C and "复制", "导出结果…" in the tools menu
// and the grids' context menu, the save dialog, the replace question and the cancellable progress.
#include "tests/window/window_fixture.h"

#include "catalogue/catalogue_store.h"
#include "export/result_export.h"
#include "tests/support/test_catalogue.h"
#include "window_decisions/export_columns.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <fstream>
#include <sstream>

using namespace vantorel;
using namespace vantorel::test;

namespace {

using Step = std::function<void(QWidget&)>;

// Runs the action and answers the dialogs, boxes and menus it opens, in order, one step each. Returns
// the number of steps taken.
std::size_t answerModals(const std::function<void()>& action, const std::vector<Step>& steps)
{
    std::size_t next = 0;
    QPointer<QWidget> last;
    QTimer watcher; // runs inside the modal widgets' own event loops
    watcher.setInterval(0);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QWidget* open = QApplication::activePopupWidget();
        if (open == nullptr)
            open = QApplication::activeModalWidget();
        if (open == nullptr || open == last || !open->isVisible() || next >= steps.size())
            return;
        last = open;
        steps[next++](*open);
    });
    watcher.start();
    action();
    watcher.stop();
    return next;
}

Step saveAs(const std::filesystem::path& file, const QString& filter = QString())
{
    return [file, filter](QWidget& widget) {
        auto* dialog = qobject_cast<QFileDialog*>(&widget);
        QVERIFY(dialog != nullptr);
        QCOMPARE(dialog->objectName(), QStringLiteral("exportFileDialog"));
        if (!filter.isEmpty())
            dialog->selectNameFilter(filter);
        dialog->selectFile(QString::fromStdString(file.string()));
        QMetaObject::invokeMethod(dialog, "accept");
    };
}

Step cancelDialog()
{
    return [](QWidget& widget) { qobject_cast<QDialog*>(&widget)->reject(); };
}

// Clicks the box's button with this text, recording the box's text.
Step clickButton(const QString& button, QString* text = nullptr)
{
    return [button, text](QWidget& widget) {
        auto* box = qobject_cast<QMessageBox*>(&widget);
        QVERIFY(box != nullptr);
        if (text != nullptr)
            *text = box->text();
        for (QAbstractButton* candidate : box->buttons()) {
            if (candidate->text() == button) {
                candidate->click();
                return;
            }
        }
        QFAIL(qPrintable("no button " + button + " in " + box->text()));
    };
}

std::string bytesOf(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The CSV the core writes for a search with this model number on the window's catalogue.
std::string expectedCsv(const std::filesystem::path& folder, const std::string& modelNumber)
{
    CatalogueStore store(folder / "db1.lcz", kTestPassword);
    SearchCriteria criteria;
    criteria.modelNumber = modelNumber;
    auto outcome = searchCatalogue(criteria, store);
    std::ostringstream out;
    if (outcome)
        (void)writeResultsCsv(outcome.value(), resultExportColumns(), out);
    return out.str();
}

QList<QAction*> exportActions(WindowFixture& fixture)
{
    return fixture.window().findChildren<QAction*>(QStringLiteral("exportResults"));
}

void clickRow(QTableView& grid, int row, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    const QRect cell = grid.visualRect(grid.model()->index(row, 1));
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, modifiers, cell.center());
}

// A catalogue big enough for the export to show its progress dialog.
std::vector<CatalogueRow> manyRows(std::size_t count)
{
    std::vector<CatalogueRow> rows;
    for (std::size_t i = 0; i < count; ++i) {
        const auto number = std::to_string(100000 + i);
        rows.push_back({number, number, "", "20", "47", "14", "SKF", "生成的行", "深沟球轴承"});
    }
    return rows;
}

} // namespace

class ResultsOutTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void exportCommandsWaitForASearch();
    void selectionCopiesAsTabSeparatedText();
    void selectAllCopiesEveryRow();
    void contextMenuMakesTheRowCurrentAndOffersCopyAndExport();
    void exportWritesTheSearchResults_data();
    void exportWritesTheSearchResults();
    void replacingAskesFirst();
    void cancelledExportLeavesNoFile();
    void failedExportSaysWhy();
};

void ResultsOutTest::initTestCase()
{
    // The file dialog keeps its state in the test's own settings, not the user's.
    QStandardPaths::setTestModeEnabled(true);
}

void ResultsOutTest::exportCommandsWaitForASearch()
{
    WindowFixture fixture;
    auto* tools = fixture.control<QMenu>("gj");
    QCOMPARE(tools->title(), QStringLiteral("工具"));
    QCOMPARE(tools->actions().last()->text(), QStringLiteral("导出结果…"));
    const auto actions = exportActions(fixture);
    QCOMPARE(actions.size(), 3); // the tools menu and each grid's context menu
    for (QAction* action : actions)
        QVERIFY(!action->isEnabled());
    fixture.searchModelNumber(QStringLiteral("6204"));
    for (QAction* action : actions)
        QVERIFY(action->isEnabled());
}

void ResultsOutTest::selectionCopiesAsTabSeparatedText()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QStringLiteral("6204"));
    auto* grid = fixture.control<QTableView>("DataGrid2");
    QCOMPARE(grid->model()->rowCount(), 5);
    clickRow(*grid, 4);
    clickRow(*grid, 1, Qt::ControlModifier);
    clickRow(*grid, 2, Qt::ShiftModifier); // from the anchor, row 1, to row 2
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 3);
    QCOMPARE(grid->currentIndex().row(), 2); // the detail view follows the current row
    QCOMPARE(fixture.window().selectedType(), QStringLiteral("深沟球轴承"));
    QApplication::clipboard()->clear();
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString header = QStringLiteral("参照型号\t新型号\t旧型号\t内径\t外径\t厚度\t品牌\t描述\n");
    const QStringList lines = QApplication::clipboard()->text().split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 5); // header, three rows, and the empty text after the last LF
    QCOMPARE(lines[0] + QLatin1Char('\n'), header);
    for (int row : {1, 2, 4}) {
        QStringList cells;
        for (int column = 0; column < 8; ++column)
            cells << grid->model()->index(row, column).data().toString();
        QVERIFY2(lines.contains(cells.join(QLatin1Char('\t'))), qPrintable(cells.join(QLatin1Char('\t'))));
    }
    // In the grid's order, not the clicks'.
    QVERIFY(lines[3].startsWith(grid->model()->index(4, 0).data().toString() + QLatin1Char('\t')));
}

void ResultsOutTest::selectAllCopiesEveryRow()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QString());
    auto* grid = fixture.control<QTableView>("DataGrid2");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
    const QString text = QApplication::clipboard()->text();
    // The header, every row, and the line breaks inside the two values that hold one.
    QCOMPARE(text.count(QLatin1Char('\n')), static_cast<qsizetype>(1 + smallCatalogueRows().size() + 2));
    QVERIFY(text.contains(QStringLiteral("\"MULTI\nLINE\"\tMULTILINE\t")));
}

void ResultsOutTest::contextMenuMakesTheRowCurrentAndOffersCopyAndExport()
{
    WindowFixture fixture;
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QStringLiteral("6204"));
    auto* grid = fixture.control<QTableView>("DataGrid2");
    clickRow(*grid, 0);
    QStringList items;
    const QPoint where = grid->visualRect(grid->model()->index(3, 1)).center();
    const auto steps = answerModals(
        [&] {
            QContextMenuEvent event(QContextMenuEvent::Mouse, where, grid->viewport()->mapToGlobal(where));
            QApplication::sendEvent(grid->viewport(), &event);
        },
        {[&](QWidget& popup) {
            auto* menu = qobject_cast<QMenu*>(&popup);
            QVERIFY(menu != nullptr);
            for (QAction* action : menu->actions())
                items << action->text();
            menu->close();
        }});
    QCOMPARE(steps, std::size_t{1});
    QCOMPARE(items.mid(items.size() - 2), (QStringList{"复制", "导出结果…"}));
    QCOMPARE(grid->currentIndex().row(), 3);
    QCOMPARE(grid->selectionModel()->selectedRows().size(), 1);
    QVERIFY(grid->selectionModel()->isRowSelected(3, {}));
}

void ResultsOutTest::exportWritesTheSearchResults_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QString>("written");
    QTest::newRow("csv by the chosen type") << "报价"
                                            << "CSV 文件 (*.csv)"
                                            << "报价.csv";
    QTest::newRow("csv by the name") << "quote.CSV"
                                     << ""
                                     << "quote.CSV";
    QTest::newRow("xlsx by default") << "报价"
                                     << ""
                                     << "报价.xlsx";
}

void ResultsOutTest::exportWritesTheSearchResults()
{
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(QString, written);
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    const auto file = fixture.folder() / fileName.toStdString();
    QString done;
    const auto steps = answerModals([&] { exportActions(fixture).first()->trigger(); },
                                    {saveAs(file, filter), clickButton(QStringLiteral("确定"), &done)});
    QCOMPARE(steps, std::size_t{2});
    const auto target = fixture.folder() / written.toStdString();
    QVERIFY(std::filesystem::exists(target));
    QVERIFY2(done.contains(QStringLiteral("已导出6条记录到：")), qPrintable(done)); // 1 exact and 5 prefix rows
    QVERIFY(done.contains(QString::fromStdString(target.string())));
    const auto bytes = bytesOf(target);
    if (target.extension() == ".xlsx") {
        QCOMPARE(QByteArray::fromStdString(bytes.substr(0, 2)),
                 QByteArray("PK")); // a zip; its sheet is read in the core's tests
    } else {
        QCOMPARE(bytes, expectedCsv(fixture.folder(), "6204"));
        QVERIFY(
            bytes.starts_with("\xEF\xBB\xBF结果,参照型号,新型号,旧型号,内径,外径,厚度,品牌,描述\r\n型号互换,6204,"));
    }
}

void ResultsOutTest::replacingAskesFirst()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    const auto file = fixture.folder() / "报价.csv";
    writeBytes(file, "the user's own file");
    QString question;
    // Cancelled at the question: the dialog opens again and is cancelled too; the file stays.
    auto steps = answerModals([&] { fixture.window().exportSearchResults(); },
                              {saveAs(file), clickButton(QStringLiteral("取消"), &question), cancelDialog()});
    QCOMPARE(steps, std::size_t{3});
    QCOMPARE(question, QStringLiteral("文件“报价.csv”已存在。\n要替换它吗？"));
    QCOMPARE(bytesOf(file), std::string("the user's own file"));
    steps = answerModals([&] { fixture.window().exportSearchResults(); },
                         {saveAs(file), clickButton(QStringLiteral("替换")), clickButton(QStringLiteral("确定"))});
    QCOMPARE(steps, std::size_t{3});
    QCOMPARE(bytesOf(file), expectedCsv(fixture.folder(), "6204"));
}

void ResultsOutTest::cancelledExportLeavesNoFile()
{
    WindowFixture fixture([](const std::filesystem::path& folder) {
        std::filesystem::remove(folder / "db1.lcz");
        buildCatalogue(folder / "db1.lcz", manyRows(60000));
    });
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QString());
    const auto file = fixture.folder() / "all.xlsx";
    QString label;
    const auto steps = answerModals([&] { fixture.window().exportSearchResults(); },
                                    {saveAs(file), [&](QWidget& widget) {
                                         auto* progress = qobject_cast<QProgressDialog*>(&widget);
                                         QVERIFY(progress != nullptr);
                                         label = progress->labelText();
                                         QCOMPARE(progress->maximum(), 60001);
                                         progress->cancel();
                                     }});
    QCOMPARE(steps, std::size_t{2}); // no box after a cancel
    QCOMPARE(label, QStringLiteral("正在导出结果…"));
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(fixture.folder()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    QCOMPARE(names, (std::vector<std::string>{"db1.lcz", "img", "vantorel.ini"}));
}

void ResultsOutTest::failedExportSaysWhy()
{
    WindowFixture fixture;
    fixture.searchModelNumber(QStringLiteral("6204"));
    // A folder that is a file: no one can write into it.
    const std::filesystem::path file = fixture.folder() / "db1.lcz" / "报价.csv";
    QString text;
    const auto steps = answerModals([&] { fixture.window().exportSearchResults(); },
                                    {saveAs(file), clickButton(QStringLiteral("确定"), &text)});
    QCOMPARE(steps, std::size_t{2});
    QVERIFY2(text.contains(QStringLiteral("无法导出结果：") + QString::fromStdString(file.string())), qPrintable(text));
    QVERIFY2(text.contains(QStringLiteral("原因：文件夹不存在")), qPrintable(text));
    QVERIFY(!std::filesystem::exists(file));
}

QTEST_MAIN(ResultsOutTest)
#include "results_out_test.moc"
