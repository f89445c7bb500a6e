#pragma once

#include "bench/grid_screens.h"
#include "bench/screen_model.h"

#include <QLabel>
#include <QTableView>
#include <QWidget>

#include <array>

namespace vantorel::bench {

// The floor of the window's own cost of showing a result: what Qt itself needs to show one. Two plain
// table views over in-memory models and a label, in a window of the main window's client size, shown on
// the current platform. Needs a QApplication.
class QtFloorWindow {
public:
    QtFloorWindow();

    // From now on shows what these grids and this label show now: their first screens of rows, in views
    // of the same size, font, colours, row height and column widths, and the same text.
    void copy(const QTableView& exactGrid, const QTableView& fuzzyGrid, const QLabel& status);
    // Shows the copied result afresh: both models reset to their screen of rows, the label written.
    void showResult();
    // What the grids read to show the result, as BenchWindow::readFirstScreens.
    [[nodiscard]] qsizetype readFirstScreens() const;
    // Draws both grids now, as the next frame would.
    void drawGrids();

private:
    struct Grid {
        QTableView* view;
        ScreenModel* model;
        GridScreen screen;
    };

    QWidget window_;
    std::array<Grid, 2> grids_;
    QLabel* status_;
    QString statusText_;
};

} // namespace vantorel::bench
