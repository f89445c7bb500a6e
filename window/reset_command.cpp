#include "window/main_window.h"

#include <QComboBox>
#include <QLineEdit>

namespace vantorel {

void MainWindow::resetCriteria()
{
    const SearchCriteria notGiven;
    controls_.txtxh->setText(QString::fromStdString(notGiven.modelNumber));
    controls_.txtnj->setText(QString::fromStdString(notGiven.innerDiameter));
    controls_.txtwj->setText(QString::fromStdString(notGiven.outerDiameter));
    controls_.txthd->setText(QString::fromStdString(notGiven.thickness));
    controls_.Combo2->setEditText(QString::fromStdString(notGiven.brand));
    controls_.Combo3->setEditText(QString::fromStdString(notGiven.type));
}

} // namespace vantorel
