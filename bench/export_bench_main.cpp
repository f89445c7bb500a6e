// The export of the full list against its floors, on one catalogue: `vantorel-bench-export --catalogue
// FILE --folder DIR` plus Google Benchmark's own flags. The files are written into DIR and removed.
//   case20 .xlsx: exportResults against libxlsxwriter alone writing the same cells, held in memory, with
//          the same formats in the same constant-memory mode.
//   case21 CSV: exportResults against one raw write of the same bytes, held in memory.
//   case22 CSV, rows read: the same export against reading the same rows through the result set and
//          writing them joined by commas, without quoting or buffering of our own.
#include "bench/bench_inputs.h"
#include "bench/required_option.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/search_outcome.h"
#include "export/dimension_number.h"
#include "export/result_export.h"
#include "window_decisions/export_columns.h"

#include <benchmark/benchmark.h>
#include <xlsxwriter.h>

#include <cmath>
#include <cstdio>
#include <iostream>
#include <sstream>

namespace {

using namespace vantorel;
using namespace vantorel::bench;

// The full list's cells as an export writes them, in memory: the texts and, for a dimension cell that
// is a number, its value (NaN for text).
struct HeldCells {
    std::vector<std::string> header;
    std::vector<std::string> texts; // row by row, kColumns cells each
    std::vector<double> numbers;
    std::size_t rows = 0;
};

constexpr std::size_t kColumns = 9;

HeldCells holdCells(const SearchOutcome& outcome)
{
    HeldCells held;
    const auto columns = resultExportColumns();
    held.header = exportHeader(columns);
    held.rows = outcome.fuzzy.count();
    held.texts.reserve(held.rows * kColumns);
    held.numbers.reserve(held.rows * kColumns);
    for (std::size_t i = 0; i < held.rows; ++i) {
        const auto row = outcome.fuzzy.row(i);
        held.texts.emplace_back("相关型号");
        held.numbers.push_back(NAN);
        for (const auto& column : columns) {
            held.texts.push_back(row[column.column]);
            const auto number = isDimensionColumn(column.column) ? dimensionNumber(row[column.column]) : std::nullopt;
            held.numbers.push_back(number.value_or(NAN));
        }
    }
    return held;
}

void countRows(benchmark::State& state, std::size_t rows, double goal)
{
    state.counters["rows"] = static_cast<double>(rows);
    if (goal > 0)
        state.counters["goal"] = goal;
}

void oursExport(benchmark::State& state, const SearchOutcome& outcome, ExportFormat format,
                const std::filesystem::path& file, double goal)
{
    for (auto _ : state) {
        const auto written = exportResults(outcome, resultExportColumns(), format, file, true);
        if (!written) {
            state.SkipWithError(written.error().message.c_str());
            return;
        }
        benchmark::DoNotOptimize(written.value());
    }
    std::filesystem::remove(file);
    countRows(state, exportRowCount(outcome), goal);
}

// The floor of case20: libxlsxwriter alone, the cells from memory, one format per cell kind.
void xlsxFloor(benchmark::State& state, const HeldCells& held, const std::filesystem::path& file)
{
    for (auto _ : state) {
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        lxw_workbook* workbook = workbook_new_opt(file.c_str(), &options);
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, "搜索结果");
        lxw_format* bold = workbook_add_format(workbook);
        format_set_bold(bold);
        format_set_num_format_index(bold, 49);
        lxw_format* text = workbook_add_format(workbook);
        format_set_num_format_index(text, 49);
        lxw_format* number = workbook_add_format(workbook);
        for (lxw_col_t c = 0; c < held.header.size(); ++c)
            worksheet_write_string(sheet, 0, c, held.header[c].c_str(), bold);
        worksheet_freeze_panes(sheet, 1, 0);
        for (std::size_t r = 0; r < held.rows; ++r) {
            for (std::size_t c = 0; c < kColumns; ++c) {
                const std::size_t cell = r * kColumns + c;
                const auto row = static_cast<lxw_row_t>(r + 1);
                const auto col = static_cast<lxw_col_t>(c);
                if (!std::isnan(held.numbers[cell]))
                    worksheet_write_number(sheet, row, col, held.numbers[cell], number);
                else if (held.texts[cell].empty())
                    worksheet_write_blank(sheet, row, col, text);
                else
                    worksheet_write_string(sheet, row, col, held.texts[cell].c_str(), text);
            }
        }
        if (workbook_close(workbook) != LXW_NO_ERROR) {
            state.SkipWithError("libxlsxwriter failed");
            return;
        }
    }
    std::filesystem::remove(file);
}

// The floor of case21: the export's bytes, already made, in one write.
void rawWriteFloor(benchmark::State& state, const std::string& bytes, const std::filesystem::path& file)
{
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        const bool written = out != nullptr && std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
        if (out == nullptr || std::fclose(out) != 0 || !written) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    std::filesystem::remove(file);
}

// The floor of case22: the rows read through the result set as the export reads them, written joined
// by commas with stdio's own buffering.
void readAndWriteFloor(benchmark::State& state, const SearchOutcome& outcome, const std::filesystem::path& file)
{
    const auto columns = resultExportColumns();
    for (auto _ : state) {
        std::FILE* out = std::fopen(file.c_str(), "wb");
        if (out == nullptr) {
            state.SkipWithError("the file could not be written");
            return;
        }
        for (std::size_t i = 0; i < outcome.fuzzy.count(); ++i) {
            const auto row = outcome.fuzzy.row(i);
            std::fputs("相关型号", out);
            for (const auto& column : columns) {
                std::fputc(',', out);
                std::fwrite(row[column.column].data(), 1, row[column.column].size(), out);
            }
            std::fputs("\r\n", out);
        }
        if (std::fclose(out) != 0) {
            state.SkipWithError("the file could not be written");
            return;
        }
    }
    std::filesystem::remove(file);
}

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    const std::filesystem::path catalogue = requiredOption(argc, argv, "--catalogue");
    const std::filesystem::path folder = requiredOption(argc, argv, "--folder");
    CatalogueStore store(catalogue, kBenchPassword);
    auto searched = searchCatalogue(SearchCriteria{}, store);
    if (!searched) {
        std::cerr << "vantorel-bench-export: " << searched.error().message() << '\n';
        return 1;
    }
    const SearchOutcome outcome = std::move(searched.value());
    const HeldCells held = holdCells(outcome);
    std::ostringstream csv;
    if (!writeResultsCsv(outcome, resultExportColumns(), csv)) {
        std::cerr << "vantorel-bench-export: the CSV could not be made\n";
        return 1;
    }
    const std::string csvBytes = csv.str();

    benchmark::RegisterBenchmark("case20 export of the full list to .xlsx/ours", oursExport, std::cref(outcome),
                                 ExportFormat::Xlsx, folder / "ours.xlsx", 3.0)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("case20 export of the full list to .xlsx/floor", xlsxFloor, std::cref(held),
                                 folder / "floor.xlsx")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("case21 export of the full list to CSV/ours", oursExport, std::cref(outcome),
                                 ExportFormat::Csv, folder / "ours.csv", 1.5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("case21 export of the full list to CSV/floor", rawWriteFloor, std::cref(csvBytes),
                                 folder / "floor.csv")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("case22 export of the full list to CSV with its rows read/ours", oursExport,
                                 std::cref(outcome), ExportFormat::Csv, folder / "ours-read.csv", 1.5)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("case22 export of the full list to CSV with its rows read/floor", readAndWriteFloor,
                                 std::cref(outcome), folder / "floor-read.csv")
        ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
