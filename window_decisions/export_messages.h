#pragma once

#include "export/result_export.h"
#include "info/info_texts.h"

#include <filesystem>
#include <string>

namespace vantorel {

// The title of the export's dialogs and boxes.
inline constexpr const char* kExportTitle = "导出结果";
// The progress dialog's text while rows are written, and once they are all written and the file is
// being completed.
inline constexpr const char* kExportingRows = "正在导出结果…";
inline constexpr const char* kFinishingExport = "正在写入文件…";

// Where an export goes and in which format.
struct ExportChoice {
    std::filesystem::path file;
    ExportFormat format;

    bool operator==(const ExportChoice&) const = default;
};

// The file and format for a name given in the save dialog: a name ending in .csv or .xlsx (in any case)
// is written in that format; any other name gets the extension of the file type chosen in the dialog.
[[nodiscard]] ExportChoice exportChoiceFor(const std::filesystem::path& named, ExportFormat chosenType);

// The question before an existing file is replaced.
[[nodiscard]] std::string replaceQuestion(const std::filesystem::path& file);

// The box after a complete export.
[[nodiscard]] InfoBox exportDoneBox(std::size_t rows, const std::filesystem::path& file);

// The box for an export that failed: the file and the cause, in Chinese.
// A cancelled export has no box; this is not called for it.
[[nodiscard]] InfoBox exportFailureBox(const ExportFailure& failure, const std::filesystem::path& file);

} // namespace vantorel
