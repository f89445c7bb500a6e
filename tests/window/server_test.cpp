// A desk whose vantorel.ini names a catalogue server: the window searches the server as it searches
// the file, and says what went wrong when the server is away.
#include "tests/window/window_fixture.h"

#include "tests/support/pg_test_server.h"
#include "tests/support/server_catalogue_fixture.h"
#include "tests/support/test_catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include <fstream>
#include <memory>

using namespace vantorel;
using namespace vantorel::test;

namespace {

// The server's catalogue differs from db1.lcz beside the window, so a result shows where it came from.
std::vector<CatalogueRow> serverRows()
{
    auto rows = smallCatalogueRows();
    rows.push_back({"6204-SRV", "6204-SRV", "", "20", "47", "14", "SERVER", "", "深沟球轴承"});
    return rows;
}

QString cellText(const QTableView& grid, int row, int column)
{
    return grid.model()->data(grid.model()->index(row, column)).toString();
}

} // namespace

class ServerWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        if (!PgTestServer::binaries())
            QSKIP("PostgreSQL is not installed (no /usr/lib/postgresql/*/bin/initdb)");
        server_ = std::make_unique<PgTestServer>();
        pushRows(*server_, serverRows());
        const auto url = server_->url();
        fixture_ = std::make_unique<WindowFixture>([&](const std::filesystem::path& folder) {
            // The password setting is the server's: no password in the URL.
            setIniValue(folder, "password", PgTestServer::kPassword);
            std::ofstream(folder / "vantorel.ini", std::ios::app) << "[catalogue]\nurl = " << url << "\n";
        });
    }
    void cleanup()
    {
        fixture_.reset();
        server_.reset();
    }

    void searchesTheServer()
    {
        fixture_->searchModelNumber(QStringLiteral("6204"));
        const auto* fuzzy = fixture_->control<QTableView>("DataGrid2");
        QCOMPARE(fixture_->control<QLabel>("Label4")->text(), QStringLiteral("共搜索到6条记录"));
        QCOMPARE(fuzzy->model()->rowCount(), 6);
        QCOMPARE(cellText(*fuzzy, 5, 0), QStringLiteral("6204-SRV"));
        QCOMPARE(fixture_->control<QTableView>("DataGrid1")->model()->rowCount(), 1);
    }

    void serverDownShowsTheCauseAndBackAgainSearches()
    {
        fixture_->searchModelNumber(QStringLiteral("6204"));
        server_->stop();
        const auto box = boxOpenedBy([&] { fixture_->searchModelNumber(QStringLiteral("62")); });
        QVERIFY(box);
        QCOMPARE(box->title, QStringLiteral("搜索失败"));
        QVERIFY2(box->text.contains(QStringLiteral("原因：数据库服务器没有响应")), box->text.toUtf8().constData());
        QVERIFY(box->text.contains(QStringLiteral("postgresql://postgres@")));
        QVERIFY(!box->text.contains(QString::fromLatin1(PgTestServer::kPassword)));
        QCOMPARE(fixture_->control<QLabel>("Label4")->text(),
                 QStringLiteral("搜索失败：vantorel 数据库服务器没有响应"));
        // Nothing half-shown: the grids keep the last search's rows.
        QCOMPARE(fixture_->control<QTableView>("DataGrid2")->model()->rowCount(), 6);
        QVERIFY(QApplication::overrideCursor() == nullptr);

        server_->start();
        fixture_->searchModelNumber(QStringLiteral("62"));
        QCOMPARE(fixture_->control<QLabel>("Label4")->text(), QStringLiteral("共搜索到10条记录"));
    }

    void rowsOfACatalogueReplacedTwiceAskForANewSearch()
    {
        // More rows than the first screen reads, so scrolling reads from the server again.
        std::vector<CatalogueRow> many;
        for (int i = 0; i < 300; ++i)
            many.push_back({test::numbered("M", i), test::numbered("M", i), "", "20", "47", "14", "SKF", "", ""});
        pushRows(*server_, many);
        QVERIFY(fixture_->showActive()); // the grid reads the rows it paints
        fixture_->searchModelNumber(QString());
        auto* grid = fixture_->control<QTableView>("DataGrid2");
        QCOMPARE(grid->model()->rowCount(), 300);
        // The first push keeps this result's table as the previous catalogue; the second drops it.
        pushRows(*server_, serverRows());
        pushRows(*server_, serverRows());

        const auto box = boxOpenedBy([&] {
            for (int row = 0; row < 300 && grid->model()->rowCount() > 0; row += 20) {
                grid->scrollTo(grid->model()->index(row, 0));
                grid->viewport()->repaint();
                QApplication::processEvents();
            }
        });
        QVERIFY(box);
        QCOMPARE(box->title, QStringLiteral("搜索失败"));
        QVERIFY2(box->text.contains(QStringLiteral("原因：服务器上的数据库已被替换，请重新搜索")),
                 box->text.toUtf8().constData());
        QVERIFY2(!box->text.contains(QStringLiteral("文件")), box->text.toUtf8().constData());
        QCOMPARE(grid->model()->rowCount(), 0);
        // A new search reads the catalogue now on the server.
        fixture_->searchModelNumber(QStringLiteral("6204"));
        QCOMPARE(fixture_->control<QLabel>("Label4")->text(), QStringLiteral("共搜索到6条记录"));
    }

private:
    std::unique_ptr<PgTestServer> server_;
    std::unique_ptr<WindowFixture> fixture_;
};

QTEST_MAIN(ServerWindowTest)
#include "server_test.moc"
