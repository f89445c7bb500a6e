#include "window/measured_result_model.h"

#include "window_decisions/column_setup.h"
#include "window_decisions/measured_size_form.h"

namespace vantorel {

namespace {

constexpr const char* kDeviationCaption = "偏差";

} // namespace

MeasuredResultModel::MeasuredResultModel(QObject* parent) : QAbstractTableModel(parent) {}

void MeasuredResultModel::bind(NearResult result)
{
    beginResetModel();
    result_ = std::move(result);
    endResetModel();
}

QString MeasuredResultModel::newModelNumber(int row) const
{
    if (!result_ || row < 0 || static_cast<std::size_t>(row) >= result_->rows.count())
        return {};
    return QString::fromStdString(result_->rows.cell(static_cast<std::size_t>(row), NewX));
}

int MeasuredResultModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !result_ ? 0 : static_cast<int>(result_->rows.count());
}

int MeasuredResultModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(kColumnCount) + 1;
}

QVariant MeasuredResultModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !result_ || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto row = static_cast<std::size_t>(index.row());
    if (index.column() == 0)
        return QString::fromStdString(deviationText(result_->distances[row]));
    return QString::fromStdString(result_->rows.cell(row, static_cast<Column>(index.column() - 1)));
}

QVariant MeasuredResultModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section > int(kColumnCount))
        return {};
    if (section == 0)
        return QString::fromUtf8(kDeviationCaption);
    return QString::fromStdString(resultColumnCaption(static_cast<Column>(section - 1)));
}

} // namespace vantorel
