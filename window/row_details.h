#pragma once

#include "window_decisions/detail_fields.h"

#include <QString>

#include <array>
#include <optional>

class QAbstractItemModel;

namespace vantorel {

// The texts of the detail fields, in the order of detailFields().
using RowDetails = std::array<QString, kDetailFieldCount>;

// The detail fields of one row of a grid's model, each read from the column whose caption is the
// field's caption (hidden columns included), unchanged. Nothing when the row does not exist or a
// caption is not among the columns, as before the columns are set up.
[[nodiscard]] std::optional<RowDetails> rowDetails(const QAbstractItemModel& model, int row);

// The placeholders, with empty text for the bearing type.
[[nodiscard]] RowDetails placeholderDetails();

} // namespace vantorel
