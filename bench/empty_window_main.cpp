// The floor of the window's start-up: an empty window of the main window's client size, shown.
#include "window_decisions/control_table.h"
#include "window_decisions/twips.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(vantorel::twipsToPixels(vantorel::kClientWidthTwips),
                        vantorel::twipsToPixels(vantorel::kClientHeightTwips));
    window.show();
    return application.exec();
}
