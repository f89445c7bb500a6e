#include "window_decisions/export_messages.h"

#include "catalogue/catalogue_error.h"
#include "export/xlsx_results_writer.h"

#include <algorithm>
#include <cctype>
#include <cerrno>

namespace vantorel {

namespace {

std::string lowerExtension(const std::filesystem::path& file)
{
    std::string extension = file.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension;
}

std::string writeCause(int osError)
{
    switch (osError) {
    case ENOSPC:
    case EDQUOT:
        return "磁盘空间不足";
    case EACCES:
    case EPERM:
        return "没有写入这个位置的权限";
    case EROFS:
        return "这个位置是只读的";
    case ENOENT:
    case ENOTDIR:
        return "文件夹不存在";
    default:
        return "文件无法写入";
    }
}

} // namespace

ExportChoice exportChoiceFor(const std::filesystem::path& named, ExportFormat chosenType)
{
    const auto extension = lowerExtension(named);
    if (extension == ".csv")
        return {named, ExportFormat::Csv};
    if (extension == ".xlsx")
        return {named, ExportFormat::Xlsx};
    auto file = named;
    file += chosenType == ExportFormat::Csv ? ".csv" : ".xlsx";
    return {file, chosenType};
}

std::string replaceQuestion(const std::filesystem::path& file)
{
    return "文件“" + file.filename().string() + "”已存在。\n要替换它吗？";
}

InfoBox exportDoneBox(std::size_t rows, const std::filesystem::path& file)
{
    return {kExportTitle, boxText({"已导出" + std::to_string(rows) + "条记录到：", file.string()})};
}

InfoBox exportFailureBox(const ExportFailure& failure, const std::filesystem::path& file)
{
    std::string cause;
    switch (failure.kind) {
    case ExportFailureKind::TooManyRows:
        cause = "结果超过 Excel 工作表能容纳的" + std::to_string(kXlsxMaxDataRows) + "行，请导出为 CSV 文件";
        break;
    case ExportFailureKind::TargetExists:
        cause = "文件已存在，未被替换";
        break;
    case ExportFailureKind::Damaged:
        cause = causeOf(CatalogueErrorKind::Damaged).chinese;
        break;
    case ExportFailureKind::Cancelled:
    case ExportFailureKind::CannotWrite:
        cause = writeCause(failure.osError);
        break;
    }
    // The failure's message is English, for the command line: the Chinese box has the cause alone.
    return {kExportTitle, boxText({"无法导出结果：" + file.string(), "原因：" + cause})};
}

} // namespace vantorel
