#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QStringList>

namespace vantorel::bench {

// The plainest table model Qt can show: rows of text held in memory, read only. The floor's grids hold
// one screen of rows in it.
class ScreenModel final : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    // Resets the model to these rows under these column captions; every row has one text per caption.
    void show(QStringList captions, QList<QStringList> rows);

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    QStringList captions_;
    QList<QStringList> rows_;
};

} // namespace vantorel::bench
