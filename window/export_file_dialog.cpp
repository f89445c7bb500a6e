#include "window/export_file_dialog.h"

#include "window_decisions/export_messages.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

namespace vantorel {

namespace {

const QString kXlsxFilter = QStringLiteral("Excel 工作簿 (*.xlsx)");
const QString kCsvFilter = QStringLiteral("CSV 文件 (*.csv)");

bool confirmReplace(QWidget* parent, const std::filesystem::path& file)
{
    QMessageBox question(QMessageBox::Warning, QString::fromUtf8(kExportTitle),
                         QString::fromStdString(replaceQuestion(file)), QMessageBox::NoButton, parent);
    QPushButton* replace = question.addButton(QStringLiteral("替换"), QMessageBox::AcceptRole);
    question.setDefaultButton(question.addButton(QStringLiteral("取消"), QMessageBox::RejectRole));
    question.exec();
    return question.clickedButton() == replace;
}

} // namespace

std::optional<ExportChoice> chooseExportFile(QWidget* parent)
{
    // Qt's own dialog, so that its labels speak Chinese like the rest of the window.
    QFileDialog dialog(parent, QString::fromUtf8(kExportTitle));
    dialog.setObjectName(QStringLiteral("exportFileDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite); // asked below, in Chinese
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilters({kXlsxFilter, kCsvFilter});
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("保存位置："));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名："));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("保存类型："));
    dialog.setLabelText(QFileDialog::Accept, QStringLiteral("保存"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    // The user's documents, else the home folder; never a folder the dialog happened to show last time.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    dialog.setDirectory(QDir(documents).exists() ? documents : QDir::homePath());
    dialog.selectFile(QStringLiteral("搜索结果.xlsx"));
    while (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        const std::filesystem::path named(QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString());
        const auto chosenType = dialog.selectedNameFilter() == kCsvFilter ? ExportFormat::Csv : ExportFormat::Xlsx;
        auto choice = exportChoiceFor(named, chosenType);
        std::error_code ec;
        if (!std::filesystem::exists(choice.file, ec) || confirmReplace(parent, choice.file))
            return choice;
    }
    return std::nullopt;
}

} // namespace vantorel
