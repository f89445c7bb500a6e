#include "window/main_window.h"

#include "window/designation_dialog.h"
#include "window/grid_context_menu.h"
#include "window/result_grid.h"
#include "window/tools_menu.h"
#include "window_decisions/column_setup.h"
#include "window_decisions/designation_view.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace vantorel {
namespace {

// The 参照型号 of the grid's current row; empty when there is none.
QString referenceDesignation(const QTableView& grid)
{
    const QAbstractItemModel* model = grid.model();
    const QModelIndex current = grid.currentIndex();
    if (!model || !current.isValid())
        return {};
    const int column = columnByCaption(*model, QString::fromStdString(resultColumnCaption(CanX)));
    return column < 0 ? QString() : model->index(current.row(), column).data().toString();
}

} // namespace

void MainWindow::addDesignationTools()
{
    QAction* item = toolsMenu(*this)->addAction(QStringLiteral("型号解析"));
    item->setObjectName(QStringLiteral("xhjx"));
    connect(item, &QAction::triggered, this, [this] { showDesignationDialog(controls_.txtxh->text()); });
    for (QTableView* grid : {controls_.DataGrid1, controls_.DataGrid2})
        addGridContextAction(*grid, "jxxh", QStringLiteral("解析型号"),
                             [this](QTableView& shown) { showDesignationDialog(referenceDesignation(shown)); });
}

void MainWindow::showDesignationDialog(const QString& designation)
{
    if (!designationDialog_)
        designationDialog_ = new DesignationDialog([this](const QString& found) { findInCatalogue(found); }, this);
    designationDialog_->setDesignation(designation);
    designationDialog_->show();
    designationDialog_->raise();
    designationDialog_->activateWindow();
}

void MainWindow::findInCatalogue(const QString& designation)
{
    controls_.Combo1->setCurrentText(QString::fromUtf8(kFindModelKind));
    controls_.txtxh->setText(designation);
    runSearch();
}

} // namespace vantorel
