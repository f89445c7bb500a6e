#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace vantorel {

// "型号解析": a designation typed or given is decoded on every keystroke; the parts (代号, 含义), the
// type, the sizes, both Chinese forms and the maker are shown. "在目录中查找" hands the current-system
// form to `find`.
class DesignationDialog final : public QDialog {
    Q_OBJECT

public:
    explicit DesignationDialog(std::function<void(const QString&)> find, QWidget* parent = nullptr);

    // Puts the text into the line edit and decodes it.
    void setDesignation(const QString& text);

private:
    void decode();

    std::function<void(const QString&)> find_;
    QString current_;
    QLineEdit* text_ = nullptr;
    QTableWidget* parts_ = nullptr;
    QLabel* type_ = nullptr;
    QLabel* inner_ = nullptr;
    QLabel* outer_ = nullptr;
    QLabel* thickness_ = nullptr;
    QLabel* currentForm_ = nullptr;
    QLabel* oldForm_ = nullptr;
    QLabel* maker_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* findButton_ = nullptr;
};

} // namespace vantorel
