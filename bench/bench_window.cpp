#include "bench/bench_window.h"

#include "bench/bench_inputs.h"
#include "bench/grid_screens.h"
#include "catalogue/catalogue_store.h"
#include "settings/app_settings.h"

#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QUrl>

#include <fstream>
#include <stdexcept>

namespace vantorel::bench {

namespace {

std::filesystem::path laidOutFolder(const QTemporaryDir& folder, const std::filesystem::path& catalogue)
{
    const std::filesystem::path path = folder.path().toStdString();
    // Without its settings the window would stop the run at a message box.
    if (!(std::ofstream(path / kSettingsFileName) << "[catalogue]\npassword = \"" << kBenchPassword << "\"\n"))
        throw std::runtime_error("cannot write the settings into " + path.string());
    // A link, not a copy: the catalogues run to hundreds of megabytes.
    std::filesystem::create_symlink(std::filesystem::absolute(catalogue), path / kCatalogueFileName);
    return path;
}

} // namespace

BenchWindow::BenchWindow(const std::filesystem::path& catalogue)
    : window_(portableInstallation(laidOutFolder(folder_, catalogue)), [](const QUrl&) { return true; }),
      controls_(findMainWindowControls(window_))
{
    window_.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window_));
}

void BenchWindow::enter(const SearchCriteria& criteria)
{
    controls_.txtxh->setText(QString::fromStdString(criteria.modelNumber));
    controls_.txtnj->setText(QString::fromStdString(criteria.innerDiameter));
    controls_.txtwj->setText(QString::fromStdString(criteria.outerDiameter));
    controls_.txthd->setText(QString::fromStdString(criteria.thickness));
}

QString BenchWindow::pressEnter()
{
    QTest::keyClick(controls_.txtxh, Qt::Key_Return);
    return controls_.Label4->text();
}

qsizetype BenchWindow::readFirstScreens() const
{
    return readGridScreen(*controls_.DataGrid1) + readGridScreen(*controls_.DataGrid2);
}

void BenchWindow::drawGrids()
{
    drawGrid(*controls_.DataGrid1);
    drawGrid(*controls_.DataGrid2);
}

} // namespace vantorel::bench
