#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vantorel::test {

// The whole file as bytes.
[[nodiscard]] std::string fileBytes(const std::filesystem::path& file);

// CSV text parsed with libcsv (RFC 4180, strict): the records as fields. Fails the test on bad input.
[[nodiscard]] std::vector<std::vector<std::string>> parseCsv(const std::string& text);

// One cell of an .xlsx sheet as its XML holds it.
struct SheetCell {
    enum class Kind { Text, Number, Blank } kind = Kind::Blank;
    std::string value; // the text, or the number's text as written
    int style = 0;     // index into the cell formats
};

// The cell formats of styles.xml that a test looks at.
struct CellFormat {
    bool bold = false;
    int numberFormat = 0; // 49 is the built-in text format "@"
};

// The parts of an .xlsx file a test compares, read from the zip (libzip) and its XML (expat).
struct XlsxSheet {
    std::vector<std::vector<SheetCell>> rows; // rows by their order in the sheet, cells padded to column order
    std::vector<CellFormat> formats;
    std::optional<std::string> frozenPane; // the pane's state and split, e.g. "frozen ySplit=1"
    std::map<int, double> columnWidths;    // by first column, counted from 1
    std::vector<std::string> sheetNames;
    bool hasSharedStrings = false;
};

// Reads the first worksheet of an .xlsx file; fails the test when it is not a readable workbook.
[[nodiscard]] XlsxSheet readXlsx(const std::filesystem::path& file);

// Writes `bytes` as the whole file.
void writeFile(const std::filesystem::path& file, const std::string& bytes);

// Every file name in a folder, sorted.
[[nodiscard]] std::vector<std::string> folderEntries(const std::filesystem::path& folder);

} // namespace vantorel::test
