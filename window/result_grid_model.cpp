#include "window/result_grid_model.h"

#include "window_decisions/column_setup.h"

#include <algorithm>
#include <climits>

namespace vantorel {

ResultGridModel::ResultGridModel(QObject* parent) : QAbstractTableModel(parent), captions_{QString(), QString()} {}

void ResultGridModel::bind(ResultSet rows)
{
    beginResetModel();
    rows_ = std::move(rows);
    unreadableReported_ = false;
    captions_.clear();
    for (std::size_t column = 0; column < kColumnCount; ++column)
        captions_.append(QString::fromStdString(defaultColumnCaption(static_cast<Column>(column))));
    endResetModel();
}

int ResultGridModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || !rows_)
        return 0;
    return static_cast<int>(std::min<std::size_t>(rows_->count(), INT_MAX));
}

int ResultGridModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(captions_.size());
}

QVariant ResultGridModel::data(const QModelIndex& index, int role) const
{
    if (role != Qt::DisplayRole || !rows_ || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const auto& text = rows_->cell(static_cast<std::size_t>(index.row()), static_cast<Column>(index.column()));
    if (rows_->failed()) {
        if (!unreadableReported_) {
            unreadableReported_ = true;
            // Queued: the grid is painting now, and the listener rebinds it.
            QMetaObject::invokeMethod(const_cast<ResultGridModel*>(this), &ResultGridModel::rowsUnreadable,
                                      Qt::QueuedConnection);
        }
        return {};
    }
    return QString::fromStdString(text);
}

QVariant ResultGridModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= captions_.size())
        return {};
    return captions_[section];
}

bool ResultGridModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    if (orientation != Qt::Horizontal || (role != Qt::EditRole && role != Qt::DisplayRole) || section < 0
        || section >= captions_.size())
        return false;
    captions_[section] = value.toString();
    emit headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags ResultGridModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

} // namespace vantorel
