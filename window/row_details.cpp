#include "window/row_details.h"

#include "window/result_grid.h"

#include <QAbstractItemModel>

namespace vantorel {

std::optional<RowDetails> rowDetails(const QAbstractItemModel& model, int row)
{
    if (row < 0 || row >= model.rowCount())
        return std::nullopt;
    RowDetails details;
    for (std::size_t field = 0; field < kDetailFieldCount; ++field) {
        const int column = columnByCaption(model, QString::fromStdString(detailFields()[field].caption));
        if (column < 0)
            return std::nullopt;
        details[field] = model.data(model.index(row, column)).toString();
    }
    return details;
}

RowDetails placeholderDetails()
{
    RowDetails details;
    for (std::size_t field = 0; field < kDetailFieldCount; ++field)
        details[field] = QString::fromStdString(detailFields()[field].placeholder);
    return details;
}

} // namespace vantorel
