#include "window/main_window.h"

#include "catalogue/catalogue_store.h"
#include "window/grid_context_menu.h"
#include "window/measured_size_dialog.h"
#include "window/tools_menu.h"
#include "window_decisions/measured_size_form.h"
#include "window_decisions/search_failure.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>

namespace vantorel {

namespace {

constexpr const char* kNewModelKind = "新型号";

} // namespace

void MainWindow::addLookupTools()
{
    QMenu& tools = *toolsMenu(*this);
    QAction* tolerant = tools.addAction(QStringLiteral("宽松匹配型号"));
    tolerant->setObjectName(QStringLiteral("tolerantMatching"));
    tolerant->setCheckable(true);
    tolerant->setChecked(tolerantMatching_);
    connect(tolerant, &QAction::toggled, this, &MainWindow::setTolerantMatching);
    QAction* measured = tools.addAction(QStringLiteral("按实测尺寸查找"));
    measured->setObjectName(QStringLiteral("measuredSizeSearch"));
    connect(measured, &QAction::triggered, this, &MainWindow::openMeasuredSizeDialog);
    for (QTableView* grid : {controls_.DataGrid1, controls_.DataGrid2})
        addGridContextAction(*grid, "showEquivalents", QStringLiteral("查看等效型号"),
                             [this](QTableView& clicked) { showEquivalents(clicked); });
}

void MainWindow::setTolerantMatching(bool on)
{
    tolerantMatching_ = on;
}

bool MainWindow::tolerantMatching() const
{
    return tolerantMatching_;
}

void MainWindow::openMeasuredSizeDialog()
{
    if (!measuredSizeDialog_) {
        std::vector<std::string> typeList;
        for (int i = 0; i < controls_.Combo3->count(); ++i)
            typeList.push_back(controls_.Combo3->itemText(i).toStdString());
        QStringList types;
        for (const auto& entry : measuredTypeEntries(typeList))
            types.append(QString::fromStdString(entry));
        const auto find = [this](const MeasuredQuery& query) -> Result<NearResult, SearchFailure> {
            if (!store_)
                if (const auto failure = loadSettings())
                    return *failure;
            // The first search of an opened catalogue reads every row's sizes: show it is busy.
            QApplication::setOverrideCursor(Qt::WaitCursor);
            auto found = store_->findNear(query);
            QApplication::restoreOverrideCursor();
            if (!found)
                return catalogueFailure(found.error());
            return std::move(found.value());
        };
        measuredSizeDialog_ = new MeasuredSizeDialog(
            find, [this](const QString& newModel) { searchNewModel(newModel, false); }, types, this);
    }
    measuredSizeDialog_->show();
    measuredSizeDialog_->raise();
    measuredSizeDialog_->activateWindow();
}

void MainWindow::showEquivalents(QTableView& grid)
{
    const QModelIndex current = grid.currentIndex();
    if (!current.isValid() || !grid.model())
        return;
    const QString newModel = grid.model()->index(current.row(), NewX).data().toString();
    // A row without a new model number has no equivalents; searching for nothing would list everything.
    if (!newModel.isEmpty())
        searchNewModel(newModel, true);
}

void MainWindow::searchNewModel(const QString& newModel, bool anyBrand)
{
    controls_.Combo1->setEditText(QString::fromUtf8(kNewModelKind));
    controls_.txtxh->setText(newModel);
    if (anyBrand)
        controls_.Combo2->setEditText(QString::fromUtf8(kBrandNotGiven));
    runSearch();
}

} // namespace vantorel
