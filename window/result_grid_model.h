#pragma once

#include "catalogue/result_set.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>

namespace vantorel {

// The rows of one result set for a grid, read only. Rows are read from the result set only as the grid
// shows them; nothing is copied up front. Before the first binding it has two columns with empty
// captions and no rows.
class ResultGridModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit ResultGridModel(QObject* parent = nullptr);

    // Shows these rows: nine columns captioned with the catalogue's column names.
    void bind(ResultSet rows);

    // The bound rows; absent before the first binding.
    [[nodiscard]] const std::optional<ResultSet>& rows() const { return rows_; }

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Column captions; rows have none.
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;
    // Sets a column caption (display role, horizontal only); it lasts until the next binding.
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value,
                       int role = Qt::EditRole) override;
    [[nodiscard]] Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // Rows of the bound result could not be read (a damaged page); sent once per binding, queued, so
    // that whoever hears it may rebind the grid. Those rows show nothing.
    void rowsUnreadable();

private:
    std::optional<ResultSet> rows_;
    mutable bool unreadableReported_ = false;
    QStringList captions_;
};

} // namespace vantorel
