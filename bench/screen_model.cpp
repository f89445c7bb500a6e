#include "bench/screen_model.h"

namespace vantorel::bench {

void ScreenModel::show(QStringList captions, QList<QStringList> rows)
{
    beginResetModel();
    captions_ = std::move(captions);
    rows_ = std::move(rows);
    endResetModel();
}

int ScreenModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int ScreenModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ScreenModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    return rows_[index.row()][index.column()];
}

QVariant ScreenModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= captions_.size())
        return {};
    return captions_[section];
}

} // namespace vantorel::bench
