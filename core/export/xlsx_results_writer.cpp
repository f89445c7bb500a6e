#include "export/xlsx_results_writer.h"

#include "export/dimension_number.h"

#include <utf8.h>
#include <xlsxwriter.h>

namespace vantorel {

namespace {

constexpr const char* kSheetName = "搜索结果";
constexpr std::uint8_t kTextNumberFormat = 49; // Excel's built-in "@"

Error xlsxError(lxw_error error)
{
    return Error{std::string("the spreadsheet cannot be written: ") + lxw_strerror(error)};
}

} // namespace

XlsxResultsWriter::XlsxResultsWriter(lxw_workbook* workbook, std::vector<ExportColumn> columns)
    : workbook_(workbook), columns_(std::move(columns))
{
    sheet_ = workbook_add_worksheet(workbook_, kSheetName);
    headerFormat_ = workbook_add_format(workbook_);
    format_set_bold(headerFormat_);
    format_set_num_format_index(headerFormat_, kTextNumberFormat);
    textFormat_ = workbook_add_format(workbook_);
    format_set_num_format_index(textFormat_, kTextNumberFormat);
    numberFormat_ = workbook_add_format(workbook_);
}

XlsxResultsWriter::~XlsxResultsWriter()
{
    if (workbook_)
        lxw_workbook_free(workbook_);
}

Result<std::unique_ptr<XlsxResultsWriter>> XlsxResultsWriter::open(const std::filesystem::path& file,
                                                                   std::vector<ExportColumn> columns)
{
    lxw_workbook_options options{};
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
    if (!workbook)
        return Error{"the spreadsheet cannot be started"};
    std::unique_ptr<XlsxResultsWriter> writer(new XlsxResultsWriter(workbook, std::move(columns)));
    if (!writer->sheet_ || !writer->headerFormat_ || !writer->textFormat_ || !writer->numberFormat_)
        return Error{"the spreadsheet cannot be started"};
    return writer;
}

Result<Done> XlsxResultsWriter::writeHeader()
{
    const auto header = exportHeader(columns_);
    for (std::size_t column = 0; column < header.size(); ++column) {
        const auto col = static_cast<lxw_col_t>(column);
        const double width = column == 0 ? kResultColumnWidth : columns_[column - 1].width;
        if (const auto error = worksheet_set_column(sheet_, col, col, width, nullptr))
            return xlsxError(error);
        if (auto written = writeText(column, header[column], headerFormat_); !written)
            return written;
    }
    worksheet_freeze_panes(sheet_, 1, 0);
    ++nextRow_;
    return Done{};
}

Result<Done> XlsxResultsWriter::writeRow(std::string_view label, const CatalogueRow& row)
{
    if (nextRow_ > kXlsxMaxDataRows)
        return Error{"a spreadsheet holds at most " + std::to_string(kXlsxMaxDataRows) + " rows"};
    if (auto written = writeText(0, label, textFormat_); !written)
        return written;
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        const auto& value = row[columns_[i].column];
        if (isDimensionColumn(columns_[i].column)) {
            if (const auto number = dimensionNumber(value)) {
                if (const auto error =
                        worksheet_write_number(sheet_, nextRow_, static_cast<lxw_col_t>(i + 1), *number, numberFormat_))
                    return xlsxError(error);
                continue;
            }
        }
        if (auto written = writeText(i + 1, value, textFormat_); !written)
            return written;
    }
    ++nextRow_;
    return Done{};
}

Result<Done> XlsxResultsWriter::writeText(std::size_t column, std::string_view text, lxw_format* format)
{
    const auto col = static_cast<lxw_col_t>(column);
    // An empty string cell would be left out of the sheet; a blank cell keeps the text format instead.
    if (text.empty()) {
        if (const auto error = worksheet_write_blank(sheet_, nextRow_, col, format))
            return xlsxError(error);
        return Done{};
    }
    if (utf8::is_valid(text.begin(), text.end())) {
        scratch_.assign(text);
    } else {
        // A damaged value is written with U+FFFD rather than making the whole file unreadable.
        scratch_.clear();
        utf8::replace_invalid(text.begin(), text.end(), std::back_inserter(scratch_));
    }
    if (const auto error = worksheet_write_string(sheet_, nextRow_, col, scratch_.c_str(), format))
        return xlsxError(error);
    return Done{};
}

Result<Done> XlsxResultsWriter::close()
{
    lxw_workbook* workbook = workbook_;
    workbook_ = nullptr; // workbook_close frees it, written or not
    if (const auto error = workbook_close(workbook))
        return xlsxError(error);
    return Done{};
}

} // namespace vantorel
