#pragma once

#include "catalogue/catalogue_row.h"
#include "common/result.h"
#include "export/export_layout.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct lxw_workbook;
struct lxw_worksheet;
struct lxw_format;

namespace vantorel {

// Rows an .xlsx sheet can hold below its header row.
inline constexpr std::size_t kXlsxMaxDataRows = 1048575;

// Writes export rows as one .xlsx sheet with libxlsxwriter in its constant-memory mode: each row goes
// to a temporary file as it is written, so memory stays flat. The header row is bold and frozen, the
// columns have the grids' widths, model numbers and every other text are text cells (shown and kept as
// text), and a dimension that is a plain number is a number cell. The file is written by close() only;
// a writer destroyed before that writes nothing.
class XlsxResultsWriter {
public:
    [[nodiscard]] static Result<std::unique_ptr<XlsxResultsWriter>> open(const std::filesystem::path& file,
                                                                         std::vector<ExportColumn> columns);
    ~XlsxResultsWriter();
    XlsxResultsWriter(const XlsxResultsWriter&) = delete;
    XlsxResultsWriter& operator=(const XlsxResultsWriter&) = delete;

    [[nodiscard]] Result<Done> writeHeader();
    // The result label, then the export's columns of `row`. At most kXlsxMaxDataRows rows.
    [[nodiscard]] Result<Done> writeRow(std::string_view label, const CatalogueRow& row);
    // Writes the file.
    [[nodiscard]] Result<Done> close();

private:
    XlsxResultsWriter(lxw_workbook* workbook, std::vector<ExportColumn> columns);

    [[nodiscard]] Result<Done> writeText(std::size_t column, std::string_view text, lxw_format* format);

    lxw_workbook* workbook_;
    std::vector<ExportColumn> columns_;
    lxw_worksheet* sheet_ = nullptr;
    lxw_format* headerFormat_ = nullptr; // bold text
    lxw_format* textFormat_ = nullptr;   // the text number format "@", so editing keeps "6204" text
    lxw_format* numberFormat_ = nullptr; // general
    std::uint32_t nextRow_ = 0;
    std::string scratch_;
};

} // namespace vantorel
