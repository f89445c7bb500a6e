// readCatalogueCsv on arbitrary bytes.
//
// Properties: no crash; a successful read delivers exactly as many rows as it reports, every field valid
// UTF-8, and each row written back with toCsvLine reads back as the same row (alone and as a whole file);
// a failure reads "line N: ..." with N a line of the input; the progress never runs backwards or past the
// end; a sink that refuses a row stops the reading at that row and its error comes back as it is.

#include "catalogue/catalogue_csv.h"
#include "fuzz/fuzz_check.h"

#include <utf8.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

using vantorel::CatalogueRow;
using vantorel::Done;
using vantorel::Error;
using vantorel::Result;
using vantorel::fuzz::shown;

std::string rowText(const CatalogueRow& row)
{
    std::string out;
    for (const auto& field : row)
        out += "[" + shown(field) + "]";
    return out;
}

Result<std::vector<CatalogueRow>> readAll(std::string_view text)
{
    std::vector<CatalogueRow> rows;
    auto read = vantorel::readCatalogueCsv(text, [&](const CatalogueRow& row) -> Result<Done> {
        rows.push_back(row);
        return Done{};
    });
    if (!read)
        return read.error();
    return rows;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::size_t lines = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;

    std::vector<CatalogueRow> rows;
    std::size_t lastRead = 0;
    bool progressAtEnd = false;
    const auto read = vantorel::readCatalogueCsv(
        text,
        [&](const CatalogueRow& row) -> Result<Done> {
            rows.push_back(row);
            return Done{};
        },
        [&](std::size_t bytesRead, std::size_t bytesTotal) {
            FUZZ_CHECK(bytesTotal == size, "total " + std::to_string(bytesTotal));
            FUZZ_CHECK(bytesRead >= lastRead && bytesRead <= bytesTotal,
                       std::to_string(lastRead) + " then " + std::to_string(bytesRead));
            lastRead = bytesRead;
            progressAtEnd = bytesRead == bytesTotal;
        });

    if (!read) {
        FUZZ_CHECK(vantorel::fuzz::namesALine(read.error().message, lines), read.error().message);
        return 0;
    }
    FUZZ_CHECK(read.value() == rows.size(),
               std::to_string(read.value()) + " reported, " + std::to_string(rows.size()) + " delivered");
    FUZZ_CHECK(progressAtEnd, "the last progress is not the whole input");

    std::string whole = vantorel::catalogueCsvHeader() + "\n";
    for (const auto& row : rows) {
        for (const auto& field : row)
            FUZZ_CHECK(utf8::is_valid(field.begin(), field.end()), "field " + shown(field));
        const std::string line = vantorel::toCsvLine(row);
        whole += line;
        const auto again = readAll(vantorel::catalogueCsvHeader() + "\n" + line);
        FUZZ_CHECK(again.ok(), "the line " + shown(line) + " is refused: " + again.error().message);
        FUZZ_CHECK(again->size() == 1 && again->front() == row,
                   "the line " + shown(line) + " of " + rowText(row) + " reads back as " + std::to_string(again->size())
                       + " rows" + (again->empty() ? std::string() : ", the first " + rowText(again->front())));
    }
    const auto wholeAgain = readAll(whole);
    FUZZ_CHECK(wholeAgain.ok() && wholeAgain.value() == rows, "the rows written back read differently");

    // A sink that refuses one row: the reading stops there and returns that error unchanged.
    if (!rows.empty()) {
        const std::size_t refused = static_cast<std::size_t>(data[size / 2]) % rows.size();
        std::size_t delivered = 0;
        const auto stopped = vantorel::readCatalogueCsv(text, [&](const CatalogueRow& row) -> Result<Done> {
            FUZZ_CHECK(delivered <= refused, "a row reached the sink after it refused one");
            FUZZ_CHECK(row == rows[delivered], "the second reading delivers another row");
            if (delivered++ == refused)
                return Error{"refused by the sink"};
            return Done{};
        });
        FUZZ_CHECK(!stopped.ok() && stopped.error().message == "refused by the sink",
                   stopped.ok() ? std::string("the reading succeeded") : stopped.error().message);
        FUZZ_CHECK(delivered == refused + 1, std::to_string(delivered) + " rows delivered");
    }
    return 0;
}
