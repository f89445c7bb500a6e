#pragma once

#include "catalogue/catalogue_store.h"
#include "common/result.h"
#include "window_decisions/search_failure.h"

#include <QDialog>
#include <QStringList>

#include <functional>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace vantorel {

class MeasuredResultModel;

// The dialog "按实测尺寸查找": inner diameter, outer diameter, thickness, tolerance and type, and a grid of
// the rows within reach, nearest first, with their 偏差. A double-click on a row hands its 新型号 to
// `chosen`; the dialog stays open for the next measurement.
class MeasuredSizeDialog final : public QDialog {
    Q_OBJECT

public:
    // Runs the search on the window's catalogue; a failure comes as the box and status line to show.
    using Finder = std::function<Result<NearResult, SearchFailure>(const MeasuredQuery&)>;

    // `types` are the entries of the type box, "请选择类型" first.
    MeasuredSizeDialog(Finder find, std::function<void(const QString&)> chosen, const QStringList& types,
                       QWidget* parent = nullptr);
    ~MeasuredSizeDialog() override;

    // Runs the search the fields ask for; a refusal or failure is written in the status line (and a
    // catalogue failure shown in a box), the grid keeping its rows.
    void findRows();

private:
    void chooseRow(const QModelIndex& index);

    Finder find_;
    std::function<void(const QString&)> chosen_;
    QLineEdit* inner_;
    QLineEdit* outer_;
    QLineEdit* thickness_;
    QLineEdit* tolerance_;
    QComboBox* type_;
    QLabel* status_;
    QTableView* grid_;
    MeasuredResultModel* rows_;
};

} // namespace vantorel
