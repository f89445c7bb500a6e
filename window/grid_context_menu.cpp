#include "window/grid_context_menu.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QTableView>

namespace vantorel {
namespace {

// Marks the grid's actions that are context-menu items, apart from any the grid has for its keys.
constexpr const char* kContextItem = "vantorelGridContextItem";

QList<QAction*> contextItems(const QTableView& grid)
{
    QList<QAction*> items;
    for (QAction* action : grid.actions())
        if (action->property(kContextItem).toBool())
            items.append(action);
    return items;
}

} // namespace

QAction* addGridContextAction(QTableView& grid, const char* name, const QString& text,
                              std::function<void(QTableView&)> run)
{
    if (grid.contextMenuPolicy() != Qt::CustomContextMenu) {
        grid.setContextMenuPolicy(Qt::CustomContextMenu);
        QObject::connect(&grid, &QWidget::customContextMenuRequested, &grid, [&grid](const QPoint& pos) {
            if (const auto menu = gridContextMenuAt(grid, pos))
                menu->exec(grid.viewport()->mapToGlobal(pos));
        });
    }
    auto* action = new QAction(text, &grid);
    action->setObjectName(QString::fromLatin1(name));
    action->setProperty(kContextItem, true);
    QObject::connect(action, &QAction::triggered, &grid, [&grid, run = std::move(run)] { run(grid); });
    grid.addAction(action);
    return action;
}

std::unique_ptr<QMenu> gridContextMenuAt(QTableView& grid, const QPoint& pos)
{
    const QModelIndex index = grid.indexAt(pos);
    const QList<QAction*> items = contextItems(grid);
    if (!index.isValid() || items.isEmpty())
        return nullptr;
    QItemSelectionModel& selection = *grid.selectionModel();
    selection.setCurrentIndex(index, selection.isRowSelected(index.row(), index.parent())
                                         ? QItemSelectionModel::NoUpdate
                                         : QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    auto menu = std::make_unique<QMenu>(&grid);
    menu->addActions(items);
    return menu;
}

} // namespace vantorel
