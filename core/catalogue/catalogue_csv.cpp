#include "catalogue/catalogue_csv.h"

#include "common/csv_field.h"

#include <csv.h>
#include <utf8.h>

#include <optional>
#include <vector>

namespace vantorel {

namespace {

struct ParseState {
    explicit ParseState(const RowSink& rowSink) : sink(rowSink) {}

    const RowSink& sink;
    std::size_t line = 0;
    std::vector<std::string> fields;
    std::optional<std::size_t> headerFields; // set once the header has been read
    std::size_t rows = 0;
    std::optional<Error> error;

    void fail(const std::string& reason) { error = Error{"line " + std::to_string(line) + ": " + reason}; }

    void endRecord()
    {
        if (error)
            return;
        for (std::size_t i = 0; i < fields.size(); ++i)
            if (const char* problem = csvFieldProblem(fields[i]))
                return fail("field " + std::to_string(i + 1) + " " + problem);
        if (!headerFields) {
            bool named = fields.size() >= kColumnCount;
            for (std::size_t i = 0; named && i < kColumnCount; ++i)
                named = fields[i] == kColumnNames[i];
            if (!named)
                return fail("the header must begin with " + catalogueCsvHeader());
            headerFields = fields.size();
        } else if (fields.size() != *headerFields) {
            return fail("expected " + std::to_string(*headerFields) + " fields as in the header, found "
                        + std::to_string(fields.size()));
        } else {
            CatalogueRow row;
            for (std::size_t i = 0; i < kColumnCount; ++i)
                row[i] = std::move(fields[i]);
            if (auto taken = sink(row); !taken)
                error = taken.error();
            ++rows;
        }
        fields.clear();
    }
};

void onField(void* data, std::size_t length, void* state)
{
    static_cast<ParseState*>(state)->fields.emplace_back(static_cast<const char*>(data), length);
}

void onRecordEnd(int, void* state)
{
    static_cast<ParseState*>(state)->endRecord();
}

// libcsv would otherwise strip spaces and tabs around unquoted fields; values are kept as written.
int noSpace(unsigned char)
{
    return 0;
}

} // namespace

Result<std::size_t> readCatalogueCsv(std::string_view text, const RowSink& sink, const CsvProgress& progress)
{
    const std::size_t total = text.size();
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);

    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0)
        return Error{"out of memory"};
    csv_set_space_func(&parser, noSpace);
    ParseState state(sink);

    // One physical line at a time, so that an error can name its line.
    while (!text.empty() && !state.error) {
        ++state.line;
        const auto end = text.find('\n');
        const auto chunk = text.substr(0, end == std::string_view::npos ? text.size() : end + 1);
        text.remove_prefix(chunk.size());
        if (csv_parse(&parser, chunk.data(), chunk.size(), onField, onRecordEnd, &state) != chunk.size()
            && !state.error)
            state.fail("malformed quoting");
        if (progress && state.line % 4096 == 0)
            progress(total - text.size(), total);
    }
    if (!state.error && csv_fini(&parser, onField, onRecordEnd, &state) != 0)
        state.fail("a quoted field is not closed");
    csv_free(&parser);

    if (state.error)
        return *state.error;
    if (!state.headerFields)
        return Error{"line 1: the file is empty; the header must be " + catalogueCsvHeader()};
    if (progress)
        progress(total, total);
    return state.rows;
}

std::string catalogueCsvHeader()
{
    return joinedColumnNames(",");
}

const char* csvFieldProblem(std::string_view value)
{
    if (value.find('\0') != std::string_view::npos)
        return "contains a NUL character";
    if (!utf8::is_valid(value.begin(), value.end()))
        return "is not valid UTF-8";
    return nullptr;
}

std::string toCsvLine(const CatalogueRow& row)
{
    std::string line;
    appendCsvLine(line, row);
    return line;
}

void appendCsvLine(std::string& line, const CatalogueRow& row)
{
    for (std::size_t i = 0; i < kColumnCount; ++i) {
        if (i > 0)
            line += ',';
        appendCsvField(line, row[i], CsvQuoting{.separator = ',', .controls = true});
    }
    line += '\n';
}

} // namespace vantorel
