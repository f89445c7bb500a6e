#include "window/main_window.h"

#include "window/control_text.h"
#include "window/tab_strip.h"
#include "window_decisions/control_table.h"

#include <QFrame>
#include <QTableView>

namespace vantorel {

void MainWindow::showRowDetails(QTableView& grid)
{
    const QAbstractItemModel& model = *grid.model();
    if (model.headerData(0, Qt::Horizontal).toString().isEmpty())
        return; // never bound: the placeholder columns
    if (model.rowCount() == 0) {
        clearRowDetails();
        return;
    }
    // No current row yet, or the columns not set up: nothing to show.
    if (const auto details = rowDetails(model, grid.currentIndex().row()))
        writeDetails(*details);
}

void MainWindow::clearRowDetails()
{
    writeDetails(placeholderDetails());
}

void MainWindow::openDrawingView()
{
    controls_.Frame2->show();
    controls_.TabStrip1->setCurrentIndex(kDrawingTab); // runs onTabClick
}

void MainWindow::writeDetails(const RowDetails& details)
{
    for (std::size_t field = 0; field < detailTargets_.size(); ++field)
        setControlText(*detailTargets_[field], details[field]);
    selectedType_ = details[kSelectedTypeField];
}

} // namespace vantorel
