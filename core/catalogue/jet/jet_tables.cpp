#include "catalogue/jet/jet_tables.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>

#include "catalogue/jet/jet_value_text.h"
#include "catalogue/jet/stdio_mute.h"

namespace vantorel {

namespace {

// MSysObjects, the list of all objects, always has its definition on page 2.
constexpr unsigned long kSystemObjectsPage = 2;
constexpr std::uint32_t kSystemObjectFlags = 0x80000002;

MdbCatalogEntry catalogEntry(MdbHandle& mdb, std::string_view name, unsigned long definitionPage, std::uint32_t flags)
{
    MdbCatalogEntry entry{};
    entry.mdb = &mdb;
    name.copy(entry.object_name, MDB_MAX_OBJ_NAME);
    entry.object_type = MDB_TABLE;
    entry.table_pg = definitionPage;
    entry.flags = static_cast<int>(flags);
    return entry;
}

} // namespace

bool sameJetName(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::ranges::equal(a, b, [&](char x, char y) { return lower(x) == lower(y); });
}

// Reads MSysObjects itself rather than calling mdb_read_catalog, which also parses every object's
// property blob and never returns from some damaged ones.
Result<MdbCatalogEntry, CatalogueError> findUserTable(MdbHandle& mdb, const std::string& name, const std::string& file)
{
    const CatalogueError unreadable{CatalogueErrorKind::QueryFailed, file, "system tables unreadable"};
    MdbCatalogEntry systemObjects = catalogEntry(mdb, "MSysObjects", kSystemObjectsPage, kSystemObjectFlags);
    const auto table = readTableDefinition(systemObjects, file);
    if (!table) {
        return unreadable;
    }
    const auto id = findColumn(*table.value(), "Id");
    const auto objectName = findColumn(*table.value(), "Name");
    const auto type = findColumn(*table.value(), "Type");
    const auto flags = findColumn(*table.value(), "Flags");
    if (!id || !objectName || !type || !flags) {
        return unreadable;
    }
    const std::vector<char> nameText = bindText(*table.value(), *objectName);
    if (nameText.empty()) {
        return unreadable;
    }

    mdb_rewind_table(table.value().get());
    while (muted([&] { return mdb_fetch_row(table.value().get()); })) {
        const std::span<const unsigned char> page(mdb.pg_buf);
        const auto typeValue = jetIntegerValue(columnAt(*table.value(), *type), page);
        const auto flagsValue = jetIntegerValue(columnAt(*table.value(), *flags), page);
        const auto idValue = jetIntegerValue(columnAt(*table.value(), *id), page);
        if (typeValue && flagsValue && idValue && (*typeValue & 0x7f) == MDB_TABLE
            && (static_cast<std::uint32_t>(*flagsValue) & kSystemObjectFlags) == 0
            && sameJetName(boundText(nameText), name)) {
            // The low three bytes of an object's id are the page of its definition.
            return catalogEntry(mdb, boundText(nameText), static_cast<unsigned long>(*idValue) & 0xffffff,
                                static_cast<std::uint32_t>(*flagsValue));
        }
    }
    return CatalogueError{CatalogueErrorKind::NoBearingTable, file, "no table " + name};
}

Result<MdbTablePtr, CatalogueError> readTableDefinition(MdbCatalogEntry& entry, const std::string& file)
{
    MdbTablePtr table(muted([&] { return mdb_read_table(&entry); }));
    // mdb_fetch_row reads the first five bytes of the page usage map unchecked (map type and first page).
    constexpr std::size_t kSmallestUsageMap = 5;
    if (!table || table->usage_map == nullptr || table->map_sz < kSmallestUsageMap
        || muted([&] { return mdb_read_columns(table.get()); }) == nullptr) {
        return CatalogueError{CatalogueErrorKind::QueryFailed, file,
                              std::string("definition of table ") + entry.object_name + " unreadable"};
    }
    return table;
}

MdbColumn& columnAt(const MdbTableDef& table, std::size_t index)
{
    return *static_cast<MdbColumn*>(g_ptr_array_index(table.columns, index));
}

std::optional<std::size_t> findColumn(const MdbTableDef& table, std::string_view name)
{
    for (std::size_t i = 0; i < table.columns->len; ++i) {
        if (sameJetName(columnAt(table, i).name, name)) {
            return i;
        }
    }
    return std::nullopt;
}

std::vector<char> bindText(MdbTableDef& table, std::size_t index)
{
    std::vector<char> buffer(table.entry->mdb->bind_size, '\0');
    if (mdb_bind_column(&table, static_cast<int>(index) + 1, buffer.data(), nullptr) < 0) {
        return {};
    }
    return buffer;
}

std::string_view boundText(const std::vector<char>& buffer)
{
    return buffer.empty() ? std::string_view() : std::string_view(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

} // namespace vantorel
