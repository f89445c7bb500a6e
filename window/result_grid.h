#pragma once

#include "catalogue/result_set.h"
#include "window_decisions/grid_placement.h"

#include <QRect>

class QAbstractItemModel;
class QString;
class QTableView;

namespace vantorel {

class ResultGridModel;

// Gives a result grid its stored settings and its rows: read only, one-line headings, rows 15 points
// high, the grid font, Tab leaving the grid. The grid shows `model` from then on.
void prepareResultGrid(QTableView& grid, ResultGridModel& model);

// The columns' captions, widths and the hidden type column, as every binding sets them up: first
// column 8 is hidden, then the captions, then the widths of columns 0 to 7 are set.
void setUpResultColumns(QTableView& grid);

// The grids' ground: light yellow.
void colourResultGrid(QTableView& grid);

// Binds the rows to the grid: shows them, sets up the columns and colours the grid.
void bindResult(QTableView& grid, ResultGridModel& model, ResultSet rows);

// Where a grid of the current geometry goes for a placement in twips: left, top and height from the
// placement, the width kept.
[[nodiscard]] QRect placedGeometry(const QRect& current, GridPlacement placement);

// The column whose caption is exactly `caption`, hidden columns included; -1 when there is none.
[[nodiscard]] int columnByCaption(const QAbstractItemModel& model, const QString& caption);

} // namespace vantorel
