#pragma once

#include "catalogue/catalogue_store.h"

#include <QAbstractTableModel>

#include <optional>

namespace vantorel {

// The rows of a search by measured size for the dialog's grid: the column "偏差" (the distance in mm),
// then the nine catalogue columns captioned as the result grids caption them. Read only.
class MeasuredResultModel final : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit MeasuredResultModel(QObject* parent = nullptr);

    void bind(NearResult result);
    // The 新型号 of a row; empty text for a row that is not there.
    [[nodiscard]] QString newModelNumber(int row) const;

    [[nodiscard]] int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    [[nodiscard]] QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    [[nodiscard]] QVariant headerData(int section, Qt::Orientation orientation,
                                      int role = Qt::DisplayRole) const override;

private:
    std::optional<NearResult> result_;
};

} // namespace vantorel
