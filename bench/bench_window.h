#pragma once

#include "catalogue/search_criteria.h"
#include "window/main_window.h"
#include "window/main_window_controls.h"

#include <QString>
#include <QTemporaryDir>

#include <filesystem>

namespace vantorel::bench {

// The main window over a temporary application folder holding `catalogue` as db1.lcz and a vantorel.ini
// with the benchmark key, shown on the offscreen platform. Needs a QApplication.
class BenchWindow {
public:
    explicit BenchWindow(const std::filesystem::path& catalogue);

    // Types the model number and the three dimensions into their boxes, as the user would before pressing
    // Enter; brand, type and the model-number kind stay as they are.
    void enter(const SearchCriteria& criteria);
    // Enter in the model-number box: the search runs and binds both grids before this returns. Returns
    // the status line it wrote.
    QString pressEnter();
    // What the grids read to show the result: every cell of each one's first screen of rows, through its
    // model. Returns the characters read, so that the reading cannot be optimised away.
    [[nodiscard]] qsizetype readFirstScreens() const;
    // Draws both grids now, reading their visible cells, as the next frame would.
    void drawGrids();

    [[nodiscard]] const MainWindowControls& controls() const { return controls_; }

private:
    QTemporaryDir folder_;
    MainWindow window_;
    MainWindowControls controls_;
};

} // namespace vantorel::bench
