#pragma once

#include <QString>

#include <functional>
#include <memory>

class QAction;
class QMenu;
class QPoint;
class QTableView;

namespace vantorel {

// The context menu of the result grids (DataGrid1, DataGrid2). Features add their items here; a
// right click first makes the row under the pointer current, then shows the menu of the grid's
// items. `name` is the item's object name; `run` gets the grid whose row is current. A row that is
// already among several selected ones keeps the selection, so that an item can act on all of them.
// Returns the item's action, owned by the grid, for a shortcut or to enable it.
QAction* addGridContextAction(QTableView& grid, const char* name, const QString& text,
                              std::function<void(QTableView&)> run);

// The menu a right click at `pos` (in the grid's viewport) shows, after making the row there
// current; nothing over no row or on a grid without items.
[[nodiscard]] std::unique_ptr<QMenu> gridContextMenuAt(QTableView& grid, const QPoint& pos);

} // namespace vantorel
