#pragma once

#include <QList>
#include <QStringList>

class QTableView;

namespace vantorel::bench {

// What a grid shows before any scrolling: its column captions and the text of its first screen of rows.
struct GridScreen {
    QStringList captions;
    QList<QStringList> rows;
};

// Reads the grid's first screen of rows (kScreenRows at most), every cell through its model, as the next
// frame would. Returns the characters read, so that the reading cannot be optimised away.
[[nodiscard]] qsizetype readGridScreen(const QTableView& grid);

// A copy of what the grid shows now before any scrolling.
[[nodiscard]] GridScreen gridScreen(const QTableView& grid);

// Draws the grid's rows now, reading its visible cells, as the next frame would.
void drawGrid(QTableView& grid);

} // namespace vantorel::bench
