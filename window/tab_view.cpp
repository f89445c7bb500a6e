#include "window/main_window.h"

#include "window/drawing_loader.h"
#include "window/tab_strip.h"
#include "window_decisions/control_table.h"

#include <QFrame>
#include <QLabel>
#include <QTableView>

namespace vantorel {

void MainWindow::onTabClick()
{
    const QString caption = controls_.TabStrip1->tabText(controls_.TabStrip1->currentIndex());
    if (caption == QString::fromUtf8(kParameterTabCaption)) {
        controls_.DataGrid1->show();
        controls_.Frame2->hide();
    } else if (caption == QString::fromUtf8(kDrawingTabCaption)) {
        controls_.DataGrid1->hide();
        controls_.Frame2->show();
        loadDrawing();
        controls_.Picture1->raise();
    }
}

void MainWindow::loadDrawing()
{
    controls_.Picture1->setPixmap(loadDrawingPicture(installation_.dataFolder, selectedType_.toStdString()));
}

} // namespace vantorel
