// The search path, from the seven criterion texts to the two results, against the small test catalogue
// built once into a temporary folder.
//
// Input: the last byte chooses how the criteria are filled (see fillCriteria); the bytes before it are
// the seven texts in criterion order, each ended by a backslash and any other byte ("\\" stands for one
// backslash), as FuzzedDataProvider::ConsumeRandomLengthString reads them.
//
// Properties: no crash; every search succeeds; with a criterion the exact result is there and each of its
// rows is in the fuzzy result; placement and count text follow the results; every row of a result is
// readable and is a row of the catalogue; both results hold exactly the rows a plain reference matcher
// finds (ASCII letters folded, "%" and "_" as LIKE wildcards); the catalogue file never changes.

#include "catalogue/catalogue_csv.h"
#include "catalogue/catalogue_row.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/catalogue_writer.h"
#include "catalogue/search_criteria.h"
#include "catalogue/search_outcome.h"
#include "common/text_file.h"
#include "fuzz/fuzz_check.h"
#include "window_decisions/grid_placement.h"

#include <fuzzer/FuzzedDataProvider.h>
#include <sys/stat.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace vantorel;
using fuzz::shown;

constexpr const char* kPassword = "TestPass#2011";
constexpr std::size_t kMaxText = 4096;
// A long model number goes past the LIKE pattern limit SQLite keeps by default (50000 bytes).
constexpr std::size_t kLongText = 60000;
// How often the catalogue's bytes are compared in full; its size, inode and time are compared every run.
constexpr std::size_t kBytesCheckEvery = 256;

struct Snapshot {
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    std::int64_t changedNs = 0;

    bool operator==(const Snapshot&) const = default;
};

std::optional<Snapshot> snapshotOf(const std::filesystem::path& file)
{
    struct stat st {};
    if (::stat(file.c_str(), &st) != 0)
        return std::nullopt;
    return Snapshot{st.st_ino, st.st_size, st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec,
                    st.st_ctim.tv_sec * 1000000000LL + st.st_ctim.tv_nsec};
}

struct Fixture {
    std::filesystem::path folder;
    std::filesystem::path file;
    std::vector<CatalogueRow> rows; // the catalogue in file order; rowid i+1 is rows[i]
    std::string bytes;
    Snapshot snapshot;
    std::unique_ptr<CatalogueStore> store;
    std::size_t runs = 0;
};

Fixture* fixture = nullptr;

[[noreturn]] void setUpFailed(const std::string& why)
{
    std::fprintf(stderr, "fuzz_search: cannot set up: %s\n", why.c_str());
    std::exit(2);
}

std::string fileBytes(const std::filesystem::path& file)
{
    auto text = readTextFile(file);
    if (!text)
        setUpFailed(text.error().message);
    return std::move(text.value());
}

void checkFileUnchanged(bool bytesToo)
{
    const auto now = snapshotOf(fixture->file);
    FUZZ_CHECK(now && *now == fixture->snapshot, "the catalogue file's size, inode or times changed");
    if (bytesToo)
        FUZZ_CHECK(fileBytes(fixture->file) == fixture->bytes, "the catalogue file's bytes changed");
}

void tearDown()
{
    if (!fixture)
        return;
    fixture->store.reset();
    const auto now = snapshotOf(fixture->file);
    const bool unchanged = now && *now == fixture->snapshot && fileBytes(fixture->file) == fixture->bytes;
    std::error_code ec;
    std::filesystem::remove_all(fixture->folder, ec);
    if (!unchanged) {
        std::fprintf(stderr, "\n*** property violated: the catalogue file changed during the run\n");
        std::fflush(stderr);
        std::_Exit(1);
    }
}

// ---- The reference matcher ---------------------------------------------------------------------------

unsigned char foldAscii(unsigned char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

bool equalFolded(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return foldAscii(static_cast<unsigned char>(x)) == foldAscii(static_cast<unsigned char>(y));
           });
}

std::u32string codePoints(const std::string& text)
{
    std::u32string out;
    utf8::unchecked::utf8to32(text.begin(), text.end(), std::back_inserter(out));
    return out;
}

char32_t foldCode(char32_t c)
{
    return c < 0x80 ? foldAscii(static_cast<unsigned char>(c)) : c;
}

// LIKE without an escape character: "%" any run of characters, "_" one character, ASCII letters folded.
bool likeMatches(const std::u32string& text, const std::u32string& pattern)
{
    std::size_t t = 0;
    std::size_t p = 0;
    std::optional<std::size_t> star;
    std::size_t starText = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == U'%') {
            star = p++;
            starText = t;
        } else if (p < pattern.size() && (pattern[p] == U'_' || foldCode(pattern[p]) == foldCode(text[t]))) {
            ++p;
            ++t;
        } else if (star) {
            p = *star + 1;
            t = ++starText;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == U'%')
        ++p;
    return p == pattern.size();
}

std::optional<Column> modelColumn(const std::string& kind)
{
    if (kind == "参照型号")
        return CanX;
    if (kind == "新型号")
        return NewX;
    if (kind == "旧型号")
        return OldX;
    return std::nullopt;
}

// The conditions other than the model number hold for the row.
bool otherCriteriaHold(const SearchCriteria& criteria, const CatalogueRow& row)
{
    return (criteria.brand == kBrandNotGiven || equalFolded(row[Pingpai], criteria.brand))
           && (criteria.type == kTypeNotGiven || equalFolded(row[Leixing], criteria.type))
           && (criteria.innerDiameter.empty() || equalFolded(row[NeiJin], criteria.innerDiameter))
           && (criteria.outerDiameter.empty() || equalFolded(row[WaiJin], criteria.outerDiameter))
           && (criteria.thickness.empty() || equalFolded(row[Houdu], criteria.thickness));
}

// The LIKE reference only speaks for patterns SQLite reads as we do: valid UTF-8 without NUL.
bool likeReferenceApplies(const SearchCriteria& criteria)
{
    const auto& model = criteria.modelNumber;
    return !modelColumn(criteria.modelKind) || model.empty()
           || (utf8::is_valid(model.begin(), model.end()) && model.find('\0') == std::string::npos);
}

bool expectedExact(const SearchCriteria& criteria, const CatalogueRow& row)
{
    const auto column = modelColumn(criteria.modelKind);
    return otherCriteriaHold(criteria, row)
           && (criteria.modelNumber.empty() || !column || equalFolded(row[*column], criteria.modelNumber));
}

bool expectedFuzzy(const SearchCriteria& criteria, const CatalogueRow& row)
{
    const auto column = modelColumn(criteria.modelKind);
    return otherCriteriaHold(criteria, row)
           && (criteria.modelNumber.empty() || !column
               || likeMatches(codePoints(row[*column]), codePoints(criteria.modelNumber + "%")));
}

// ---- The checks ---------------------------------------------------------------------------------------

std::string criteriaText(const SearchCriteria& c)
{
    const auto cut = [](const std::string& text) {
        return shown(text.substr(0, 200)) + (text.size() > 200 ? "..." : "");
    };
    return "model [" + cut(c.modelNumber) + "] kind [" + cut(c.modelKind) + "] brand [" + cut(c.brand) + "] type ["
           + cut(c.type) + "] inner [" + cut(c.innerDiameter) + "] outer [" + cut(c.outerDiameter) + "] thickness ["
           + cut(c.thickness) + "]";
}

std::vector<CatalogueRow> rowsOf(const ResultSet& result, const char* name, const SearchCriteria& criteria)
{
    std::vector<CatalogueRow> rows;
    for (std::size_t i = 0; i < result.count(); ++i) {
        auto row = result.row(i);
        FUZZ_CHECK(std::find(fixture->rows.begin(), fixture->rows.end(), row) != fixture->rows.end(),
                   std::string(name) + " row " + std::to_string(i) + " of " + std::to_string(result.count())
                       + " is not a catalogue row (unreadable?) for " + criteriaText(criteria));
        for (std::size_t column = 0; column < kColumnCount; ++column)
            FUZZ_CHECK(result.cell(i, static_cast<Column>(column)) == row[column], "cell and row differ");
        rows.push_back(std::move(row));
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

template <typename Predicate> std::vector<CatalogueRow> referenceRows(Predicate matches)
{
    std::vector<CatalogueRow> rows;
    for (const auto& row : fixture->rows)
        if (matches(row))
            rows.push_back(row);
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string repeatedTo(std::string text, std::size_t length)
{
    if (text.empty())
        text = "6";
    std::string out;
    while (out.size() < length)
        out += text;
    return out;
}

// The last byte: bits 0-1 the model kind (0 the second text, else 参照型号, 新型号, 旧型号), bit 2 brand not
// given, bit 3 type not given, bit 4 the model number repeated past kLongText bytes, bit 5 the brand too.
SearchCriteria fillCriteria(FuzzedDataProvider& input)
{
    const auto choice = input.ConsumeIntegral<std::uint8_t>();
    std::array<std::string, 7> texts;
    for (auto& text : texts)
        text = input.ConsumeRandomLengthString(kMaxText);

    static constexpr std::array<const char*, 3> kKinds{"参照型号", "新型号", "旧型号"};
    SearchCriteria criteria;
    criteria.modelNumber = texts[0];
    criteria.modelKind = (choice & 3) != 0 ? std::string(kKinds[(choice & 3) - 1]) : texts[1];
    criteria.brand = (choice & 4) != 0 ? std::string(kBrandNotGiven) : texts[2];
    criteria.type = (choice & 8) != 0 ? std::string(kTypeNotGiven) : texts[3];
    criteria.innerDiameter = texts[4];
    criteria.outerDiameter = texts[5];
    criteria.thickness = texts[6];
    if ((choice & 0x10) != 0)
        criteria.modelNumber = repeatedTo(criteria.modelNumber, kLongText);
    if ((choice & 0x20) != 0 && criteria.brand != kBrandNotGiven)
        criteria.brand = repeatedTo(criteria.brand, kLongText);
    return criteria;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    auto made = std::make_unique<Fixture>();
    // In the build tree, so that what a crashed run leaves behind goes with the build.
    const std::filesystem::path parent(VANTOREL_FUZZ_TEMP_DIR);
    std::error_code ec;
    std::filesystem::create_directories(parent, ec);
    std::string pattern = (parent / "catalogue-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr)
        setUpFailed("no temporary folder");
    made->folder = pattern;
    made->file = made->folder / "db1.lcz";

    const auto csv = fileBytes(std::filesystem::path(VANTOREL_SOURCE_DIR) / "tests" / "data" / "small_catalogue.csv");
    const auto read = readCatalogueCsv(csv, [&](const CatalogueRow& row) -> Result<Done> {
        made->rows.push_back(row);
        return Done{};
    });
    if (!read)
        setUpFailed(read.error().message);
    auto writer = CatalogueWriter::start(made->file, kPassword, false);
    if (!writer)
        setUpFailed(writer.error().message);
    for (const auto& row : made->rows)
        if (auto added = writer.value()->add(row); !added)
            setUpFailed(added.error().message);
    if (auto finished = writer.value()->finish(); !finished)
        setUpFailed(finished.error().message);
    writer.value().reset();

    made->bytes = fileBytes(made->file);
    const auto snapshot = snapshotOf(made->file);
    if (!snapshot)
        setUpFailed("the built catalogue is not there");
    made->snapshot = *snapshot;
    made->store = std::make_unique<CatalogueStore>(made->file, kPassword);
    fixture = made.release();
    std::atexit(tearDown);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    FuzzedDataProvider input(data, size);
    const SearchCriteria criteria = fillCriteria(input);

    auto searched = searchCatalogue(criteria, *fixture->store);
    FUZZ_CHECK(searched.ok(),
               (searched.ok() ? std::string() : searched.error().message()) + " for " + criteriaText(criteria));
    const SearchOutcome& outcome = searched.value();

    const bool given = hasAnyCriterion(criteria);
    FUZZ_CHECK(outcome.status == countText(outcome.fuzzy.count()), outcome.status);

    const auto fuzzy = rowsOf(outcome.fuzzy, "fuzzy", criteria);
    if (!given) {
        FUZZ_CHECK(!outcome.exact, "an exact result on the full-list path");
        FUZZ_CHECK(fuzzyGridPlacement(outcome) == kFuzzyGridRaised, "the full list is not raised");
        for (std::size_t i = 0; i < fixture->rows.size() && i < outcome.fuzzy.count(); ++i)
            FUZZ_CHECK(outcome.fuzzy.row(i) == fixture->rows[i], "the full list is not in catalogue order");
        FUZZ_CHECK(outcome.fuzzy.count() == fixture->rows.size(), "the full list misses rows");
    } else {
        FUZZ_CHECK(outcome.exact.has_value(), "no exact result although a criterion is given");
        const auto exact = rowsOf(*outcome.exact, "exact", criteria);
        FUZZ_CHECK(std::includes(fuzzy.begin(), fuzzy.end(), exact.begin(), exact.end()),
                   "an exact row is missing from the fuzzy result for " + criteriaText(criteria));
        FUZZ_CHECK(fuzzyGridPlacement(outcome) == (exact.empty() ? kFuzzyGridRaised : kFuzzyGridLowered),
                   "the fuzzy grid is placed against the exact count");
        FUZZ_CHECK(exact == referenceRows([&](const CatalogueRow& row) { return expectedExact(criteria, row); }),
                   "the exact result (" + std::to_string(exact.size()) + " rows) differs from the reference for "
                       + criteriaText(criteria));
        for (const auto& row : fuzzy)
            FUZZ_CHECK(otherCriteriaHold(criteria, row), "a fuzzy row fails a criterion for " + criteriaText(criteria));
        if (likeReferenceApplies(criteria))
            FUZZ_CHECK(fuzzy == referenceRows([&](const CatalogueRow& row) { return expectedFuzzy(criteria, row); }),
                       "the fuzzy result (" + std::to_string(fuzzy.size()) + " rows) differs from the reference for "
                           + criteriaText(criteria));
    }

    checkFileUnchanged(++fixture->runs % kBytesCheckEvery == 0);
    return 0;
}
