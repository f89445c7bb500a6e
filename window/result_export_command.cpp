#include "window/main_window.h"

#include "window/export_file_dialog.h"
#include "window/grid_context_menu.h"
#include "window/tools_menu.h"
#include "window_decisions/export_columns.h"
#include "window_decisions/export_messages.h"
#include "window_decisions/tab_separated_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QMenu>
#include <QProgressDialog>
#include <QTableView>

#include <climits>

namespace vantorel {

namespace {

// Below this many rows an export is over before a progress dialog could be read.
constexpr std::size_t kRowsWorthAProgressDialog = 20000;

// The selected rows of a grid in the grid's order, each once.
std::vector<std::size_t> selectedRows(const QTableView& grid)
{
    std::vector<std::size_t> rows;
    if (grid.selectionModel() == nullptr)
        return rows;
    std::vector<std::pair<int, int>> ranges;
    for (const QItemSelectionRange& range : grid.selectionModel()->selection())
        ranges.emplace_back(range.top(), range.bottom());
    std::sort(ranges.begin(), ranges.end());
    int next = 0;
    for (const auto& [top, bottom] : ranges) {
        for (int row = std::max(top, next); row <= bottom; ++row)
            rows.push_back(static_cast<std::size_t>(row));
        next = std::max(next, bottom + 1);
    }
    return rows;
}

} // namespace

void MainWindow::addResultCommands()
{
    auto* exportCommand = toolsMenu(*this)->addAction(QString::fromUtf8("导出结果…"));
    exportCommand->setObjectName(QStringLiteral("exportResults"));
    exportActions_.push_back(exportCommand);
    connect(exportCommand, &QAction::triggered, this, &MainWindow::exportSearchResults);
    for (QTableView* grid : {controls_.DataGrid1, controls_.DataGrid2}) {
        QAction* copy = addGridContextAction(*grid, "copyRows", QStringLiteral("复制"),
                                             [this](QTableView& shown) { copySelectedRows(shown); });
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        exportActions_.push_back(addGridContextAction(*grid, "exportResults", QString::fromUtf8("导出结果…"),
                                                      [this](QTableView&) { exportSearchResults(); }));
    }
    for (QAction* action : exportActions_)
        action->setEnabled(false); // until a search has results to export
}

void MainWindow::keepForExport(const SearchOutcome& outcome)
{
    lastOutcome_ = outcome; // the result sets are shared, not copied
    for (QAction* action : exportActions_)
        action->setEnabled(true);
}

void MainWindow::copySelectedRows(QTableView& grid)
{
    const auto& model = grid.model() == controls_.DataGrid1->model() ? exactRows_ : fuzzyRows_;
    const auto rows = selectedRows(grid);
    if (!model.rows() || rows.empty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto text = tabSeparatedText(*model.rows(), rows);
    QApplication::clipboard()->setText(QString::fromStdString(text));
    QApplication::restoreOverrideCursor();
}

void MainWindow::exportSearchResults()
{
    if (!lastOutcome_)
        return;
    const auto choice = chooseExportFile(this);
    if (!choice)
        return;
    const std::size_t total = exportRowCount(*lastOutcome_);
    // One step past the rows: the dialog stays open while the file is completed.
    QProgressDialog progress(QString::fromUtf8(kExportingRows), QStringLiteral("取消"), 0,
                             static_cast<int>(std::min<std::size_t>(total + 1, INT_MAX)), this);
    progress.setObjectName(QStringLiteral("exportProgress"));
    progress.setWindowTitle(QString::fromUtf8(kExportTitle));
    progress.setWindowModality(Qt::WindowModal);
    progress.setAutoClose(false);
    progress.setAutoReset(false);
    progress.setMinimumDuration(total >= kRowsWorthAProgressDialog ? 0 : INT_MAX);
    const auto written =
        vantorel::exportResults(*lastOutcome_, resultExportColumns(), choice->format, choice->file, true,
                                [&progress](std::size_t done, std::size_t all) {
                                    if (done == all) {
                                        // The file is completed in one step that cannot stop halfway.
                                        progress.setLabelText(QString::fromUtf8(kFinishingExport));
                                        progress.setCancelButton(nullptr);
                                    }
                                    progress.setValue(static_cast<int>(std::min<std::size_t>(done, INT_MAX)));
                                    return !progress.wasCanceled();
                                });
    progress.close();
    if (written)
        showInfoBox(this, exportDoneBox(written.value(), choice->file));
    else if (written.error().kind != ExportFailureKind::Cancelled)
        showInfoBox(this, exportFailureBox(written.error(), choice->file));
}

} // namespace vantorel
