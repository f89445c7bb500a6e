#include "window/result_grid.h"

#include "window/result_grid_model.h"
#include "window/widget_colours.h"
#include "window/window_fonts.h"
#include "window_decisions/column_setup.h"
#include "window_decisions/control_table.h"
#include "window_decisions/twips.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableView>

namespace vantorel {

namespace {

constexpr int kRowHeightTwips = 300; // 15 points
constexpr int kRecordSelectorTwips = 225;

} // namespace

void prepareResultGrid(QTableView& grid, ResultGridModel& model)
{
    grid.setModel(&model);
    grid.setFont(gridFont());
    grid.setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid.setSelectionBehavior(QAbstractItemView::SelectRows);
    grid.setSelectionMode(QAbstractItemView::ExtendedSelection); // copy takes several rows
    grid.setTabKeyNavigation(false);
    grid.setWordWrap(false);
    grid.horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid.horizontalHeader()->setHighlightSections(false);
    QHeaderView& rows = *grid.verticalHeader();
    rows.setSectionResizeMode(QHeaderView::Fixed);
    rows.setMinimumSectionSize(1);
    rows.setDefaultSectionSize(twipsToPixels(kRowHeightTwips));
    rows.setFixedWidth(twipsToPixels(kRecordSelectorTwips));
}

void setUpResultColumns(QTableView& grid)
{
    const auto& setup = resultColumnSetup();
    QAbstractItemModel& model = *grid.model();
    for (int column = 0; column < static_cast<int>(setup.size()); ++column)
        if (const auto visible = setup[column].visible)
            grid.setColumnHidden(column, !*visible);
    for (int column = 0; column < static_cast<int>(setup.size()); ++column)
        if (const auto& caption = setup[column].caption)
            model.setHeaderData(column, Qt::Horizontal, QString::fromStdString(*caption));
    for (int column = 0; column < static_cast<int>(setup.size()); ++column)
        if (const auto width = setup[column].widthTwips)
            grid.setColumnWidth(column, twipsToPixels(*width));
}

void colourResultGrid(QTableView& grid)
{
    setBackColour(grid, QPalette::Base, kLightYellow);
}

void bindResult(QTableView& grid, ResultGridModel& model, ResultSet rows)
{
    model.bind(std::move(rows));
    setUpResultColumns(grid);
    colourResultGrid(grid);
    // A new result opens at its first row and first column, wherever the last one was scrolled to.
    grid.scrollToTop();
    grid.horizontalScrollBar()->setValue(grid.horizontalScrollBar()->minimum());
}

QRect placedGeometry(const QRect& current, GridPlacement placement)
{
    return {twipsToPixels(placement.left), twipsToPixels(placement.top), current.width(),
            twipsToPixels(placement.height)};
}

int columnByCaption(const QAbstractItemModel& model, const QString& caption)
{
    for (int column = 0; column < model.columnCount(); ++column)
        if (model.headerData(column, Qt::Horizontal).toString() == caption)
            return column;
    return -1;
}

} // namespace vantorel
