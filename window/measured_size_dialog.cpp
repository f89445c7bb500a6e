#include "window/measured_size_dialog.h"

#include "window/info_commands.h"
#include "window/measured_result_model.h"
#include "window_decisions/measured_size_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace vantorel {

namespace {

QLineEdit* lengthEdit(const char* name, const char* text, QWidget* parent)
{
    auto* edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

} // namespace

MeasuredSizeDialog::MeasuredSizeDialog(Finder find, std::function<void(const QString&)> chosen,
                                       const QStringList& types, QWidget* parent)
    : QDialog(parent), find_(std::move(find)), chosen_(std::move(chosen)), inner_(lengthEdit("txtInner", "", this)),
      outer_(lengthEdit("txtOuter", "", this)), thickness_(lengthEdit("txtThickness", "", this)),
      tolerance_(lengthEdit("txtTolerance", "0.3", this)), type_(new QComboBox(this)), status_(new QLabel(this)),
      grid_(new QTableView(this)), rows_(new MeasuredResultModel(this))
{
    setObjectName(QStringLiteral("measuredSizeDialog"));
    setWindowTitle(QStringLiteral("按实测尺寸查找"));
    type_->setObjectName(QStringLiteral("cboType"));
    type_->addItems(types);
    status_->setObjectName(QStringLiteral("lblStatus"));
    auto* findButton = new QPushButton(QStringLiteral("查找"), this);
    findButton->setObjectName(QStringLiteral("cmdFind"));
    findButton->setDefault(true);

    auto* fields = new QFormLayout;
    fields->addRow(QStringLiteral("内径（mm）"), inner_);
    fields->addRow(QStringLiteral("外径（mm）"), outer_);
    fields->addRow(QStringLiteral("厚度（mm）"), thickness_);
    fields->addRow(QStringLiteral("允许偏差（mm）"), tolerance_);
    fields->addRow(QStringLiteral("类型"), type_);
    auto* top = new QHBoxLayout;
    top->addLayout(fields);
    top->addWidget(findButton, 0, Qt::AlignBottom);
    top->addStretch();

    grid_->setObjectName(QStringLiteral("gridMeasured"));
    grid_->setModel(rows_);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid_->setSelectionMode(QAbstractItemView::SingleSelection);
    grid_->setWordWrap(false);
    grid_->verticalHeader()->setDefaultSectionSize(grid_->fontMetrics().height() + 6);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(status_);
    layout->addWidget(grid_, 1);
    resize(820, 520);

    connect(findButton, &QPushButton::clicked, this, &MeasuredSizeDialog::findRows);
    connect(grid_, &QAbstractItemView::doubleClicked, this, &MeasuredSizeDialog::chooseRow);
}

MeasuredSizeDialog::~MeasuredSizeDialog() = default;

void MeasuredSizeDialog::findRows()
{
    const auto query = measuredQueryFromTexts({inner_->text().toStdString(), outer_->text().toStdString(),
                                               thickness_->text().toStdString(), tolerance_->text().toStdString(),
                                               type_->currentText().toStdString()});
    if (!query) {
        status_->setText(QString::fromStdString(query.error().message));
        return;
    }
    auto found = find_(query.value());
    if (!found) {
        status_->setText(QString::fromStdString(found.error().status));
        showInfoBox(this, found.error().box);
        return;
    }
    status_->setText(QString::fromStdString(measuredCountText(found->count, found->rows.count())));
    rows_->bind(std::move(found.value()));
    grid_->setColumnHidden(static_cast<int>(Leixing) + 1, true);
    grid_->resizeColumnsToContents();
}

void MeasuredSizeDialog::chooseRow(const QModelIndex& index)
{
    if (index.isValid())
        chosen_(rows_->newModelNumber(index.row()));
}

} // namespace vantorel
