// A broken fact file must be reported with its name and the offending line.
#include "fact_error.h"
#include "fact_loader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <unistd.h>

namespace vantorel::sample {
namespace {

namespace fs = std::filesystem;

struct Breakage {
    const char* name;
    const char* file;    // relative to the data folder
    const char* line;    // an existing line, found by its start
    const char* broken;  // what the line becomes
    const char* message; // part of the expected message
};

std::string readText(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FactErrorTest : public ::testing::TestWithParam<Breakage> {
protected:
    void SetUp() override
    {
        dataDir_ = fs::temp_directory_path() / ("vantorel-facts-" + std::to_string(::getpid()) + "-" + GetParam().name);
        fs::remove_all(dataDir_);
        fs::copy(VANTOREL_SAMPLE_DATA_DIR, dataDir_, fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(dataDir_); }

    fs::path dataDir_;
};

TEST_P(FactErrorTest, NamesFileAndLine)
{
    const Breakage& b = GetParam();
    const fs::path file = dataDir_ / b.file;
    std::string text = readText(file);
    const std::size_t at = text.find(std::string("\n") + b.line);
    ASSERT_NE(at, std::string::npos) << b.line << " is not in " << b.file;
    const std::size_t lineNumber =
        2 + static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(at), '\n'));
    const std::size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1, b.broken);
    std::ofstream(file, std::ios::binary) << text;

    try {
        loadCatalogueFacts(dataDir_);
        FAIL() << "the broken file was accepted";
    } catch (const FactError& fault) {
        const std::string message = fault.what();
        EXPECT_NE(message.find(file.string() + ":" + std::to_string(lineNumber) + ":"), std::string::npos) << message;
        EXPECT_NE(message.find(b.message), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    BrokenFiles, FactErrorTest,
    ::testing::Values(
        Breakage{"BadNumber", "dimensions/iso15_series_02.tsv", "04\t", "04\t20\t47\t1,4", "not a positive dimension"},
        Breakage{"BoreAboveOuter", "dimensions/iso15_series_03.tsv", "05\t", "05\t62\t25\t17",
                 "d must be smaller than D"},
        Breakage{"LostColumn", "options.tsv", "deep_groove_ball\tclosure\t2RS\t",
                 "deep_groove_ball\tclosure\t2RS\tnatural\t*\t-\t-\t*", "expected 9 tab-separated columns"},
        Breakage{"EmptyCell", "series.tsv", "62\t",
                 "62\tdeep_groove_ball\t-\t62\tdimensions/iso15_series_02.tsv\t\t-\t-", "empty cell in column 'd_min'"},
        Breakage{"UnknownType", "series.tsv", "63\t",
                 "63\tdeep_groove_bal\t-\t63\tdimensions/iso15_series_03.tsv\t-\t-\t-", "unknown type"},
        Breakage{"UnknownPlaceholder", "designation_templates.tsv", "skf\tcylindrical_roller\t",
                 "skf\tcylindrical_roller\t*\t{prefix}_{digits}{code}_{desing}", "unknown placeholder {desing}"},
        Breakage{"UnknownOption", "designation_suffixes.tsv", "nsk\tdeep_groove_ball\tclosure\t2RS\t",
                 "nsk\tdeep_groove_ball\tclosure\t2RSS\tDDU", "has no option '2RSS'"},
        Breakage{"UnknownStyle", "brands.tsv", "SKF\tspherical_plain\t", "SKF\tspherical_plain\tskff\t*\t-\t-",
                 "unknown designation style 'skff'"},
        Breakage{"ForeignSeries", "brands.tsv", "MRC\t", "MRC\tdeep_groove_ball\tmrc\t62,NU2\t10\t100",
                 "'NU2' is not a series of deep_groove_ball"},
        Breakage{"ShortConstruction", "old_number_series.tsv", "NU2\t", "NU2\t0\t3\t2\t2\t-", "construction two"}),
    [](const ::testing::TestParamInfo<Breakage>& testInfo) { return std::string(testInfo.param.name); });

} // namespace
} // namespace vantorel::sample
