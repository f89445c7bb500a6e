#include "catalogue/jet/jet_catalogue_reader.h"

#include <array>
#include <fstream>
#include <optional>
#include <span>
#include <utility>

#include "catalogue/file_identity.h"
#include "catalogue/jet/jet_password.h"
#include "catalogue/jet/jet_tables.h"
#include "catalogue/jet/jet_value_text.h"
#include "catalogue/jet/libmdb.h"
#include "catalogue/jet/stdio_mute.h"

namespace vantorel {

namespace {

constexpr std::size_t kHeaderPageSize = 4096;
// Room for the longest memo Access lets a user type (65,535 characters) once it is UTF-8.
constexpr std::size_t kBindSize = 256 * 1024;
constexpr std::size_t kProgressEvery = 1024;

// For each catalogue column, the index in the table's columns of the column it reads, if any.
using ColumnChoice = std::array<std::optional<std::size_t>, kColumnCount>;

Result<std::string, CatalogueError> readHeaderPage(const std::filesystem::path& path, const std::string& file)
{
    // Missing, a directory, no permission: told apart as for every catalogue.
    if (auto identity = identityOf(path); !identity)
        return identity.error();
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return CatalogueError{CatalogueErrorKind::Unreadable, file, "cannot be opened"};
    }
    std::string page(kHeaderPageSize, '\0');
    in.read(page.data(), static_cast<std::streamsize>(page.size()));
    if (in.bad()) {
        return CatalogueError{CatalogueErrorKind::Unreadable, file, "read error"};
    }
    page.resize(static_cast<std::size_t>(in.gcount()));
    return page;
}

// Format first, then the password, all from the header page alone.
Result<Done, CatalogueError> checkHeader(std::string_view page, std::string_view password, const std::string& file)
{
    if (const auto stored = storedJet4Password(page, file); !stored.ok()) {
        return stored.error();
    }
    if (page.size() < kHeaderPageSize) {
        return CatalogueError{CatalogueErrorKind::NotACatalogue, file, "header page cut short"};
    }
    if (!jet4PasswordMatches(page, password)) {
        return CatalogueError{CatalogueErrorKind::WrongPassword, file, "the password does not match"};
    }
    return Done{};
}

Result<MdbHandlePtr, CatalogueError> openDatabase(const std::filesystem::path& path, const std::string& file)
{
    MdbHandlePtr mdb(muted([&] { return mdb_open(path.c_str(), MDB_NOFLAGS); }));
    if (!mdb) {
        return CatalogueError{CatalogueErrorKind::NotACatalogue, file, "libmdb cannot open it"};
    }
    // libmdb converts text to whatever MDBICONV in the environment names; we always want UTF-8, and
    // from UTF-16 rather than UCS-2 so that characters beyond the BMP survive.
    mdb_iconv_close(mdb.get());
    mdb->iconv_in = iconv_open("UTF-8", "UTF-16LE");
    mdb->iconv_out = iconv_open("UTF-16LE", "UTF-8");
    if (mdb->iconv_in == reinterpret_cast<iconv_t>(-1)) {
        return CatalogueError{CatalogueErrorKind::QueryFailed, file, "no UTF-16 to UTF-8 conversion"};
    }
    mdb_set_bind_size(mdb.get(), kBindSize);
    mdb_set_boolean_fmt_numbers(mdb.get());
    mdb_set_repid_fmt(mdb.get(), MDB_BRACES_4_2_2_8);
    return mdb;
}

Result<ColumnChoice, CatalogueError> chooseColumns(const MdbTableDef& table, const JetReadOptions& options,
                                                   const std::string& file)
{
    ColumnChoice choice;
    for (std::size_t target = 0; target < kColumnCount; ++target) {
        std::string source(kColumnNames[target]);
        if (!options.columnMap.empty()) {
            const auto mapped = options.columnMap.find(static_cast<Column>(target));
            if (mapped == options.columnMap.end()) {
                continue;
            }
            source = mapped->second;
        }
        choice[target] = findColumn(table, source);
        if (!choice[target]) {
            return CatalogueError{CatalogueErrorKind::MissingColumn, file,
                                  "no column " + source + " in table " + options.table};
        }
    }
    return choice;
}

Result<std::vector<CatalogueRow>, CatalogueError> readRows(MdbHandle& mdb, MdbTableDef& table,
                                                           const ColumnChoice& choice,
                                                           const std::function<void(std::size_t)>& progress,
                                                           const std::string& file)
{
    // One buffer for each chosen column whose text libmdb converts, however many catalogue columns read it.
    std::vector<std::vector<char>> bound(table.columns->len);
    for (const auto& source : choice) {
        if (!source || !bound[*source].empty() || !takesBoundText(columnAt(table, *source))) {
            continue;
        }
        bound[*source] = bindText(table, *source);
        if (bound[*source].empty()) {
            return CatalogueError{CatalogueErrorKind::QueryFailed, file,
                                  std::string("cannot bind column ") + columnAt(table, *source).name};
        }
    }

    std::vector<CatalogueRow> rows;
    mdb_rewind_table(&table);
    while (muted([&] { return mdb_fetch_row(&table); })) {
        const std::span<const unsigned char> page(mdb.pg_buf);
        CatalogueRow& row = rows.emplace_back();
        for (std::size_t target = 0; target < kColumnCount; ++target) {
            if (const auto source = choice[target]) {
                row[target] = jetValueText(columnAt(table, *source), page, boundText(bound[*source]));
            }
        }
        if (progress && rows.size() % kProgressEvery == 0) {
            progress(rows.size());
        }
    }
    if (progress) {
        progress(rows.size());
    }
    return rows;
}

} // namespace

Result<std::vector<CatalogueRow>, CatalogueError>
readJetCatalogue(const std::filesystem::path& file, std::string_view password, const JetReadOptions& options)
{
    const std::string fileName = file.string();
    const auto header = readHeaderPage(file, fileName);
    if (!header) {
        return header.error();
    }
    if (const auto checked = checkHeader(header.value(), password, fileName); !checked) {
        return checked.error();
    }
    const auto mdb = openDatabase(file, fileName);
    if (!mdb) {
        return mdb.error();
    }
    auto entry = findUserTable(*mdb.value(), options.table, fileName);
    if (!entry) {
        return entry.error();
    }
    const auto table = readTableDefinition(entry.value(), fileName);
    if (!table) {
        return table.error();
    }
    const auto choice = chooseColumns(*table.value(), options, fileName);
    if (!choice) {
        return choice.error();
    }
    return readRows(*mdb.value(), *table.value(), choice.value(), options.progress, fileName);
}

} // namespace vantorel
