#include "common/app_folder.h"
#include "window/main_window.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    vantorel::MainWindow window(vantorel::applicationFolder());
    window.show();
    return application.exec();
}
