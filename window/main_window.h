#pragma once

#include "catalogue/search_criteria.h"
#include "catalogue/search_outcome.h"
#include "settings/app_settings.h"
#include "window/info_commands.h"
#include "window/main_window_controls.h"
#include "window/result_grid_model.h"
#include "window/row_details.h"

#include <QMainWindow>
#include <QString>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QTableView;

namespace vantorel {

class CatalogueStore;
class DesignationDialog;
class MeasuredSizeDialog;
struct SearchFailure;

// The main window, Form1: the search panel, the banner, the result grids and the drawing page under
// the two tabs, and the status line. Each public routine is the handler of one user action; all run on
// the user-interface thread, one at a time.
class MainWindow final : public QMainWindow {
    Q_OBJECT

public:
    // The window over `installation` (its settings files, the catalogue, img/). Web addresses go to
    // `openWebAddress`. Reads the settings (a missing or bad file leaves the contact details empty) and
    // runs initMainWindow; opens no catalogue.
    explicit MainWindow(Installation installation, WebOpener openWebAddress = systemWebOpener(),
                        QWidget* parent = nullptr);
    ~MainWindow() override;

    // Search: the full list without a criterion, else the exact and the fuzzy search; shows the results
    // and the count and brings the parameter tab to the front. A failure is reported in a box and in the
    // status line, and the previous results stay.
    void runSearch();
    // The seven criterion texts exactly as the controls hold them.
    [[nodiscard]] SearchCriteria readSearchCriteria() const;
    // Start-up: the fuzzy grid in its full-list place while no criterion is given, both grids light
    // yellow, the banner's pointer from img/harrow.cur (the ordinary pointer without a usable file).
    void initMainWindow();
    // A key typed into one of the seven criterion controls: Enter runs the search, the focus stays.
    void onCriterionKeyPress(int code);
    // A key typed while no control has the focus: Enter gives the focus to the Search button.
    void onWindowKeyPress(int code);
    // Puts the six criteria back to their "not given" texts; the model-number kind and all else stay.
    void resetCriteria();
    // The current row of `grid` into the detail fields and the selected type. Nothing for a grid that
    // was never bound; the placeholders for a grid without rows.
    void showRowDetails(QTableView& grid);
    // The placeholders into the detail fields and empty text into the selected type.
    void clearRowDetails();
    // Shows the drawing page: the tab "图形" is selected, which runs onTabClick.
    void openDrawingView();
    // Shows the page of the selected tab: "参数" the grids, "图形" the drawing page with the drawing.
    void onTabClick();
    // The drawing of the selected type into Picture1, read from img/ anew.
    void loadDrawing();
    // The information boxes: about this software, about the company (with the contact settings), and
    // the usage help. Each is modal and returns once closed; nothing else changes.
    void showAboutSoftware();
    void showAboutCompany();
    void showUsageHelp();
    // Opens the maker's web site; nothing for a web host setting that is not a plain host name.
    void openWebSite();
    // Closes the window, which ends the program.
    void exitProgram();
    // "型号解析": the designation dialog, shown (made on first use) with `designation` decoded.
    void showDesignationDialog(const QString& designation);
    // Looks for a current-system designation: "新型号" into Combo1, the designation into txtxh, then
    // runSearch.
    void findInCatalogue(const QString& designation);

    // Copy (Ctrl+C in a grid, "复制" in its context menu): the grid's selected rows onto the clipboard
    // as tab-separated text, the shown columns' captions first. Nothing without a selected row.
    void copySelectedRows(QTableView& grid);
    // "导出结果…": asks for a file in the save dialog and writes the last search's results there, the
    // exact rows first, with a progress dialog that can cancel; a box tells how it ended. Nothing
    // before the first search.
    void exportSearchResults();
    // Tolerant model-number matching for runSearch ("宽松匹配型号"), off unless [search] tolerant = yes.
    void setTolerantMatching(bool on);
    [[nodiscard]] bool tolerantMatching() const;
    // Opens the dialog "按实测尺寸查找" (made once, then shown again as it was left).
    void openMeasuredSizeDialog();
    // "查看等效型号" on the current row of `grid`: every brand's part of the row's 新型号.
    void showEquivalents(QTableView& grid);
    // Combo1 to "新型号", the number into txtxh, Combo2 back to "请选择品牌" if `anyBrand`, then runSearch.
    void searchNewModel(const QString& newModel, bool anyBrand);

    // The bearing type of the row last shown in the detail view; empty text when none.
    [[nodiscard]] const QString& selectedType() const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Reads the settings and makes the catalogue store with their password; the failure, if any.
    [[nodiscard]] std::optional<SearchFailure> loadSettings();
    void connectHandlers();
    // The "工具" item "型号解析" and the grids' context item "解析型号".
    void addDesignationTools();
    // The copy and export commands in the "工具" menu and the grids' context menus.
    void addResultCommands();
    // The results of a search as an export writes them; enables the export commands.
    void keepForExport(const SearchOutcome& outcome);
    // The "工具" items and the grids' context-menu item of the lookup tools.
    void addLookupTools();
    void reportSearchFailure(const SearchFailure& failure);
    // A grid met rows it cannot read: both grids are emptied, so that no blank row stays on show as
    // data, and the failure is reported as a failed search.
    void reportUnreadableRows();
    void writeDetails(const RowDetails& details);

    Installation installation_;
    WebOpener openWebAddress_;
    AppSettings settings_;
    std::unique_ptr<CatalogueStore> store_;
    ResultGridModel exactRows_; // DataGrid1's rows
    ResultGridModel fuzzyRows_; // DataGrid2's rows
    MainWindowControls controls_{};
    std::array<QWidget*, kSelectedTypeField> detailTargets_{}; // the controls of the detail fields
    QString selectedType_;
    DesignationDialog* designationDialog_ = nullptr; // a child, made on first use
    std::optional<SearchOutcome> lastOutcome_;       // what an export writes; absent before the first search
    std::vector<QAction*> exportActions_;
    bool tolerantMatching_ = false;
    MeasuredSizeDialog* measuredSizeDialog_ = nullptr; // a child of the window, made on first use
};

} // namespace vantorel
