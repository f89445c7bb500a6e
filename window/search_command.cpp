#include "window/main_window.h"

#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "window/result_grid.h"
#include "window/tab_strip.h"
#include "window_decisions/control_table.h"
#include "window_decisions/search_failure.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

namespace vantorel {

SearchCriteria MainWindow::readSearchCriteria() const
{
    return {
        controls_.txtxh->text().toStdString(),         controls_.Combo1->currentText().toStdString(),
        controls_.Combo2->currentText().toStdString(), controls_.Combo3->currentText().toStdString(),
        controls_.txtnj->text().toStdString(),         controls_.txtwj->text().toStdString(),
        controls_.txthd->text().toStdString(),
    };
}

void MainWindow::runSearch()
{
    const SearchCriteria criteria = readSearchCriteria();
    if (!store_)
        if (const auto failure = loadSettings()) {
            reportSearchFailure(*failure);
            return;
        }
    auto outcome = [&] {
        // The first search opens the catalogue (a Jet file is copied into memory then): show it is busy.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        auto searched =
            searchCatalogue(criteria, *store_, tolerantMatching_ ? ModelMatching::Tolerant : ModelMatching::AsStored);
        QApplication::restoreOverrideCursor();
        return searched;
    }();
    if (!outcome) {
        reportSearchFailure(catalogueFailure(outcome.error()));
        return;
    }
    SearchOutcome& found = outcome.value();
    keepForExport(found);
    const GridPlacement fuzzyGrid = fuzzyGridPlacement(found); // before the results move into the grids
    if (found.exact)
        bindResult(*controls_.DataGrid1, exactRows_, std::move(*found.exact));
    controls_.DataGrid2->setGeometry(placedGeometry(controls_.DataGrid2->geometry(), fuzzyGrid));
    bindResult(*controls_.DataGrid2, fuzzyRows_, std::move(found.fuzzy));
    controls_.TabStrip1->setCurrentIndex(kParameterTab); // runs onTabClick when it changes the tab
    controls_.Label4->setText(QString::fromStdString(found.status));
}

void MainWindow::reportUnreadableRows()
{
    auto kind = CatalogueErrorKind::Damaged;
    for (const ResultGridModel* model : {&exactRows_, &fuzzyRows_})
        if (model->rows() && model->rows()->failed())
            kind = model->rows()->failure();
    bindResult(*controls_.DataGrid1, exactRows_, ResultSet());
    bindResult(*controls_.DataGrid2, fuzzyRows_, ResultSet());
    reportSearchFailure(catalogueFailure({kind, store_ ? store_->location() : std::string(), {}}));
}

void MainWindow::reportSearchFailure(const SearchFailure& failure)
{
    controls_.Label4->setText(QString::fromStdString(failure.status));
    showInfoBox(this, failure.box);
}

} // namespace vantorel
