// How a result reaches the grids: where a new one opens, and a catalogue whose rows cannot all be read.
#include "tests/window/window_fixture.h"

#include "tests/support/test_catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <fstream>

using namespace vantorel;
using namespace vantorel::test;

namespace {

constexpr int kRows = 6000;

// A catalogue of kRows rows with long texts, so that the grids scroll both ways.
void manyRows(const std::filesystem::path& folder)
{
    std::vector<CatalogueRow> rows;
    for (int i = 0; i < kRows; ++i) {
        const auto n = std::to_string(i);
        rows.push_back({"6" + n + " P63", "6" + n, "2" + n, "20", "47", "14", "SKF",
                        "深沟球轴承，一行很长很长很长很长很长很长很长很长很长很长很长的说明 " + n, "深沟球轴承"});
    }
    buildCatalogue(folder / "db1.lcz", rows);
}

// Overwrites a page of the file's table (written before its indexes) with other bytes.
void damagePage(const std::filesystem::path& file, int page)
{
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>(page) * 1024);
    const std::string junk(1024, '\x5a');
    out.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

} // namespace

class ResultBindingTest : public QObject {
    Q_OBJECT

private slots:
    void newResultOpensAtFirstRowAndColumn();
    void damagedFirstRowsFailTheSearch();
    void damagedRowsMetWhileScrollingAreReported();
};

void ResultBindingTest::newResultOpensAtFirstRowAndColumn()
{
    WindowFixture fixture(manyRows);
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QString());
    auto* grid = fixture.control<QTableView>("DataGrid2");
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_End, Qt::ControlModifier);
    QVERIFY(grid->verticalScrollBar()->value() > 0);
    QVERIFY(grid->horizontalScrollBar()->value() > 0);

    fixture.searchModelNumber(QStringLiteral("62"));
    QCOMPARE(grid->verticalScrollBar()->value(), 0);
    QCOMPARE(grid->horizontalScrollBar()->value(), 0);
    QCOMPARE(grid->rowAt(0), 0);
    QCOMPARE(grid->columnAt(0), 0);
}

void ResultBindingTest::damagedFirstRowsFailTheSearch()
{
    WindowFixture fixture([](const std::filesystem::path& folder) {
        manyRows(folder);
        for (int page = 2; page < 400; page += 3)
            damagePage(folder / "db1.lcz", page);
    });
    const auto box = boxOpenedBy([&] { fixture.searchModelNumber(QStringLiteral("62")); });
    QVERIFY(box);
    QCOMPARE(box->title, QStringLiteral("搜索失败"));
    QVERIFY2(box->text.contains(QStringLiteral("原因：数据库文件已损坏")), qPrintable(box->text));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(),
             QStringLiteral("搜索失败：db1.lcz 数据库文件已损坏"));
    QCOMPARE(fixture.control<QTableView>("DataGrid2")->model()->rowCount(), 0);
}

void ResultBindingTest::damagedRowsMetWhileScrollingAreReported()
{
    WindowFixture fixture([](const std::filesystem::path& folder) {
        manyRows(folder);
        damagePage(folder / "db1.lcz", 150);
    });
    QVERIFY(fixture.showActive());
    fixture.searchModelNumber(QString());
    auto* grid = fixture.control<QTableView>("DataGrid2");
    QCOMPARE(grid->model()->rowCount(), kRows);
    QCOMPARE(fixture.control<QLabel>("Label4")->text(), QStringLiteral("共搜索到%1条记录").arg(kRows));

    // Scroll through the list a screen at a time, as the user would, until the damage is met.
    const auto box = boxOpenedBy([&] {
        for (int row = 0; row < kRows && grid->model()->rowCount() > 0; row += 20) {
            grid->scrollTo(grid->model()->index(row, 0));
            grid->viewport()->repaint();
            QApplication::processEvents();
        }
    });
    QVERIFY(box);
    QCOMPARE(box->title, QStringLiteral("搜索失败"));
    QVERIFY2(box->text.contains(QStringLiteral("原因：数据库文件已损坏")), qPrintable(box->text));
    QCOMPARE(fixture.control<QLabel>("Label4")->text(),
             QStringLiteral("搜索失败：db1.lcz 数据库文件已损坏"));
    // No blank row stays on show as if it were data.
    QCOMPARE(grid->model()->rowCount(), 0);
}

QTEST_MAIN(ResultBindingTest)
#include "result_binding_test.moc"
