#pragma once

#include "window_decisions/export_messages.h"

#include <filesystem>
#include <optional>

class QWidget;

namespace vantorel {

// The save dialog of the export: the file types "Excel 工作簿 (*.xlsx)" and "CSV 文件 (*.csv)", the
// chosen type's extension added to a name without one of theirs (exportChoiceFor), and a question before an existing
// file is replaced (no: the dialog opens again). Absent when the user cancels.
[[nodiscard]] std::optional<ExportChoice> chooseExportFile(QWidget* parent);

} // namespace vantorel
