#include "bench/qt_floor_window.h"

#include "window_decisions/control_table.h"
#include "window_decisions/twips.h"

#include <QHeaderView>
#include <QTest>

namespace vantorel::bench {

namespace {

// Gives `view` the look of `grid` that decides what a frame of it draws.
void copyLook(const QTableView& grid, QTableView& view)
{
    view.setGeometry(grid.geometry());
    view.setFont(grid.font());
    view.setPalette(grid.palette());
    view.setWordWrap(grid.wordWrap());
    view.verticalHeader()->setDefaultSectionSize(grid.verticalHeader()->defaultSectionSize());
    view.verticalHeader()->setFixedWidth(grid.verticalHeader()->width());
    view.horizontalHeader()->setFixedHeight(grid.horizontalHeader()->height());
    for (int column = 0; column < grid.model()->columnCount(); ++column) {
        view.setColumnHidden(column, grid.isColumnHidden(column));
        view.setColumnWidth(column, grid.columnWidth(column));
    }
}

} // namespace

QtFloorWindow::QtFloorWindow()
    : grids_{Grid{new QTableView(&window_), nullptr, {}}, Grid{new QTableView(&window_), nullptr, {}}},
      status_(new QLabel(&window_))
{
    window_.setFixedSize(twipsToPixels(kClientWidthTwips), twipsToPixels(kClientHeightTwips));
    for (Grid& grid : grids_) {
        grid.model = new ScreenModel(grid.view);
        grid.view->setModel(grid.model);
    }
    window_.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&window_));
}

void QtFloorWindow::copy(const QTableView& exactGrid, const QTableView& fuzzyGrid, const QLabel& status)
{
    const std::array<const QTableView*, 2> sources{&exactGrid, &fuzzyGrid};
    for (std::size_t i = 0; i < grids_.size(); ++i) {
        grids_[i].screen = gridScreen(*sources[i]);
        grids_[i].model->show(grids_[i].screen.captions, grids_[i].screen.rows);
        copyLook(*sources[i], *grids_[i].view);
    }
    status_->setGeometry(status.geometry());
    status_->setFont(status.font());
    statusText_ = status.text();
}

void QtFloorWindow::showResult()
{
    for (Grid& grid : grids_)
        grid.model->show(grid.screen.captions, grid.screen.rows);
    status_->setText(statusText_);
}

qsizetype QtFloorWindow::readFirstScreens() const
{
    return readGridScreen(*grids_[0].view) + readGridScreen(*grids_[1].view);
}

void QtFloorWindow::drawGrids()
{
    for (Grid& grid : grids_)
        drawGrid(*grid.view);
}

} // namespace vantorel::bench
