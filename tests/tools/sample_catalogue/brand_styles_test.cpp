// Each maker's own way of writing a model, and the new number it stands for.
#include "catalogue_fixture.h"

#include <gtest/gtest.h>

namespace vantorel::sample::test {
namespace {

struct BrandModel {
    const char* brand;
    const char* canX;
    const char* newX;
};

class BrandStyleTest : public ::testing::TestWithParam<BrandModel> {};

TEST_P(BrandStyleTest, BrandModelStandsForTheNewNumber)
{
    const BrandModel& model = GetParam();
    const StoredRow* row = brandRow(model.brand, model.canX);
    ASSERT_NE(row, nullptr) << model.brand << " writes no " << model.canX;
    EXPECT_EQ(row->newX, model.newX);
}

INSTANTIATE_TEST_SUITE_P(
    MakersCatalogues, BrandStyleTest,
    ::testing::Values(BrandModel{"SKF", "6204-2RSH", "6204-2RS"}, BrandModel{"SKF", "6204-2Z/C3", "6204-2Z/C3"},
                      BrandModel{"SKF", "6310 M/C3", "6310M/C3"}, BrandModel{"FAG", "6204-2RSR-C3", "6204-2RS/C3"},
                      BrandModel{"FAG", "6204-2ZR", "6204-2Z"}, BrandModel{"FAG", "6310-M-C3", "6310M/C3"},
                      BrandModel{"NSK", "6204DDU", "6204-2RS"}, BrandModel{"NSK", "6204VV", "6204-2RZ"},
                      BrandModel{"NSK", "6204ZZCM", "6204-2Z"}, BrandModel{"NSK", "6804DDU", "61804-2RS"},
                      BrandModel{"NTN", "6204LLU", "6204-2RS"}, BrandModel{"NTN", "6204ZZC3", "6204-2Z/C3"},
                      BrandModel{"KOYO", "6204-2RSC3", "6204-2RS/C3"}, BrandModel{"KOYO", "6204ZZ", "6204-2Z"},
                      BrandModel{"NACHI", "6204-2NSE", "6204-2RS"}, BrandModel{"NACHI", "6204ZZE", "6204-2Z"},
                      BrandModel{"SNR", "6204.EEJ30", "6204-2RS/C3"}, BrandModel{"MRC", "204SFF", "6204-2RS"},
                      BrandModel{"FAFNIR", "204PP", "6204-2RS"}, BrandModel{"SKF", "30205 J2/Q", "30205"},
                      BrandModel{"FAG", "30205-A", "30205"}, BrandModel{"NSK", "HR30205J", "30205"},
                      BrandModel{"NTN", "4T-30205", "30205"}, BrandModel{"KOYO", "30205JR", "30205"},
                      BrandModel{"NSK", "HR32005XJ", "32005"},
                      BrandModel{"NTN", "4T-LM11949/LM11910", "LM11949/LM11910"},
                      BrandModel{"SKF", "NU 206 ECP", "NU206E"}, BrandModel{"SKF", "NJ 2308 ECM/C3", "NJ2308EM/C3"},
                      BrandModel{"FAG", "NU206-E-TVP2", "NU206E"}, BrandModel{"NSK", "NU206EW", "NU206E"},
                      BrandModel{"NTN", "NU206E", "NU206E"}, BrandModel{"SKF", "22210 E", "22210E"},
                      BrandModel{"SKF", "22210 EK/C3", "22210EK/C3"}, BrandModel{"FAG", "22210-E1", "22210E"},
                      BrandModel{"FAG", "22210-E1-K-C3", "22210EK/C3"}, BrandModel{"NSK", "22210EAE4", "22210E"},
                      BrandModel{"SKF", "1205 EKTN9/C3", "1205K/C3"}, BrandModel{"FAG", "1205-K-TVH-C3", "1205K/C3"},
                      BrandModel{"SKF", "7205 BECBP", "7205B"}, BrandModel{"FAG", "7205-B-TVP", "7205B"},
                      BrandModel{"SKF", "7005 CD/P4A", "7005C/P4"}, BrandModel{"FAG", "B7005-C-T-P4S-UL", "7005C/P4"},
                      BrandModel{"SKF", "29412 E", "29412E"}, BrandModel{"SKF", "81105 TN", "81105"},
                      BrandModel{"INA", "81105-TV", "81105"}, BrandModel{"SKF", "NA 4905", "NA4905"},
                      BrandModel{"IKO", "NA 4905 UU", "NA4905-2RS"}, BrandModel{"INA", "NA4905-2RSR", "NA4905-2RS"},
                      BrandModel{"SKF", "GE 20 ES-2RS", "GE20ES-2RS"}, BrandModel{"INA", "GE20-DO", "GE20ES"},
                      BrandModel{"NTN", "UCP205D1", "UCP205"}, BrandModel{"FYH", "UCP205", "UCP205"},
                      BrandModel{"THK", "LM20UU-OP", "LM20UU-OP"}, BrandModel{"-", "6204-2RZ/P63", "6204-2RZ/P63"}),
    [](const ::testing::TestParamInfo<BrandModel>& testInfo) {
        return testName(std::string(testInfo.param.brand) + "_" + testInfo.param.canX);
    });

} // namespace
} // namespace vantorel::sample::test
