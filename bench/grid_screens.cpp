#include "bench/grid_screens.h"

#include "bench/screen_reading.h"

#include <QAbstractItemModel>
#include <QTableView>

#include <algorithm>

namespace vantorel::bench {

namespace {

int screenRows(const QAbstractItemModel& model)
{
    return std::min(model.rowCount(), static_cast<int>(kScreenRows));
}

} // namespace

qsizetype readGridScreen(const QTableView& grid)
{
    const QAbstractItemModel& model = *grid.model();
    qsizetype characters = 0;
    for (int row = 0; row < screenRows(model); ++row)
        for (int column = 0; column < model.columnCount(); ++column)
            characters += model.data(model.index(row, column)).toString().size();
    return characters;
}

GridScreen gridScreen(const QTableView& grid)
{
    const QAbstractItemModel& model = *grid.model();
    GridScreen screen;
    for (int column = 0; column < model.columnCount(); ++column)
        screen.captions.append(model.headerData(column, Qt::Horizontal).toString());
    for (int row = 0; row < screenRows(model); ++row) {
        QStringList& cells = screen.rows.emplace_back();
        for (int column = 0; column < model.columnCount(); ++column)
            cells.append(model.data(model.index(row, column)).toString());
    }
    return screen;
}

void drawGrid(QTableView& grid)
{
    grid.viewport()->repaint();
}

} // namespace vantorel::bench
