#include "catalogue/catalogue_opener.h"

#include "catalogue/catalogue_cipher.h"
#include "catalogue/catalogue_password.h"
#include "catalogue/catalogue_schema.h"
#include "catalogue/jet/access_format.h"
#include "catalogue/jet/jet_catalogue_reader.h"
#include "catalogue/jet/jet_password.h"
#include "catalogue/jet_copy_cache.h"
#include "catalogue/read_failure.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <set>

namespace vantorel {

namespace {

constexpr std::size_t kSniffBytes = 128;
constexpr std::uintmax_t kCipherPageSize = 1024;

CatalogueError failure(CatalogueErrorKind kind, const std::filesystem::path& file, std::string detail = {})
{
    return {kind, file.string(), std::move(detail)};
}

Result<std::string, CatalogueError> firstBytes(const std::filesystem::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return failure(CatalogueErrorKind::Unreadable, file, std::strerror(errno));
    std::string bytes(kSniffBytes, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad())
        return failure(CatalogueErrorKind::Unreadable, file, "read error");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

// Whether the password opens the Jet 4 file, by its header page.
bool jetPasswordMatches(const std::filesystem::path& file, const std::string& password)
{
    constexpr std::size_t kHeaderPage = 4096;
    std::ifstream in(file, std::ios::binary);
    std::string page(kHeaderPage, '\0');
    in.read(page.data(), static_cast<std::streamsize>(page.size()));
    page.resize(static_cast<std::size_t>(in.gcount()));
    return jet4PasswordMatches(page, password);
}

bool looksLikeText(const std::string& bytes)
{
    return std::all_of(bytes.begin(), bytes.end(), [](char c) {
        const auto u = static_cast<unsigned char>(c);
        return u >= 0x20 || u == '\n' || u == '\r' || u == '\t';
    });
}

// Table `bearing` must be there with the nine columns; other columns are allowed and never read.
Result<Done, CatalogueError> checkSchema(sqlite3* db, const std::filesystem::path& file)
{
    Statement info(db, "PRAGMA table_info(bearing)");
    if (!info.ok())
        return readFailure(db, file.string());
    std::set<std::string> present;
    int rc = SQLITE_ROW;
    while ((rc = info.step()) == SQLITE_ROW) {
        std::string name(info.text(1));
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        present.insert(name);
    }
    if (rc != SQLITE_DONE)
        return readFailure(db, file.string());
    if (present.empty())
        return failure(CatalogueErrorKind::NoBearingTable, file);
    for (const auto name : kColumnNames)
        if (!present.contains(std::string(name)))
            return failure(CatalogueErrorKind::MissingColumn, file, "no column " + std::string(name));
    return Done{};
}

Result<OpenedCatalogue, CatalogueError> openSqlCipher(const std::filesystem::path& file, const std::string& password,
                                                      const std::string& header)
{
    if (header.empty())
        return failure(CatalogueErrorKind::NotACatalogue, file, "the file is empty");
    if (header.starts_with(std::string_view("SQLite format 3\0", 16)))
        return failure(CatalogueErrorKind::NotACatalogue, file, "an unencrypted SQLite database");
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (ec)
        return failure(CatalogueErrorKind::Unreadable, file, ec.message());
    if (size % kCipherPageSize != 0 || looksLikeText(header))
        return failure(CatalogueErrorKind::NotACatalogue, file, "neither a SQLCipher nor a Jet 4.0 database");
    if (!isValidCataloguePassword(password))
        return failure(CatalogueErrorKind::BadPassword, file, "it must be 13 printable ASCII characters");

    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK)
        return failure(CatalogueErrorKind::Unreadable, file, lastError(db.get()));
    if (!keyCatalogue(db.get(), password))
        return failure(CatalogueErrorKind::Unreadable, file, lastError(db.get()));
    // The first read decrypts page 1: a wrong key shows here.
    if (!execute(db.get(), "SELECT count(*) FROM sqlite_master")) {
        if (sqlite3_errcode(db.get()) == SQLITE_NOTADB)
            return failure(CatalogueErrorKind::WrongPassword, file, "or the file is damaged");
        return readFailure(db.get(), file.string());
    }
    // A second guard besides the read-only open: no statement on this connection may write. The page
    // cache (negative: KiB) is 32 MiB instead of SQLite's 2 MiB: SQLCipher decrypts every page it reads
    // again after the page left the cache, so the index pages a search walks and the rows scrolled back
    // to stay decrypted in memory. That is about two thirds of the 48 MB sample catalogue, whose CSV is 21 MB.
    if (!execute(db.get(), "PRAGMA query_only = 1; PRAGMA cache_size = -32768"))
        return readFailure(db.get(), file.string());
    if (auto schema = checkSchema(db.get(), file); !schema)
        return schema.error();
    // One read transaction for the connection's life: the file does not change while it is used (the store
    // reopens a changed file), so no statement pays the lock, journal check and cache revalidation of its own.
    if (!execute(db.get(), "BEGIN; SELECT count(*) FROM sqlite_master"))
        return readFailure(db.get(), file.string());
    auto connection = std::make_shared<CatalogueConnection>(std::move(db));
    if (!connection->ready())
        return failure(CatalogueErrorKind::QueryFailed, file, lastError(connection->db()));
    return OpenedCatalogue{std::move(connection), CatalogueFormat::SqlCipher};
}

} // namespace

SqliteDb createMemoryCatalogue()
{
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(":memory:", &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    SqliteDb db(raw);
    if (rc != SQLITE_OK || !execute(db.get(), kCreateBearingTable))
        return nullptr;
    return db;
}

Result<OpenedCatalogue, CatalogueError> openCatalogue(const std::filesystem::path& file, const std::string& password)
{
    auto header = firstBytes(file);
    if (!header)
        return header.error();
    const auto format = detectAccessFormat(header.value());
    switch (format) {
    case AccessFormat::Jet4: {
        // A kept copy is used only once the Jet file's own password is known to open it; otherwise the
        // reader says why not.
        const auto folder = jetPasswordMatches(file, password) ? jetCopyFolder() : std::nullopt;
        return openJetThroughCopy(file, password, folder, [&] { return readJetCatalogue(file, password); });
    }
    case AccessFormat::Jet3:
    case AccessFormat::Ace:
        return failure(CatalogueErrorKind::UnsupportedJet, file, jetFormatName(format));
    case AccessFormat::NotAccess:
        break;
    }
    return openSqlCipher(file, password, header.value());
}

} // namespace vantorel
