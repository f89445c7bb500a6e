#include "tests/support/test_catalogue.h"

#include "catalogue/catalogue_csv.h"
#include "catalogue/catalogue_store.h"
#include "catalogue/catalogue_writer.h"
#include "common/text_file.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

namespace vantorel::test {

namespace {

[[noreturn]] void fatal(const std::string& message)
{
    std::cerr << "test set-up failed: " << message << '\n';
    std::abort();
}

} // namespace

std::filesystem::path testDataFolder()
{
    return VANTOREL_TEST_DATA_DIR;
}

std::filesystem::path sharedFixturesFolder()
{
    return VANTOREL_SHARED_FIXTURES_DIR;
}

std::vector<CatalogueRow> smallCatalogueRows()
{
    const auto text = readTextFile(testDataFolder() / "small_catalogue.csv");
    if (!text)
        fatal(text.error().message);
    std::vector<CatalogueRow> rows;
    const auto read = readCatalogueCsv(text.value(), [&](const CatalogueRow& row) -> Result<Done> {
        rows.push_back(row);
        return Done{};
    });
    if (!read)
        fatal(read.error().message);
    return rows;
}

void buildCatalogue(const std::filesystem::path& target, const std::vector<CatalogueRow>& rows,
                    const std::string& password)
{
    auto writer = CatalogueWriter::start(target, password, true);
    if (!writer)
        fatal(writer.error().message);
    for (const auto& row : rows)
        if (auto added = writer.value()->add(row); !added)
            fatal(added.error().message);
    if (auto finished = writer.value()->finish(); !finished)
        fatal(finished.error().message);
}

void buildSmallCatalogue(const std::filesystem::path& target)
{
    buildCatalogue(target, smallCatalogueRows());
}

std::string numbered(const char* prefix, std::size_t n)
{
    std::string cell = prefix;
    cell += std::to_string(n);
    return cell;
}

void layOutAppFolder(const std::filesystem::path& folder)
{
    std::filesystem::create_directories(folder);
    std::ofstream ini(folder / "vantorel.ini");
    ini << "[catalogue]\npassword = " << kTestPassword << "\n"
        << "[company]\nphone = 0755-8632 1000\nfax = 0755-8632 1001\naddress = 深圳市南山区科技南路 88 号\n"
        << "[about]\ndeveloper = Quillmar 软件部\nrights = 版权所有 © 2011 Quillmar\n"
        << "[web]\nhost = www.quillmar.example\n";
    buildSmallCatalogue(folder / kCatalogueFileName);
    const auto img = std::filesystem::path(VANTOREL_SOURCE_DIR) / "assets" / "img";
    std::error_code ec;
    if (std::filesystem::is_directory(img, ec))
        std::filesystem::copy(img, folder / "img", std::filesystem::copy_options::recursive, ec);
}

} // namespace vantorel::test
