#include "catalogue/jet_copy_cache.h"

#include "catalogue/catalogue_password.h"
#include "catalogue/catalogue_writer.h"
#include "catalogue/jet_memory_catalogue.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <system_error>

namespace vantorel {

namespace {

constexpr const char* kCopyPrefix = "jet-";
constexpr const char* kCopySuffix = ".lcz";

// FNV-1a: a stable name, not a secret; the copy is keyed with the catalogue's password.
std::uint64_t hashOf(const std::string& bytes)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const char c : bytes) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 1099511628211ULL;
    }
    return hash;
}

std::string hex(std::uint64_t value)
{
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

std::string pathHash(const std::filesystem::path& file)
{
    std::error_code ec;
    const auto absolute = std::filesystem::absolute(file, ec);
    return hex(hashOf((ec ? file : absolute).lexically_normal().string()));
}

// Writes the copy beside the older ones, then removes those; any failure leaves at most a stale copy.
void keepCopy(const std::filesystem::path& folder, const std::filesystem::path& copy, const std::string& password,
              const std::vector<CatalogueRow>& rows)
{
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ec);
    auto writer = CatalogueWriter::start(copy, password, true);
    if (!writer)
        return;
    for (const auto& row : rows)
        if (!writer.value()->add(row))
            return;
    if (!writer.value()->finish())
        return;
    const auto samePath = copy.filename().string().substr(0, std::string(kCopyPrefix).size() + 17);
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        const auto name = entry.path().filename().string();
        if (name.starts_with(samePath) && name.ends_with(kCopySuffix) && entry.path() != copy)
            std::filesystem::remove(entry.path(), ec);
    }
}

} // namespace

std::optional<std::filesystem::path> jetCopyFolder()
{
    if (const char* cache = std::getenv("XDG_CACHE_HOME"); cache && *cache)
        return std::filesystem::path(cache) / "vantorel";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".cache" / "vantorel";
    return std::nullopt;
}

std::filesystem::path jetCopyFile(const std::filesystem::path& folder, const std::filesystem::path& file,
                                  const FileIdentity& identity)
{
    const std::string fields = std::to_string(identity.device) + ":" + std::to_string(identity.inode) + ":"
                               + std::to_string(identity.size) + ":" + std::to_string(identity.modifiedNs) + ":"
                               + std::to_string(identity.changedNs);
    return folder / (kCopyPrefix + pathHash(file) + "-" + hex(hashOf(fields)) + kCopySuffix);
}

Result<OpenedCatalogue, CatalogueError> openJetThroughCopy(const std::filesystem::path& file,
                                                           const std::string& password,
                                                           const std::optional<std::filesystem::path>& folder,
                                                           const JetRowReader& readRows)
{
    // The identity before the rows are read: a file changed meanwhile is then read again next time.
    const auto identity = identityOf(file);
    const bool keep = folder && identity && isValidCataloguePassword(password);
    const auto copy = keep ? jetCopyFile(*folder, file, identity.value()) : std::filesystem::path();
    std::error_code ec;
    if (keep && std::filesystem::is_regular_file(copy, ec)) {
        auto kept = openCatalogue(copy, password);
        if (kept && kept->format == CatalogueFormat::SqlCipher)
            return OpenedCatalogue{kept->connection, CatalogueFormat::Jet4};
        std::filesystem::remove(copy, ec); // damaged or keyed otherwise: made again below
    }
    auto rows = readRows();
    if (!rows)
        return rows.error();
    auto memory = copyIntoMemory(rows.value(), file.string());
    if (!memory)
        return memory.error();
    if (keep)
        keepCopy(*folder, copy, password, rows.value());
    return OpenedCatalogue{std::move(memory.value()), CatalogueFormat::Jet4};
}

} // namespace vantorel
