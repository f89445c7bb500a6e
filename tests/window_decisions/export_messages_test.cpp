#include "window_decisions/export_messages.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace vantorel {
namespace {

struct ChoiceCase {
    const char* name;
    const char* named;
    ExportFormat chosenType;
    ExportChoice choice;
};

void PrintTo(const ChoiceCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportChoiceFor : public testing::TestWithParam<ChoiceCase> {};

TEST_P(ExportChoiceFor, TakesTheNamesExtensionElseAddsTheChosenTypes)
{
    EXPECT_EQ(exportChoiceFor(GetParam().named, GetParam().chosenType), GetParam().choice);
}

INSTANTIATE_TEST_SUITE_P(
    Names, ExportChoiceFor,
    testing::Values(ChoiceCase{"NoExtensionXlsx", "/d/报价", ExportFormat::Xlsx, {"/d/报价.xlsx", ExportFormat::Xlsx}},
                    ChoiceCase{"NoExtensionCsv", "/d/报价", ExportFormat::Csv, {"/d/报价.csv", ExportFormat::Csv}},
                    ChoiceCase{"CsvNameWins", "/d/a.csv", ExportFormat::Xlsx, {"/d/a.csv", ExportFormat::Csv}},
                    ChoiceCase{"XlsxNameWins", "/d/a.xlsx", ExportFormat::Csv, {"/d/a.xlsx", ExportFormat::Xlsx}},
                    ChoiceCase{"UpperCase", "/d/A.CSV", ExportFormat::Xlsx, {"/d/A.CSV", ExportFormat::Csv}},
                    ChoiceCase{"OtherExtension", "/d/a.txt", ExportFormat::Csv, {"/d/a.txt.csv", ExportFormat::Csv}},
                    ChoiceCase{
                        "DotsInTheName", "/d/6204.2RS", ExportFormat::Xlsx, {"/d/6204.2RS.xlsx", ExportFormat::Xlsx}}),
    [](const auto& row) { return std::string(row.param.name); });

struct FailureCase {
    const char* name;
    ExportFailure failure;
    const char* cause;
};

void PrintTo(const FailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportFailureBox : public testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailureBox, NamesTheFileAndTheCauseInChinese)
{
    const auto box = exportFailureBox(GetParam().failure, "/home/clerk/报价.xlsx");
    EXPECT_EQ(box.title, "导出结果");
    EXPECT_EQ(box.text, boxText({"无法导出结果：/home/clerk/报价.xlsx", std::string("原因：") + GetParam().cause}));
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ExportFailureBox,
    testing::Values(
        FailureCase{"DiskFull", {ExportFailureKind::CannotWrite, "x: No space left on device", ENOSPC}, "磁盘空间不足"},
        FailureCase{
            "NoPermission", {ExportFailureKind::CannotWrite, "x: Permission denied", EACCES}, "没有写入这个位置的权限"},
        FailureCase{
            "ReadOnly", {ExportFailureKind::CannotWrite, "x: Read-only file system", EROFS}, "这个位置是只读的"},
        FailureCase{
            "NoFolder", {ExportFailureKind::CannotWrite, "x: No such file or directory", ENOENT}, "文件夹不存在"},
        FailureCase{
            "OtherCause", {ExportFailureKind::CannotWrite, "x: the spreadsheet cannot be written", 0}, "文件无法写入"},
        FailureCase{"TooManyRows",
                    {ExportFailureKind::TooManyRows, "x: 1100000 rows", 0},
                    "结果超过 Excel 工作表能容纳的1048575行，请导出为 CSV 文件"},
        FailureCase{"Exists", {ExportFailureKind::TargetExists, "x: already exists", 0}, "文件已存在，未被替换"},
        FailureCase{
            "Damaged", {ExportFailureKind::Damaged, "row 7 cannot be read", 0}, "数据库文件已损坏"}),
    [](const auto& row) { return std::string(row.param.name); });

TEST(ExportMessages, DoneBoxAndReplaceQuestion)
{
    EXPECT_EQ(exportDoneBox(172000, "/home/clerk/报价.csv"),
              (InfoBox{"导出结果", boxText({"已导出172000条记录到：", "/home/clerk/报价.csv"})}));
    EXPECT_EQ(replaceQuestion("/home/clerk/报价.csv"), "文件“报价.csv”已存在。\n要替换它吗？");
}

} // namespace
} // namespace vantorel
