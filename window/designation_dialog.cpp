#include "window/designation_dialog.h"

#include "designation/designation_decoder.h"
#include "window_decisions/designation_view.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace vantorel {
namespace {

QString text(const std::string& utf8)
{
    return QString::fromStdString(utf8);
}

QLabel* valueLabel(const char* name, QWidget* parent)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

} // namespace

DesignationDialog::DesignationDialog(std::function<void(const QString&)> find, QWidget* parent)
    : QDialog(parent), find_(std::move(find))
{
    setObjectName(QStringLiteral("DesignationDialog"));
    setWindowTitle(QStringLiteral("型号解析"));

    text_ = new QLineEdit(this);
    text_->setObjectName(QStringLiteral("txtDesignation"));
    text_->setPlaceholderText(QStringLiteral("输入轴承型号，如 6204-2RS/C3 或 180204"));

    parts_ = new QTableWidget(0, 2, this);
    parts_->setObjectName(QStringLiteral("tblParts"));
    parts_->setHorizontalHeaderLabels({QStringLiteral("代号"), QStringLiteral("含义")});
    parts_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    parts_->horizontalHeader()->setStretchLastSection(true);
    parts_->verticalHeader()->hide();
    parts_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    parts_->setSelectionBehavior(QAbstractItemView::SelectRows);

    status_ = valueLabel("lblStatus", this);
    type_ = valueLabel("lblType", this);
    inner_ = valueLabel("lblInner", this);
    outer_ = valueLabel("lblOuter", this);
    thickness_ = valueLabel("lblThickness", this);
    currentForm_ = valueLabel("lblNewDesignation", this);
    oldForm_ = valueLabel("lblOldDesignation", this);
    maker_ = valueLabel("lblMaker", this);

    auto* facts = new QFormLayout;
    facts->addRow(QStringLiteral("类型："), type_);
    facts->addRow(QStringLiteral("内径："), inner_);
    facts->addRow(QStringLiteral("外径："), outer_);
    facts->addRow(QStringLiteral("厚度："), thickness_);
    facts->addRow(QStringLiteral("新型号："), currentForm_);
    facts->addRow(QStringLiteral("旧型号："), oldForm_);
    facts->addRow(QStringLiteral("厂家："), maker_);

    auto* buttons = new QDialogButtonBox(this);
    findButton_ = buttons->addButton(QStringLiteral("在目录中查找"), QDialogButtonBox::ActionRole);
    findButton_->setObjectName(QStringLiteral("cmdFindInCatalogue"));
    QPushButton* close = buttons->addButton(QStringLiteral("关闭"), QDialogButtonBox::RejectRole);
    close->setObjectName(QStringLiteral("cmdClose"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addWidget(parts_, 1);
    layout->addWidget(status_);
    layout->addLayout(facts);
    layout->addWidget(buttons);
    resize(460, 480);

    connect(text_, &QLineEdit::textChanged, this, &DesignationDialog::decode);
    connect(findButton_, &QPushButton::clicked, this, [this] {
        if (!current_.isEmpty())
            find_(current_);
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    decode();
}

void DesignationDialog::setDesignation(const QString& designation)
{
    if (text_->text() == designation)
        decode(); // the same text again: no textChanged, but the dialog may show an edited one
    else
        text_->setText(designation); // decodes through textChanged
}

void DesignationDialog::decode()
{
    const DesignationView view = designationView(designation::decodeDesignation(text_->text().toStdString()));
    parts_->setRowCount(static_cast<int>(view.parts.size()));
    for (int row = 0; row < parts_->rowCount(); ++row) {
        const auto& [code, meaning] = view.parts[static_cast<std::size_t>(row)];
        parts_->setItem(row, 0, new QTableWidgetItem(text(code)));
        parts_->setItem(row, 1, new QTableWidgetItem(text(meaning)));
    }
    status_->setText(text(view.status));
    type_->setText(text(view.type));
    inner_->setText(text(view.inner));
    outer_->setText(text(view.outer));
    thickness_->setText(text(view.thickness));
    currentForm_->setText(text(view.current));
    oldForm_->setText(text(view.old));
    maker_->setText(text(view.maker));
    current_ = view.canFind ? text(view.current) : QString();
    findButton_->setEnabled(view.canFind);
}

} // namespace vantorel
